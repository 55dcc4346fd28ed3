// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "voicecatalogue.h"

#include <QStringList>

// Says the phrases with these keys in turn, in the game's language, cutting what the
// voice was saying. Never fails: a phrase that cannot be played is skipped.
void speak(const QStringList& keys);
// The voice stops, and what waited is dropped.
void hush();
