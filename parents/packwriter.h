// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writes a family's recordings into their own pack, in the user's data folder
// ($XDG_DATA_HOME/vellorin/packs/<name>): the game only reads it. Each file is written
// whole or not at all, so the game never reads half a recording.
namespace packwriter {
// The folder the user's pack of that name lives in.
QString folder(const QString& pack);
// Saves the recording of one of the game's phrases (a voicekey), in that language. The
// pack is made, with its pack.ini, the first time. False, and `why`, when it cannot be.
bool savePhrase(const QString& pack, const QString& language, const QString& phrase,
                const QByteArray& wave, QString* why);
// Takes the recording away: the game's own voice says the phrase again.
bool removePhrase(const QString& pack, const QString& language, const QString& phrase,
                  QString* why);
} // namespace packwriter
