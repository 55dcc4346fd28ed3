// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "contentfile.h"
#include "contentroot.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringList>

namespace {
// The classic INI format: "[section]" lines, "key=value" lines, and comment lines that
// start with ';' or '#'. A value runs to the end of its line, so an address may hold
// ';', '#' and '='; only a value wholly in double quotes loses its quotes.
struct Ini {
    // Keyed "section/key" in lower case. A key given twice keeps its last value here, while
    // `names` lists it both times.
    QHash<QString, QString> values;
    QStringList names;
    // Filled in step with `names`, one entry for each, so the same index serves both; append to
    // the two together.
    QList<int> lines;
    QList<Settings::Unread> unread;
};

Ini parseIni(const QByteArray& bytes) {
    Ini ini;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Stays empty until the first section line, so a "voice=x" above it is stored as "/voice" and
    // matches no setting.
    QString section;
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        // Also takes off the '\r' that a file with Windows line ends leaves after the split at
        // '\n'.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        // Tested before the '=' is looked for, so "[a=b]" is a section and not a setting.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toString().toLower();
            ini.names << section + u'/';
            ini.lines << number;
            continue;
        }
        // The first '=' ends the name, and later ones belong to the value. At 0 there is no name,
        // so "=x" is unread too.
        const qsizetype eq = line.indexOf(u'=');
        // Kept to be told at start: dropped without a word, "lock on" left the lock off.
        if (eq <= 0) {
            ini.unread.append({section, line.toString(), number});
            continue;
        }
        QStringView value = line.mid(eq + 1).trimmed();
        // The size test keeps a lone '"' as it is: it both starts and ends the value, and mid()
        // would be asked for a length of -1.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        // Under "[Publisher]", "Home_Page = x" becomes "publisher/home_page", the form
        // readSettingsAt looks up.
        const QString name = section + u'/' + line.left(eq).trimmed().toString().toLower();
        ini.values.insert(name, value.toString());
        ini.names << name;
        ini.lines << number;
    }
    return ini;
}

PlatformError cannotRead(const QString& why) {
    return PlatformError(QCoreApplication::translate("Settings", "Cannot read %1: %2")
                             .arg(QLatin1String(contentpath::settingsFile), why));
}
} // namespace

Settings readSettings(QString* why) {
    return readSettingsAt(contentRoot() + u'/' + QLatin1String(contentpath::settingsFile), why);
}

QString userSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/vellorin/") + QLatin1String(contentpath::settingsFile);
}

QString systemSettingsPath() {
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // The first is the user's own.
    if (!dirs.isEmpty())
        dirs.removeFirst();
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
    const QString name = QStringLiteral("/vellorin/") + QLatin1String(contentpath::settingsFile);
    // The first folder that holds the file wins; files in later ones are not merged in. With none,
    // the path in the first folder is returned, though nothing is there.
    for (const QString& dir : std::as_const(dirs))
        if (QFileInfo::exists(dir + name))
            return dir + name;
    return dirs.first() + name;
}

Settings readSettingsAt(const QString& path, QString* why) {
    const QByteArray bytes = readContentFile(path, contentlimit::settings, why);
    const Ini ini = parseIni(bytes);
    Settings s;
    s.homePage = ini.values.value(QStringLiteral("publisher/home_page"));
    s.databasePassword = ini.values.value(QStringLiteral("database/password"));
    s.names = ini.names;
    s.lines = ini.lines;
    s.unread = ini.unread;
    // "Lock, ,language" gives "lock" and "language": blanks are skipped, and lower case matches
    // the keys of `play`.
    for (const QString& key : ini.values.value(QStringLiteral("locked/keys")).split(u','))
        if (!key.trimmed().isEmpty())
            s.locked << key.trimmed().toLower();
    // "play/voice" goes in as "voice": mid(5) drops the five characters of "play/".
    for (auto it = ini.values.cbegin(); it != ini.values.cend(); ++it)
        if (it.key().startsWith(u"play/"))
            s.play.insert(it.key().mid(5), it.value());
    return s;
}

Settings readSettings() {
    QString why;
    Settings s = readSettings(&why);
    // A reason in `why` is the only sign of failure here; a file that is read but lacks a setting
    // does not throw.
    if (!why.isEmpty())
        throw cannotRead(why);
    return s;
}
