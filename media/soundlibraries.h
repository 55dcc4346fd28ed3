// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The sound libraries, loaded by the program itself when the audio output first opens:
// they and the dozens of libraries they pull in would slow every start.

#include "latelibrary.h"

#include <QString>
#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

namespace soundengine {
// Keeps one list of function names for each sound library, so the struct that holds the functions
// and the code that binds them cannot drift apart. A list applies the macro X to its names:
// SoundApi expands it with VELLORIN_LATE_POINTER to declare members, and loadSoundLibraries with
// VELLORIN_LATE_ENTRY to hand the same names to bind. Callers load first, then reach the functions
// through sdl(). Nothing separates the entries, so X has to supply its own semicolon or comma.
// Backslashes join the lines, so a // comment inside a list would swallow the names after it.
#define VELLORIN_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetHintWithPriority)                                                                     \
    X(SDL_GetError)                                                                                \
    X(SDL_RWFromConstMem)                                                                          \
    X(SDL_GetCurrentAudioDriver)                                                                   \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_CloseAudioDevice)                                                                        \
    X(SDL_PauseAudioDevice) X(SDL_GetAudioDeviceStatus) X(SDL_GetNumAudioDevices)
// A name goes in the list of the library that exports it, because each list is bound against a
// single library file. Mix_LoadWAV_RW reads from an SDL_RWops, which SDL_RWFromConstMem in the SDL
// list can make over a block of memory. Functions handed to Mix_HookMusic and Mix_SetPostMix run
// on the audio thread, so data they share with other threads needs guarding.
#define VELLORIN_MIXER_FUNCTIONS(X)                                                                \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_OpenAudioDevice)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_Quit)                                                                                    \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_HookMusic)                                                                               \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_PlayChannel)                                                                             \
    X(Mix_HaltChannel) X(Mix_Playing) X(Mix_GetChunk) X(Mix_Volume) X(Mix_SetPostMix)
// The loader entries let a soundfont be read through the program's own callbacks:
// new_fluid_defsfloader makes a loader, fluid_sfloader_set_callbacks sets its functions, and
// fluid_synth_add_sfloader gives it to the synth before fluid_synth_sfload. The synth then owns
// the loader and frees it, so no delete function for one is listed. The other objects are deleted
// in the reverse of the order they are made: player, synth, settings.
#define VELLORIN_SYNTH_FUNCTIONS(X)                                                                \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_sfunload)                                                                        \
    X(new_fluid_defsfloader)                                                                       \
    X(fluid_sfloader_set_callbacks)                                                                \
    X(fluid_synth_add_sfloader)                                                                    \
    X(fluid_synth_set_interp_method)                                                               \
    X(fluid_synth_get_active_voice_count)                                                          \
    X(fluid_synth_write_s16)                                                                       \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add_mem)                                                                        \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_player_get_status) X(fluid_player_get_total_ticks) X(fluid_player_get_current_tick)

// The sound libraries' functions, loaded with the audio output.
struct SoundApi {
    // The three lists share one struct, so a name entered in two of them would be declared twice
    // and fail to compile. Adding a function takes only a new X(...) entry, which brings both its
    // member here and its binding.
    VELLORIN_SDL_FUNCTIONS(VELLORIN_LATE_POINTER)
    VELLORIN_MIXER_FUNCTIONS(VELLORIN_LATE_POINTER)
    VELLORIN_SYNTH_FUNCTIONS(VELLORIN_LATE_POINTER)
};

// Loads the three libraries once; the reason when one cannot be.
QString loadSoundLibraries();
// Only called once the audio output is started, so the libraries are there.
const SoundApi& sdl();
// The mixer's last error.
QString sdlError();
} // namespace soundengine
