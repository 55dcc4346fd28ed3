// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformerror.h"
#include "soundchannel.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

// Drives SoundChannel with small generated wave and MIDI files, checking its error texts, its open
// and playing states, its finished signal and when the outputs rest. Qt Test runs initTestCase
// first, which starts audio and fills a temporary directory that becomes the working directory, so
// the other tests can name files relatively as sound/.... The tests build their channels as locals
// and some end with a MIDI file still open; since one piece can be open at a time, later tests
// depend on a channel's destruction releasing the music device.
class TestSoundChannel : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase();
    void noFileOpen_data();
    void noFileOpen();
    void openFailures_data();
    void openFailures();
    void openPlayStopClose();
    void openReplacesTheOpenFile();
    void playRestartsFromTheBeginning();
    void twoChannelsPlayAtOnce();
    void oneMusicStreamAtATime();
    void endOfPlaybackIsReported();
    void quietOutputsRest();
};

void TestSoundChannel::initTestCase() {
    QVERIFY(SoundChannel::startAudio().isEmpty());
    QDir::setCurrent(dir.path());
    QDir().mkpath(QStringLiteral("sound"));
    // QVERIFY returns from the lambda alone, so after a failed write the remaining files are still
    // attempted. The failure is recorded all the same, and Qt Test then skips the test functions.
    const auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("sound/long.wav"), sineWave(3000));
    write(QStringLiteral("sound/short.wav"), sineWave(200));
    write(QStringLiteral("sound/other.wav"), sineWave(3000, 660));
    write(QStringLiteral("sound/tune.mid"), shortMidi(3000));
    write(QStringLiteral("sound/blip.mid"), shortMidi(200));
    // The length is passed because the data contains zero bytes: measured as a C string it would
    // end after 7 bytes instead of 10.
    write(QStringLiteral("sound/picture.wav"), QByteArray("GIF89a\x01\x00\x01\x00", 10));
    write(QStringLiteral("sound/text.mid"), QByteArray("just some words, not music\n"));
    write(QStringLiteral("sound/empty.wav"), QByteArray());
    // Only the tail is lost, so the file still begins like a MIDI file and can't be rejected on
    // its opening bytes alone.
    write(QStringLiteral("sound/cut.mid"), shortMidi(3000).chopped(6));
    // A wave file's samples start at byte 44 at the earliest, so 30 bytes end inside the headers.
    write(QStringLiteral("sound/cut.wav"), sineWave(500).left(30));
    write(QStringLiteral("sound/tune.ogg"), QByteArray("OggS"));
    QDir().mkpath(QStringLiteral("sound/folder.wav"));
    // Found by fuzzing: SDL_mixer leaked the stream of such a file.
    QVERIFY(QFile::copy(QStringLiteral(VELLORIN_FIXTURES "/fuzz/short-unknown.wav"),
                        QStringLiteral("sound/short-unknown.wav")));
}

void TestSoundChannel::noFileOpen_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("Play") << 0;
    QTest::newRow("Stop") << 1;
}

void TestSoundChannel::noFileOpen() {
    QFETCH(int, operation);
    SoundChannel c;
    // Used twice below, so the same operation is checked on a fresh channel and again after a
    // failed Open.
    auto op = [&] { operation == 0 ? c.Play() : c.Stop(); };
    QCOMPARE(failure(op), QStringLiteral("No MCI device open"));
    // Close with nothing open does nothing.
    QCOMPARE(failure([&] { c.Close(); }), QStringLiteral("(no error)"));
    // Nor does a failed Open leave anything open.
    c.setFileName(QStringLiteral("sound/missing.wav"));
    // Any error will do here; the exact wording is checked in openFailures.
    QVERIFY(failure([&] { c.Open(); }) != QStringLiteral("(no error)"));
    QCOMPARE(failure(op), QStringLiteral("No MCI device open"));
}

void TestSoundChannel::openFailures_data() {
    QTest::addColumn<QString>("file");
    // Holds the start of the expected text, not all of it, since the comparison uses startsWith.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing wave") << "sound/missing.wav"
                                  << "Cannot open sound/missing.wav: no such file";
    QTest::newRow("missing music") << "sound/4.mid"
                                   << "Cannot open sound/4.mid: no such file";
    // Picture and text rows carry real content under a misleading extension: the wording follows
    // the kind the name promises, wave for .wav and MIDI for .mid.
    QTest::newRow("picture as wave") << "sound/picture.wav"
                                     << "Cannot open sound/picture.wav: it is not a wave file";
    QTest::newRow("text as music") << "sound/text.mid"
                                   << "Cannot open sound/text.mid: it is not a MIDI file";
    QTest::newRow("truncated music") << "sound/cut.mid"
                                     << "Cannot open sound/cut.mid: it is not a MIDI file";
    QTest::newRow("empty wave") << "sound/empty.wav"
                                << "Cannot open sound/empty.wav: it is not a wave file";
    QTest::newRow("truncated wave") << "sound/cut.wav"
                                    << "Cannot open sound/cut.wav: it is not a wave file";
    QTest::newRow("nine bytes, no header")
        << "sound/short-unknown.wav"
        << "Cannot open sound/short-unknown.wav: it is not a wave file";
    QTest::newRow("unknown kind")
        << "sound/tune.ogg"
        << "Cannot open sound/tune.ogg: not a sound file the game can play";
    QTest::newRow("folder") << "sound/folder.wav"
                            << "Cannot open sound/folder.wav: it is not a file";
    QTest::newRow("no name") << ""
                             << "Cannot open a sound: no file is named";
}

void TestSoundChannel::openFailures() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    SoundChannel c;
    c.setFileName(file);
    const QString got = failure([&] { c.Open(); });
    QVERIFY2(got.startsWith(message), qPrintable(got));
    QVERIFY(!c.isOpen());
}

void TestSoundChannel::openPlayStopClose() {
    for (const char* name : {"sound/long.wav", "sound/tune.mid"}) {
        SoundChannel c;
        c.setFileName(QString::fromLatin1(name));
        c.Open();
        QCOMPARE(c.openFile(), QString::fromLatin1(name));
        // Open only prepares the file; sound begins with Play.
        QVERIFY(!c.isPlaying());
        c.Play();
        QVERIFY(c.isPlaying());
        c.Stop();
        QVERIFY(!c.isPlaying());
        QVERIFY(c.isOpen()); // the file stays open after Stop
        // No second Open is needed after Stop, unlike after Close, where Play fails as on a new
        // channel.
        c.Play();
        QVERIFY(c.isPlaying());
        c.Close();
        QVERIFY(!c.isOpen());
        QVERIFY(!c.isPlaying());
        QCOMPARE(failure([&] { c.Play(); }), QStringLiteral("No MCI device open"));
    }
}

void TestSoundChannel::openReplacesTheOpenFile() {
    SoundChannel c;
    c.setFileName(QStringLiteral("sound/long.wav"));
    c.Open();
    c.Play();
    c.setFileName(QStringLiteral("sound/tune.mid"));
    // Called with no Close before it, while the wave is still playing: Open itself must end the
    // old sound and switch the kind from wave to MIDI.
    c.Open();
    QCOMPARE(c.kind(), SoundChannel::Kind::Midi);
    QCOMPARE(c.openFile(), QStringLiteral("sound/tune.mid"));
    QVERIFY(!c.isPlaying()); // the old sound ended with it
    // A failed Open has already closed what was open.
    c.setFileName(QStringLiteral("sound/missing.wav"));
    QVERIFY(failure([&] { c.Open(); }).contains(u"no such file"));
    QVERIFY(!c.isOpen());
}

void TestSoundChannel::playRestartsFromTheBeginning() {
    SoundChannel c;
    c.setFileName(QStringLiteral("sound/long.wav"));
    c.Open();
    c.Play();
    // Waiting until the position passes 300 makes the next check meaningful: had Play merely
    // carried on, the position would still be above 300 and could not be under 200.
    QTRY_VERIFY(c.position() > 300);
    c.Play();
    QVERIFY(c.position() < 200);
    QVERIFY(c.isPlaying());
}

void TestSoundChannel::twoChannelsPlayAtOnce() {
    SoundChannel music, game;
    music.setFileName(QStringLiteral("sound/tune.mid"));
    music.Open();
    music.Play();
    SoundChannel other;
    other.setFileName(QStringLiteral("sound/other.wav"));
    other.Open();
    other.Play();
    game.setFileName(QStringLiteral("sound/long.wav"));
    game.Open();
    game.Play();
    QVERIFY(music.isPlaying());
    QVERIFY(other.isPlaying());
    QVERIFY(game.isPlaying());
    // Stopping one wave must not touch the other wave or the music.
    game.Stop();
    QVERIFY(music.isPlaying());
    QVERIFY(other.isPlaying());
}

void TestSoundChannel::oneMusicStreamAtATime() {
    SoundChannel a, b;
    a.setFileName(QStringLiteral("sound/tune.mid"));
    a.Open();
    b.setFileName(QStringLiteral("sound/blip.mid"));
    // The first channel never played, so it is Open, not Play, that claims the music device.
    QVERIFY(failure([&] { b.Open(); }).contains(u"the music device is in use"));
    a.Close();
    // The file name set before the failed attempt is still in place, so a plain retry works once
    // the device is free.
    b.Open();
    QVERIFY(b.isOpen());
}

void TestSoundChannel::endOfPlaybackIsReported() {
    for (const char* name : {"sound/short.wav", "sound/blip.mid"}) {
        SoundChannel c;
        QSignalSpy finished(&c, &SoundChannel::finished);
        c.setFileName(QString::fromLatin1(name));
        c.Open();
        c.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!c.isPlaying(), 5000);
        // Waited for separately, because the signal may be delivered after isPlaying has already
        // turned false.
        QTRY_VERIFY(finished.count() >= 1);
        QVERIFY(c.isOpen()); // the file stays open after its end
        c.Play();            // and plays again from the start
        QVERIFY(c.isPlaying());
    }
}

// An output with nothing to play rests (the mixer's closed, the music's own paused), and a
// sound started then plays from its start as at any other time. The dummy driver gives one
// output, which the music then shares, keeping it awake while a piece is open; a sound
// server gives the music its own.
void TestSoundChannel::quietOutputsRest() {
    const bool own = SoundChannel::outputs().musicOwn;
    // With the variable unset, qgetenv gives an empty value, which differs from "dummy", so a
    // separate music output is expected then too.
    QCOMPARE(own, qgetenv("SDL_AUDIODRIVER") != "dummy");
    SoundChannel sound;
    sound.setFileName(QStringLiteral("sound/short.wav"));
    sound.Open();
    // Earlier tests may have left the mixer's output open, hence a wait instead of an immediate
    // check. An open but silent wave does not keep it awake.
    QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);
    QVERIFY(!SoundChannel::outputs().musicRunning);

    QSignalSpy finished(&sound, &SoundChannel::finished);
    sound.Play();
    // Checked without waiting: Play must have reopened the output by the time it returns.
    QVERIFY(SoundChannel::outputs().effectsOpen);
    QVERIFY(sound.isPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);
    // A stop leaves it resting too.
    sound.Play();
    sound.Stop();
    QVERIFY(!sound.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);

    {
        // The inner scope matters: leaving it destroys this channel and closes its piece, which
        // the last check of the test needs when the output is shared.
        SoundChannel music;
        music.setFileName(QStringLiteral("sound/blip.mid"));
        music.Open();
        QVERIFY(!SoundChannel::outputs().musicRunning);
        QSignalSpy ended(&music, &SoundChannel::finished);
        music.Play();
        QVERIFY(music.isPlaying());
        // With its own output, the music runs there and the mixer's stays closed (true, false);
        // with a shared one, the music plays through the mixer's output, which must be open
        // (false, true).
        QCOMPARE(SoundChannel::outputs().musicRunning, own);
        QCOMPARE(SoundChannel::outputs().effectsOpen, !own);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
        QTRY_VERIFY(!SoundChannel::outputs().musicRunning);
        if (own) {
            QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);
        } else {
            // A polling check would pass at once, as the output is open already; only a fixed wait
            // can show that it does not close.
            QTest::qWait(4000); // longer than the rest: the open piece holds the output
            QVERIFY(SoundChannel::outputs().effectsOpen);
        }
    }
    // On a shared output this shows that closing the piece lets it rest again.
    QTRY_VERIFY_WITH_TIMEOUT(!SoundChannel::outputs().effectsOpen, 10000);
}

// No widgets are used, so a core application is enough; its event loop still serves the waits and
// signals.
QTEST_GUILESS_MAIN(TestSoundChannel)
#include "tst_soundchannel.moc"
