// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture.h"
#include "recogniser.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// "Try the microphone", beside answering by voice: listens as a game does, for a few
// seconds, shows the level as it goes and then what the game would have heard among the
// numbers one to ten. Nothing heard is kept.
class MicrophoneTry : public QWidget {
    Q_OBJECT
public:
    explicit MicrophoneTry(QWidget* parent = nullptr);

    static constexpr int seconds = 4;

    QPushButton* button() const { return button_; }
    QProgressBar* meter() const { return meter_; }
    // What was heard, or why nothing could be.
    QLabel* result() const { return result_; }
    bool isListening() const { return capture_.isOpen(); }

private:
    void toggle();
    void finish();
    void decided(const recogniser::Verdict& verdict);

    Capture capture_;
    Recogniser* recogniser_ = nullptr;
    QPushButton* const button_;
    QProgressBar* const meter_;
    QLabel* const result_;
    QList<recogniser::Choice> choices_;
};
