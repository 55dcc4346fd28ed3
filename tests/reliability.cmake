# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Damaged content, long play, and a game that writes nothing.
vellorin_test(tst_faults LIBS app makedb_writer)
add_dependencies(tst_faults content_root content_db)
vellorin_test(tst_monkey LIBS app ENV "VELLORIN_MONKEY_CLICKS=400")
add_dependencies(tst_monkey content_root content_db)
set_tests_properties(tst_monkey PROPERTIES TIMEOUT 600)
