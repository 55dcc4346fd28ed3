# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Damaged content, missing libraries, long play, and a game that writes nothing.
vellorin_test(tst_faults LIBS app makedb_writer)
add_dependencies(tst_faults content_root content_db)
# Long play: 2,000 clicks and keys with each of five seeds, one entry a seed (tst_monkey
# is seed 1), so each ends in seconds and a failure names its seed.
vellorin_test(tst_monkey LIBS app ENV "VELLORIN_MONKEY_CLICKS=2000;VELLORIN_MONKEY_SEED=1")
add_dependencies(tst_monkey content_root content_db)
set_tests_properties(tst_monkey PROPERTIES TIMEOUT 300)
foreach(seed 2 3 4 5)
    add_test(NAME tst_monkey_seed${seed} COMMAND tst_monkey)
    set_tests_properties(tst_monkey_seed${seed} PROPERTIES TIMEOUT 300 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE};VELLORIN_MONKEY_CLICKS=2000;VELLORIN_MONKEY_SEED=${seed}")
endforeach()
# A machine without the sound or the database library.
vellorin_test(tst_latelibrary LIBS media content)
add_dependencies(tst_latelibrary content_root content_db)
target_compile_definitions(tst_latelibrary PRIVATE
    VELLORIN_SDL2_FILE="${VELLORIN_SDL2_FILE}" VELLORIN_SQLCIPHER_FILE="${VELLORIN_SQLCIPHER_FILE}")
# A sound driver named by the environment that cannot open.
vellorin_test(tst_silentaudio LIBS app ENV "SDL_AUDIODRIVER=nosuchdriver")
add_dependencies(tst_silentaudio content_root content_db)
