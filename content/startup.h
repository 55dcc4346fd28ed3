// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"

#include <QString>
#include <QStringList>

// What the game and the parents' program both do as they start.

// Sets the fonts every window uses.
void prepareApplication();
// The language of the texts, the words and the voice: the setting's code, or the system's
// locale when it is empty. Call before the windows are made; a language whose texts
// are not built in is English.
void useLanguage(const QString& setting);
// The settings and flags, their language taken; what was not understood is added to
// `problems` in that language.
Options readOptionsInLanguage(const QStringList& arguments, QStringList* problems);
