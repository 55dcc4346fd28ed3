# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps each code folder to the folders below it: the game's windows and start-up (app/)
# are the game's alone, the parents' program (parents/) shares only core/, media/,
# content/ and the recogniser in input/, and media/ knows no content paths.
#
#   cmake -DSOURCE_DIR=<source tree> [-DLINKS_FILE=<file>] -P scripts/check-rooms.cmake
#
# Each #include "x.h" in a folder's sources is found by the folder that holds x.h. The
# optional links file has one line per library, "name=dep;dep;...", every library it
# reaches through its links; the build writes it.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "Give the source tree: -DSOURCE_DIR=<folder>")
endif()

# What each folder may use. A folder not named here (tools/, tests/) is never used by these.
set(rooms core media content input games app parents)
set(allowed_core "")
set(allowed_media core)
set(allowed_content core)
# input/ finds the spoken answers' dictionary in the content root.
set(allowed_input core media content)
set(allowed_games core media input content resources icons)
set(allowed_app core media input content games resources icons)
set(allowed_parents core media content input icons)
# The compiled-in pictures are libraries of resources/: the windows' pictures, and the
# program's icons, which the parents' program shows too.
set(library_pictures resources)
set(library_icons icons)

# Which folder holds each header.
set(header_folders ${rooms} tools)
foreach(folder ${header_folders})
    file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR}/${folder} ${SOURCE_DIR}/${folder}/*.h)
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        if(DEFINED home_${name} AND NOT home_${name} STREQUAL folder)
            list(APPEND problems "${name} is in both ${home_${name}}/ and ${folder}/")
        endif()
        set(home_${name} ${folder})
    endforeach()
endforeach()

foreach(room ${rooms})
    file(GLOB sources ${SOURCE_DIR}/${room}/*.h ${SOURCE_DIR}/${room}/*.cpp)
    foreach(source ${sources})
        file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        get_filename_component(shown ${source} NAME)
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            get_filename_component(name "${header}" NAME)
            if(NOT DEFINED home_${name})
                continue()
            endif()
            set(home ${home_${name}})
            if(NOT home STREQUAL room AND NOT home IN_LIST allowed_${room})
                list(APPEND problems
                     "${room}/${shown} includes ${name} from ${home}/, which ${room}/ may not use")
            endif()
        endforeach()
    endforeach()
endforeach()

if(LINKS_FILE)
    if(NOT EXISTS ${LINKS_FILE})
        message(FATAL_ERROR "No links file ${LINKS_FILE}")
    endif()
    file(STRINGS ${LINKS_FILE} entries)
    foreach(entry ${entries})
        string(REGEX MATCH "^([^=]+)=(.*)$" matched "${entry}")
        set(room ${CMAKE_MATCH_1})
        set(reached ${CMAKE_MATCH_2})
        if(NOT room IN_LIST rooms)
            continue()
        endif()
        foreach(library ${reached})
            set(home "")
            if(library IN_LIST rooms)
                set(home ${library})
            elseif(DEFINED library_${library})
                set(home ${library_${library}})
            endif()
            if(home AND NOT home STREQUAL room AND NOT home IN_LIST allowed_${room})
                list(APPEND problems "${room} links ${library}, which ${room}/ may not use")
            endif()
        endforeach()
    endforeach()
endif()

if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "A folder reaches past the ones it may use:\n  ${text}")
endif()
message(STATUS "Every folder uses only the folders below it")
