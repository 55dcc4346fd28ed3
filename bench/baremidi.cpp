// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A bare SDL2_mixer program looping one MIDI piece with the mixer's own MIDI player:
// the floor the idle menu's music is compared with. With "-" for the piece it plays
// nothing: the floor of an open mixer's wake-ups alone.
// With a number of minutes third, it times every mixer callback as clicktosound --soak
// does, and prints the same figures: the floor for late callbacks on this machine.
// Usage: baremidi piece.mid|- [buffer frames, default 256] [minutes]
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
std::vector<int> gaps; // microseconds between callbacks, audio thread only
Clock::time_point last;

void postMix(void*, Uint8*, int) {
    const Clock::time_point now = Clock::now();
    if (last != Clock::time_point())
        gaps.push_back(
            int(std::chrono::duration_cast<std::chrono::microseconds>(now - last).count()));
    last = now;
}
} // namespace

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
    if (argc < 4)
        for (;;)
            SDL_Delay(1000);
    const int minutes = std::max(1, std::atoi(argv[3]));
    gaps.reserve(size_t(minutes) * 60 * 100);
    Mix_SetPostMix(postMix, nullptr);
    SDL_Delay(Uint32(minutes) * 60000);
    Mix_SetPostMix(nullptr, nullptr);
    std::vector<int> v = gaps;
    std::sort(v.begin(), v.end());
    const double period = 1e6 * frames / 22050;
    const int sleep = 1000 * (frames * 1000 / 22050); // the dummy driver's own pause
    const auto late = std::count_if(v.begin(), v.end(), [&](int g) { return g - sleep > period; });
    std::printf("%d minutes, %zu callbacks: gap median %.1f ms, 99.9%% %.1f ms, longest %.1f ms; "
                "callbacks longer than their buffer: %lld\n",
                minutes, v.size(), v[v.size() / 2] / 1000.0, v[v.size() * 999 / 1000] / 1000.0,
                v.back() / 1000.0, (long long)late);
    return 0;
}
