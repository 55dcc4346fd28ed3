// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Size limits far above any real content, so a huge or endless file (a link to
// /dev/zero, a parent's raw recording) is refused before it is read.
namespace contentlimit {
inline constexpr qint64 picture = 16 * 1024 * 1024;
inline constexpr qint64 sound = 64 * 1024 * 1024;
inline constexpr qint64 database = 64 * 1024 * 1024;
inline constexpr qint64 settings = 64 * 1024;
} // namespace contentlimit

// Reads a whole content file. Only a regular file of at most `limit` bytes is read:
// a FIFO or a device would block or never end. On failure the bytes are empty and
// `why` says in plain words what is wrong ("no such file", "it is not a file", ...).
QByteArray readContentFile(const QString& path, qint64 limit, QString* why);

// The reason a file cannot be used before reading it, or empty text when it can.
QString contentFileProblem(const QString& path, qint64 limit);

// The file to read for a picture at the screen's resolution: beside "x.gif" a picture
// of twice the size may lie as "x@2x.gif", used when the screen has more than one
// device pixel per pixel; otherwise, or when there is none, the file itself.
QString atResolution(const QString& path, qreal* ratio);
