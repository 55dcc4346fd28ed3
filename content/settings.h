// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The two settings shipped with the content, in the content root's vellorin.ini:
//   [publisher] home_page=...     [database] password=...
// The program only reads the file. Missing values are empty.
struct Settings {
    QString homePage;
    QString databasePassword;
    // The [play] section as written (voice, scale, fullscreen, lock): what a family may
    // set; app/ reads and checks it.
    QHash<QString, QString> play;
};

// Throws PlatformError naming the file when it is missing or unreadable.
Settings readSettings();
// The same without a failure: the reason is put in `why`, and the settings are empty.
Settings readSettings(QString* why);
