// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a round set-up in each game at each of its levels (ResetRound and StartRound,
// with its lookups, pictures and sound), and of opening a sound and a picture, on the
// shipped content.
#include "contentroot.h"
#include "dbwriter.h"
#include "howmanyform.h"
#include "level.h"
#include "pack.h"
#include "packthings.h"
#include "platformerror.h"
#include "random.h"
#include "sacform.h"
#include "settings.h"
#include "soundchannel.h"
#include "speech.h"
#include "tanigif.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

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

// A family's pack as large as the game's own content: 50 pictures and 37 sounds (copies of
// the shipped ones) with their words.
struct BenchPack {
    QTemporaryDir dir;
    BenchPack() {
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null); create table ws (ws_path integer "
                                     "primary key, ws_name text not null);");
        QDir().mkpath(dir.path() + QStringLiteral("/images/wit"));
        QDir().mkpath(dir.path() + QStringLiteral("/sound/whatsound"));
        for (int k = 1; k <= 50; ++k) {
            QFile::copy(contentpath::witPicture(QString::number(k)),
                        dir.path() + u'/' + contentpath::witPicture(QString::number(k)));
            sql += QStringLiteral("insert into wit values (%1, 'thing %1');").arg(k);
        }
        for (int k = 1; k <= 37; ++k) {
            QFile::copy(contentpath::whatSound(k), dir.path() + u'/' + contentpath::whatSound(k));
            sql += QStringLiteral("insert into ws values (%1, 'sound %1');").arg(k);
        }
        writeDatabase(sql.toStdString(), readSettings().databasePassword.toStdString(),
                      (dir.path() + QStringLiteral("/data.mdb")).toStdString());
    }
    void play(bool withBuiltin) const {
        setCurrentPack({dir.path(), QStringLiteral("bench"), QStringLiteral("en"), withBuiltin});
    }
};

// The first round of a game with a pack just opened, as at start: its database opened in
// the background while the menu shows, then every thing of it checked in that round.
template <typename Form> void firstRoundFromAPack(benchmark::State& state) {
    Form form;
    std::int64_t second = 1'765'000'000;
    for (auto _ : state) {
        state.PauseTiming();
        auto pack = std::make_unique<BenchPack>();
        pack->play(state.range(0) != 0);
        ThingPool::openEarly();
        QThreadPool::globalInstance()->waitForDone();
        setSecondsClock([s = ++second] { return s; });
        state.ResumeTiming();
        form.ResetRound();
        form.StartRound();
        state.PauseTiming();
        setCurrentPack({});
        pack.reset();
        state.ResumeTiming();
    }
    setSecondsClock({});
}

// A round from a pack already open.
template <typename Form> void roundFromAPack(benchmark::State& state) {
    BenchPack pack;
    pack.play(state.range(0) != 0);
    {
        Form form;
        std::int64_t second = 1'765'000'000;
        for (auto _ : state) {
            setSecondsClock([s = ++second] { return s; });
            form.ResetRound();
            form.StartRound();
        }
    }
    setSecondsClock({});
    setCurrentPack({});
}

// A pack of `n` things for What is this, made once for each size: each picture a copy of
// one of the game's own or, without pictures, rows alone (every one of them left out).
struct SizedPack {
    QTemporaryDir dir;
    SizedPack(int n, bool pictures) {
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null); create table ws (ws_path integer "
                                     "primary key, ws_name text not null);");
        QDir().mkpath(dir.path() + QStringLiteral("/images/wit"));
        for (int k = 1; k <= n; ++k) {
            if (pictures)
                QFile::copy(contentpath::witPicture(QString::number(1 + k % 50)),
                            dir.path() + QStringLiteral("/images/wit/%1.gif").arg(k));
            sql += QStringLiteral("insert into wit values (%1, 'thing %1');").arg(k);
        }
        writeDatabase(sql.toStdString(), readSettings().databasePassword.toStdString(),
                      (dir.path() + QStringLiteral("/data.mdb")).toStdString());
    }
};

// Resident memory, in kB.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// The first round of What is this with a pack of 50, 1,000 or 10,000 things just opened
// (its database opened in the background first, as at start), mixed with the game's own;
// against round/whatisthis/choices:3 without a pack. The counter: resident memory after
// that round over before the pack was set, the largest of the iterations.
void firstRoundOfASizedPack(benchmark::State& state) {
    const int n = int(state.range(0));
    const bool pictures = state.range(1) != 0;
    static std::map<std::pair<int, bool>, std::unique_ptr<SizedPack>> made;
    auto& pack = made[{n, pictures}];
    if (!pack)
        pack = std::make_unique<SizedPack>(n, pictures);
    Tform_wit form;
    form.show();
    std::int64_t second = 1'765'000'000;
    long grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setCurrentPack({});
        form.ResetRound();
        form.StartRound();
        const long before = residentKb();
        setCurrentPack({pack->dir.path(), QStringLiteral("bench"), QStringLiteral("en"), true});
        ThingPool::openEarly();
        QThreadPool::globalInstance()->waitForDone();
        setSecondsClock([s = ++second] { return s; });
        state.ResumeTiming();
        form.ResetRound();
        try {
            form.StartRound();
        } catch (const PlatformError&) {
            // Rows without pictures are reported; the round is dealt all the same.
        }
        state.PauseTiming();
        grown = std::max(grown, residentKb() - before);
        setCurrentPack({});
        state.ResumeTiming();
    }
    setSecondsClock({});
    state.counters["resident_grown_kB"] = double(grown);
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
// The argument: 1 mixed with the game's own, 0 the pack alone.
BENCHMARK_TEMPLATE(firstRoundFromAPack, Tform_wit)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(firstRoundFromAPack, Tform_ws)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(firstRoundOfASizedPack)
    ->ArgsProduct({{50, 1000, 10000}, {1, 0}})
    ->ArgNames({"things", "pictures"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(roundFromAPack, Tform_wit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(roundFromAPack, Tform_ws)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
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
