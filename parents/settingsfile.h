// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One [play] setting to write: its key, its value, and the comment put above it when
// the file does not have the key yet.
struct SettingLine {
    QString name;
    QString value;
    QString comment;
};

// A settings file's bytes with these values in its [play] section, in the classic INI
// form the game reads. A key already in [play] (in any case) has its value changed in
// place; the others are added at the end of the last [play] section, or of the file in a
// new one, each after a "; comment" line. Everything else (comments, other sections,
// keys this program does not know, the file's line ends) is kept byte for byte.
QByteArray withSettings(const QByteArray& old, const QList<SettingLine>& lines);

// Writes `bytes` as the file at `path`, whole or not at all, making its folder first.
// Gives the reason it could not, or empty; the old file is then as it was. A file for
// every user, and a folder made for it, can be read by everyone whatever the umask.
QString writeSettingsFile(const QString& path, const QByteArray& bytes, bool forEveryone = false);

// Whether this process may write the file at `path`: the file, when it exists, and its
// folder, or the nearest one above that exists, writable.
bool maySave(const QString& path);
