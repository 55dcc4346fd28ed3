# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
vellorin_test(tst_mainform LIBS app)
add_dependencies(tst_mainform content_root content_db)
vellorin_test(tst_screen LIBS app)
add_dependencies(tst_screen content_root content_db)
add_test(NAME tst_screen_environment COMMAND tst_screen drawnOnTheEnvironmentsScaling)
set_tests_properties(tst_screen_environment PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_SCALE_FACTOR=1.5;QT_SCREEN_SCALE_FACTORS=2;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
# The language: from the locale or the setting, in the menu, the games, the words and the voice.
vellorin_test(tst_language LIBS app)
add_dependencies(tst_language content_root content_db)
# Play without a mouse: keys, one switch, taps and accessible names; and the ring again
# at twice the size.
vellorin_test(tst_keyboard LIBS app)
add_dependencies(tst_keyboard content_root content_db)
add_test(NAME tst_keyboard_scale2 COMMAND tst_keyboard ringStaysInside)
set_tests_properties(tst_keyboard_scale2 PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_SCALE_FACTOR=2;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
# The settings in layers: shipped, system, user, flags.
vellorin_test(tst_layers LIBS app)
add_dependencies(tst_layers content_root content_db)
# A family's own pack: where it is found, and its recordings over the voice.
vellorin_test(tst_pack LIBS app)
add_dependencies(tst_pack content_root content_db)
# Every child plays: one switch at every size, a screen reader's Press, focus and question;
# and the places again at 1.25.
vellorin_test(tst_access LIBS app)
add_dependencies(tst_access content_root content_db)
add_test(NAME tst_access_scale125 COMMAND tst_access placesOnScreen)
set_tests_properties(tst_access_scale125 PROPERTIES ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;QT_SCALE_FACTOR=1.25;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
