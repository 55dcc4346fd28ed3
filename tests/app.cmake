# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
vellorin_test(tst_mainform LIBS app)
add_dependencies(tst_mainform content_root content_db)
vellorin_test(tst_screen LIBS app)
add_dependencies(tst_screen content_root content_db)
