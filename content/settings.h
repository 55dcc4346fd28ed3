// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The two settings shipped with the content, in the content root's vellorin.ini:
//   [publisher] home_page=...     [database] password=...
// The program only reads the file. Names are matched in any case, as in classic INI
// files. Missing values are empty.
struct Settings {
    QString homePage;
    QString databasePassword;
    // The [play] section as written (voice, scale, fullscreen, lock): what a family may
    // set; app/ reads and checks it.
    QHash<QString, QString> play;
    // [locked] keys=lock,language: in the system's file, the [play] keys a user's file
    // cannot change. In lower case.
    QStringList locked;
    // Every name in the file, in its order and in lower case: "section/key", and
    // "section/" for a section's own line. What is not a setting is told at start.
    QStringList names;
    // The line of each of `names`, from 1.
    QList<int> lines;
    // Lines that are neither a section, a setting nor a comment ("lock on", "lock: on"),
    // as written, with their section in lower case and their line.
    struct Unread {
        QString section;
        QString text;
        int line = 0;
    };
    QList<Unread> unread;
};

// The settings file at `path`, read as the shipped one is: the reason it cannot be read
// is put in `why`, and the settings are then empty.
Settings readSettingsAt(const QString& path, QString* why);

// Where a family's settings live beside the shipped file, whether or not the files exist:
// the system's (for every user of the computer, first of the configuration folders that
// holds one; $XDG_CONFIG_DIRS, /etc/xdg by default) and the user's ($XDG_CONFIG_HOME,
// ~/.config by default), each vellorin/vellorin.ini.
QString systemSettingsPath();
QString userSettingsPath();

// Throws PlatformError naming the file when it is missing or unreadable.
Settings readSettings();
// The same without a failure: the reason is put in `why`, and the settings are empty.
Settings readSettings(QString* why);
