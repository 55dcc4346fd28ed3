// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' microphone, fed by SDL's disk driver: a tone between silences comes back
// trimmed, at -1 dBFS, 22,050 Hz mono; silence is refused; a long input ends at the
// longest recording by itself; and SDL's audio stays as open as it was before.
#include "contentroot.h"
#include "microphone.h"
#include "microphonetry.h"
#include "recording.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <SDL.h>
#include <cmath>

namespace {
// Raw 16-bit mono samples at the phrase rate, as the disk driver reads them: silence,
// a 440 Hz tone at a third of full scale, silence.
QByteArray raw(double silenceBefore, double tone, double silenceAfter) {
    QList<qint16> s;
    const auto add = [&s](double seconds, bool sounding) {
        const int n = int(seconds * recording::rate);
        for (int i = 0; i < n; ++i)
            s << qint16(sounding ? 10000 * std::sin(2 * M_PI * 440 * i / recording::rate) : 0);
    };
    add(silenceBefore, false);
    add(tone, true);
    add(silenceAfter, false);
    return QByteArray(reinterpret_cast<const char*>(s.constData()), s.size() * 2);
}
} // namespace

class TestMicrophone : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    void feed(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(path));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        // Each buffer at once rather than in real time.
        qputenv("SDL_DISKAUDIODELAY", "1");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(dir.filePath(QStringLiteral("out.raw"))));
    }

    // Recorded until the input is spent, then stopped by a press.
    void recordings_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<double>("seconds"); // the phrase's length; 0 for refused
        QTest::newRow("tone between silences") << raw(0.6, 1.0, 0.6) << 1.0;
        QTest::newRow("silence only") << raw(2.2, 0, 0) << 0.0;
    }
    void recordings() {
        QFETCH(QByteArray, input);
        QFETCH(double, seconds);
        feed(QStringLiteral("in.raw"), input);
        Microphone mic;
        QVERIFY2(mic.available(), qPrintable(mic.reason()));
        QSignalSpy levels(&mic, &Microphone::level);
        QSignalSpy done(&mic, &Microphone::finished);
        QVERIFY2(mic.start(), qPrintable(mic.reason()));
        QCOMPARE(QString::fromUtf8(SDL_GetCurrentAudioDriver()), QStringLiteral("disk"));
        QVERIFY(mic.isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(mic.seconds() > 2.5, 20000);
        mic.stop();
        QVERIFY(!mic.isRecording());
        QCOMPARE(done.size(), 1);
        const QByteArray wave = done[0][0].toByteArray();
        const QString problem = done[0][1].toString();
        double loudest = 0;
        for (const auto& l : levels)
            loudest = std::max(loudest, l[0].toDouble());
        if (seconds == 0) {
            QVERIFY(wave.isEmpty());
            QVERIFY(!problem.isEmpty());
            QVERIFY(loudest < recording::silence);
            return;
        }
        QCOMPARE(problem, QString());
        // The meter saw the tone: a third of full scale.
        QVERIFY2(loudest > 0.25 && loudest < 0.35, qPrintable(QString::number(loudest)));
        QList<qint16> samples;
        int channels = 0, rate = 0;
        QString why;
        QVERIFY2(recording::readWave(wave, &samples, &channels, &rate, &why), qPrintable(why));
        QCOMPARE(channels, 1);
        QCOMPARE(rate, recording::rate);
        // The silences trimmed, all but a breath around the tone.
        const double length = double(samples.size()) / rate;
        QVERIFY2(length >= seconds - 0.05 && length < seconds + 0.4,
                 qPrintable(QString::number(length)));
        int peak = 0;
        for (qint16 s : samples)
            peak = std::max(peak, std::abs(int(s)));
        const double dBFS = 20 * std::log10(peak / 32768.0);
        QVERIFY2(std::abs(dBFS + 1) < 0.1, qPrintable(QString::number(dBFS)));
    }

    // Thirty seconds of tone: the microphone stops by itself at the longest recording.
    void stopsAtTheLongest() {
        feed(QStringLiteral("long.raw"), raw(0, 30, 0));
        Microphone mic;
        QSignalSpy changed(&mic, &Microphone::recordingChanged);
        QSignalSpy done(&mic, &Microphone::finished);
        QVERIFY2(mic.start(), qPrintable(mic.reason()));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 30000);
        QVERIFY(!mic.isRecording());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toBool(), false);
        QList<qint16> samples;
        int channels = 0, rate = 0;
        QString why;
        QVERIFY2(recording::readWave(done[0][0].toByteArray(), &samples, &channels, &rate, &why),
                 qPrintable(done[0][1].toString() + why));
        QCOMPARE(samples.size(), qsizetype(recording::longestSeconds) * recording::rate);
    }

    // Try the microphone: the meter follows the sound, the microphone closes after a few
    // seconds, and what was heard is shown; a tone is no number, so the game would ask again.
    void tryTheMicrophone() {
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        QList<qint16> s;
        // Longer than it listens, so the meter's last moment is the tone.
        for (int i = 0; i < 16000 * 6; ++i)
            s << qint16(10000 * std::sin(2 * M_PI * 300 * i / 16000.0));
        feed(QStringLiteral("try.raw"),
             QByteArray(reinterpret_cast<const char*>(s.constData()), s.size() * 2));
        MicrophoneTry t;
        QCOMPARE(Capture::openCount(), 0);
        int loudest = 0;
        connect(t.meter(), &QProgressBar::valueChanged,
                [&loudest](int v) { loudest = std::max(loudest, v); });
        t.button()->click();
        QVERIFY2(t.isListening(), qPrintable(t.result()->text()));
        QCOMPARE(Capture::openCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!t.isListening(), 20000);
        QCOMPARE(Capture::openCount(), 0);
        QVERIFY2(loudest >= 25 && loudest <= 35, qPrintable(QString::number(loudest)));
        QTRY_VERIFY_WITH_TIMEOUT(t.button()->isEnabled(), 60000);
        QVERIFY2(t.result()->text().contains(QStringLiteral("ask again")),
                 qPrintable(t.result()->text()));
    }

    // The game's own sound may hold SDL's audio: the microphone closes only its own hold.
    void leavesOthersOpen() {
        feed(QStringLiteral("short.raw"), raw(0, 1, 0));
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        {
            Microphone mic;
            QVERIFY(mic.start());
            QTRY_VERIFY_WITH_TIMEOUT(mic.seconds() > 0.2, 20000);
            mic.stop();
        }
        QVERIFY(SDL_WasInit(SDL_INIT_AUDIO) != 0);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), Uint32(0));
    }
};

QTEST_MAIN(TestMicrophone)
#include "tst_microphone.moc"
