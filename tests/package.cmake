# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by cpack from the already built tree (it installs,
# it does not compile), unpacked and started under a virtual display.
find_program(DPKG_DEB dpkg-deb)
find_program(XDOTOOL xdotool)
# packaging/ writes CPackConfig.cmake after this file is read.
if(XVFB_RUN AND DPKG_DEB AND XDOTOOL AND EXISTS ${CMAKE_SOURCE_DIR}/packaging/CMakeLists.txt)
    add_test(NAME package_smoke
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package-smoke.sh
                     ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
    # Packaging runs the whole install; keep it clear of the other tests' load.
    set_tests_properties(package_smoke PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
endif()
