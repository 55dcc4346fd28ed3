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
