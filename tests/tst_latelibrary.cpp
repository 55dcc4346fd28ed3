// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without the sound or the database library: the game says which one is
// missing, goes on, and works once the library is there.
#include "contentroot.h"
#include "latelibrary.h"
#include "platformerror.h"
#include "soundchannel.h"
#include "tadodataset.h"
#include "testsupport.h"

#include <QtTest>

// A library is made unavailable in two ways: by naming a file or function that does not exist, or
// by the LateLibrary switch for tests. The sound and lookup tests set that switch, check the
// message the caller gets, then clear it and use the same object again, so a failure that stuck
// would show.
class TestLateLibrary : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test, also one that failed halfway, so the switch does not stay on for the
    // next.
    void cleanup() { LateLibrary::pretendMissingForTesting(false); }

    void missingFileOrFunction() {
        LateLibrary none("libvellorin-nothing.so.9");
        // No functions are asked for, so this fails over the file alone.
        QVERIFY(!none.bind({}));
        QVERIFY2(none.errorString().contains(u"libvellorin-nothing.so.9"),
                 qPrintable(none.errorString()));
        QVERIFY(!none.bind({})); // a failure is not retried into a crash

        // The real library has to be installed here: the message must name the function, not the
        // file.
        LateLibrary sound(VELLORIN_SDL2_FILE);
        QFunctionPointer f = nullptr;
        QVERIFY(!sound.bind({{"vellorin_no_such_function", &f}}));
        QVERIFY2(sound.errorString().contains(u"vellorin_no_such_function"),
                 qPrintable(sound.errorString()));
    }

    void soundWithoutItsLibrary() {
        ContentCopy content;
        QDir::setCurrent(contentRoot());
        LateLibrary::pretendMissingForTesting(true);
        const QString problem = SoundChannel::startAudio();
        QVERIFY2(problem.contains(QLatin1String(VELLORIN_SDL2_FILE)) &&
                     problem.contains(u"without sound"),
                 qPrintable(problem));

        SoundChannel channel;
        channel.setFileName(QStringLiteral("sound/howmany/dog_yes.wav"));
        const QString open = failure([&] { channel.Open(); });
        QVERIFY2(open.startsWith(u"Cannot open sound/howmany/dog_yes.wav") &&
                     open.contains(QLatin1String(VELLORIN_SDL2_FILE)),
                 qPrintable(open));
        // Play after a failed Open must report that nothing is open and leave the channel not
        // playing.
        QCOMPARE(failure([&] { channel.Play(); }), QStringLiteral("No MCI device open"));
        QVERIFY(!channel.isPlaying());
        channel.Close();
        SoundChannel::stopAudio();

        // The library installed: the next start has sound.
        LateLibrary::pretendMissingForTesting(false);
        // An empty string means that the start succeeded.
        QCOMPARE(SoundChannel::startAudio(), QString());
        // The file name set before the failed Open is still in use.
        channel.Open();
        channel.Play();
        QVERIFY(channel.isPlaying());
        channel.Close();
        SoundChannel::stopAudio();
    }

    void lookupWithoutItsLibrary() {
        ContentCopy content;
        LateLibrary::pretendMissingForTesting(true);
        TADODataSet lookup;
        lookup.setLookup(ContentTable::wit, 1);
        const QString open = failure([&] { lookup.Open(); });
        QVERIFY2(open.startsWith(u"Cannot open data.mdb") &&
                     open.contains(QLatin1String(VELLORIN_SQLCIPHER_FILE)),
                 qPrintable(open));
        QVERIFY(!lookup.isOpen());

        LateLibrary::pretendMissingForTesting(false);
        // Table and row were set before the failed Open and are not set again.
        lookup.Open();
        QVERIFY(!lookup.field(QStringLiteral("wit_name")).isEmpty());
        lookup.Close();
    }
};

QTEST_GUILESS_MAIN(TestLateLibrary)
#include "tst_latelibrary.moc"
