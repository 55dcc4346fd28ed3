// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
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

// One of the pack's own things: a picture for What is this or a sound for What sound,
// with its word. Keys run from 1 in each table of the pack's data.mdb.
struct Thing {
    int key = 0;
    QString word;
};
// The pack's pictures and sounds as its data.mdb lists them; empty for a pack with none.
// False, and `why`, when the pack's database cannot be read.
bool pictures(const QString& pack, QList<Thing>* things, QString* why);
bool sounds(const QString& pack, QList<Thing>* things, QString* why);

// Adds a picture: `square` is the part of `image` to keep, in the image's own pixels (what
// of it is on the image, and of that the largest square about its centre). Makes
// images/wit/<key>.gif (100x100) and <key>@2x.gif (200x200), the thing's phrases in
// `language` from the recordings (`wordWave` says the word; `questionWave`, which may be
// empty, asks "Where is ...?"; without it the word asks), then its row in data.mdb, last,
// so the game never lists a thing whose files are not all there. The new key, or 0 and `why`.
int addPicture(const QString& pack, const QString& language, const QImage& image,
               const QRect& square, const QString& word, const QByteArray& wordWave,
               const QByteArray& questionWave, QString* why);
// Adds a sound (a wave the game can play, from recording::finish or an import) with its
// word and the word's recording: sound/whatsound/<key>.wav, its phrases, then its row.
int addSound(const QString& pack, const QString& language, const QByteArray& soundWave,
             const QString& word, const QByteArray& wordWave, QString* why);
// Take a thing away: its row first, then its files and its phrases in every language. The
// next thing added takes the key after the largest left.
bool removePicture(const QString& pack, int key, QString* why);
bool removeSound(const QString& pack, int key, QString* why);
// How many recordings go with a thing when it is taken away: its phrases, in every language.
int pictureRecordings(const QString& pack, int key);
int soundRecordings(const QString& pack, int key);
} // namespace packwriter
