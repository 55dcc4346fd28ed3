// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makedb <source.sql> <settings.ini> <output.mdb>
// Builds the game's encrypted content database from its readable source, with the
// password the settings file ships.
#include "dbwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <exception>

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "makedb: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: makedb <source.sql> <settings.ini> <output.mdb>"));
    const QString sourcePath = args.at(1);
    const QString iniPath = args.at(2);
    const QString outputPath = args.at(3);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    const QByteArray sql = source.readAll();

    if (!QFileInfo(iniPath).isFile())
        return fail(QStringLiteral("cannot read %1: no such file").arg(iniPath));
    QSettings ini(iniPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return fail(QStringLiteral("cannot read %1: the file is damaged").arg(iniPath));
    // Read as the game reads it: the INI reader splits a value at commas.
    const QVariant value = ini.value(QStringLiteral("database/password"));
    const QString password = value.metaType() == QMetaType::fromType<QStringList>()
                                 ? value.toStringList().join(u',')
                                 : value.toString();
    if (password.isEmpty())
        return fail(QStringLiteral("%1 has no database password").arg(iniPath));

    try {
        writeDatabase(sql.toStdString(), password.toStdString(), outputPath.toStdString());
    } catch (const std::exception& e) {
        return fail(QStringLiteral("%1: %2").arg(sourcePath, QString::fromUtf8(e.what())));
    }
    return 0;
}
