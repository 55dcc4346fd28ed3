# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# vellorin-settings, the parents' program: its window and what it writes.
vellorin_test(tst_parents LIBS parents)
add_dependencies(tst_parents content_root content_db)
