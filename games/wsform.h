// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameform.h"
#include "level.h"
#include "tadodataset.h"
#include "voicecatalogue.h"

#include <array>

// What sound: a sound plays and three words are shown; the child clicks the word that
// names it, and may click the loudspeakers to hear it again.
class Tform_ws : public GameForm {
    Q_OBJECT
public:
    explicit Tform_ws(QWidget* parent = nullptr);

    void FormCreate();
    void ResetRound() override;
    void StartRound() override;
    int answer() const override { return answer_; }
    void Reward() override;
    void button_exitClick() override;
    void gif_yxClick();
    void FormShow() override;
    void FormHide() override {}

    int sound() const { return sound_; }
    int other1() const { return other1_; }
    int other2() const { return other2_; }
    // How many words the round offers: 2 or 3, the first labels.
    int choices() const { return level_.value(); }

    TAniGIF* const gif_yx;
    QLabel* const Label2;
    std::array<ClickableLabel*, 3> label_t;
    // With pictures on, the thing of each word above it, chosen as the word is; null
    // otherwise.
    std::array<TAniGIF*, 3> picture_t{};
    TADODataSet ado_ws;
    TADODataSet ado_ws2;
    TADODataSet ado_ws3;
    SoundChannel* const mplay_ws;

protected:
    void roundSolved(int wrongChoices) override { level_.solved(wrongChoices); }
    QString wrongPhrase(int k) const override {
        return labelKeys_[k - 1] > 0 ? voicekey::wrongSound(labelKeys_[k - 1]) : QString();
    }
    // The question is the sound.
    void askAgain() override { gif_yxClick(); }
    // After the kind words, the sound again: it is the question.
    void sayWrong(int k) override;
    QList<QWidget*> choiceParts(int k) const override { return {label_t[k - 1], picture_t[k - 1]}; }
    recogniser::RoundKind voiceKind() const override { return recogniser::RoundKind::WhatSound; }
    QStringList voiceWords(int k) const override {
        const QString word = label_t[k - 1]->text().trimmed().toLower();
        return word.isEmpty() ? QStringList() : QStringList{word};
    }

private:
    void playRoundSound();
    bool eventFilter(QObject* watched, QEvent* event) override;
    LevelLadder level_;

    int sound_ = 0;
    int other1_ = 0;
    int other2_ = 0;
    int answer_ = 0;
    // The key of the word each label shows, for its voice.
    std::array<int, 3> labelKeys_{};
    // Whether each label's picture was read this round.
    std::array<bool, 3> pictureRead_{};
    // Waits for the kind words to be said.
    QMetaObject::Connection afterWords_;
};
