// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"
#include "soundfontcut.h"
#include "testsupport.h"
#include "voicechannel.h"

#include <QtTest>
#include <array>

// Plays through SDL's disk driver and reads back what reached the output.
class TestSoundOutput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString output;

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
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
        QVERIFY(SoundChannel::startAudio().isEmpty());
        QDir::setCurrent(QStringLiteral(VELLORIN_SHIPPED_ROOT));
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
