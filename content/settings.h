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
    // Every name in the file, in its order and in lower case: "section/key", and
    // "section/" for a section's own line. What is not a setting is told at start.
    QStringList names;
};

// Throws PlatformError naming the file when it is missing or unreadable.
Settings readSettings();
// The same without a failure: the reason is put in `why`, and the settings are empty.
Settings readSettings(QString* why);
