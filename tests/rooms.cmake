# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each folder uses only the folders below it, by its includes and by its links.
# Every library each room's library reaches through its links, one line each.
function(vellorin_reached target out)
    set(reached "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(links ${current} ${property})
            if(NOT links)
                continue()
            endif()
            foreach(link ${links})
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(TARGET ${link} AND NOT link IN_LIST reached)
                    list(APPEND reached ${link})
                    list(APPEND pending ${link})
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
endfunction()
set(room_links "")
foreach(room core media content input games app parents)
    if(TARGET ${room})
        vellorin_reached(${room} reached)
        string(APPEND room_links "${room}=${reached}\n")
    endif()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/room-links.txt "${room_links}")
add_test(NAME rooms
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DLINKS_FILE=${CMAKE_CURRENT_BINARY_DIR}/room-links.txt
                 -P ${CMAKE_SOURCE_DIR}/scripts/check-rooms.cmake)
