# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable in a real X server.
if(XVFB_RUN)
    add_test(NAME e2e_start
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-start.sh $<TARGET_FILE:vellorin>)
    set_tests_properties(e2e_start PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 120)
endif()
if(XVFB_RUN)
    add_test(NAME e2e_nothing_written
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                     ${CMAKE_CURRENT_SOURCE_DIR}/nothing-written.sh $<TARGET_FILE:vellorin>)
    set_tests_properties(e2e_nothing_written PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 180)
endif()
