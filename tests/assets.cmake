# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the content as it ships.
vellorin_test(tst_content LIBS media content pictures makedb_writer)
add_dependencies(tst_content content_root content_db)
