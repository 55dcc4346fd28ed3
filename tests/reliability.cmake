# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run as a script (cmake -P) this file checks that every test program runs with the
# settings folders of the tests' own, never the machine's: a family's lock=on in
# /etc/xdg would change what a test sees.
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_policy(VERSION 3.25)
    execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                    OUTPUT_VARIABLE json RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ctest --show-only failed (${rc})")
    endif()
    string(JSON count LENGTH "${json}" tests)
    math(EXPR last "${count} - 1")
    set(checked 0)
    set(faults "")
    foreach(i RANGE ${last})
        string(JSON name GET "${json}" tests ${i} name)
        if(NOT name MATCHES "^tst_")
            continue()
        endif()
        math(EXPR checked "${checked} + 1")
        set(environment "")
        string(JSON properties ERROR_VARIABLE none GET "${json}" tests ${i} properties)
        if(NOT none)
            string(JSON n LENGTH "${properties}")
            math(EXPR n "${n} - 1")
            foreach(j RANGE ${n})
                string(JSON property GET "${properties}" ${j} name)
                if(property STREQUAL "ENVIRONMENT")
                    string(JSON environment GET "${properties}" ${j} value)
                endif()
            endforeach()
        endif()
        foreach(variable XDG_CONFIG_HOME=no-user-config XDG_CONFIG_DIRS=no-system-config)
            string(REPLACE "=" "=${BUILD}/tests/" expected "${variable}")
            string(FIND "${environment}" "\"${expected}\"" at)
            if(at EQUAL -1)
                list(APPEND faults "${name}: not run with ${expected}")
            endif()
        endforeach()
    endforeach()
    if(checked EQUAL 0)
        message(FATAL_ERROR "no test programs found in ${BUILD}")
    endif()
    if(faults)
        list(JOIN faults "\n" text)
        message(FATAL_ERROR "${text}")
    endif()
    message(STATUS "${checked} test programs, each with the tests' own settings folders")
    return()
endif()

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
        "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG};VELLORIN_MONKEY_CLICKS=2000;VELLORIN_MONKEY_SEED=${seed}")
endforeach()
# A machine without the sound or the database library.
vellorin_test(tst_latelibrary LIBS media content)
add_dependencies(tst_latelibrary content_root content_db)
target_compile_definitions(tst_latelibrary PRIVATE
    VELLORIN_SDL2_FILE="${VELLORIN_SDL2_FILE}" VELLORIN_SQLCIPHER_FILE="${VELLORIN_SQLCIPHER_FILE}")
# A sound driver named by the environment that cannot open.
vellorin_test(tst_silentaudio LIBS app ENV "SDL_AUDIODRIVER=nosuchdriver")
add_dependencies(tst_silentaudio content_root content_db)
# No test program reads the machine's settings.
add_test(NAME tests_own_settings COMMAND ${CMAKE_COMMAND} -DCTEST=${CMAKE_CTEST_COMMAND}
         -DBUILD=${CMAKE_BINARY_DIR} -P ${CMAKE_CURRENT_SOURCE_DIR}/reliability.cmake)
