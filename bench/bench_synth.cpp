// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The music's own cost: FluidSynth rendering the menu's pieces with the game's settings,
// in the game's 4096-frame blocks, and for comparison in 256-frame calls (what a call
// per mixer buffer would cost). A second of music in N ms is N/10 % of a core.
#include "soundfontcut.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <fluidsynth.h>

namespace {
void secondOfMusic(benchmark::State& state, int piece) {
    const int block = int(state.range(0));
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 22050);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 32);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    QFile midi(QStringLiteral(VELLORIN_ROOT_DIR "/sound/%1.mid").arg(piece));
    if (fluid_synth_sfload(synth, QFile::encodeName(generalMidiFont()).constData(), 1) ==
            FLUID_FAILED ||
        !midi.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no soundfont or piece");
        return;
    }
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
    const QByteArray bytes = midi.readAll();
    fluid_player_t* player = nullptr;
    std::vector<short> out(size_t(block) * 2);
    for (auto _ : state) {
        // A second of music; the piece starts again at its end, as in the menu.
        for (int done = 0; done < 22050; done += block) {
            if (!player || fluid_player_get_status(player) == FLUID_PLAYER_DONE) {
                if (player)
                    delete_fluid_player(player);
                player = new_fluid_player(synth);
                fluid_player_add_mem(player, bytes.constData(), size_t(bytes.size()));
                fluid_player_play(player);
            }
            fluid_synth_write_s16(synth, block, out.data(), 0, 2, out.data(), 1, 2);
        }
        benchmark::DoNotOptimize(out.data());
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}
} // namespace

BENCHMARK_CAPTURE(secondOfMusic, music1, 1)->Arg(4096)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(secondOfMusic, music2, 2)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(secondOfMusic, music3, 3)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
