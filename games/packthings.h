// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tadodataset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The things a round of What is this or What sound is drawn from: the game's own, numbered
// 1 to `builtin`, and those of the family's pack, numbered above voicekey::ownBase.
class ThingPool {
public:
    // For one round showing `shown` things. What cannot be used in the pack (a damaged file,
    // too few things for a pack played alone) is added to `problems`, each once in the run;
    // the round is then dealt from what can be. `problems` must outlast the pool: files are
    // checked as things are drawn.
    ThingPool(ContentTable table, int builtin, int shown, QStringList* problems);

    // A thing not in `excluded`, or 0 when none is left. Without a pack, exactly as the game
    // has always drawn: 1 to `builtin`. Mixed with a pack, the named thing is the family's
    // own every other round on average, so their pictures are not lost among the game's.
    int draw(const QList<int>& excluded, bool named) const;

    // Opens the pack's database in the background, at start: deriving its key takes longer
    // than a round may, and the first round then finds it open.
    static void openEarly();

    // The word of a pack's own thing, read when the pack was opened.
    static QString ownWord(ContentTable table, int item);

private:
    // Whether a thing's file can be used, checked the first time it is drawn; what cannot
    // be used is added to the round's problems.
    bool usable(int item) const;

    ContentTable table_;
    int builtin_;
    bool builtinToo_ = true;
    QList<int> own_;
    QStringList* problems_;
};
