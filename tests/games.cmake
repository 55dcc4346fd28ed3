# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game windows, driven through their real controls over a copy of the shipped content.
foreach(t tst_howmany tst_sac tst_wit tst_ws)
    vellorin_test(${t} LIBS games makedb_writer)
    add_dependencies(${t} content_root content_db)
endforeach()
# The voice, in the menu and the four games.
vellorin_test(tst_voice LIBS app makedb_writer)
add_dependencies(tst_voice content_root content_db)
# The child's level: easier rounds, the full game at the defaults, the automatic level.
vellorin_test(tst_levels LIBS app)
add_dependencies(tst_levels content_root content_db)
# A long pause and a resting pointer: the hint and dwell.
vellorin_test(tst_pauses LIBS app)
add_dependencies(tst_pauses content_root content_db)
# A family's pack in What is this and What sound.
vellorin_test(tst_packplay LIBS games makedb_writer)
add_dependencies(tst_packplay content_root content_db)
# Answering by voice, with SDL's disk driver as the microphone.
vellorin_test(tst_voiceanswer LIBS app makedb_writer)
add_dependencies(tst_voiceanswer content_root content_db speech_dict)
set_tests_properties(tst_voiceanswer PROPERTIES TIMEOUT 600)
