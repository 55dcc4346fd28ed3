// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parent's recording made into a phrase: trimmed, at most ten seconds, at -1 dBFS, and a
// wave the game plays; silence is refused. Kept in the family's pack, where the game finds it.
#include "contentroot.h"
#include "language.h"
#include "pack.h"
#include "packwriter.h"
#include "recording.h"
#include "soundchannel.h"
#include "testsupport.h"
#include "voicecatalogue.h"

#include <QtTest>
#include <cmath>

namespace {
struct Part {
    double seconds;
    double amplitude; // of a 440 Hz sine; 0 for silence
};
QList<qint16> made(const QList<Part>& parts, int channels, int rate) {
    QList<qint16> s;
    for (const Part& p : parts)
        for (qsizetype i = 0; i < qsizetype(p.seconds * rate); ++i)
            for (int c = 0; c < channels; ++c)
                s << qint16(std::lround(p.amplitude * 32767 * std::sin(2 * M_PI * 440 * i / rate)));
    return s;
}

// Sounds a microphone hears, second by second: hiss, a click, a voice's syllables.
struct Noise {
    quint32 seed = 1;
    // Roughly normal, of this root mean square.
    double next(double rms) {
        double sum = 0;
        for (int k = 0; k < 12; ++k) {
            seed = seed * 1664525u + 1013904223u;
            sum += double(seed >> 8) / double(1u << 24);
        }
        return (sum - 6) * rms;
    }
};
struct Heard {
    double seconds;
    double hiss;           // root mean square of the hiss under it
    double voice;          // amplitude of a syllable: a 220 Hz tone and its overtones; 0 for none
    double click;          // amplitude of a 2 ms click in its middle; 0 for none
    bool clipping = false; // full-scale noise, as a microphone driven past its limit gives
};
std::vector<double> heard(const QList<Heard>& parts, int rate) {
    std::vector<double> s;
    Noise noise;
    for (const Heard& p : parts) {
        const qsizetype n = qsizetype(p.seconds * rate), middle = n / 2;
        for (qsizetype i = 0; i < n; ++i) {
            const double t = double(i) / rate;
            double v = noise.next(p.hiss);
            if (p.voice > 0)
                v += p.voice *
                     (0.6 * std::sin(2 * M_PI * 220 * t) + 0.3 * std::sin(2 * M_PI * 440 * t + 1) +
                      0.1 * std::sin(2 * M_PI * 660 * t + 2));
            if (p.click > 0 && i >= middle && i < middle + rate / 500)
                v += p.click;
            if (p.clipping)
                v = noise.next(1) > 0 ? 1 : -1;
            s.push_back(std::clamp(v, -1.0, 1.0));
        }
    }
    return s;
}
QList<qint16> samplesOf(const std::vector<double>& mono, int channels) {
    QList<qint16> s;
    for (double v : mono)
        for (int c = 0; c < channels; ++c)
            s << qint16(std::lround(v * 32767));
    return s;
}
QList<qint16> phraseOf(const recording::Result& r) {
    QList<qint16> back;
    int c = 0, hz = 0;
    QString why;
    if (!recording::readWave(r.wave, &back, &c, &hz, &why) || c != 1 || hz != recording::rate)
        return {};
    return back;
}
// How strong a frequency is in the samples (Goertzel's single bin), as an amplitude.
double strength(const QList<qint16>& s, double hz, int rate) {
    const double w = 2 * M_PI * hz / rate, k = 2 * std::cos(w);
    double a = 0, b = 0;
    for (qint16 v : s) {
        const double c = v / 32768.0 + k * a - b;
        b = a;
        a = c;
    }
    return 2 * std::sqrt(std::max(0.0, a * a + b * b - k * a * b)) / double(s.size());
}
} // namespace

class TestRecording : public QObject {
    Q_OBJECT
    QTemporaryDir data;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path() + QStringLiteral("/none")));
        language::setCurrent(QStringLiteral("en"));
    }

    void finish_data() {
        QTest::addColumn<QList<Part>>("parts");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds"); // of the phrase made; 0 when refused
        QTest::newRow("a word between silences, 44.1 kHz stereo")
            << QList<Part>{{0.5, 0}, {1.0, 0.25}, {0.5, 0}} << 2 << 44100 << 1.1;
        QTest::newRow("quiet, at the game's own rate")
            << QList<Part>{{0.2, 0}, {0.6, 0.05}} << 1 << 22050 << 0.65;
        QTest::newRow("thirty seconds: the first ten kept")
            << QList<Part>{{30, 0.5}} << 1 << 16000 << 10.0;
        QTest::newRow("silence only") << QList<Part>{{2, 0}} << 1 << 22050 << 0.0;
        QTest::newRow("a hum below the word's loudness")
            << QList<Part>{{2, 0.01}} << 1 << 48000 << 0.0;
        QTest::newRow("nothing") << QList<Part>{} << 1 << 22050 << 0.0;
    }
    void finish() {
        QFETCH(QList<Part>, parts);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(double, seconds);
        const recording::Result r = recording::finish(made(parts, channels, rate), channels, rate);
        if (seconds == 0) {
            QVERIFY(r.wave.isEmpty());
            QVERIFY2(r.problem.contains(u"silence"), qPrintable(r.problem));
            return;
        }
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(waveProblem(r.wave), QString());
        QList<qint16> back;
        int c = 0, hz = 0;
        QString why;
        QVERIFY(recording::readWave(r.wave, &back, &c, &hz, &why));
        QCOMPARE(c, 1);
        QCOMPARE(hz, recording::rate);
        QVERIFY2(std::abs(back.size() - seconds * hz) <= 0.01 * hz,
                 qPrintable(QString::number(back.size() / double(hz))));
        int peak = 0;
        for (qint16 s : back)
            peak = std::max(peak, std::abs(int(s)));
        // -1 dBFS
        QVERIFY2(std::abs(peak - 29204) <= 3, qPrintable(QString::number(peak)));
    }

    // Hiss, crackle or a click alone is no word: refused, never raised to full loudness.
    void noVoice_data() {
        QTest::addColumn<QList<Heard>>("parts");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("said"); // a word of the problem
        QTest::newRow("hiss alone") << QList<Heard>{{2, 0.05, 0, 0}} << 44100 << "noise";
        QTest::newRow("quiet hiss at 16 kHz")
            << QList<Heard>{{1.5, 0.012, 0, 0}} << 16000 << "noise";
        QTest::newRow("clipping noise") << QList<Heard>{{1, 0, 0, 0, true}} << 22050 << "noise";
        QTest::newRow("a click in silence")
            << QList<Heard>{{0.8, 0, 0, 0}, {0.2, 0, 0, 0.9}, {0.8, 0, 0, 0}} << 48000 << "click";
        QTest::newRow("a click on hiss")
            << QList<Heard>{{0.8, 0.01, 0, 0}, {0.2, 0.01, 0, 0.9}, {0.8, 0.01, 0, 0}} << 44100
            << "click";
    }
    void noVoice() {
        QFETCH(QList<Heard>, parts);
        QFETCH(int, rate);
        QFETCH(QString, said);
        const recording::Result r = recording::finish(samplesOf(heard(parts, rate), 1), 1, rate);
        QVERIFY2(r.wave.isEmpty(), qPrintable(QString::number(phraseOf(r).size())));
        QVERIFY2(r.problem.contains(said), qPrintable(r.problem));
    }

    // A sound a family chose may be steady noise (rain, the sea): kept whole, only silence
    // refused.
    void steadySoundKept() {
        const QList<qint16> rain = samplesOf(heard({{1.5, 0.05, 0, 0}}, 44100), 1);
        const recording::Result r = recording::finish(rain, 1, 44100, recording::Kind::Sound);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(phraseOf(r).size(), qsizetype(1.5 * recording::rate));
        const QList<qint16> quiet = samplesOf(heard({{1.5, 0.001, 0, 0}}, 44100), 1);
        QVERIFY(recording::finish(quiet, 1, 44100, recording::Kind::Sound)
                    .problem.contains(u"silence"));
    }

    // A voice over a hissy microphone is kept from its first syllable to its last, the hiss
    // around it trimmed; and a click does not set its level.
    void voiceOnHiss_data() {
        QTest::addColumn<QList<Heard>>("parts");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("seconds"); // of the phrase: the syllables and the margins
        const double hiss = 0.012;           // its peaks well over 2 %
        const QList<Heard> word = {{0.5, hiss, 0, 0},    {0.2, hiss, 0.3, 0}, {0.1, hiss, 0, 0},
                                   {0.2, hiss, 0.15, 0}, {0.1, hiss, 0, 0},   {0.2, hiss, 0.3, 0},
                                   {0.6, hiss, 0, 0}};
        QTest::newRow("three syllables, 44.1 kHz stereo") << word << 2 << 44100 << 0.9;
        QTest::newRow("three syllables, 16 kHz") << word << 1 << 16000 << 0.9;
        QTest::newRow("a quiet voice on a quiet hiss")
            << QList<Heard>{{0.4, 0.002, 0, 0}, {0.5, 0.002, 0.04, 0}, {0.4, 0.002, 0, 0}} << 1
            << 48000 << 0.6;
        QTest::newRow("a loud click inside the word")
            << QList<Heard>{{0.3, 0.002, 0, 0}, {0.5, 0.002, 0.1, 1.0}, {0.3, 0.002, 0, 0}} << 1
            << 22050 << 0.6;
    }
    void voiceOnHiss() {
        QFETCH(QList<Heard>, parts);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(double, seconds);
        const recording::Result r =
            recording::finish(samplesOf(heard(parts, rate), channels), channels, rate);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        const QList<qint16> back = phraseOf(r);
        const double length = back.size() / double(recording::rate);
        QVERIFY2(std::abs(length - seconds) <= 0.03, qPrintable(QString::number(length)));
        // The loudest syllable at -1 dBFS whatever else is in it: the median of its
        // 10 ms peaks near the top.
        QList<int> peaks;
        for (qsizetype at = 0; at + 220 <= back.size(); at += 220) {
            int peak = 0;
            for (qsizetype i = at; i < at + 220; ++i)
                peak = std::max(peak, std::abs(int(back[i])));
            peaks << peak;
        }
        std::sort(peaks.begin(), peaks.end());
        const int loud = peaks[peaks.size() * 9 / 10];
        QVERIFY2(loud >= 0.8 * 29204 && peaks.last() <= 29205, qPrintable(QString::number(loud)));
        // The margins hold the hiss only, far below the word.
        const QList<qint16> before = back.first(recording::rate / 50);
        int hissPeak = 0;
        for (qint16 v : before)
            hissPeak = std::max(hissPeak, std::abs(int(v)));
        QVERIFY2(hissPeak < loud / 3, qPrintable(QString::number(hissPeak)));
    }

    // Brought to 22,050 Hz, a sound above its half (11,025 Hz) is filtered away and does not
    // fold back as a whistle below it; what is below is kept as loud as it was.
    void resampling_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("high"); // above what 22,050 Hz holds
        QTest::addColumn<double>("kept"); // well below it
        QTest::newRow("48 kHz") << 48000 << 15000.0 << 3000.0;
        QTest::newRow("44.1 kHz") << 44100 << 13000.0 << 5000.0;
        QTest::newRow("32 kHz") << 32000 << 12500.0 << 7000.0;
        QTest::newRow("96 kHz") << 96000 << 30000.0 << 2000.0;
    }
    void resampling() {
        QFETCH(int, rate);
        QFETCH(double, high);
        QFETCH(double, kept);
        QList<qint16> s;
        for (int i = 0; i < rate; ++i) {
            const double t = double(i) / rate;
            s << qint16(std::lround(32767 * (0.3 * std::sin(2 * M_PI * 440 * t) +
                                             0.3 * std::sin(2 * M_PI * high * t) +
                                             0.3 * std::sin(2 * M_PI * kept * t))));
        }
        const recording::Result r = recording::finish(s, 1, rate);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        const QList<qint16> back = phraseOf(r);
        QVERIFY(back.size() > recording::rate / 2);
        // Where the high sound would land, folded about 11,025 Hz.
        double folded = std::fmod(high, recording::rate);
        if (folded > recording::rate / 2.0)
            folded = recording::rate - folded;
        const double base = strength(back, 440, recording::rate);
        QVERIFY2(strength(back, folded, recording::rate) < base / 100, // 40 dB under
                 qPrintable(QString::number(strength(back, folded, recording::rate) / base)));
        const double ratio = strength(back, kept, recording::rate) / base;
        QVERIFY2(ratio > 0.89 && ratio < 1.12, qPrintable(QString::number(ratio))); // 1 dB
    }

    // An imported file must be a wave the program reads.
    void importRefusesOtherFiles() {
        QList<qint16> s;
        int c = 0, hz = 0;
        QString why;
        QVERIFY(!recording::readWave("ID3\x03 an mp3", &s, &c, &hz, &why));
        QVERIFY(!why.isEmpty());
        const recording::Result r = recording::finish(made({{0.5, 0.3}}, 1, 8000), 1, 8000);
        QByteArray cut = r.wave.left(r.wave.size() / 2);
        QVERIFY(!recording::readWave(cut, &s, &c, &hz, &why));
    }

    // Saved into the family's pack, the recording is what the game says for that phrase;
    // taken away, the game's own voice says it again.
    void keptInThePack() {
        const QByteArray wave = recording::finish(made({{0.5, 0.3}}, 1, 22050), 1, 22050).wave;
        const QString phrase = voicekey::number(1);
        QString why;
        QVERIFY2(packwriter::savePhrase("grandma", "en", phrase, wave, &why), qPrintable(why));
        const QString saved = packwriter::folder("grandma") + "/voice/en/" + phrase + ".wav";
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), wave);
        const Pack pack = findPack("grandma", &why);
        QCOMPARE(pack.language, QStringLiteral("en"));
        setCurrentPack(pack);
        QCOMPARE(contentpath::voice(phrase), saved);
        QVERIFY(packwriter::removePhrase("grandma", "en", phrase, &why));
        QCOMPARE(contentpath::voice(phrase), contentpath::voice("en", phrase));
        setCurrentPack({});
    }

    void refused_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("wave");
        const QString one = voicekey::number(1);
        QTest::newRow("a pack's name that is a path") << "../grandma"
                                                      << "en" << one << true;
        QTest::newRow("a phrase that is a path") << "grandma"
                                                 << "en"
                                                 << "../../pack" << true;
        QTest::newRow("a phrase the game never says") << "grandma"
                                                      << "en"
                                                      << "hello" << true;
        QTest::newRow("a language the game lacks") << "grandma"
                                                   << "xx" << one << true;
        QTest::newRow("not a wave") << "grandma"
                                    << "en" << one << false;
        QTest::newRow("a pack that is a link") << "linked"
                                               << "en" << one << true;
    }
    // Nothing is written but a recording of a phrase, in the pack's own folder.
    void refused() {
        QFETCH(QString, pack);
        QFETCH(QString, language);
        QFETCH(QString, phrase);
        QFETCH(bool, wave);
        QDir().mkpath(data.path() + "/elsewhere");
        QFile::link(data.path() + "/elsewhere", packwriter::folder("linked"));
        const QByteArray bytes =
            wave ? recording::finish(made({{0.5, 0.3}}, 1, 22050), 1, 22050).wave
                 : QByteArray("RIFF....WAVEjunk");
        QString why;
        QVERIFY(!packwriter::savePhrase(pack, language, phrase, bytes, &why));
        QVERIFY(!why.isEmpty());
        QVERIFY(QDir(data.path() + "/elsewhere").isEmpty());
    }

    // A folder that cannot be written says so, and leaves no part of a file.
    void readOnlyFolder() {
        QVERIFY(actAsAUser());
        const QString voices = packwriter::folder("shut") + "/voice/en";
        QVERIFY(QDir().mkpath(voices));
        QFile::setPermissions(voices, QFile::ReadOwner | QFile::ExeOwner);
        QString why;
        const QByteArray wave = recording::finish(made({{0.5, 0.3}}, 1, 22050), 1, 22050).wave;
        const bool written = packwriter::savePhrase("shut", "en", voicekey::number(2), wave, &why);
        QFile::setPermissions(voices, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY2(why.contains(u"cannot be written"), qPrintable(why));
        QCOMPARE(QDir(voices).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRecording)
#include "tst_recording.moc"
