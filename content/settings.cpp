// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "contentfile.h"
#include "contentroot.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {
// The classic INI format: "[section]" lines, "key=value" lines, and comment lines that
// start with ';' or '#'. A value runs to the end of its line, so an address may hold
// ';', '#' and '='; only a value wholly in double quotes loses its quotes.
QHash<QString, QString> parseIni(const QByteArray& bytes) {
    QHash<QString, QString> values;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QStringView value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        values.insert(section + u'/' + line.left(eq).trimmed().toString(), value.toString());
    }
    return values;
}

PlatformError cannotRead(const QString& why) {
    return PlatformError(QCoreApplication::translate("Settings", "Cannot read %1: %2")
                             .arg(QLatin1String(contentpath::settingsFile), why));
}
} // namespace

Settings readSettings(QString* why) {
    const QString path = contentRoot() + u'/' + QLatin1String(contentpath::settingsFile);
    const QByteArray bytes = readContentFile(path, contentlimit::settings, why);
    const QHash<QString, QString> ini = parseIni(bytes);
    Settings s;
    s.homePage = ini.value(QStringLiteral("publisher/home_page"));
    s.databasePassword = ini.value(QStringLiteral("database/password"));
    for (auto it = ini.cbegin(); it != ini.cend(); ++it)
        if (it.key().startsWith(u"play/"))
            s.play.insert(it.key().mid(5), it.value());
    return s;
}

Settings readSettings() {
    QString why;
    Settings s = readSettings(&why);
    if (!why.isEmpty())
        throw cannotRead(why);
    return s;
}
