# SPDX-FileCopyrightText: 2026 The Vellorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
vellorin_test(tst_soundchannel LIBS media content)
add_dependencies(tst_soundchannel content_root)
# Hears what is played: SDL's disk driver writes the mixed output to a file.
vellorin_test(tst_soundoutput LIBS media content)
add_dependencies(tst_soundoutput content_root)
vellorin_test(tst_soundserver LIBS media)
vellorin_test(tst_tanigif LIBS media pictures)
# Renders with FluidSynth itself, to compare a cut soundfont with the whole one.
vellorin_test(tst_soundfontcut LIBS media PkgConfig::FLUIDSYNTH)
add_dependencies(tst_soundfontcut content_root)
# Again under a sound server of its own, where the music has an output of its own.
add_test(NAME tst_soundchannel_server
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with-sound-server.sh $<TARGET_FILE:tst_soundchannel>)
set_tests_properties(tst_soundchannel_server PROPERTIES TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
# Heard from outside, on the card's monitor: the level of a sound after the output rested,
# the music with the sounds never past full scale, on two streams the server adds, and the
# music stepping aside under the voice, and back when it is cut, though its own output is
# heard long after it renders.
add_test(NAME tst_soundoutput_server
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/with-sound-server.sh $<TARGET_FILE:tst_soundoutput>
        levelAfterRest musicAndSoundsNeverClip musicFollowsTheVoice
        musicReturnsWhenTheVoiceIsCut)
set_tests_properties(tst_soundoutput_server PROPERTIES TIMEOUT 120 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;SOUND_SERVER_RATE=22050;${VELLORIN_TEST_LOCALE};${VELLORIN_TEST_CONFIG}")
