// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recogniser.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// What a child may say for each choice of a round, as a grammar for the decoder.
namespace answergrammar {

// A choice's words as they are spoken: lower case, one word each ("teddy bear" is two),
// a number written in figures as its English word.
QStringList spokenWords(const QStringList& words);

struct Grammar {
    QString jsgf;                // the round's grammar in the JSGF form the decoder reads
    QHash<QString, int> phrases; // every sentence it accepts -> the choice it names
};

// The forms around each choice ("the number three", "a ball", "the red triangle"),
// leaving out any form two choices share and any with a word not in known.
Grammar build(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
              const QSet<QString>& known);

// The least lead over the loop of phones, per frame, that an answer must have.
double threshold(recogniser::RoundKind kind);

} // namespace answergrammar
