// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The content root is the executable's folder; everything the game reads lies there.
QString contentRoot();
// Tests point the root at a folder of their own; the program never calls this.
void setContentRoot(const QString& folder);

// Makes the content root the current directory, so the relative paths below resolve.
void SetHomeDirectory();
// The same without a failure, for steps that must go on whatever happens (leaving a game).
bool enterContentRoot();

// Every rule that turns a key into a content path lives here.
namespace contentpath {
inline constexpr char database[] = "data.mdb";
// The words of the language in use: data.mdb for English, "lang/fr/data.mdb" for French.
QString words();
inline constexpr char settingsFile[] = "vellorin.ini";
QString music(int piece);               // "sound/1.mid"
QString rewardSound();                  // "sound/howmany/dog_yes.wav"
QString whatSound(int key);             // "sound/whatsound/7.wav"
QString witPicture(const QString& key); // "images/wit/7.gif"; the key is read from the database
QString whatSoundPicture(int key);      // "images/ws/7.gif": the thing making the sound
QString voice(const QString& language, const QString& phrase); // "voice/en/number-5.wav"
QString voice(const QString& phrase);                          // in the language in use
} // namespace contentpath
