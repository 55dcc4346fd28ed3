// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a round set-up in each game (ResetRound and StartRound, with its lookups,
// pictures and sound), and of opening a sound and a picture, on the shipped content.
#include "contentroot.h"
#include "howmanyform.h"
#include "random.h"
#include "sacform.h"
#include "soundchannel.h"
#include "tanigif.h"
#include "witform.h"
#include "wsform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
template <typename Form> void round(benchmark::State& state) {
    Form form;
    std::int64_t second = 1'765'000'000;
    for (auto _ : state) {
        setSecondsClock([s = ++second] { return s; }); // a new round each time
        form.ResetRound();
        form.StartRound();
    }
    setSecondsClock({});
}

void openSound(benchmark::State& state, const char* name) {
    SoundChannel c;
    c.setFileName(QString::fromLatin1(name));
    for (auto _ : state) {
        c.Open();
        c.Close();
    }
}

void readPicture(benchmark::State& state, const char* name) {
    TAniGIF g;
    for (auto _ : state)
        g.ReadGIF(QString::fromLatin1(name));
}
} // namespace

BENCHMARK_TEMPLATE(round, Tform_howmany)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(round, Tform_sac)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(round, Tform_wit)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(round, Tform_ws)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, reward_wave, "sound/howmany/dog_yes.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, longest_wave, "sound/whatsound/37.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, music, "sound/1.mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readPicture, still, "images/wit/1.gif")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readPicture, two_frames, "images/wit/22.gif")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    SetHomeDirectory();
    SoundChannel::startAudio();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SoundChannel::stopAudio();
    return 0;
}
