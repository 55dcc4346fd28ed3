// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundlibraries.h"

namespace soundengine {
namespace {
// Holds the one table of SDL, SDL_mixer and FluidSynth functions. The loader binds the libraries
// in that order, stopping at the first failure with its text; sdl() returns this same object by
// reference.
SoundApi soundApi;
} // namespace

QString loadSoundLibraries() {
    static LateLibrary sdl(VELLORIN_SDL2_FILE);
    static LateLibrary mixer(VELLORIN_SDL2_MIXER_FILE);
    static LateLibrary synth(VELLORIN_FLUIDSYNTH_FILE);
    SoundApi& api = soundApi;
    if (!sdl.bind({VELLORIN_SDL_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return sdl.errorString();
    if (!mixer.bind({VELLORIN_MIXER_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return mixer.errorString();
    if (!synth.bind({VELLORIN_SYNTH_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return synth.errorString();
    return {};
}

const SoundApi& sdl() {
    return soundApi;
}

QString sdlError() {
    // Mix_GetError is SDL_mixer's macro for SDL_GetError, a member from the SDL list.
    return QString::fromUtf8(sdl().Mix_GetError());
}

} // namespace soundengine
