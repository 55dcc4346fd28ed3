// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A family's own pack: one folder under vellorin/packs/ in the user's data folder
// ($XDG_DATA_HOME, ~/.local/share) or, for every user, in the system's ($XDG_DATA_DIRS,
// /usr/share), laid out as the content root is. Made by the parents' program, only read
// by the game.
struct Pack {
    QString folder;   // absolute
    QString title;    // pack.ini's name, shown to parents; the folder's name when it has none
    QString language; // pack.ini's language: whose words and recordings it holds
    bool withBuiltin = true; // its pictures and sounds are played among the game's own
};

// Whether a pack's folder name may be used: letters, digits, '-', '_' and '.', not
// starting with a dot, at most 64 characters; nothing that leads elsewhere.
bool isPackName(const QString& name);

// The pack of that folder name, the user's first. Empty `folder` when there is none, or
// it cannot be used; `why` then says so, naming where it was looked for. A pack whose
// pack.ini cannot be read is still played, with `why` naming the file.
Pack findPack(const QString& name, QString* why);

// Every pack a parent may choose, the user's first; a name in both is the user's.
QList<Pack> availablePacks();

// The pack the game plays with; an empty folder for none. Set once at start.
void setCurrentPack(const Pack& pack);
const Pack& currentPack();
// Counts the packs set: what was read of one is read again once another, or the same
// again, is set.
int currentPackSerial();

// The pack's own things, by the key in its data.mdb, and that database.
QString packWords();
QString packPicture(int packKey); // images/wit/<key>.gif in the pack
QString packSound(int packKey);   // sound/whatsound/<key>.wav
// The pack's recording of a phrase in the language in use, or empty: only when the pack is
// in that language and the file is one the game may read.
QString packVoice(const QString& phrase);
