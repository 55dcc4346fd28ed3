// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {
// Where the client library would read a cookie of the user's: its own folder, the old
// file in the home folder, or a file a client.conf names.
bool userMayHaveCookie() {
    const QString home =
        qEnvironmentVariableIsEmpty("HOME") ? QDir::homePath() : qEnvironmentVariable("HOME");
    const QString config = qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                               ? home + QStringLiteral("/.config")
                               : qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QFileInfo::exists(config + QStringLiteral("/pulse/cookie")) ||
        QFileInfo::exists(home + QStringLiteral("/.pulse-cookie")))
        return true;
    QStringList confs;
    if (!qEnvironmentVariableIsEmpty("PULSE_CLIENTCONFIG"))
        confs << qEnvironmentVariable("PULSE_CLIENTCONFIG");
    confs << config + QStringLiteral("/pulse/client.conf")
          << QStringLiteral("/etc/pulse/client.conf");
    const QDir drop(QStringLiteral("/etc/pulse/client.conf.d"));
    for (const QString& name : drop.entryList({QStringLiteral("*.conf")}, QDir::Files))
        confs << drop.filePath(name);
    for (const QString& path : std::as_const(confs)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : f.read(64 * 1024).split('\n'))
            if (line.trimmed().startsWith("cookie-file"))
                return true;
    }
    return false;
}

// A display on another machine may carry that machine's sound server and its cookie.
bool displayIsLocal() {
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty() || display.startsWith(':') || display.startsWith("unix:");
}
} // namespace

void sendEmptyCookieWhereNoneIs() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsSet("PULSE_COOKIE") || !displayIsLocal() || userMayHaveCookie())
        return;
    // Read as 256 zero bytes: full length, so the library, which opens it for writing,
    // never writes.
    qputenv("PULSE_COOKIE", "/dev/zero");
#endif
}
