// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"
#include "testsupport.h"
#include "voicechannel.h"

#include <QtTest>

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

private slots:
    void initTestCase() {
        output = dir.path() + QStringLiteral("/out.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
        QVERIFY(SoundChannel::startAudio().isEmpty());
        QDir::setCurrent(QStringLiteral(VELLORIN_SHIPPED_ROOT));
    }

    void musicAndWaveAreHeard() {
        for (const char* name : {"sound/1.mid", "sound/howmany/dog_yes.wav"}) {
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

    void silenceAfterStop() {
        SoundChannel c;
        c.setFileName(QStringLiteral("sound/howmany/dog_yes.wav"));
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
