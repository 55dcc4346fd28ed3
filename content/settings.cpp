// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "contentroot.h"
#include "platformerror.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {
// The INI reader turns a value with a comma into a list; a setting is always one text.
QString text(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(u',');
    return value.toString();
}
} // namespace

Settings readSettings() {
    const QString path = contentRoot() + u'/' + QLatin1String(contentpath::settingsFile);
    const QFileInfo info(path);
    if (!info.exists())
        throw PlatformError(QStringLiteral("Cannot read %1: no such file")
                                .arg(QLatin1String(contentpath::settingsFile)));
    if (!info.isReadable() || !info.isFile())
        throw PlatformError(QStringLiteral("Cannot read %1: the file cannot be read")
                                .arg(QLatin1String(contentpath::settingsFile)));
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw PlatformError(QStringLiteral("Cannot read %1: the file is damaged")
                                .arg(QLatin1String(contentpath::settingsFile)));
    Settings s;
    s.homePage = text(ini.value(QStringLiteral("publisher/home_page"))).trimmed();
    s.databasePassword = text(ini.value(QStringLiteral("database/password")));
    return s;
}
