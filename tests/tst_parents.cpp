// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vellorin-settings, the parents' window: each control writes its own key, a save keeps
// the rest of the file and leaves it whole when it fails, "Try the game" passes the
// settings shown as flags, the system's locked keys hold, a bad file is said, and every
// text is in the desktop's language.
#include "boxanswer.h"
#include "contentroot.h"
#include "language.h"
#include "options.h"
#include "settings.h"
#include "settingsfile.h"
#include "settingswindow.h"
#include "startup.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace {
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Every setting at the game's default, but for the changes.
QHash<QString, QString> defaultsWith(const QHash<QString, QString>& changes) {
    QHash<QString, QString> values;
    for (const SettingInfo& info : settingInfos())
        values.insert(info.name, changes.value(info.name, settingValue(Options(), info.name)));
    return values;
}

// A value away from each setting's default.
const QList<QPair<QString, QString>> awayFromDefault = {{"voice", "off"},
                                                        {"scale", "1.25"},
                                                        {"fullscreen", "on"},
                                                        {"lock", "on"},
                                                        {"language", "fr"},
                                                        {"scan", "on"},
                                                        {"scan_seconds", "4"},
                                                        {"howmany_up_to", "5"},
                                                        {"whatisthis_choices", "2"},
                                                        {"shapecolor_find", "shape"},
                                                        {"whatsound_choices", "2"},
                                                        {"whatsound_pictures", "on"},
                                                        {"feedback", "off"},
                                                        {"level", "auto"},
                                                        {"hint_seconds", "15"},
                                                        {"dwell_seconds", "3"},
                                                        {"pack", "grandma"},
                                                        {"pack_with_builtin", "off"},
                                                        {"answer_by_voice", "on"}};
} // namespace

class TestParents : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QStringList started; // what the starter was given: the program, then its arguments

    QString userFile() const {
        return config.path() + QStringLiteral("/home/vellorin/vellorin.ini");
    }
    QString systemFile() const {
        return config.path() + QStringLiteral("/system/vellorin/vellorin.ini");
    }
    static void put(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    std::unique_ptr<SettingsWindow> window(bool succeeds = true) {
        auto w = std::make_unique<SettingsWindow>();
        w->starter = [this, succeeds](const QString& program, const QStringList& arguments) {
            started = QStringList{program} + arguments;
            return succeeds;
        };
        w->show();
        return w;
    }
    template <class T = QWidget> static T* child(const SettingsWindow& w, const QString& name) {
        T* found = w.findChild<T*>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    static QString text(const SettingsWindow& w, const QString& label) {
        const QLabel* l = child<QLabel>(w, label);
        return l && l->isVisible() ? l->text() : QString();
    }
    // Sets a control as a parent would: a click, a choice in a list, a number typed.
    static void set(SettingsWindow& w, const QString& name, const QString& value) {
        QWidget* control = child(w, name);
        QVERIFY(control);
        QVERIFY2(control->isEnabled(), qPrintable(name));
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            if (box->isChecked() != (value == u"on"))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
            QCOMPARE(box->isChecked(), value == u"on");
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const int i = combo->findData(value);
            QVERIFY2(i >= 0, qPrintable(name + u'=' + value));
            combo->setCurrentIndex(i);
        } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
            if (value == u"off") {
                spin->setValue(spin->minimum());
                QCOMPARE(spin->text(), spin->specialValueText());
            } else {
                spin->selectAll();
                QTest::keyClicks(spin, value);
                QTest::keyClick(spin, Qt::Key_Enter);
                QCOMPARE(spin->value(), value.toInt());
            }
        } else {
            QFAIL(qPrintable(QStringLiteral("%1 is no control a parent knows").arg(name)));
        }
    }
    static void click(SettingsWindow& w, const QString& button) {
        auto* b = child<QPushButton>(w, button);
        QVERIFY(b);
        QVERIFY2(b->isEnabled(), qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QStringList problemsNow() {
        QStringList problems;
        readOptions({QStringLiteral("vellorin")}, &problems);
        return problems;
    }
    // The game reads these values, with these problems only, and the user's file holds
    // the settings `inFile` and no other.
    void userFileHolds(const QHash<QString, QString>& values, const QStringList& inFile,
                       const QStringList& problems = {}) {
        QString why;
        const Settings file = readSettingsAt(userFile(), &why);
        QCOMPARE(why, QString());
        QStringList said;
        const Options o = readOptions({QStringLiteral("vellorin")}, &said);
        QCOMPARE(said, problems);
        QStringList settingsInFile;
        for (const SettingInfo& info : settingInfos())
            if (file.play.contains(info.name))
                settingsInFile << info.name;
        QStringList expected = inFile;
        settingsInFile.sort();
        expected.sort();
        QCOMPARE(settingsInFile, expected);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (inFile.contains(it.key()))
                QVERIFY2(file.play.value(it.key()) == it.value(),
                         qPrintable(it.key() + u'=' + file.play.value(it.key())));
            QCOMPARE(settingValue(o, it.key()), it.value());
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(config.isValid());
        QVERIFY(actAsAUser());
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path() + QStringLiteral("/home")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config.path() + QStringLiteral("/system")));
        // One pack of the family's to choose.
        qputenv("XDG_DATA_HOME", QFile::encodeName(config.path() + QStringLiteral("/data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(config.path() + QStringLiteral("/nodata")));
        QVERIFY(QDir().mkpath(config.path() + QStringLiteral("/data/vellorin/packs/grandma")));
        QCOMPARE(userSettingsPath(), userFile());
        QCOMPARE(systemSettingsPath(), systemFile());
    }
    void init() { clear(); }
    // The temporary folder can be removed even when a test was run alone.
    void cleanupTestCase() { clear(); }

private:
    void clear() {
        // Whatever a test left, readable and gone.
        for (const QString& folder : {QStringLiteral("/home"), QStringLiteral("/system")}) {
            const QString path = config.path() + folder;
            QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                            QDirIterator::Subdirectories);
            ::chmod(QFile::encodeName(path).constData(), 0755);
            while (it.hasNext())
                ::chmod(QFile::encodeName(it.next()).constData(), 0755);
            QDir(path).removeRecursively();
            QDir().mkpath(path);
        }
        started.clear();
    }

private slots:

    // Each control, set by itself, saves its own key and no other; from a file that
    // already has the key or not, with a comment and a key this program does not know,
    // which stay.
    void controlWritesItsKey_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        for (const auto& [name, value] : awayFromDefault)
            QTest::addRow("%s=%s", qPrintable(name), qPrintable(value))
                << QByteArray() << name << value;
        const QByteArray kept = "; the family's own note\n[play]\nmystery=42\n";
        QTest::newRow("scale back to automatic")
            << kept + "scale = 2\n"
            << QStringLiteral("scale") << QStringLiteral("auto");
        QTest::newRow("hint back to off")
            << kept + "Hint_Seconds=20\n"
            << QStringLiteral("hint_seconds") << QStringLiteral("off");
        QTest::newRow("language back to automatic")
            << kept + "language=de\n"
            << QStringLiteral("language") << QStringLiteral("auto");
        QTest::newRow("dwell from off, beside a note and another section")
            << "[publisher]\n; not ours\nhome_page=x\n" + kept << QStringLiteral("dwell_seconds")
            << QStringLiteral("5");
    }
    void controlWritesItsKey() {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(QString, value);
        if (!before.isEmpty())
            put(userFile(), before);
        // The keys the game does not know are still said, and nothing more.
        const QStringList problems = problemsNow();
        auto w = window();
        set(*w, name, value);
        click(*w, QStringLiteral("save"));
        QTRY_VERIFY(text(*w, QStringLiteral("status")).contains(userFile()));
        QVERIFY(text(*w, QStringLiteral("status")).startsWith(u"Saved"));
        // Only the key changed, with those the file had.
        QStringList inFile{name};
        for (const QByteArray& line : before.split('\n'))
            if (const QString key =
                    QString::fromUtf8(line.left(line.indexOf('='))).trimmed().toLower();
                line.contains('=') && key != u"mystery" && key != u"home_page" &&
                !inFile.contains(key))
                inFile << key;
        userFileHolds(defaultsWith({{name, value}}), inFile, problems);
        // The lines that were not a setting are there still, each as it was.
        const QList<QByteArray> after = bytesOf(userFile()).split('\n');
        for (const QByteArray& line : before.split('\n'))
            if (!line.contains('=') || line.startsWith("mystery") || line.startsWith("home_page"))
                QVERIFY2(after.contains(line), line.constData());
    }

    // Every setting the game has is shown, with its help under it; the table above
    // sets each one.
    void everySettingShown() {
        auto w = window();
        QStringList tested;
        for (const auto& row : awayFromDefault)
            tested << row.first;
        for (const SettingInfo& info : settingInfos()) {
            QWidget* control = child(*w, info.name);
            QVERIFY2(control && control->isVisible() && control->isEnabled(),
                     qPrintable(info.name));
            QVERIFY2(!text(*w, info.name + QStringLiteral("-help")).isEmpty(),
                     qPrintable(info.name));
            QVERIFY2(tested.contains(info.name), qPrintable(info.name + " is not set above"));
        }
        // Languages by their own names; sizes as a share of the game's own.
        const auto* languages = child<QComboBox>(*w, QStringLiteral("language"));
        QStringList names;
        for (int i = 0; i < languages->count(); ++i)
            names << languages->itemText(i);
        QCOMPARE(names,
                 (QStringList{"Automatic (English)", "English", "Français", "Deutsch", "Español"}));
        const auto* sizes = child<QComboBox>(*w, QStringLiteral("scale"));
        QCOMPARE(sizes->count(), 16);
        QCOMPARE(sizes->itemText(3), QStringLiteral("100%"));
        QCOMPARE(sizes->itemData(3).toString(), QStringLiteral("1"));
        QVERIFY(text(*w, QStringLiteral("lock-help")).contains(u"Ctrl+Shift+Q"));
    }

    // The pure form of a save: old bytes and values give the new bytes.
    void withSettingsKeepsTheRest_data() {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QStringList>("lines"); // name=value
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("an empty file") << QByteArray() << QStringList{"voice=off", "lock=on"}
                                       << QByteArray("[play]\n; voice help\nvoice=off\n"
                                                     "; lock help\nlock=on\n");
        QTest::newRow("in place; comments, other sections and unknown keys kept")
            << QByteArray("; mine\n[publisher]\nhome_page=x\n\n[Play]\n; about the voice\n"
                          "Voice =  on\nmystery=42\n# note\n\n[other]\nvoice=7\n")
            << QStringList{"voice=off", "lock=on"}
            << QByteArray("; mine\n[publisher]\nhome_page=x\n\n[Play]\n; about the voice\n"
                          "Voice =  off\nmystery=42\n; lock help\nlock=on\n# note\n\n[other]\n"
                          "voice=7\n");
        QTest::newRow("no [play] yet, and no last newline")
            << QByteArray("[other]\nk=v") << QStringList{"voice=off"}
            << QByteArray("[other]\nk=v\n\n[play]\n; voice help\nvoice=off\n");
        QTest::newRow("CRLF lines and a byte order mark")
            << QByteArray("\xEF\xBB\xBF[play]\r\nvoice=on\r\n")
            << QStringList{"voice=off", "lock=on"}
            << QByteArray("\xEF\xBB\xBF[play]\r\nvoice=off\r\n; lock help\r\nlock=on\r\n");
        QTest::newRow("a key twice: both")
            << QByteArray("[play]\nvoice=on\n[play]\nvoice=\"on\"\n") << QStringList{"voice=off"}
            << QByteArray("[play]\nvoice=off\n[play]\nvoice=off\n");
        QTest::newRow("a setting outside a section is not [play]'s")
            << QByteArray("voice=on\n") << QStringList{"voice=off"}
            << QByteArray("voice=on\n\n[play]\n; voice help\nvoice=off\n");
        QTest::newRow("a value cannot add a line")
            << QByteArray("[play]\nvoice=on\n") << QStringList{"voice=off\n[locked]\nkeys=voice"}
            << QByteArray("[play]\nvoice=off [locked] keys=voice\n");
    }
    void withSettingsKeepsTheRest() {
        QFETCH(QByteArray, old);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, expected);
        QList<SettingLine> settings;
        for (const QString& l : lines) {
            const QString name = l.section(u'=', 0, 0);
            settings.append({name, l.section(u'=', 1), name + QStringLiteral(" help")});
        }
        QCOMPARE(withSettings(old, settings), expected);
    }

    // A save that cannot be made says why in the window and leaves the old file as it
    // was, with nothing beside it.
    void failedSave_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason"); // a part of what is said
        QTest::newRow("a read-only folder") << "folder"
                                            << "Permission denied";
        QTest::newRow("a read-only file") << "file"
                                          << "not writable";
        QTest::newRow("a full disk") << "full"
                                     << "File too large";
        QTest::newRow("its folder is a file") << "not a folder"
                                              << "cannot be made";
        QTest::newRow("the file a link to another") << "link"
                                                    << "is a link";
        QTest::newRow("its folder a link to another") << "folder link"
                                                      << "is a link";
    }
    void failedSave() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QByteArray old = "; ours\n[play]\nvoice=on\nmystery=1\n";
        const QString folder = QFileInfo(userFile()).path();
        // What must stay as it was: the file, or what is in the folder's place.
        const QString kept = fault == u"not a folder" ? folder : userFile();
        put(kept, old);
        // The link's own file, elsewhere, is what must stay as it was.
        QTemporaryDir elsewhere;
        if (fault == u"link") {
            QVERIFY(QFile::rename(kept, elsewhere.filePath(QStringLiteral("vellorin.ini"))));
            QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("vellorin.ini")), kept));
        } else if (fault == u"folder link") {
            QVERIFY(QFile::rename(kept, elsewhere.filePath(QStringLiteral("vellorin.ini"))));
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QFile::link(elsewhere.path(), folder));
        }
        auto w = window();
        set(*w, QStringLiteral("voice"), QStringLiteral("off"));
        const QByteArray path = QFile::encodeName(kept);
        if (fault == u"folder")
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        if (fault == u"file")
            QCOMPARE(::chmod(path.constData(), 0444), 0);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit was = limit;
        if (fault == u"full") {
            // Writes past a few bytes fail as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            limit.rlim_cur = 16;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        click(*w, QStringLiteral("save"));
        ::setrlimit(RLIMIT_FSIZE, &was);
        const QString said = text(*w, QStringLiteral("status"));
        QVERIFY2(said.startsWith(u"Not saved: ") && said.contains(reason) &&
                     said.contains(fault == u"not a folder" ? folder : userFile()) &&
                     said.endsWith(u"The file is as it was."),
                 qPrintable(said));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        QCOMPARE(bytesOf(kept), old);
        if (fault.contains(u"link")) {
            QVERIFY(QFileInfo(fault == u"link" ? kept : folder).isSymLink());
            QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList{QStringLiteral("vellorin.ini")});
            return;
        }
        QCOMPARE(QDir(QFileInfo(kept).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(kept).fileName()});
    }

    // "Try the game" starts the game beside this program with the settings shown as
    // flags, which the game understands, and saves nothing.
    void tryTheGame() {
        auto w = window();
        const QHash<QString, QString> changes = {
            {"language", "de"}, {"lock", "on"}, {"scale", "0.5"}, {"hint_seconds", "60"}};
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            set(*w, it.key(), it.value());
        click(*w, QStringLiteral("try"));
        QTRY_VERIFY(!started.isEmpty());
        QCOMPARE(started.first(), QCoreApplication::applicationDirPath() + "/vellorin");
        const QHash<QString, QString> values = defaultsWith(changes);
        QStringList flags;
        for (const SettingInfo& info : settingInfos())
            flags << QStringLiteral("--%1=%2").arg(info.name, values.value(info.name));
        QCOMPARE(started.mid(1), flags);
        QStringList problems;
        const Options o = readOptions(started, &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(settingValue(o, "language"), QStringLiteral("de"));
        QVERIFY(text(*w, QStringLiteral("status")).contains(u"Ctrl+Shift+Q"));
        QVERIFY(!QFileInfo::exists(userFile()));
        // What was said of the try, and then of a save, is gone once a setting changes.
        set(*w, QStringLiteral("voice"), QStringLiteral("off"));
        QVERIFY2(!text(*w, QStringLiteral("status")).contains(u"nothing is saved"),
                 qPrintable(text(*w, QStringLiteral("status"))));
        click(*w, QStringLiteral("save"));
        QVERIFY(text(*w, QStringLiteral("status")).startsWith(u"Saved in"));
        set(*w, QStringLiteral("scan"), QStringLiteral("on"));
        QCOMPARE(text(*w, QStringLiteral("status")),
                 QStringLiteral("Save keeps the settings shown for you, in %1.").arg(userFile()));
        QFile::remove(userFile());

        auto failing = window(false);
        click(*failing, QStringLiteral("try"));
        QTRY_COMPARE(text(*failing, QStringLiteral("status")),
                     QStringLiteral("The game %1 could not be started.").arg(started.first()));
    }

    // The keys the system's file locks are shown at its values, and a user cannot change
    // them; one who may write the system's file changes them there, for every user.
    void lockedKeys_data() {
        QTest::addColumn<bool>("administrator");
        QTest::newRow("a user") << false;
        QTest::newRow("an administrator") << true;
    }
    void lockedKeys() {
        QFETCH(bool, administrator);
        const QByteArray system = "; the school's\n[play]\nlock=on\nlanguage=fr\nvoice=off\n"
                                  "[locked]\nkeys=lock, language\n";
        put(systemFile(), system);
        put(userFile(), "[play]\nlanguage=de\n");
        if (!administrator)
            QCOMPARE(::chmod(QFile::encodeName(QFileInfo(systemFile()).path()).constData(), 0555),
                     0);
        auto w = window();
        for (const QString& key : {QStringLiteral("lock"), QStringLiteral("language")}) {
            QCOMPARE(child(*w, key)->isEnabled(), administrator);
            QVERIFY2(text(*w, key + QStringLiteral("-locked")).contains(systemFile()),
                     qPrintable(key));
        }
        QVERIFY(child<QCheckBox>(*w, QStringLiteral("lock"))->isChecked());
        QCOMPARE(child<QComboBox>(*w, QStringLiteral("language"))->currentData().toString(),
                 QStringLiteral("fr"));
        QVERIFY(!child<QCheckBox>(*w, QStringLiteral("voice"))->isChecked());
        QVERIFY(text(*w, QStringLiteral("voice-locked")).isEmpty());
        QCOMPARE(child(*w, QStringLiteral("saveSystem"))->isEnabled(), administrator);
        QCOMPARE(text(*w, QStringLiteral("systemNote")).startsWith(u"Only an administrator"),
                 !administrator);
        QVERIFY(text(*w, QStringLiteral("systemNote")).contains(systemFile()));

        if (!administrator) {
            // The user's own save leaves the locked keys alone.
            set(*w, QStringLiteral("voice"), QStringLiteral("on"));
            click(*w, QStringLiteral("save"));
            QString why;
            const Settings user = readSettingsAt(userFile(), &why);
            QCOMPARE(user.play.value("language"), QStringLiteral("de"));
            QVERIFY(!user.play.contains("lock"));
            QCOMPARE(user.play.value("voice"), QStringLiteral("on"));
            QCOMPARE(bytesOf(systemFile()), system);
            return;
        }
        set(*w, QStringLiteral("language"), QStringLiteral("es"));
        const QByteArray user = bytesOf(userFile());
        click(*w, QStringLiteral("saveSystem"));
        QTRY_VERIFY(text(*w, QStringLiteral("status")).contains(systemFile()));
        QString why;
        const Settings saved = readSettingsAt(systemFile(), &why);
        QCOMPARE(why, QString());
        QCOMPARE(saved.play.value("language"), QStringLiteral("es"));
        QCOMPARE(saved.locked, (QStringList{"lock", "language"}));
        QVERIFY(bytesOf(systemFile()).startsWith("; the school's\n"));
        QCOMPARE(bytesOf(userFile()), user);
        QCOMPARE(child<QComboBox>(*w, QStringLiteral("language"))->currentData().toString(),
                 QStringLiteral("es"));
        // Made anew under a strict umask, the system's file and its folder can still be
        // read by every user.
        QVERIFY(QDir(QFileInfo(systemFile()).path()).removeRecursively());
        const mode_t mask = ::umask(077);
        BoxAnswer gone(QStringLiteral("Save mine")); // the file went since the window read it
        click(*w, QStringLiteral("saveSystem"));
        QVERIFY(gone.seen());
        ::umask(mask);
        QVERIFY(QFileInfo::exists(systemFile()));
        for (const QString& made : {systemFile(), QFileInfo(systemFile()).path()})
            QVERIFY2(QFileInfo(made).permissions() & QFileDevice::ReadOther, qPrintable(made));
    }

    // Save writes what the parent changed, and nothing that came from the system's file
    // or the defaults: the school's later change still reaches the child. For every user
    // writes the system's values and the change, never the saver's own file's.
    void savesOnlyWhatChanged() {
        put(systemFile(), "[play]\nhint_seconds=10\n");
        put(userFile(), "[play]\nscan=on\n");
        {
            auto w = window();
            set(*w, QStringLiteral("voice"), QStringLiteral("off"));
            click(*w, QStringLiteral("save"));
        }
        userFileHolds(defaultsWith({{"voice", "off"}, {"scan", "on"}, {"hint_seconds", "10"}}),
                      {"voice", "scan"});
        put(systemFile(), "[play]\nhint_seconds=20\n");
        userFileHolds(defaultsWith({{"voice", "off"}, {"scan", "on"}, {"hint_seconds", "20"}}),
                      {"voice", "scan"});

        auto w = window();
        set(*w, QStringLiteral("feedback"), QStringLiteral("off"));
        click(*w, QStringLiteral("saveSystem"));
        QTRY_VERIFY(text(*w, QStringLiteral("status")).startsWith(u"Saved"));
        QString why;
        const Settings system = readSettingsAt(systemFile(), &why);
        QCOMPARE(why, QString());
        QCOMPARE(system.play,
                 (QHash<QString, QString>{{"hint_seconds", "20"}, {"feedback", "off"}}));
    }

    // Closing with changes asks, Cancel the default: Cancel keeps the window, Discard closes
    // it and writes nothing, Save writes and closes. Without changes it closes at once.
    void closingAsks_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("nothing changed") << false << "" << true << false;
        QTest::newRow("Cancel") << true << "Cancel" << false << false;
        QTest::newRow("Escape") << true << "Escape" << false << false;
        QTest::newRow("Discard") << true << "Discard" << true << false;
        QTest::newRow("Save") << true << "Save" << true << true;
    }
    void closingAsks() {
        QFETCH(bool, change);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        auto w = window();
        if (change)
            set(*w, QStringLiteral("howmany_up_to"), QStringLiteral("3"));
        BoxAnswer box(answer);
        QCOMPARE(w->close(), closes);
        QCOMPARE(box.seen(), change);
        if (change) {
            QVERIFY2(box.asked.contains(u"not saved"), qPrintable(box.asked));
            QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
        }
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(QFileInfo::exists(userFile()), saved);
        if (saved)
            userFileHolds(defaultsWith({{"howmany_up_to", "3"}}), {"howmany_up_to"});
    }

    // The wheel over a list or a number box the parent has not chosen scrolls the page
    // and changes nothing; once chosen, it changes the value.
    void wheelScrollsThePage_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a list") << "howmany_up_to";
        QTest::newRow("a number") << "hint_seconds";
    }
    void wheelScrollsThePage() {
        QFETCH(QString, name);
        auto w = window();
        w->resize(760, 420);
        QWidget* control = child(*w, name);
        QScrollArea* scroll = nullptr;
        for (QWidget* up = control; up && !scroll; up = up->parentWidget())
            scroll = qobject_cast<QScrollArea*>(up);
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->ensureWidgetVisible(control);
        const QString was = name == u"hint_seconds"
                                ? qobject_cast<QSpinBox*>(control)->text()
                                : qobject_cast<QComboBox*>(control)->currentText();
        const auto value = [&] {
            return name == u"hint_seconds" ? qobject_cast<QSpinBox*>(control)->text()
                                           : qobject_cast<QComboBox*>(control)->currentText();
        };
        const auto wheel = [&](int delta) {
            const QPointF at = QPointF(control->width() / 2.0, control->height() / 2.0);
            QWheelEvent e(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &e);
        };
        QVERIFY(!control->hasFocus());
        // Up, where the value could go: the page scrolls up instead.
        const int top = scroll->verticalScrollBar()->value();
        QVERIFY(top > 0);
        wheel(120);
        QCOMPARE(value(), was);
        QVERIFY(!control->hasFocus());
        QVERIFY(scroll->verticalScrollBar()->value() < top);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        wheel(120);
        QVERIFY(value() != was);
    }

    // A window whose file was saved from another since it read it says so before it
    // saves: Cancel writes nothing, "Take the file's values" shows them with this
    // window's changes, "Save mine" writes this window's change beside the other's.
    void fileChangedSinceRead_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("take the file's values") << "Take the file's values";
        QTest::newRow("save mine") << "Save mine";
    }
    void fileChangedSinceRead() {
        QFETCH(QString, answer);
        auto first = window();
        auto second = window();
        set(*first, QStringLiteral("voice"), QStringLiteral("off"));
        click(*first, QStringLiteral("save"));
        const QByteArray saved = bytesOf(userFile());
        set(*second, QStringLiteral("scan"), QStringLiteral("on"));
        {
            BoxAnswer box(answer);
            click(*second, QStringLiteral("save"));
            QVERIFY2(box.asked.contains(userFile()), qPrintable(box.asked));
            QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
        }
        if (answer == u"Save mine") {
            userFileHolds(defaultsWith({{"voice", "off"}, {"scan", "on"}}), {"voice", "scan"});
            return;
        }
        QCOMPARE(bytesOf(userFile()), saved);
        QVERIFY(child<QCheckBox>(*second, QStringLiteral("scan"))->isChecked());
        QCOMPARE(child<QCheckBox>(*second, QStringLiteral("voice"))->isChecked(),
                 answer == u"Cancel");
        if (answer == u"Cancel")
            return;
        // Read again, the file saves without a question.
        click(*second, QStringLiteral("save"));
        userFileHolds(defaultsWith({{"voice", "off"}, {"scan", "on"}}), {"voice", "scan"});
    }

    // A user's file the game cannot use is said with its path and why; one that cannot
    // be read is replaced only once the parent starts from the defaults.
    void badUserFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("savesAsItIs");
        QTest::newRow("unreadable") << "unreadable"
                                    << "the file cannot be read" << false;
        QTest::newRow("over 64 KB") << "huge"
                                    << "the file is larger than 64 KB" << false;
        QTest::newRow("a pipe") << "fifo"
                                << "it is not a file" << false;
        QTest::newRow("a folder") << "folder"
                                  << "it is not a file" << false;
        QTest::newRow("a value not understood") << "[play]\nscale=7\nvoice=off\n"
                                                << "\"7\" is not understood" << true;
    }
    void badUserFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QFETCH(bool, savesAsItIs);
        const QByteArray path = QFile::encodeName(userFile());
        QDir().mkpath(QFileInfo(userFile()).path());
        if (kind == u"unreadable") {
            put(userFile(), "[play]\nvoice=off\n");
            QCOMPARE(::chmod(path.constData(), 0200), 0);
        } else if (kind == u"huge") {
            put(userFile(), "[play]\nvoice=off\n" + QByteArray(70000, ';'));
        } else if (kind == u"fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkpath(userFile()));
        } else {
            put(userFile(), kind.toUtf8());
        }
        auto w = window();
        const QString said = text(*w, QStringLiteral("problemText"));
        QVERIFY2(said.contains(userFile()) && said.contains(reason), qPrintable(said));
        QCOMPARE(child(*w, QStringLiteral("save"))->isEnabled(), savesAsItIs);
        // The values shown are the ones the game uses: the defaults, and here the
        // readable file's voice.
        QCOMPARE(child<QCheckBox>(*w, QStringLiteral("voice"))->isChecked(), !savesAsItIs);
        set(*w, QStringLiteral("scan"), QStringLiteral("on"));
        click(*w, QStringLiteral("defaults"));
        QVERIFY(!child<QCheckBox>(*w, QStringLiteral("scan"))->isChecked());
        QVERIFY(child<QCheckBox>(*w, QStringLiteral("voice"))->isChecked());
        click(*w, QStringLiteral("save"));
        if (kind == u"folder") {
            QVERIFY2(text(*w, QStringLiteral("status")).startsWith(u"Not saved"),
                     qPrintable(text(*w, QStringLiteral("status"))));
            QVERIFY(QFileInfo(userFile()).isDir());
            return;
        }
        // The defaults, over the keys the file had when it could be read.
        userFileHolds(defaultsWith({}),
                      savesAsItIs ? QStringList{"scale", "voice"} : QStringList());
        QVERIFY(!child(*w, QStringLiteral("problems"))->isVisible());
    }

    // A damaged file, whatever it holds, leaves the window on the screen with "Start from
    // the defaults" in reach.
    void damagedFileFits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noise;
        quint32 seed = 7;
        for (int i = 0; i < 60000; ++i) {
            seed = seed * 1103515245u + 12345u;
            noise += char(seed >> 24);
        }
        QTest::newRow("noise") << noise;
        QByteArray lines;
        lines += "[play]\n";
        for (int i = 0; i < 1200; ++i)
            lines += "bad " + QByteArray::number(i) + "\nx" + QByteArray::number(i) + "=1\n";
        QTest::newRow("many lines") << lines;
        QByteArray thousands = "[play]\n";
        for (int i = 0; i < 4000; ++i)
            thousands += "bad " + QByteArray::number(i) + "\n";
        QTest::newRow("thousands of bad lines") << thousands;
        QByteArray values = "[play]\n";
        for (const SettingInfo& info : settingInfos())
            values += info.name.toUtf8() + "=" + QByteArray("not a value ").repeated(30) + "\n";
        QTest::newRow("every value bad") << values;
        QTest::newRow("one long word") << "[play]\n" + QByteArray(30000, 'w') + "\n";
    }
    void damagedFileFits() {
        QFETCH(QByteArray, bytes);
        put(userFile(), bytes);
        auto w = window();
        const QRect screen = w->screen()->availableGeometry();
        QVERIFY2(w->width() <= screen.width() && w->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
        auto* defaults = child<QPushButton>(*w, QStringLiteral("defaults"));
        QVERIFY(defaults->isVisible());
        const QRect at(defaults->mapTo(w.get(), QPoint(0, 0)), defaults->size());
        QVERIFY2(w->rect().contains(at),
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // The problems take no more than half the screen, and the settings stay in sight
        // under them; every problem is in the list when not all are shown.
        const QWidget* problems = child(*w, QStringLiteral("problems"));
        QVERIFY2(problems->height() <= screen.height() / 2,
                 qPrintable(QString::number(problems->height())));
        const auto* scroll = w->findChild<QScrollArea*>();
        QVERIFY2(scroll->viewport()->height() >= 120,
                 qPrintable(QString::number(scroll->viewport()->height())));
        const QStringList said = problemsNow();
        const auto* list = child<QPlainTextEdit>(*w, QStringLiteral("problemList"));
        if (list && list->isVisible()) {
            QCOMPARE(list->toPlainText().count(u'•'), said.size());
            QVERIFY(text(*w, QStringLiteral("problemText")).contains(said.first().left(20)));
        } else {
            for (const QString& p : said)
                QVERIFY(text(*w, QStringLiteral("problemText")).contains(p));
        }
        click(*w, QStringLiteral("defaults"));
        click(*w, QStringLiteral("save"));
        QVERIFY(text(*w, QStringLiteral("status")).startsWith(u"Saved"));
    }

    // The window reads the files as the game does: on and off as classic INI files write
    // them are shown as on and off, and a line that is not name=value is said.
    void readsAsTheGameDoes() {
        put(userFile(), "[play]\nlock=TRUE\nvoice=No\nscan=1\nfeedback=false\n");
        {
            auto w = window();
            QVERIFY(child<QCheckBox>(*w, QStringLiteral("lock"))->isChecked());
            QVERIFY(!child<QCheckBox>(*w, QStringLiteral("voice"))->isChecked());
            QVERIFY(child<QCheckBox>(*w, QStringLiteral("scan"))->isChecked());
            QVERIFY(!child<QCheckBox>(*w, QStringLiteral("feedback"))->isChecked());
            QVERIFY(!child(*w, QStringLiteral("problems"))->isVisible());
        }
        put(userFile(), "[play]\nlock on\n");
        auto w = window();
        QVERIFY(!child<QCheckBox>(*w, QStringLiteral("lock"))->isChecked());
        const QString said = text(*w, QStringLiteral("problemText"));
        QVERIFY2(said.contains(QStringLiteral("Line 2 of %1, \"lock on\"").arg(userFile())),
                 qPrintable(said));
    }

    // In each language of the game, the window's every text is that language's.
    void inEachLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::shipped())
            if (code != u"en")
                QTest::newRow(qPrintable(code)) << code;
    }
    void inEachLanguage() {
        QFETCH(QString, code);
        // The texts of a window, in the order of its widgets; a language's own name and the
        // family's pack are not translated.
        const auto texts = [](const SettingsWindow& w) {
            QStringList all{w.windowTitle()};
            for (const QWidget* c : w.findChildren<QWidget*>()) {
                if (const auto* l = qobject_cast<const QLabel*>(c))
                    all << l->text();
                else if (const auto* b = qobject_cast<const QAbstractButton*>(c))
                    all << b->text();
                else if (const auto* g = qobject_cast<const QGroupBox*>(c))
                    all << g->title();
                else if (const auto* s = qobject_cast<const QSpinBox*>(c))
                    all << s->text();
                else if (const auto* box = qobject_cast<const QComboBox*>(c))
                    all << box->itemText(0) << box->itemText(box->count() - 1);
            }
            return all;
        };
        useLanguage(QStringLiteral("en"));
        const QStringList english = texts(*window());
        useLanguage(code);
        const QStringList translated = texts(*window());
        useLanguage(QStringLiteral("en"));
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i) {
            const bool words = std::any_of(english[i].begin(), english[i].end(),
                                           [](QChar c) { return c.isLetter(); });
            if (words && english[i] != u"Español" && english[i] != u"grandma" &&
                !english[i].endsWith(u"(sample)"))
                QVERIFY2(translated[i] != english[i], qPrintable(english[i]));
        }
    }

    // The window's icon is the program's own, carried without the game's pictures.
    void carriesTheIcons() {
        for (int size : {48, 128, 256})
            QVERIFY2(!QIcon(QStringLiteral(":/icons/vellorin-%1.png").arg(size))
                          .pixmap(QSize(size, size))
                          .isNull(),
                     qPrintable(QString::number(size)));
        QVERIFY(!QFile::exists(QStringLiteral(":/frame/sun.gif")));
    }
};

QTEST_MAIN(TestParents)
#include "tst_parents.moc"
