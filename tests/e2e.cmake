# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable in a real X server.
if(XVFB_RUN)
    foreach(test_and_script "e2e_start:e2e-start.sh:120:1024x768"
                            "e2e_nothing_written:nothing-written.sh:420:1024x768"
                            "e2e_screen_laptop:e2e-screen.sh:120:1920x1080"
                            "e2e_screen_small:e2e-screen.sh:120:1280x800"
                            "e2e_screen_1024x768:e2e-screen.sh:240:1024x768"
                            "e2e_screen_800x600:e2e-screen.sh:240:800x600")
        string(REPLACE ":" ";" parts ${test_and_script})
        list(GET parts 0 name)
        list(GET parts 1 script)
        list(GET parts 2 timeout)
        list(GET parts 3 screen)
        add_test(NAME ${name}
                 COMMAND ${XVFB_RUN} -a -s "-screen 0 ${screen}x24 -noreset"
                         ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:vellorin>)
        # xvfb-run -a picks a free display racily: one X server test at a time. The server
        # is not reset when the game ends, or the next start may find it going away.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE}"
                             TIMEOUT ${timeout} RESOURCE_LOCK xserver)
    endforeach()
endif()
# The language from the locale, LANGUAGE and the flag, each game's window in its language;
# the screenshots are left in the build folder to look at.
if(XVFB_RUN)
    add_test(NAME e2e_language
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-language.sh $<TARGET_FILE:vellorin>
                     ${CMAKE_CURRENT_BINARY_DIR}/language-screenshots)
    set_tests_properties(e2e_language PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120
                         RESOURCE_LOCK xserver)
endif()
# Keyboard alone and scanning on a real X server, the ring seen at scale 1 and 2.
if(XVFB_RUN)
    add_test(NAME e2e_keyboard
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-keyboard.sh $<TARGET_FILE:vellorin>
                     ${CMAKE_CURRENT_BINARY_DIR}/keyboard-screenshots)
    set_tests_properties(e2e_keyboard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120
                         RESOURCE_LOCK xserver)
endif()
# Starts with odd flags, environments and settings files, and the lock under a window
# manager with key repeat on.
if(XVFB_RUN)
    add_test(NAME e2e_guards
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-guards.sh $<TARGET_FILE:vellorin>)
    set_tests_properties(e2e_guards PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE}"
                         TIMEOUT 420 RESOURCE_LOCK xserver)
    # Small screens, each its own X server; the screenshots are left in the build folder.
    add_test(NAME e2e_small_screens
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e-small.sh $<TARGET_FILE:vellorin>
                     ${CMAKE_CURRENT_BINARY_DIR}/small-screenshots)
    set_tests_properties(e2e_small_screens PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE}"
                         TIMEOUT 180 RESOURCE_LOCK xserver)
endif()
# The levels played with the mouse (How many up to three, What sound with pictures), and
# the voice after a wrong choice heard through SDL's disk driver in English and French;
# the screenshots and the captured sound are left in the build folder.
if(XVFB_RUN)
    add_test(NAME e2e_levels
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-levels.sh $<TARGET_FILE:vellorin>
                     ${CMAKE_CURRENT_BINARY_DIR}/levels-screenshots)
    set_tests_properties(e2e_levels PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE}"
                         TIMEOUT 180 RESOURCE_LOCK xserver)
endif()
# As a screen reader reaches the game, over AT-SPI in a D-Bus session of its own: How many
# played by Press actions, the focus following the ring, places in screen pixels.
if(XVFB_RUN)
    add_test(NAME e2e_atspi
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-atspi.sh $<TARGET_FILE:vellorin>)
    set_tests_properties(e2e_atspi PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120
                         RESOURCE_LOCK xserver)
endif()
