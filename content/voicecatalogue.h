// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The phrases the games speak, by key; a key and the language give the file
// (contentpath::voice). tools/voices/<language>.txt holds the words of each key.
namespace voicekey {
// A family's pack numbers its own things from 1; the game counts them from ownBase + 1,
// so their phrases ("whatisthis-question-own-3") never take the name of one of its own.
inline constexpr int ownBase = 1000;
inline constexpr int ownThing(int packKey) {
    return ownBase + packKey;
}
// Whether the phrase is one of a pack's own things: the five phrases below of an item
// above ownBase.
bool isOwnPhrase(const QString& phrase);
QString menu(int game); // 1 How many, 2 What is this, 3 Shape and Color, 4 What sound
QString howManyQuestion(int pictureFrame);       // "How many apples?"
QString number(int n);                           // "Five"
QString howManyYes(int count, int pictureFrame); // "Yes, five apples!"
QString whatIsThisQuestion(int item);            // "Where is the shoe?"
QString whatIsThisYes(int item);                 // "Yes, the shoe!"
QString shapeColor(int color, int shape);        // "Find the blue triangle."
QString whatSound(int key);                      // the sound's word
inline constexpr int praiseCount = 5;
QString praise(int n); // 1 to praiseCount: "Well done!"
// The easier levels of Shape and Color: one colour, or one shape, to find.
QString findColor(int color); // "Find the red one."
QString findShape(int shape); // "Find the square."
// Kind words after a wrong choice: what the child chose, named.
QString wrongNumber(int n);                // 1 to 10: "That is three."
QString wrongThing(int item);              // What is this, 1 to 50: "That is the apple."
QString wrongFigure(int color, int shape); // "That is the blue square."
QString wrongColor(int color);             // "That is the red one."
QString wrongShape(int shape);             // "That is the square."
QString wrongSound(int key);               // What sound, 1 to 37: "That is the cow."
// Every key a game can ask for, for the content check.
QStringList all();
// Answering by voice listens in English only, so its phrases are English only, outside
// all(): the other languages never ask for them.
QString sayAgain(); // "Say it again, or touch it."
QStringList englishOnly();
} // namespace voicekey
