// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a round set-up in each game at each of its levels (ResetRound and StartRound,
// with its lookups, pictures and sound), and of opening a sound and a picture, on the
// shipped content.
#include "contentroot.h"
#include "howmanyform.h"
#include "level.h"
#include "random.h"
#include "sacform.h"
#include "soundchannel.h"
#include "speech.h"
#include "tanigif.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {
// Whether a window plays at the levels it was made with.
bool atLevel(const Tform_howmany& f, const Levels& l) {
    return f.upTo() == l.howManyUpTo;
}
bool atLevel(const Tform_wit& f, const Levels& l) {
    return f.choices() == l.whatIsThisChoices;
}
bool atLevel(const Tform_sac& f, const Levels& l) {
    return f.finds() == l.shapeColorFind;
}
bool atLevel(const Tform_ws& f, const Levels& l) {
    return f.choices() == l.whatSoundChoices && (f.picture_t[0] != nullptr) == l.whatSoundPictures;
}

// A round set-up at one level. The levels are read as a window is made, so each case
// sets them and makes its own; a window at another level would give a wrong figure.
template <typename Form> void round(benchmark::State& state, const Levels& levels) {
    Levels::set(levels);
    {
        Form form;
        if (!atLevel(form, levels)) {
            state.SkipWithError("the window does not play at the level set");
        } else {
            std::int64_t second = 1'765'000'000;
            for (auto _ : state) {
                setSecondsClock([s = ++second] { return s; }); // a new round each time
                form.ResetRound();
                form.StartRound();
            }
            setSecondsClock({});
        }
    }
    Levels::set({});
}

template <typename Form> void addRound(const std::string& name, const Levels& levels) {
    benchmark::RegisterBenchmark(("round/" + name).c_str(), [levels](benchmark::State& s) {
        round<Form>(s, levels);
    })->Unit(benchmark::kMicrosecond);
}

template <typename Change> Levels levelsWith(Change change) {
    Levels l;
    change(l);
    return l;
}

// Every level of every game; the full games are the last of each.
void addRounds() {
    for (int n : {3, 5, 10})
        addRound<Tform_howmany>("howmany/up_to:" + std::to_string(n),
                                levelsWith([n](Levels& l) { l.howManyUpTo = n; }));
    for (int n : {2, 3})
        addRound<Tform_wit>("whatisthis/choices:" + std::to_string(n),
                            levelsWith([n](Levels& l) { l.whatIsThisChoices = n; }));
    const char* const finds[] = {"color", "shape", "both"};
    for (int f : {0, 1, 2})
        addRound<Tform_sac>(std::string("shapecolor/find:") + finds[f],
                            levelsWith([f](Levels& l) { l.shapeColorFind = f; }));
    for (bool pictures : {false, true})
        for (int n : {2, 3})
            addRound<Tform_ws>("whatsound/choices:" + std::to_string(n) +
                                   (pictures ? "/pictures:on" : "/pictures:off"),
                               levelsWith([n, pictures](Levels& l) {
                                   l.whatSoundChoices = n;
                                   l.whatSoundPictures = pictures;
                               }));
}

// From a round's start to its prompt handed to the mixer: the set-up, then the phrase
// read, checked, loaded and started. Its first sample leaves within one mixer buffer.
template <typename Form> void roundToPrompt(benchmark::State& state) {
    Form form;
    std::int64_t second = 1'765'000'000;
    for (auto _ : state) {
        setSecondsClock([s = ++second] { return s; });
        form.ResetRound();
        form.StartRound();
        form.speakPrompt();
        if (VoiceChannel::instance().speaking().isEmpty())
            state.SkipWithError("the prompt was not spoken");
    }
    setSecondsClock({});
    VoiceChannel::instance().stop();
}

// From the pointer's rest (the delay itself apart) to the word handed to the mixer.
void restToWord(benchmark::State& state) {
    for (auto _ : state)
        speak({voicekey::number(5)});
    VoiceChannel::instance().stop();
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
    g.resize(100, 100); // as in the game's squares
    for (auto _ : state)
        g.ReadGIF(QString::fromLatin1(name));
}
} // namespace

BENCHMARK_TEMPLATE(roundToPrompt, Tform_howmany)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(roundToPrompt, Tform_sac)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(roundToPrompt, Tform_wit)->Unit(benchmark::kMicrosecond);
BENCHMARK(restToWord)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, reward_wave, "sound/howmany/dog_yes.wav")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, longest_wave, "sound/whatsound/37.wav")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openSound, music, "sound/1.mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readPicture, still, "images/wit/1.gif")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    SetHomeDirectory();
    SoundChannel::startAudio();
    addRounds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    VoiceChannel::release();
    SoundChannel::stopAudio();
    return 0;
}
