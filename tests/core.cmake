# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
vellorin_test(tst_core LIBS core)
# The reports again on the screens of 1024x768 and 800x600 (Qt's offscreen one is 800x800).
foreach(size 1024x768 800x600)
    string(REPLACE "x" ";" sides ${size})
    list(GET sides 0 width)
    list(GET sides 1 height)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/screen-${size}.json
        "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height}}]}\n")
    add_test(NAME tst_core_${size} COMMAND tst_core reportFitsTheScreen)
    set_tests_properties(tst_core_${size} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_BINARY_DIR}/screen-${size}.json;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
endforeach()
