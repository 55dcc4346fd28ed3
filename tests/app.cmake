# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
vellorin_test(tst_mainform LIBS app)
add_dependencies(tst_mainform content_root content_db)
vellorin_test(tst_screen LIBS app)
add_dependencies(tst_screen content_root content_db)
# The language: from the locale or the setting, in the menu, the games, the words and the voice.
vellorin_test(tst_language LIBS app)
add_dependencies(tst_language content_root content_db)
