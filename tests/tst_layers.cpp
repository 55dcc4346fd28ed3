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
    return QStringLiteral("voice=%1 scale=%2 lock=%3 language=%4 hint=%5")
        .arg(o.voice ? "on" : "off")
        .arg(o.scale)
        .arg(o.lock ? "on" : "off")
        .arg(o.language.isEmpty() ? QStringLiteral("auto") : o.language)
        .arg(o.hintSeconds);
}
} // namespace

class TestLayers : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    QTemporaryDir config;

    QString userFile() const {
        return config.path() + QStringLiteral("/home/vellorin/vellorin.ini");
    }
    QString systemFile() const {
        return config.path() + QStringLiteral("/system/vellorin/vellorin.ini");
    }
    static void put(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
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
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path() + QStringLiteral("/home")));
        // The first folder holds none: the system's file is the first one found.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.path() + QStringLiteral("/empty:") +
                                                     config.path() + QStringLiteral("/system")));
    }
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
        QTest::newRow("each layer over the one before, key by key")
            << QByteArray("[play]\nvoice=off\nscale=1.5\nhint_seconds=20")
            << QByteArray("[play]\nvoice=on\nlock=on\nlanguage=fr")
            << QByteArray("[Play]\nLanguage=de\nhint_seconds=10") << QStringList{"--lock=off"}
            << "voice=on scale=1.5 lock=off language=de hint=10" << QStringList();
        QTest::newRow("locked by the system")
            << QByteArray()
            << QByteArray("[play]\nlock=on\nlanguage=fr\n[locked]\nkeys = lock, Language")
            << QByteArray("[play]\nlock=off\nlanguage=es\nvoice=off") << QStringList()
            << "voice=off scale=0 lock=on language=fr hint=0" << QStringList();
        QTest::newRow("a lock the system names but does not set stays the shipped one")
            << QByteArray() << QByteArray("[locked]\nkeys=lock") << QByteArray("[play]\nlock=on")
            << QStringList() << defaults << QStringList();
        QTest::newRow("a bad value: said with its file, the layer below used")
            << QByteArray() << QByteArray("[play]\nscale=1.5") << QByteArray("[play]\nscale=7")
            << QStringList() << "voice=on scale=1.5 lock=off language=auto hint=0"
            << QStringList{"The setting scale in USER, \"7\" is not understood: it accepts auto "
                           "or a size from 0.5 to 4 in steps of 0.25; 1.5 is used"};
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
            << QStringList{"The section [locked] in USER is not known",
                           "voic: did you mean voice?"};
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
        if (!shipped.isEmpty())
            content->appendSettings(shipped);
        put(systemFile(), system.isEmpty() ? QByteArray() : system);
        put(userFile(), user.isEmpty() ? QByteArray() : user);
        QStringList said;
        const Options o = readOptions(QStringList{"vellorin"} + flags, &said);
        QCOMPARE(summary(o), options);
        for (QString& p : problems)
            p.replace(QStringLiteral("USER"), userFile())
                .replace(QStringLiteral("SYSTEM"), systemFile());
        QCOMPARE(said, problems);
        // Whatever the family's files say, the page and the password are the shipped ones.
        const Settings s = readSettings();
        QCOMPARE(s.homePage, QStringLiteral("about/index.html"));
        QVERIFY(!s.databasePassword.isEmpty() && s.databasePassword != u"x");
    }

    // Each setting's value as a file would hold it reads back as the same value, at the
    // defaults and away from them.
    void valuesReadBack() {
        QStringList problems;
        const Options away = readOptions(
            {"vellorin", "--voice=off", "--scale=1.25", "--fullscreen", "--lock", "--language=fr",
             "--scan", "--scan_seconds=4", "--howmany_up_to=5", "--whatisthis_choices=2",
             "--shapecolor_find=shape", "--whatsound_choices=2", "--whatsound_pictures",
             "--feedback=off", "--level=auto", "--hint_seconds=15", "--dwell_seconds=3"},
            &problems);
        QCOMPARE(problems, QStringList());
        for (const Options& o : {Options(), away}) {
            QStringList flags{"vellorin"};
            for (const SettingInfo& info : settingInfos()) {
                QVERIFY2(!settingValue(o, info.name).isEmpty(), qPrintable(info.name));
                flags << QStringLiteral("--%1=%2").arg(info.name, settingValue(o, info.name));
            }
            const Options back = readOptions(flags, &problems);
            QCOMPARE(problems, QStringList());
            for (const SettingInfo& info : settingInfos())
                QCOMPARE(settingValue(back, info.name), settingValue(o, info.name));
        }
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
        put(systemFile(), "[play]\n");
        QCOMPARE(systemSettingsPath(), systemFile());
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
