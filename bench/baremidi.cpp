// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare SDL2_mixer program looping one MIDI piece with the mixer's own MIDI player:
// the floor the idle menu's music is compared with. With "-" for the piece it plays
// nothing: the floor of an open mixer's wake-ups alone.
// Usage: baremidi piece.mid|- [buffer frames, default 256]
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s piece.mid [buffer frames]\n", argv[0]);
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 256;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // end on a plain kill
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(22050, AUDIO_S16SYS, 2, frames) != 0) {
        std::fprintf(stderr, "no audio: %s\n", Mix_GetError());
        return 1;
    }
    const bool silent = argv[1] == std::string_view("-");
    Mix_Music* music = silent ? nullptr : Mix_LoadMUS(argv[1]);
    if (!silent && (!music || Mix_PlayMusic(music, -1) != 0)) {
        std::fprintf(stderr, "cannot play %s: %s\n", argv[1], Mix_GetError());
        return 1;
    }
    std::printf("playing, %d-frame buffer; the mixer's music decoders:", frames);
    for (int i = 0; i < Mix_GetNumMusicDecoders(); ++i)
        std::printf(" %s", Mix_GetMusicDecoder(i));
    std::printf("\n");
    std::fflush(stdout);
    for (;;)
        SDL_Delay(1000);
}
