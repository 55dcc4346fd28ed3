// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameform.h"
#include "tadodataset.h"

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

    QLabel* const label_wit;
    std::array<TAniGIF*, 3> gif_ti;
    TADODataSet ado_wit;
    SoundChannel* const mplay_wit;

private:
    static QString quietWord(int key);
    int item_ = 0;
    int answer_ = 0;
};
