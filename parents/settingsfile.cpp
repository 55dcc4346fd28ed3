// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {
// A value or a comment stays on its own line, whatever it holds.
QByteArray oneLine(const QString& text) {
    QString t = text;
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    return t.trimmed().toUtf8();
}

QByteArray withoutByteOrderMark(const QByteArray& line) {
    return line.startsWith("\xEF\xBB\xBF") ? line.mid(3) : line;
}
} // namespace

QByteArray withSettings(const QByteArray& old, const QList<SettingLine>& lines) {
    const bool crlf = old.contains("\r\n");
    const bool endsInNewline = old.endsWith('\n');
    // Each row keeps its '\r' in a file of CRLF lines, so untouched rows come back as
    // they were.
    QList<QByteArray> rows;
    if (!old.isEmpty())
        rows = old.split('\n');
    if (endsInNewline)
        rows.removeLast();

    QList<bool> found(lines.size(), false);
    QByteArray section;
    qsizetype insertAfter = -1; // the last key, or the header, of the last [play]
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QByteArray line = withoutByteOrderMark(rows[i]).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            if (section == "play")
                insertAfter = i;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (section != "play" || eq <= 0)
            continue;
        insertAfter = i;
        const QByteArray key = line.left(eq).trimmed().toLower();
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (key != lines[n].name.toLower().toUtf8())
                continue;
            // The key as it was written, and the spaces after '=', stay.
            QByteArray& row = rows[i];
            qsizetype start = row.indexOf('=') + 1;
            while (start < row.size() && (row[start] == ' ' || row[start] == '\t'))
                ++start;
            const bool cr = row.endsWith('\r');
            row = row.left(start) + oneLine(lines[n].value) + (cr ? "\r" : "");
            found[n] = true;
        }
    }

    QList<QByteArray> added;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (found[n])
            continue;
        added << "; " + oneLine(lines[n].comment);
        added << oneLine(lines[n].name) + '=' + oneLine(lines[n].value);
    }
    bool atTheEnd = false;
    if (!added.isEmpty() && insertAfter < 0) {
        added.prepend("[play]");
        if (!rows.isEmpty() && !rows.last().trimmed().isEmpty())
            added.prepend(QByteArray());
        insertAfter = rows.size() - 1;
    }
    if (!added.isEmpty()) {
        atTheEnd = insertAfter == rows.size() - 1;
        for (qsizetype n = 0; n < added.size(); ++n)
            rows.insert(insertAfter + 1 + n, crlf ? added[n] + '\r' : added[n]);
    }
    QByteArray bytes = rows.join('\n');
    if (endsInNewline || atTheEnd)
        bytes += crlf && !bytes.endsWith('\r') ? "\r\n" : "\n";
    return bytes;
}

QString writeSettingsFile(const QString& path, const QByteArray& bytes, bool forEveryone) {
    const QString folder = QFileInfo(path).absolutePath();
    // The save file would follow a link and write wherever it leads.
    const auto linked = [&]() -> QString {
        for (const QString& p : {path, folder})
            if (QFileInfo(p).isSymLink())
                return QCoreApplication::translate("SettingsFile", "%1 is a link; it is left alone")
                    .arg(p);
        return {};
    };
    if (const QString why = linked(); !why.isEmpty())
        return why;
    const bool made = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("SettingsFile", "the folder %1 cannot be made")
            .arg(folder);
    const auto everyoneReads = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (made && forEveryone)
        QFile::setPermissions(folder, everyoneReads | QFileDevice::ExeOwner |
                                          QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // The new bytes go to a file of their own beside it, which then takes the old one's
    // place: a full disk or a crash leaves the old file whole.
    QSaveFile file(path);
    // Unbuffered, a short write is seen here: a buffered one that fails as it is flushed
    // is still committed, cut short, by some Qt versions.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const QString why = linked(); !why.isEmpty()) {
        file.cancelWriting();
        return why;
    }
    // The new file takes the old one's permissions; one the parent could not read is
    // replaced by one they can, and every user's by one everyone can.
    if (const auto mode = file.permissions();
        forEveryone && (mode & everyoneReads) != everyoneReads)
        file.setPermissions(mode | everyoneReads);
    else if (!(mode & QFileDevice::ReadOwner))
        file.setPermissions(mode | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // Qt names no reason for a short write; the system does.
        const int error = errno;
        const QString why =
            error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool maySave(const QString& path) {
    const QFileInfo file(path);
    if (file.exists() && (!file.isFile() || !file.isWritable()))
        return false;
    QFileInfo folder(file.absolutePath());
    while (!folder.exists()) {
        const QFileInfo up(folder.absolutePath());
        if (up.absoluteFilePath() == folder.absoluteFilePath())
            return false;
        folder = up;
    }
    return folder.isDir() && folder.isWritable();
}
