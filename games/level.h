// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// How hard each game is: set once at start from the settings, before the windows are
// made. The defaults are the full games.
struct Levels {
    int howManyUpTo = 10;           // 3, 5 or 10
    int whatIsThisChoices = 3;      // 2 or 3
    int shapeColorFind = 2;         // 0 colour, 1 shape, 2 both
    int whatSoundChoices = 3;       // 2 or 3
    bool whatSoundPictures = false; // a picture of each sound's thing above its word
    bool feedback = true;           // after a wrong choice the voice names what was chosen
    bool autoLevel = false;         // start easy and follow the child, up to the levels above
    int hintSeconds = 0;  // a pause this long asks again and marks the right choice; 0 off
    int dwellSeconds = 0; // the pointer resting this long on a control chooses it; 0 off

    static void set(const Levels& levels);
    static const Levels& current();
};

// A game's steps, easiest first, and the one it plays at. Fixed, it plays at the last
// (the level set). Automatic, it starts at the first; three rounds in a row solved with
// no wrong choice go one step up, two in a row with two or more wrong choices one down.
// Kept in memory only: a new run starts easy again.
class LevelLadder {
public:
    LevelLadder(QList<int> steps, bool automatic);
    // The step played now: one of the values given.
    int value() const { return steps_.at(at_); }
    // A round solved after this many wrong choices.
    void solved(int wrongChoices);

private:
    QList<int> steps_;
    bool automatic_;
    qsizetype at_ = 0;
    int clean_ = 0;
    int poor_ = 0;
};
