# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the content as it ships.
# app for the languages built into the program.
vellorin_test(tst_content LIBS app makedb_writer)
add_dependencies(tst_content content_root content_db)
# Every word shown or said passes its language's dictionary.
add_test(NAME spelling COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/spelling.sh ${CMAKE_SOURCE_DIR})
