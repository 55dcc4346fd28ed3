// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"
#include "soundfontcut.h"
#include "testsupport.h"
#include "voicechannel.h"

#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace {
// The first sample of each 10 ms stretch of a recording.
constexpr int stretch = 220;

// A recording, left channel, in 10 ms stretches at 22,050 Hz: the level of the music, and of
// a voice of 3675 Hz (six samples a period, which a six-sample mean takes out exactly).
struct Stretches {
    QList<double> music;
    QList<double> voice;
    explicit Stretches(const QList<qint16>& left) {
        for (qsizetype at = 0; at + stretch + 6 <= left.size(); at += stretch) {
            double low = 0;
            double high = 0;
            for (qsizetype i = at; i < at + stretch; ++i) {
                double mean = 0;
                for (qsizetype j = i; j < i + 6; ++j)
                    mean += left[j];
                mean /= 6;
                low += mean * mean;
                high += (left[i] - mean) * (left[i] - mean);
            }
            music << std::sqrt(low / stretch);
            voice << std::sqrt(high / stretch);
        }
    }
    // The first and last stretch the voice is heard in, -1 when it is not.
    int voiceFrom() const {
        const double loudest = *std::max_element(voice.cbegin(), voice.cend());
        for (qsizetype i = 0; i < voice.size(); ++i)
            if (voice[i] > loudest / 3)
                return int(i);
        return -1;
    }
    int voiceTo() const {
        const double loudest = *std::max_element(voice.cbegin(), voice.cend());
        for (qsizetype i = voice.size() - 1; i >= 0; --i)
            if (voice[i] > loudest / 3)
                return int(i);
        return -1;
    }
    double musicBetween(int from, int to) const {
        QList<double> part = music.mid(std::max(0, from), to - std::max(0, from));
        std::sort(part.begin(), part.end());
        return part.isEmpty() ? 0 : part[part.size() / 2];
    }
};
} // namespace

// Plays through SDL's disk driver and reads back what reached the output; under a sound
// server, records what its card plays, from outside, with parec.
class TestSoundOutput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString output;
    QProcess recorder;

    // The loudest sample written after the given byte offset.
    int peakAfter(qint64 offset) {
        QFile f(output);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        f.seek(offset);
        const QByteArray bytes = f.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        int peak = 0;
        for (qsizetype i = 0; i < bytes.size() / 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    }
    qint64 written() { return QFileInfo(output).size(); }
    // What reached the output since the byte offset, once it surely has: the left channel.
    QList<qint16> leftAfter(qint64 offset) {
        const qint64 now = written();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(written() > now + 22050 * 4 / 2, 5000); }();
        QFile f(output);
        QList<qint16> left;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset & ~qint64(3)))
            return left;
        const QByteArray bytes = f.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        for (qsizetype i = 0; i + 1 < bytes.size() / 2; i += 2)
            left << samples[i];
        return left;
    }
    // A one-track MIDI file of these events (480 ticks a beat) in the test's folder; its
    // path, or empty when it cannot be written.
    QString writeMidi(const QString& file, const char* trackHex) {
        const QByteArray track = QByteArray::fromHex(trackHex);
        QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e04d54726b");
        for (int shift : {24, 16, 8, 0})
            midi += char(track.size() >> shift & 0xff);
        const QString name = dir.filePath(file);
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(midi + track) != midi.size() + track.size())
            return {};
        return name;
    }

private slots:
    void initTestCase() {
        output = dir.path() + QStringLiteral("/out.raw");
        if (qgetenv("SDL_AUDIODRIVER") == "pulseaudio") {
            // The card's monitor, at the game's rate, with as short a wait as it gives.
            recorder.setStandardOutputFile(output);
            recorder.start(QStringLiteral("parec"),
                           {QStringLiteral("--device=card.monitor"), QStringLiteral("--rate=22050"),
                            QStringLiteral("--channels=2"), QStringLiteral("--format=s16le"),
                            QStringLiteral("--latency-msec=10")});
            QVERIFY2(recorder.waitForStarted(), "parec (pulseaudio-utils) is not installed");
            QTRY_VERIFY_WITH_TIMEOUT(written() > 22050 * 4 / 10, 5000);
        } else {
            qputenv("SDL_AUDIODRIVER", "disk");
            qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
        }
        QVERIFY(SoundChannel::startAudio().isEmpty());
        QDir::setCurrent(QStringLiteral(VELLORIN_SHIPPED_ROOT));
    }
    void cleanupTestCase() {
        SoundChannel::stopAudio();
        if (recorder.state() != QProcess::NotRunning) {
            recorder.terminate();
            recorder.waitForFinished(3000);
        }
    }

    // A sound is as loud as its file whenever it plays: also once the short output has
    // rested and opened again (where it can: the disk driver's never rests).
    void levelAfterRest() {
        const QString reward = QStringLiteral("sound/howmany/dog_yes.wav");
        SoundChannel sound;
        sound.setFileName(reward);
        sound.Open();
        for (int time = 0; time < 2; ++time) {
            if (time == 1 && SoundChannel::outputs().musicOwn)
                QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);
            const qint64 start = written();
            sound.Play();
            QTRY_VERIFY_WITH_TIMEOUT(!sound.isPlaying(), 5000);
            const QList<qint16> left = leftAfter(start);
            int peak = 0;
            for (qint16 v : left)
                peak = std::max(peak, std::abs(int(v)));
            // The file's peak, 29204, through the server's resampling.
            QVERIFY2(peak >= 27500 && peak <= 31000,
                     qPrintable(QStringLiteral("time %1: peak %2").arg(time).arg(peak)));
        }
    }

    // The music on an output of its own, sounds and the voice on the mixer's: the server
    // adds the two, and their sum stays under full scale too. (Its card runs at the game's
    // rate here: a resampler's own overshoot between samples is not the game's.)
    void musicAndSoundsNeverClip() {
        // An organ's chord, loud all through, for ten seconds.
        const QString name = writeMidi(QStringLiteral("chord.mid"), "00c013"
                                                                    "0090307f"
                                                                    "0090347f"
                                                                    "0090377f"
                                                                    "00903c7f"
                                                                    "cb00803000"
                                                                    "00ff2f00");
        QVERIFY(!name.isEmpty());
        SoundChannel music;
        music.setFileName(name);
        music.Open();
        music.Play();
        QTest::qWait(1000);
        std::array<SoundChannel, 3> sounds;
        const qint64 start = written();
        for (int round = 0; round < 3; ++round) {
            for (SoundChannel& c : sounds) {
                c.setFileName(QStringLiteral("sound/howmany/dog_yes.wav"));
                c.Open();
                c.Play();
            }
            VoiceChannel::instance().say({QStringLiteral("voice/en/howmany-question-0.wav")});
            QTRY_VERIFY_WITH_TIMEOUT(
                !sounds[0].isPlaying() && !VoiceChannel::instance().isSpeaking(), 5000);
        }
        int peak = 0;
        const QList<qint16> l = leftAfter(start);
        for (qint16 v : l)
            peak = std::max(peak, std::abs(int(v)));
        VoiceChannel::release();
        music.Close();
        QVERIFY2(peak > 20000 && peak < 32000, qPrintable(QString::number(peak)));
    }

    // The music goes down as the voice starts and up as it ends, within 30 ms: a flute's
    // long note, a voice of one tone over it. It prints what it heard, for measuring.
    void musicFollowsTheVoice() {
        const QString name = writeMidi(QStringLiteral("flute.mid"), "00c049"
                                                                    "00903964"
                                                                    "ad00803900"
                                                                    "00ff2f00");
        QVERIFY(!name.isEmpty());
        const QString voiceFile = dir.filePath(QStringLiteral("tone.wav"));
        {
            QFile f(voiceFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(sineWave(800, 3675));
        }
        SoundChannel music;
        music.setFileName(name);
        music.Open();
        music.Play();
        QTest::qWait(1200); // the note settles
        const qint64 start = written();
        QTest::qWait(400);
        VoiceChannel::instance().say({voiceFile});
        QTRY_VERIFY_WITH_TIMEOUT(!VoiceChannel::instance().isSpeaking(), 5000);
        QTest::qWait(500);
        const Stretches heard(leftAfter(start));
        music.Close();
        VoiceChannel::release();
        const int from = heard.voiceFrom();
        const int to = heard.voiceTo();
        QVERIFY2(from > 20 && to > from + 60,
                 qPrintable(QStringLiteral("voice %1-%2").arg(from).arg(to)));
        const double full = heard.musicBetween(from - 30, from - 3);
        QVERIFY2(full > 300, qPrintable(QString::number(full)));
        QVERIFY2(heard.musicBetween(from + 10, to - 5) < full * 0.45,
                 qPrintable(QStringLiteral("%1 under the voice, %2 before")
                                .arg(heard.musicBetween(from + 10, to - 5))
                                .arg(full)));
        // The first stretch with the music down, and the first with it up again.
        int down = from - 10;
        while (down < to && heard.music[down] > full * 0.6)
            ++down;
        int up = to - 10;
        while (up < heard.music.size() && heard.music[up] < full * 0.75)
            ++up;
        const QString when = QStringLiteral("music down %1 ms after the voice starts, up %2 ms "
                                            "after it ends")
                                 .arg((down - from) * 10)
                                 .arg((up - to) * 10);
        qInfo("%s", qPrintable(when));
        // Never late by more than 30 ms; a little early is not heard, the voice being
        // louder, but the music must not leave or come back long before the voice does
        // (the server's own latency for the short output grows on a loaded machine).
        QVERIFY2(down - from >= -6 && down - from <= 3 && up - to >= -6 && up - to <= 3,
                 qPrintable(when));
    }

    // A voice cut short lets the music back where it is cut, not where it would have ended.
    void musicReturnsWhenTheVoiceIsCut() {
        const QString name = writeMidi(QStringLiteral("flute.mid"), "00c049"
                                                                    "00903964"
                                                                    "ad00803900"
                                                                    "00ff2f00");
        QVERIFY(!name.isEmpty());
        const QString voiceFile = dir.filePath(QStringLiteral("long.wav"));
        {
            QFile f(voiceFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(sineWave(2000, 3675));
        }
        SoundChannel music;
        music.setFileName(name);
        music.Open();
        music.Play();
        QTest::qWait(1200);
        const qint64 start = written();
        QTest::qWait(400);
        VoiceChannel::instance().say({voiceFile});
        QVERIFY(VoiceChannel::instance().isSpeaking());
        QTest::qWait(700);
        VoiceChannel::instance().stop();
        QTest::qWait(800);
        const Stretches heard(leftAfter(start));
        music.Close();
        VoiceChannel::release();
        const int from = heard.voiceFrom();
        const int to = heard.voiceTo();
        QVERIFY2(from > 20 && to > from + 20 && to < from + 100,
                 qPrintable(QStringLiteral("voice %1-%2").arg(from).arg(to)));
        const double full = heard.musicBetween(from - 30, from - 3);
        QVERIFY2(full > 300, qPrintable(QString::number(full)));
        int up = to - 10;
        while (up < heard.music.size() && heard.music[up] < full * 0.75)
            ++up;
        const QString when = QStringLiteral("music up %1 ms after the cut").arg((up - to) * 10);
        qInfo("%s", qPrintable(when));
        // On its own output, what was already taken lowered is heard lowered: at most about
        // a block and a half (280 ms at 22,050 Hz); never the 2 s the voice would have had.
        QVERIFY2(up - to >= -3 && up - to <= (SoundChannel::outputs().musicOwn ? 32 : 3),
                 qPrintable(when));
    }

    // The second piece needs an instrument the first does not: the soundfont is read again.
    void musicAndWaveAreHeard() {
        for (const char* name : {"sound/1.mid", "sound/2.mid", "sound/howmany/dog_yes.wav"}) {
            SoundChannel c;
            c.setFileName(QString::fromLatin1(name));
            c.Open();
            const qint64 start = written();
            c.Play();
            QTRY_VERIFY_WITH_TIMEOUT(written() > start + 22050 * 4, 10000); // a second of output
            QVERIFY2(peakAfter(start) > 300, name);
            c.Close();
        }
    }

    void voiceIsHeard_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"en", "fr", "de", "es"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    // A phrase reaches the output, loud and clear over the lowered music, in each voice.
    void voiceIsHeard() {
        QFETCH(QString, language);
        SoundChannel music;
        music.setFileName(QStringLiteral("sound/1.mid"));
        music.Open();
        music.Play();
        QSignalSpy started(&VoiceChannel::instance(), &VoiceChannel::started);
        const qint64 start = written();
        VoiceChannel::instance().say(
            {QStringLiteral("voice/%1/howmany-question-0.wav").arg(language)});
        QCOMPARE(started.size(), 1);
        QVERIFY(SoundChannel::musicLevel() < 1.0f);
        QTRY_VERIFY_WITH_TIMEOUT(!VoiceChannel::instance().isSpeaking(), 5000);
        QVERIFY(peakAfter(start) > 8000);
        QTRY_COMPARE(SoundChannel::musicLevel(), 1.0f);
        VoiceChannel::release();
        music.Close();
    }

    // A piece's end is told when its last sound is heard: the synthesiser renders ahead
    // of the output, and the menu starts the piece again at that signal.
    void pieceEndsWhenHeard() {
        // One note for half a second, the piece one second long (480 ticks a beat, 120
        // beats a minute).
        const QString name = writeMidi(QStringLiteral("second.mid"),
                                       "00c000"       // piano
                                       "00904064"     // the note
                                       "8360804000"   // its end
                                       "8360ff2f00"); // the piece's end
        QVERIFY(!name.isEmpty());
        SoundChannel c;
        c.setFileName(name);
        c.Open();
        QSignalSpy finished(&c, &SoundChannel::finished);
        const qint64 start = written();
        c.Play();
        QVERIFY(finished.wait(5000));
        const double heard = double(written() - start) / (22050 * 4);
        QVERIFY2(heard > 0.97 && heard < 1.3, qPrintable(QString::number(heard)));
        c.Close();
    }

    // Sounds on top of each other never reach full scale, and a sound alone keeps the
    // level of its file (peaks at 0.891 of full scale, 29204).
    void overlapNeverClips() {
        const QString reward = QStringLiteral("sound/howmany/dog_yes.wav");
        {
            SoundChannel alone;
            alone.setFileName(reward);
            alone.Open();
            const qint64 start = written();
            alone.Play();
            QTRY_VERIFY_WITH_TIMEOUT(!alone.isPlaying(), 5000);
            const int peak = peakAfter(start);
            QVERIFY2(peak >= 29150 && peak <= 29260, qPrintable(QString::number(peak)));
        }
        SoundChannel music;
        music.setFileName(QStringLiteral("sound/1.mid"));
        music.Open();
        music.Play();
        std::array<SoundChannel, 3> sounds;
        const qint64 start = written();
        for (SoundChannel& c : sounds) {
            c.setFileName(reward);
            c.Open();
            c.Play();
        }
        VoiceChannel::instance().say({QStringLiteral("voice/en/howmany-question-0.wav")});
        QTRY_VERIFY_WITH_TIMEOUT(!sounds[0].isPlaying() && !VoiceChannel::instance().isSpeaking(),
                                 5000);
        const int peak = peakAfter(start);
        QVERIFY2(peak > 25000 && peak < 32767 * 0.9, qPrintable(QString::number(peak)));
        VoiceChannel::release();
        music.Close();
    }

    // Everything a piece plays is read when it is opened: the font emptied after Open, the
    // piece's instrument is still heard (the audio thread never reads the disk).
    void samplesAreReadAtOpen() {
        const QString font = dir.filePath(QStringLiteral("font.sf2"));
        QVERIFY(QFile::copy(generalMidiFont(), font));
        qputenv("SDL_SOUNDFONTS", QFile::encodeName(font));
        // A trumpet (program 56), which no shipped piece plays, for a second.
        const QString name = writeMidi(QStringLiteral("trumpet.mid"), "00c038"
                                                                      "00904864"
                                                                      "8740804800"
                                                                      "00ff2f00");
        QVERIFY(!name.isEmpty());
        SoundChannel c;
        c.setFileName(name);
        c.Open();
        QVERIFY(QFile::resize(font, 0));
        const qint64 start = written();
        c.Play();
        QTRY_VERIFY_WITH_TIMEOUT(written() > start + 22050 * 4, 10000);
        const int peak = peakAfter(start);
        c.Close();
        qunsetenv("SDL_SOUNDFONTS");
        QVERIFY2(peak > 300, qPrintable(QString::number(peak)));
    }

    void silenceAfterStop_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("wave") << QStringLiteral("sound/howmany/dog_yes.wav");
        QTest::newRow("music") << QStringLiteral("sound/1.mid");
    }
    void silenceAfterStop() {
        QFETCH(QString, name);
        SoundChannel c;
        c.setFileName(name);
        c.Open();
        c.Play();
        c.Stop();
        // Let what was already mixed drain, then listen to a fresh stretch.
        QTest::qWait(300);
        const qint64 start = written();
        QTRY_VERIFY(written() > start + 22050);
        QCOMPARE(peakAfter(start), 0);
    }
};

QTEST_GUILESS_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"
