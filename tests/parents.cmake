# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# vellorin-settings, the parents' program: its window and what it writes.
vellorin_test(tst_parents LIBS parents)
add_dependencies(tst_parents content_root content_db)
# A damaged settings file on the screens of 1024x768 and 800x600 (Qt's offscreen one is 800x800).
foreach(size 1024x768 800x600)
    string(REPLACE "x" ";" sides ${size})
    list(GET sides 0 width)
    list(GET sides 1 height)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/parents-screen-${size}.json
        "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}}]}\n")
    add_test(NAME tst_parents_${size} COMMAND tst_parents damagedFileFits)
    set_tests_properties(tst_parents_${size} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/parents-screen-${size}.json;SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
endforeach()
# A parent's clicks on a real X server: French and the lock saved, then the game started
# with them. Without xvfb-run the test fails rather than vanish.
if(XVFB_RUN)
    add_test(NAME e2e_parents
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-parents.sh $<TARGET_FILE:vellorin-settings>
                     ${CMAKE_CURRENT_BINARY_DIR}/parents-screenshots)
else()
    add_test(NAME e2e_parents COMMAND sh -c "echo 'FAIL: xvfb-run is not installed'; exit 1")
endif()
set_tests_properties(e2e_parents PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;${VELLORIN_TEST_LOCALE}"
                     TIMEOUT 150 RESOURCE_LOCK xserver)
# A family's pack made by clicks, its photos and sound chosen in the file dialog and its
# words recorded from the disk driver's microphone, then played in What is this.
if(XVFB_RUN)
    add_test(NAME e2e_packs
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-packs.sh $<TARGET_FILE:vellorin-settings>
                     ${CMAKE_CURRENT_BINARY_DIR}/packs-screenshots)
else()
    add_test(NAME e2e_packs COMMAND sh -c "echo 'FAIL: xvfb-run is not installed'; exit 1")
endif()
set_tests_properties(e2e_packs PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=disk;${VELLORIN_TEST_LOCALE}"
                     TIMEOUT 300 RESOURCE_LOCK xserver)
# A parent's recording made into a phrase the game can say.
vellorin_test(tst_recording LIBS parents)
# A family's own pictures and sounds written into their pack, as the game reads them.
vellorin_test(tst_packmaking LIBS parents)
add_dependencies(tst_packmaking content_root content_db)
# A pack's data.mdb left in WAL mode by another tool, or reached through a link.
vellorin_test(tst_packdatabase LIBS parents PkgConfig::SQLCIPHER)
# The microphone, fed by SDL's disk driver from files the test writes; the driver's name and
# files are set by the test itself.
vellorin_test(tst_microphone LIBS parents PkgConfig::SDL2)
# The pack's pages driven by clicks: a pack made, a phrase recorded from the disk driver's
# microphone, saved and taken away; the picture's square; pictures refused; typed words
# shown as text; the pack writer's failures shown.
vellorin_test(tst_packpages LIBS parents)
add_dependencies(tst_packpages content_root content_db)
# As a screen reader reaches the parents' program, over AT-SPI in a D-Bus session of its
# own: the drop-downs' values, the way Tab goes, the pack's form and the status lines.
if(XVFB_RUN)
    add_test(NAME e2e_parents_atspi
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset"
                     ${CMAKE_CURRENT_SOURCE_DIR}/e2e-atspi.sh $<TARGET_FILE:vellorin-settings>
                     atspi-parents.py)
else()
    add_test(NAME e2e_parents_atspi COMMAND sh -c "echo 'FAIL: xvfb-run is not installed'; exit 1")
endif()
set_tests_properties(e2e_parents_atspi PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy" TIMEOUT 150
                     RESOURCE_LOCK xserver)
# The parents' window for a keyboard and a screen reader: the crop square's keys, each
# button's own name, values and reasons in descriptions, and the focus ring.
vellorin_test(tst_parentsaccess LIBS parents)
add_dependencies(tst_parentsaccess content_root content_db)
