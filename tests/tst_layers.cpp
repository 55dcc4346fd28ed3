// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings in layers: the shipped file, the system's, the user's, then the flags, a
// later one winning key by key; the system's locked keys, and what only the shipped file
// may set.
#include "application.h"
#include "options.h"
#include "settings.h"
#include "testsupport.h"

#include <QtTest>

namespace {
// The options a row looks at, as one line.
QString summary(const Options& o) {
    // The rows compare this text exactly, so its order and spelling must match the expected
    // strings. Scale and hint are printed as numbers, 0 where nothing sets them; an empty language
    // is printed as auto.
    return QStringLiteral("voice=%1 scale=%2 lock=%3 language=%4 hint=%5")
        .arg(o.voice ? "on" : "off")
        .arg(o.scale)
        .arg(o.lock ? "on" : "off")
        .arg(o.language.isEmpty() ? QStringLiteral("auto") : o.language)
        .arg(o.hintSeconds);
}
} // namespace

// Runs the settings reader against real files in a temporary folder that the XDG variables point
// to. A test writes the system's and the user's file with put(), calls readOptions() with a list
// of flags, then compares the resulting options and the list of problems. init() removes both
// files and undoes changes to the shipped content before each row, so rows do not depend on their
// order.
class TestLayers : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    // Must outlive the tests: the environment variables set in initTestCase() hold paths inside
    // it.
    QTemporaryDir config;

    QString userFile() const {
        return config.path() + QStringLiteral("/home/vellorin/vellorin.ini");
    }
    QString systemFile() const {
        return config.path() + QStringLiteral("/system/vellorin/vellorin.ini");
    }
    // Brings the path to one of three states: nothing there for a null text, a folder for
    // "<folder>", otherwise a file with these bytes. A text that is empty but not null gives an
    // empty file, which is not the same as no file.
    static void put(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        // The row before may have left a file or a folder here, so both kinds are removed. Without
        // the second removal, the folder of the unreadable file row would keep a later row from
        // writing its file.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (text.isNull())
            return;
        if (text == "<folder>") {
            QDir().mkpath(path);
            return;
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void initTestCase() {
        content = std::make_unique<ContentCopy>();
        // Set before any test reads settings, so a real configuration of the person running the
        // tests is not picked up.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path() + QStringLiteral("/home")));
        // The first folder holds none: the system's file is the first one found.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.path() + QStringLiteral("/empty:") +
                                                     config.path() + QStringLiteral("/system")));
    }
    // Qt Test calls this before each data row, not just once per test function.
    void init() {
        content->undoChanges();
        put(systemFile(), QByteArray());
        put(userFile(), QByteArray());
    }

    void layers_data() {
        QTest::addColumn<QByteArray>("shipped"); // added to the shipped file
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("problems"); // USER and SYSTEM stand for the paths
        const QString defaults = "voice=on scale=0 lock=off language=auto hint=0";
        QTest::newRow("no family files") << QByteArray() << QByteArray() << QByteArray()
                                         << QStringList() << defaults << QStringList();
        // Voice goes from off to the system's on; scale 1.5 comes from the shipped file alone;
        // lock is on in the system's file and off by the flag; language goes from fr to de, and
        // hint from 20 to 10. The user's [Play] and Language also show that the case of section
        // and key names does not matter.
        QTest::newRow("each layer over the one before, key by key")
            << QByteArray("[play]\nvoice=off\nscale=1.5\nhint_seconds=20")
            << QByteArray("[play]\nvoice=on\nlock=on\nlanguage=fr")
            << QByteArray("[Play]\nLanguage=de\nhint_seconds=10") << QStringList{"--lock=off"}
            << "voice=on scale=1.5 lock=off language=de hint=10" << QStringList();
        // The list of locked keys allows spaces and any case. The user's lock and language are
        // passed over without a message, while voice, which is not locked, still changes.
        QTest::newRow("locked by the system")
            << QByteArray()
            << QByteArray("[play]\nlock=on\nlanguage=fr\n[locked]\nkeys = lock, Language")
            << QByteArray("[play]\nlock=off\nlanguage=es\nvoice=off") << QStringList()
            << "voice=off scale=0 lock=on language=fr hint=0" << QStringList();
        // The user's lock=on has no effect although the system gives no value of its own, so lock
        // stays off.
        QTest::newRow("a lock the system names but does not set stays the shipped one")
            << QByteArray() << QByteArray("[locked]\nkeys=lock") << QByteArray("[play]\nlock=on")
            << QStringList() << defaults << QStringList();
        // 7 is above the limit of 4. The fallback is the system's 1.5, not the default 0, and the
        // message ends with the value really used.
        QTest::newRow("a bad value: said with its file, the layer below used")
            << QByteArray() << QByteArray("[play]\nscale=1.5") << QByteArray("[play]\nscale=7")
            << QStringList() << "voice=on scale=1.5 lock=off language=auto hint=0"
            << QStringList{"The setting scale in USER, \"7\" is not understood: it accepts auto "
                           "or a size from 0.5 to 4 in steps of 0.25; 1.5 is used"};
        // The system's problem comes before the user's, in the order of the layers. Refusing one
        // section does not drop the file: the user's voice=off still counts.
        QTest::newRow("the page and the database are the shipped file's")
            << QByteArray() << QByteArray("[database]\npassword=x")
            << QByteArray("[publisher]\nhome_page=http://example.com/\n[play]\nvoice=off")
            << QStringList() << "voice=off scale=0 lock=off language=auto hint=0"
            << QStringList{"[database] in SYSTEM is not used: only the vellorin.ini shipped "
                           "with the game sets it",
                           "[publisher] in USER is not used: only the vellorin.ini shipped "
                           "with the game sets it"};
        QTest::newRow("only the system's file locks")
            << QByteArray() << QByteArray() << QByteArray("[locked]\nkeys=voice\n[play]\nvoic=off")
            << QStringList() << defaults
            << QStringList{"The section [locked] in USER (line 1) is not known",
                           "voic in USER's [play] (line 4) is not a setting: maybe you meant "
                           "voice"};
        // A folder stands where the file should be, which fails to read whatever the rights of the
        // user running the test. The system's voice=off still applies.
        QTest::newRow("a user's file that cannot be read")
            << QByteArray() << QByteArray("[play]\nvoice=off") << QByteArray("<folder>")
            << QStringList() << "voice=off scale=0 lock=off language=auto hint=0"
            << QStringList{"Cannot read USER: it is not a file; the settings in it "
                           "are not used"};
    }
    void layers() {
        QFETCH(QByteArray, shipped);
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QStringList, flags);
        QFETCH(QString, options);
        QFETCH(QStringList, problems);
        // Added to the copy of the content; init() undoes it before the next row.
        if (!shipped.isEmpty())
            content->appendSettings(shipped);
        // Makes any empty column a null one, so that put() leaves no file instead of writing an
        // empty one.
        put(systemFile(), system.isEmpty() ? QByteArray() : system);
        put(userFile(), user.isEmpty() ? QByteArray() : user);
        QStringList said;
        // The first item is the program's name, as in a command line; the flags follow it.
        const Options o = readOptions(QStringList{"vellorin"} + flags, &said);
        QCOMPARE(summary(o), options);
        // The temporary paths differ from run to run, so the real ones are filled in only here.
        for (QString& p : problems)
            p.replace(QStringLiteral("USER"), userFile())
                .replace(QStringLiteral("SYSTEM"), systemFile());
        // Whole lists are compared: a message too many, or in another order, fails too.
        QCOMPARE(said, problems);
        // Whatever the family's files say, the page and the password are the shipped ones.
        const Settings s = readSettings();
        // The row's files are still in place for this second reading, so the row with its own
        // home_page and the row with password=x are really tested here.
        QCOMPARE(s.homePage, QStringLiteral("about/index.html"));
        QVERIFY(!s.databasePassword.isEmpty() && s.databasePassword != u"x");
    }

    // On and off as classic INI files write them, in any case, in a file and in a flag,
    // the flag's value after "=" or apart, and the flag's name in any case.
    void onOffValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("on"); // -1: not understood, and the layer below is used
        // The last one has spaces around it, which must be trimmed.
        for (const char* v : {"on", "yes", "true", "1", "ON", "Yes", "TRUE", " True "})
            QTest::addRow("on: '%s'", v) << v << 1;
        for (const char* v : {"off", "no", "false", "0", "OFF", "No", "FALSE"})
            QTest::addRow("off: '%s'", v) << v << 0;
        // Near misses: other numbers, single letters, a word with a letter too many, two words at
        // once.
        for (const char* v : {"2", "y", "n", "enabled", "onn", "-1", "1.0", "true false"})
            QTest::addRow("not understood: '%s'", v) << v << -1;
    }
    void onOffValues() {
        QFETCH(QString, value);
        // Three outcomes in one number: 1 for on, 0 for off, -1 for a value to be refused.
        QFETCH(int, on);
        // The layer below says the opposite, so a value dropped would be seen.
        const bool below = on != 1;
        // The one argument fills both places. For a refused value this layer says on, while lock
        // is off by default, so falling back to the default instead of to this file would fail.
        put(systemFile(),
            QStringLiteral("[play]\nlock=%1\nscan=%1\n").arg(below ? "on" : "off").toUtf8());
        // The same value given four ways. An empty flag list means the user's file; the member
        // pointer names the option that way sets, lock for the file and scan for the flags.
        const struct {
            QStringList flags;
            bool Options::*option;
        } ways[] = {
            {{}, &Options::lock},
            {{QStringLiteral("--scan=") + value}, &Options::scan},
            {{QStringLiteral("--Scan=") + value}, &Options::scan},
            {{QStringLiteral("--SCAN"), value}, &Options::scan},
        };
        for (const auto& way : ways) {
            // When a flag is tested the user's file is removed, so the flag is set against the
            // system's layer alone.
            put(userFile(), way.flags.isEmpty()
                                ? QStringLiteral("[play]\nlock=%1\n").arg(value).toUtf8()
                                : QByteArray());
            QStringList said;
            const Options o = readOptions(QStringList{"vellorin"} + way.flags, &said);
            const QString where = way.flags.isEmpty() ? "the file" : way.flags.join(u' ');
            // A refused value must leave what the layer below says; otherwise the option must
            // equal the value.
            QVERIFY2(o.*way.option == (on == -1 ? below : on == 1), qPrintable(where));
            if (on == -1) {
                // Apart, a word that is not on or off is not the flag's value.
                if (way.flags.size() == 2)
                    continue;
                // A refused value is reported once, not once for each layer.
                QCOMPARE(said.size(), 1);
                QVERIFY2(said[0].contains(u"accepts on or off"), qPrintable(said[0]));
            } else {
                // An accepted value must not cause a message, however it is spelled.
                QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
            }
        }
    }

    // A line that is neither a section, a setting nor a comment is said with its file and
    // line, like a name that is not a setting, and is not used; before, it was dropped
    // without a word and the lock was off.
    void linesNotUnderstood_data() {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("problems");
        const QString defaults = "voice=on scale=0 lock=off language=auto hint=0";
        // The first word is the name of a setting, so the message can suggest the corrected line.
        // Reading goes on after it: voice=off on the next line is used.
        QTest::newRow("a name and a value with a space")
            << QByteArray("[play]\nlock on\nvoice=off\n")
            << "voice=off scale=0 lock=off language=auto hint=0"
            << QStringList{"Line 2 of USER, \"lock on\", is not understood: a setting is written "
                           "name=value, such as lock=on"};
        // The empty second line is counted, and the carriage return does not show up in the quoted
        // text. The suggestion writes the setting's name in lower case but keeps the value as
        // typed, On.
        QTest::newRow("a colon, in CRLF lines, in any case")
            << QByteArray("[Play]\r\n\r\nLock: On\r\n") << defaults
            << QStringList{"Line 3 of USER, \"Lock: On\", is not understood: a setting is "
                           "written name=value, such as lock=On"};
        QTest::newRow("a name alone, words, an empty name")
            << QByteArray("[play]\nlock\n; fine\nplease lock it\n=on\n") << defaults
            << QStringList{"Line 2 of USER, \"lock\", is not understood: a setting is written "
                           "name=value",
                           "Line 4 of USER, \"please lock it\", is not understood: a setting is "
                           "written name=value",
                           "Line 5 of USER, \"=on\", is not understood: a setting is written "
                           "name=value"};
        QTest::newRow("outside a section, among names that are not settings")
            << QByteArray("lock on\nlokc=on\n[play\n[paly]\nlock on\nlock=on\n") << defaults
            << QStringList{"Line 1 of USER, \"lock on\", is not understood: a setting is written "
                           "name=value, such as lock=on",
                           "lokc in USER (line 2) is outside a section",
                           "Line 3 of USER, \"[play\", is not understood: a section is written "
                           "[name]",
                           "The section [paly] in USER (line 4) is not known: maybe you meant "
                           "[play]"};
        // The quoted text is cut to 39 characters and an ellipsis, 40 in all, so a long line
        // cannot fill the message.
        QTest::newRow("a line from elsewhere, cut short")
            << QByteArray("[play]\nvoice=off\n" + QByteArray(60, 'x') + "\x01 %2 %1\n")
            << "voice=off scale=0 lock=off language=auto hint=0"
            << QStringList{QStringLiteral("Line 3 of USER, \"%1…\", is not understood: a "
                                          "setting is written name=value")
                               .arg(QString(39, u'x'))};
        // The control character is shown as U+FFFD. The %1 and %2 belong to the user's line: a
        // message built by filling placeholders must not put other text in their place.
        QTest::newRow("placeholders and control characters stay as written")
            << QByteArray("[play]\nx%2\x01 %1\n") << defaults
            << QStringList{QStringLiteral("Line 2 of USER, \"x%2\uFFFD %1\", is not understood: "
                                          "a setting is written name=value")};
        // A file that is not a settings file at all: the first few, then how many more.
        QByteArray many = "[play]\n";
        for (int i = 0; i < 200; ++i)
            many += "word " + QByteArray::number(i) + '\n';
        QStringList first;
        for (int i = 0; i < 5; ++i)
            first << QStringLiteral("Line %1 of USER, \"word %2\", is not understood: a setting "
                                    "is written name=value")
                         .arg(i + 2)
                         .arg(i);
        // Five of the 200 lines are quoted, and the last message counts the other 195.
        QTest::newRow("two hundred lines") << many << defaults
                                           << first + QStringList{"USER has 195 more lines that "
                                                                  "are not settings"};
    }
    void linesNotUnderstood() {
        QFETCH(QByteArray, user);
        QFETCH(QString, options);
        QFETCH(QStringList, problems);
        // There is no system file or flag here, so the options come from the defaults and this
        // file.
        put(userFile(), user);
        QStringList said;
        const Options o = readOptions(QStringList{"vellorin"}, &said);
        QCOMPARE(summary(o), options);
        for (QString& p : problems)
            p.replace(QStringLiteral("USER"), userFile());
        QCOMPARE(said, problems);
    }

    // Each setting's value as a file would hold it reads back as the same value, at the
    // defaults and away from them.
    void valuesReadBack() {
        QStringList problems;
        // Moves the settings off their defaults, some by a bare flag. A new setting needs an entry
        // here, or it is read back below at its default only.
        const Options away = readOptions(
            {"vellorin", "--voice=off", "--scale=1.25", "--fullscreen", "--lock", "--language=fr",
             "--scan", "--scan_seconds=4", "--howmany_up_to=5", "--whatisthis_choices=2",
             "--shapecolor_find=shape", "--whatsound_choices=2", "--whatsound_pictures",
             "--feedback=off", "--level=auto", "--hint_seconds=15", "--dwell_seconds=3"},
            &problems);
        QCOMPARE(problems, QStringList());
        for (const Options& o : {Options(), away}) {
            QStringList flags{"vellorin"};
            // The flags are built from the program's own list of settings, so one added there is
            // tested without a change to this loop. A setting whose value reads as empty text
            // fails at once.
            for (const SettingInfo& info : settingInfos()) {
                QVERIFY2(!settingValue(o, info.name).isEmpty(), qPrintable(info.name));
                // Both places are filled in one pass, so a percent sign in a value would not be
                // taken for a placeholder.
                flags << QStringLiteral("--%1=%2").arg(info.name, settingValue(o, info.name));
            }
            // init() has removed the family's files, so a value lost on the way would not be
            // supplied by them.
            const Options back = readOptions(flags, &problems);
            QCOMPARE(problems, QStringList());
            for (const SettingInfo& info : settingInfos())
                QCOMPARE(settingValue(back, info.name), settingValue(o, info.name));
        }
        // The round trip alone would accept any wording that reads back, so the text itself is
        // checked too. A hint of 0 seconds is written off.
        QCOMPARE(settingValue(away, "scale"), QStringLiteral("1.25"));
        QCOMPARE(settingValue(Options(), "hint_seconds"), QStringLiteral("off"));
    }

    // The folders the files are looked for in follow the desktop's variables.
    void wherefrom() {
        QCOMPARE(userSettingsPath(), userFile());
        put(systemFile(), QByteArray());
        // None there yet: where one would be written, in the first folder.
        QCOMPARE(systemSettingsPath(),
                 config.path() + QStringLiteral("/empty/vellorin/vellorin.ini"));
        // The first folder still has no file, so the search has to move on to the second. A
        // section without settings is enough: the file only has to exist.
        put(systemFile(), "[play]\n");
        QCOMPARE(systemSettingsPath(), systemFile());
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
