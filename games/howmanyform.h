// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameform.h"
#include "level.h"
#include "voicecatalogue.h"

#include <array>

// How many: one to ten identical objects; the child clicks the number that counts them.
class Tform_howmany : public GameForm {
    Q_OBJECT
public:
    explicit Tform_howmany(QWidget* parent = nullptr);

    void ResetRound() override;
    void StartRound() override;
    int answer() const override { return count_; }
    void button_againClick() override;
    QStringList rewardPhrases() const override;
    // 1 to 9 and 0 choose the numbers 1 to 10.
    int choiceForKey(int key) const override;

    int count() const { return count_; }
    // The largest count this round may have: the numbers above it are not shown.
    int upTo() const { return level_.value(); }
    int pictureFrame() const { return picture_frame_; }

    // The places of the objects for each count, object 1 first.
    static QList<QPoint> layout(int count);

    std::array<ClickableLabel*, 10> img_n;
    std::array<TAniGIF*, 10> gif_ti;
    SoundChannel* const mplay_howmany;

protected:
    void roundSolved(int wrongChoices) override { level_.solved(wrongChoices); }
    QString wrongPhrase(int k) const override { return voicekey::wrongNumber(k); }
    recogniser::RoundKind voiceKind() const override { return recogniser::RoundKind::HowMany; }
    QStringList voiceWords(int k) const override;
    // After the second wrong number, the things are counted aloud, each marked as its
    // number is said.
    void sayWrong(int k) override;

private:
    void countAlong(const QString& file);
    void endCounting();

    LevelLadder level_;
    bool counting_ = false;
    int count_ = 0;
    int picture_frame_ = 0;
};
