# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The phrase lists of the other languages are written by makephrases from their grammar
# tables. A committed list must be what its table gives now, with exactly the English
# list's keys; and the tool must refuse a table or a words file that would make a wrong
# list. The English list, written by hand, must hold exactly the keys the games ask for,
# and what it says of a thing or a sound must end with the word on screen, as the tool
# checks of the lists it writes. Run as a script (cmake -P) this file makes one of these
# checks.

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_policy(VERSION 3.25)
    # The lines of a file as a list; ';' and brackets would split or join list items.
    function(read_lines path var)
        file(READ ${path} text)
        string(REPLACE ";" "," text "${text}")
        string(REPLACE "[" "(" text "${text}")
        string(REPLACE "]" ")" text "${text}")
        string(REPLACE "\n" ";" text "${text}")
        set(${var} "${text}" PARENT_SCOPE)
    endfunction()

    function(read_keys path var)
        read_lines(${path} lines)
        set(keys "")
        foreach(line IN LISTS lines)
            if(line STREQUAL "" OR line MATCHES "^#")
                continue()
            endif()
            string(REGEX MATCH "^[^\t]*" key "${line}")
            list(APPEND keys "${key}")
        endforeach()
        set(${var} "${keys}" PARENT_SCOPE)
    endfunction()

    function(run_tool table out words)
        execute_process(COMMAND ${TOOL} ${table} ${out} ${words}
                        RESULT_VARIABLE rc ERROR_VARIABLE err)
        set(rc ${rc} PARENT_SCOPE)
        set(err "${err}" PARENT_SCOPE)
    endfunction()

    get_filename_component(lang ${TABLE} NAME_WE)
    if(CHECK STREQUAL "current")
        run_tool(${TABLE} ${OUT} ${WORDS})
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "makephrases refused tools/voices/${lang}.table:\n${err}")
        endif()
        read_lines(${OUT} made)
        read_lines(${LIST} committed)
        list(LENGTH made made_count)
        list(LENGTH committed committed_count)
        foreach(i RANGE ${made_count})
            if(i EQUAL made_count)
                break()
            endif()
            list(GET made ${i} a)
            set(b "(the end of the file)")
            if(i LESS committed_count)
                list(GET committed ${i} b)
            endif()
            if(NOT a STREQUAL b)
                math(EXPR line "${i} + 1")
                message(FATAL_ERROR
                        "tools/voices/${lang}.txt is not what its table gives. Line ${line}:\n"
                        "  committed: ${b}\n  table:     ${a}\n"
                        "Write it again: makephrases tools/voices/${lang}.table "
                        "tools/voices/${lang}.txt assets/lang/${lang}/content.sql")
            endif()
        endforeach()
        if(NOT made_count EQUAL committed_count)
            message(FATAL_ERROR "tools/voices/${lang}.txt has lines its table does not give")
        endif()
    elseif(CHECK STREQUAL "keys")
        run_tool(${TABLE} ${OUT} ${WORDS})
        if(NOT rc EQUAL 0)
            message(FATAL_ERROR "makephrases refused tools/voices/${lang}.table:\n${err}")
        endif()
        read_keys(${OUT} made)
        read_keys(${ENGLISH} english)
        set(problems "")
        set(seen "")
        foreach(key IN LISTS made)
            if(key IN_LIST seen)
                list(APPEND problems "${key} twice")
            elseif(NOT key IN_LIST english)
                list(APPEND problems "${key} is not in en.txt")
            endif()
            list(APPEND seen "${key}")
        endforeach()
        foreach(key IN LISTS english)
            # Answering by voice listens in English only: its phrases are English only.
            if(NOT key IN_LIST made AND NOT key MATCHES "^listen-")
                list(APPEND problems "${key} is missing")
            endif()
        endforeach()
        if(problems)
            list(JOIN problems "\n  " problems)
            message(FATAL_ERROR "The ${lang} list does not match en.txt:\n  ${problems}")
        endif()
    elseif(CHECK STREQUAL "faults")
        # Each case damages one file in one place; the tool must refuse it, saying why.
        # Five items a case: what, the file (table or words), the text, what it becomes,
        # and a piece of the message.
        set(cases
            "a thing called otherwise on screen" words "(46, 'chaussure')" "(46, 'botte')"
            "whatisthis-question-46"
            "a sound called otherwise on screen" words "(1, 'chien')" "(1, 'loup')"
            "whatsound-1"
            "a screen word the phrase only ends like" words "(46, 'chaussure')" "(46, 'ssure')"
            "'ssure'"
            "a choice without the plural" table "{m f: Où est / pl: Où sont}" "{m f: Où est}"
            "no words for the class pl"
            "a class the table does not declare" table "39    | pl    | les ciseaux"
            "39    | p     | les ciseaux" "the class p is not"
            "a thing missing" table "50    | f     | la guitare\n" "\n"
            "no phrase for whatisthis-question-50"
            "a thing listed twice" table "2     | f     | la banane" "1     | f     | la banane"
            "listed twice"
            "a column the section does not have" table "{frame.many}" "{frame.mony}"
            "no column mony"
            "a row with a cell too many" table "13    | m     | le chat"
            "13    | m     | le chat | chaton" "4 cells"
            "a number asking for a form the frames lack" table "| {m: un / f: une} | one"
            "| {m: un / f: une} | few" "no column few"
            "a respelling the voice would read as letters" table "| [[fyS'ja]]" "| fyS'ja"
            "not written as espeak-ng phonemes"
            "a respelling of the start of a word" table "nounours |" "nounour  |"
            "no phrase says nounour"
            "a sound's thing called otherwise than on screen" table "| Chien      | le chien"
            "| Chien      | le loup" "feedback-whatsound-1"
            "a sound of a class the table does not declare" table "1     | m     | Chien"
            "1     | p     | Chien" "the class p is not"
            "a choice in a sentence with no noun" table "| C’est la forme {color.figure}."
            "| {m: C’est / f: C’est} la forme {color.figure}." "no choice here"
            "a sentence missing" table "feedback-shape      | C’est {shape.the}.\n" "\n"
            "has no feedback-shape")
        set(failures "")
        list(LENGTH cases count)
        math(EXPR last "${count} - 1")
        foreach(i RANGE 0 ${last} 5)
            list(SUBLIST cases ${i} 5 case)
            list(POP_FRONT case what which find replace expected)
            set(table ${TABLE})
            set(words ${WORDS})
            if(which STREQUAL "table")
                set(source ${TABLE})
                set(table ${OUT}.table)
                set(damaged ${table})
            else()
                set(source ${WORDS})
                set(words ${OUT}.sql)
                set(damaged ${words})
            endif()
            file(READ ${source} text)
            string(FIND "${text}" "${find}" at)
            if(at EQUAL -1)
                list(APPEND failures "${what}: ${source} no longer holds '${find}'")
                continue()
            endif()
            string(REPLACE "${find}" "${replace}" text "${text}")
            file(WRITE ${damaged} "${text}")
            run_tool(${table} ${OUT}.txt ${words})
            string(FIND "${err}" "${expected}" said)
            if(rc EQUAL 0)
                list(APPEND failures "${what}: accepted")
            elseif(said EQUAL -1)
                list(APPEND failures "${what}: refused without '${expected}': ${err}")
            endif()
        endforeach()
        if(failures)
            list(JOIN failures "\n  " failures)
            message(FATAL_ERROR "makephrases let faults through:\n  ${failures}")
        endif()
    endif()
    return()
endif()

if(NOT TARGET makephrases)
    return()
endif()
set(voices ${CMAKE_SOURCE_DIR}/tools/voices)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/phrases)
foreach(lang fr de es)
    set(args -DTOOL=$<TARGET_FILE:makephrases> -DTABLE=${voices}/${lang}.table
             -DWORDS=${CMAKE_SOURCE_DIR}/assets/lang/${lang}/content.sql)
    add_test(NAME phrases_${lang}_current
             COMMAND ${CMAKE_COMMAND} ${args} -DCHECK=current -DLIST=${voices}/${lang}.txt
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/phrases/${lang}.txt
                     -P ${CMAKE_CURRENT_LIST_FILE})
    # Each word's sound, word by word, from espeak-ng itself (one start of it a word).
    add_test(NAME phrases_${lang}_phonemes
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/phonemes.sh $<TARGET_FILE:makephrases>
                     ${CMAKE_SOURCE_DIR} ${lang})
    set_tests_properties(phrases_${lang}_phonemes PROPERTIES TIMEOUT 120)
    add_test(NAME phrases_${lang}_keys
             COMMAND ${CMAKE_COMMAND} ${args} -DCHECK=keys -DENGLISH=${voices}/en.txt
                     -DOUT=${CMAKE_CURRENT_BINARY_DIR}/phrases/${lang}-keys.txt
                     -P ${CMAKE_CURRENT_LIST_FILE})
endforeach()
# The English list is written by hand: the same keys and screen words are checked in it.
add_test(NAME phrases_en_list
         COMMAND makephrases --check ${voices}/en.txt ${CMAKE_SOURCE_DIR}/assets/content.sql)
# The French table and words are the fixture the damaged copies are made from.
add_test(NAME phrases_faults
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:makephrases> -DTABLE=${voices}/fr.table
                 -DWORDS=${CMAKE_SOURCE_DIR}/assets/lang/fr/content.sql -DCHECK=faults
                 -DOUT=${CMAKE_CURRENT_BINARY_DIR}/phrases/fault
                 -P ${CMAKE_CURRENT_LIST_FILE})
