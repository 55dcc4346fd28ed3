// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of making a recording into a phrase: the noise measured, the trim, the filtered
// change of rate and the level, for the longest recording at a microphone's usual rates.
#include "recording.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {
// Ten seconds of syllables on a little hiss, as a parent's microphone gives them.
QList<qint16> tenSeconds(int rate, int channels) {
    QList<qint16> s;
    quint32 seed = 1;
    for (int i = 0; i < rate * recording::longestSeconds; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double t = double(i) / rate;
        const bool syllable = std::fmod(t, 0.5) < 0.3;
        const double v = (double(seed >> 8) / double(1u << 24) - 0.5) * 0.01 +
                         (syllable ? 0.3 * std::sin(2 * M_PI * 220 * t) : 0.0);
        for (int c = 0; c < channels; ++c)
            s << qint16(std::lround(v * 32767));
    }
    return s;
}

void finish(benchmark::State& state) {
    const int rate = int(state.range(0)), channels = int(state.range(1));
    const QList<qint16> samples = tenSeconds(rate, channels);
    for (auto _ : state) {
        const recording::Result r = recording::finish(samples, channels, rate);
        benchmark::DoNotOptimize(r.wave.size());
    }
}
BENCHMARK(finish)
    ->ArgNames({"rate", "channels"})
    ->Args({22050, 1})
    ->Args({44100, 2})
    ->Args({48000, 2})
    ->Args({16000, 1})
    ->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
