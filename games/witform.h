// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameform.h"
#include "level.h"
#include "tadodataset.h"
#include "voicecatalogue.h"

#include <array>

// What is this: a word and three pictures; the child clicks the picture the word names.
class Tform_wit : public GameForm {
    Q_OBJECT
public:
    explicit Tform_wit(QWidget* parent = nullptr);

    void StartRound() override;
    int answer() const override { return answer_; }
    void button_againClick() override;
    QStringList rewardPhrases() const override;
    void button_exitClick() override;

    int item() const { return item_; }
    // How many pictures the round offers: 2 or 3, the first squares.
    int choices() const { return level_.value(); }

    QLabel* const label_wit;
    std::array<TAniGIF*, 3> gif_ti;
    TADODataSet ado_wit;
    SoundChannel* const mplay_wit;

protected:
    void roundSolved(int wrongChoices) override { level_.solved(wrongChoices); }
    QString wrongPhrase(int k) const override {
        return shownKeys_[k - 1] > 0 ? voicekey::wrongThing(shownKeys_[k - 1]) : QString();
    }
    recogniser::RoundKind voiceKind() const override { return recogniser::RoundKind::WhatIsThis; }
    // Each picture by its word, as a screen reader has it.
    QStringList voiceWords(int k) const override {
        const QString word = gif_ti[k - 1]->accessibleName().trimmed().toLower();
        return word.isEmpty() ? QStringList() : QStringList{word};
    }

private:
    // The word of a thing shown beside the named one; a lookup that fails is added to
    // `failures` and leaves the word empty.
    static QString otherWord(int key, QStringList& failures);
    LevelLadder level_;
    // The thing each square shows, 0 for none.
    std::array<int, 3> shownKeys_{};
    int item_ = 0;
    int answer_ = 0;
};
