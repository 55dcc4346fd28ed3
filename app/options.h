// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a family can set, in vellorin.ini and with a flag of the same name on the
// command line, which wins. Read once at start, never written.
struct Options {
    bool voice = true; // voice=on|off: spoken prompts and words
};

// The options from the settings file and the command line (the program's name
// first). What cannot be understood is put in `problems`, each naming the setting and
// what it accepts; the default is then used.
Options readOptions(const QStringList& arguments, QStringList* problems);
