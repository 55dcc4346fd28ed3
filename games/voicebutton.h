// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture.h"
#include "clickablelabel.h"
#include "recogniser.h"

#include <QPointer>
#include <functional>

class SoundChannel;

// The big microphone button of a game: a press listens for the child's answer, with the
// game silent, until a short pause after the speech or a few seconds; what is heard is
// chosen exactly as a click on it would be. Nothing understood is never wrong: the voice
// asks again, and after a second time in a round the button rests until the next one.
class VoiceButton : public ClickableLabel {
    Q_OBJECT
public:
    // What the round shows, in the order the recogniser is given it.
    struct Round {
        recogniser::RoundKind kind = recogniser::RoundKind::HowMany;
        QList<recogniser::Choice> choices;
        QList<QWidget*> controls; // the control of each choice
    };
    using Asked = std::function<Round()>;
    VoiceButton(QWidget* window, SoundChannel* channel, Asked asked);
    ~VoiceButton() override;

    // Whether the games listen at all: set once at start, when the microphone and the
    // recogniser are there and the game speaks English.
    static void setOn(bool on);
    static bool isOn();
    // Turns answering by voice on, for the game in English with a microphone and the
    // recogniser there; otherwise what is missing, for the once-at-start report.
    static QStringList start();
    // On, and no microphone has refused to open since.
    static bool isUsable();
    // The one recogniser of the program, made when first asked for.
    static Recogniser& recogniser();
    // For tests: decides instead of the recogniser, on the interface thread.
    using Decider = std::function<recogniser::Verdict(const Round&, const QList<qint16>&)>;
    static void setDecider(Decider decider);

    // Listening ends this long after the speech, or at the longest.
    static constexpr int pauseMs = 600;
    static constexpr int longestMs = 4000;
    // How long what was heard flashes before it is chosen.
    static constexpr int flashMs = 450;

    bool isListening() const { return capture_.isOpen(); }
    // Between the end of listening and the verdict.
    bool isDeciding() const { return deciding_; }
    // After a second miss, until the next round.
    bool isResting() const { return !isEnabled(); }
    int misses() const { return misses_; }
    double level() const { return level_; }

    // A new round: a rested button is back, and a verdict still to come is dropped.
    void newRound();
    // The window goes: the microphone closes, and nothing heard is used.
    void cancel();

signals:
    void listeningChanged(bool listening);
    // Listened, and nothing was taken.
    void missed(int misses);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void press();
    void samplesArrived(qsizetype from);
    void finish();
    void decided(const recogniser::Verdict& verdict);
    void miss();

    SoundChannel* const channel_;
    const Asked asked_;
    Capture capture_;
    Round round_;
    bool deciding_ = false;
    int misses_ = 0;
    double level_ = 0;
    // The speech-end watch, by 20 ms frames.
    double quietest_ = -1;
    int loudFrames_ = 0;
    int quietFrames_ = 0;
    bool spoke_ = false;
    qsizetype framed_ = 0;
};
