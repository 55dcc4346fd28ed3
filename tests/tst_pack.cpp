// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's own pack: found by its name in the data folders, never through a link, and
// its recordings said instead of the game's own voice, in its language only.
#include "application.h"
#include "contentroot.h"
#include "language.h"
#include "options.h"
#include "pack.h"
#include "soundchannel.h"
#include "speech.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"

#include <QtTest>
#include <sys/stat.h>

// Builds a set of packs in a temporary folder that stands in for the user's and the system's data
// folders, then checks three stages against it: looking a pack up by name, accepting a name from
// the command line, and choosing which recording a phrase plays. The packs are written once in
// initTestCase and shared by all the tests, so their files must stay as they are. The current pack
// and the game's language are global state, which cleanup puts back after each test.
class TestPack : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    // Holds both data folders, home and system, and is deleted with everything in it when the test
    // object goes.
    QTemporaryDir data;

    // These two paths must agree with the values given to XDG_DATA_HOME and XDG_DATA_DIRS in
    // initTestCase: each is that value with /vellorin/packs added.
    QString userPacks() const { return data.path() + QStringLiteral("/home/vellorin/packs"); }
    QString systemPacks() const { return data.path() + QStringLiteral("/system/vellorin/packs"); }
    // Creates the missing parent folders first, so one call is enough to start a new pack. A
    // failed QVERIFY here returns from this helper only; the caller goes on, with the test already
    // marked as failed.
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        prepareApplication();
        SoundChannel::startAudio();
        content = std::make_unique<ContentCopy>();
        // Set before the first findPack, so that the lookup sees the temporary folders rather than
        // the packs of whoever runs the tests.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path() + QStringLiteral("/home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path() + QStringLiteral("/system")));
        // grandma: the user's, in English; papa: the system's, in French; both the user's
        // and the system's have "both", and the user's wins.
        write(userPacks() + "/grandma/pack.ini", "[pack]\nname=Grandma's words\nlanguage=en\n");
        // Three phrases for three cases in recordingsOverTheVoice: 1 is a plain file in the pack's
        // language, 2 exists only under fr/, and 3 has the right name but is a FIFO.
        write(userPacks() + "/grandma/voice/en/" + voicekey::number(1) + ".wav", sineWave(200));
        write(userPacks() + "/grandma/voice/fr/" + voicekey::number(2) + ".wav", sineWave(200));
        // mkfifo does not create folders, so this relies on voice/en/ having been made for phrase
        // 1. Opening a FIFO to read normally blocks until something writes to it, so a game that
        // took it for a recording could hang.
        QVERIFY(mkfifo(QFile::encodeName(userPacks() + "/grandma/voice/en/" + voicekey::number(3) +
                                         ".wav"),
                       0600) == 0);
        // Capitals in the section and key, spaces round the equals sign and no name: found()
        // expects this to be read all the same, with the title taken from the folder and fr_FR
        // shortened to fr.
        write(systemPacks() + "/papa/pack.ini", "[Pack]\nLanguage = fr_FR\n");
        write(userPacks() + "/both/pack.ini", "[pack]\nname=mine\n");
        write(systemPacks() + "/both/pack.ini", "[pack]\nname=theirs\n");
        // The link leads to a real folder, so a check that merely followed it would accept it.
        QVERIFY(QFile::link(QStringLiteral("/"), userPacks() + "/everything"));
        write(userPacks() + "/afile", "not a folder");
    }
    // Runs after each data row too, and also when a check has ended a test early, so no pack or
    // French setting leaks into the next one.
    void cleanup() {
        setCurrentPack({});
        language::setCurrent(QStringLiteral("en"));
    }

    void found_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder"); // under the data folder; empty for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("why"); // a part of what is said
        QTest::newRow("the user's") << "grandma"
                                    << "/home/vellorin/packs/grandma"
                                    << "Grandma's words"
                                    << "en"
                                    << "";
        QTest::newRow("the system's, untitled, a locale name") << "papa"
                                                               << "/system/vellorin/packs/papa"
                                                               << "papa"
                                                               << "fr"
                                                               << "";
        // This pack.ini names no language, so the expected language is empty rather than a
        // default.
        QTest::newRow("the user's before the system's") << "both"
                                                        << "/home/vellorin/packs/both"
                                                        << "mine"
                                                        << ""
                                                        << "";
        QTest::newRow("missing") << "nobody"
                                 << ""
                                 << ""
                                 << ""
                                 << "There is no pack \"nobody\" in ";
        QTest::newRow("a link to /") << "everything"
                                     << ""
                                     << ""
                                     << ""
                                     << "is not a folder";
        QTest::newRow("a file") << "afile"
                                << ""
                                << ""
                                << ""
                                << "is not a folder";
        QTest::newRow("a path") << "../../etc"
                                << ""
                                << ""
                                << ""
                                << "There is no pack";
    }
    void found() {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, title);
        QFETCH(QString, language);
        QFETCH(QString, why);
        QString said;
        const Pack p = findPack(name, &said);
        // The data folder is put in front only when a folder is expected; otherwise an empty
        // column would turn into the path of the temporary folder itself.
        QCOMPARE(p.folder, folder.isEmpty() ? QString() : data.path() + folder);
        QCOMPARE(p.title, title);
        QCOMPARE(p.language, language);
        // A pack that is found must leave the message empty; a refusal must contain the expected
        // words.
        QVERIFY2(why.isEmpty() ? said.isEmpty() : said.contains(why), qPrintable(said));
    }

    // The name on the command line or in a settings file is a folder's name, nothing else.
    void setting_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pack");
        // Needed beside the pack column: "None" and a refused value both give an empty pack, and
        // only the reported problem tells them apart.
        QTest::addColumn<bool>("understood");
        QTest::newRow("none") << "None"
                              << "" << true;
        QTest::newRow("a name") << "Grandma_2.old-one"
                                << "Grandma_2.old-one" << true;
        QTest::newRow("a path") << "../grandma"
                                << "" << false;
        QTest::newRow("absolute") << "/usr/share"
                                  << "" << false;
        // Only the leading dot is at issue here, since "Grandma_2.old-one" is accepted with a dot
        // inside it.
        QTest::newRow("hidden") << ".secret"
                                << "" << false;
        QTest::newRow("markup") << "<b>x</b>"
                                << "" << false;
    }
    void setting() {
        QFETCH(QString, value);
        QFETCH(QString, pack);
        QFETCH(bool, understood);
        QStringList problems;
        // The first entry takes the place of the program's name, as in argv.
        const Options o = readOptions({"vellorin", "--pack=" + value}, &problems);
        QCOMPARE(o.pack, pack);
        QCOMPARE(problems.isEmpty(), understood);
    }

    // A phrase the pack recorded is said in the family's voice; any other, a recording the
    // game may not read, or one in another language than the game's, in the game's own.
    void recordingsOverTheVoice() {
        QString why;
        setCurrentPack(findPack(QStringLiteral("grandma"), &why));
        const QString own = userPacks() + "/grandma/voice/en/" + voicekey::number(1) + ".wav";
        QCOMPARE(contentpath::voice(voicekey::number(1)), own);
        // The form with one argument takes the current pack and language into account; the one
        // with a language gives the game's own recording to compare with. Phrase 2 falls back to
        // it because the pack has that phrase only under fr/.
        QCOMPARE(contentpath::voice(voicekey::number(2)),
                 contentpath::voice(QStringLiteral("en"), voicekey::number(2)));
        QCOMPARE(contentpath::voice(voicekey::number(3)), // a FIFO
                 contentpath::voice(QStringLiteral("en"), voicekey::number(3)));
        // In French the pack's English recording is not used, nor one it keeps under fr/.
        language::setCurrent(QStringLiteral("fr"));
        // The pack declares en, and that decides: phrase 2 does have a file under the pack's fr/,
        // yet the game's own French one is expected.
        QCOMPARE(contentpath::voice(voicekey::number(1)),
                 contentpath::voice(QStringLiteral("fr"), voicekey::number(1)));
        QCOMPARE(contentpath::voice(voicekey::number(2)),
                 contentpath::voice(QStringLiteral("fr"), voicekey::number(2)));
        language::setCurrent(QStringLiteral("en"));

        // Heard: the voice plays the family's file.
        VoiceChannel::instance().setEnabled(true);
        // Connected before speak, so that the start of the first phrase cannot be missed.
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        speak({voicekey::number(1), voicekey::number(2)});
        // One signal is expected for each phrase, so the second arrives only once the voice has
        // moved on from the family's file to the game's own.
        QTRY_COMPARE_WITH_TIMEOUT(said.size(), 2, 8000);
        QCOMPARE(said[0][0].toString(), own);
        QCOMPARE(said[1][0].toString(),
                 contentpath::voice(QStringLiteral("en"), voicekey::number(2)));
        // The second phrase has only started at this point; the channel is released after it has
        // ended.
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking());
        VoiceChannel::release();
    }
};

// Creates the application object before the test object, then runs the private slots, with
// initTestCase ahead of every test.
QTEST_MAIN(TestPack)
#include "tst_pack.moc"
