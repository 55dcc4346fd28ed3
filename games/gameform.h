// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "accessiblecontrol.h"
#include "clickablelabel.h"
#include "countdown.h"
#include "dwell.h"
#include "keyring.h"
#include "soundchannel.h"
#include "tanigif.h"
#include "voicebutton.h"

#include <QDialog>
#include <QLabel>
#include <QList>

// The frame every game window shares: its decorations, the exit and again buttons,
// the character that rewards a right answer, one sound channel, and the round cycle.
// A round is open (every choice shown, the character closed, no again button) until
// the first click on the right choice solves it.
class GameForm : public QDialog {
    Q_OBJECT
public:
    struct Look {
        const char* caption;
        QColor background;
        const char* footer;
        QRect footerGeometry;
        // A round begins with a spoken prompt, and the hear-again control repeats it.
        bool spokenPrompt = true;
    };

    ~GameForm() override;

    virtual void ResetRound();
    virtual void StartRound() = 0;
    bool IsAnswer(int k) const { return k == answer(); }
    virtual void Reward();
    // The number of the right choice this round (from 1).
    virtual int answer() const = 0;

    virtual void button_againClick();
    virtual void button_exitClick();
    void gif_logoClick();
    virtual void FormShow();
    virtual void FormHide();
    void FormDestroy();

    // The choice controls, numbered from 1.
    QWidget* choice(int k) const { return choices_.value(k - 1); }
    int choiceCount() const { return int(choices_.size()); }
    SoundChannel* soundChannel() const { return channel_; }
    // The key of the round's spoken prompt, empty when the round has none.
    QString prompt() const { return prompt_; }
    // Says the round's prompt again.
    void speakPrompt();
    // The keyboard and switch ring: the visible choices, the game's own controls, then
    // hear again, again and exit.
    KeyRing* keyRing() const { return ring_; }
    // One-switch scanning for the windows made after this call: a step every
    // `periodMs`, off when 0.
    static void setScanning(int periodMs);
    static int scanning();
    // The pause before a hint, running while a round is open and a hint is set.
    Countdown* hintClock() const { return hint_; }
    // The resting pointer's choosing, null when dwell is off.
    Dwell* dwell() const { return dwell_; }
    // The microphone button, null when answering by voice is off.
    VoiceButton* voiceButton() const { return voice_; }

    TAniGIF* const gif_formsun;
    TAniGIF* const gif_formyun1;
    TAniGIF* const gif_formyun2;
    TAniGIF* const gif_logo;
    TAniGIF* const gif_formbox;
    ClickableLabel* const button_exit;
    ClickableLabel* const button_again;
    QLabel* const Label1;
    // Repeats the round's spoken prompt; shown while the voice is on.
    ClickableLabel* const button_hear;

protected:
    GameForm(const Look& look, QWidget* parent);

    // A round's set-up reports all its failures together, each once.
    static void addProblemOnce(QStringList& problems, const QString& problem) {
        if (!problems.contains(problem))
            problems << problem;
    }
    // Registers the next choice; its click runs the click rule.
    template <typename W> W* addChoice(W* w) {
        AccessibleControl::makePressable(w);
        choices_.append(w);
        const int k = int(choices_.size());
        connect(w, &W::clicked, this, [this, k] { runChoiceClick(k); });
        return w;
    }
    // A control of the game's own in the ring, after the choices (What sound's loudspeakers).
    void addControl(QWidget* w) {
        AccessibleControl::makePressable(w);
        controls_.append(w);
    }
    // Another part of a choice a resting pointer chooses, as a click would (What sound's
    // pictures); the keyboard ring keeps to the choice itself.
    void addPointable(QWidget* w) {
        AccessibleControl::makePressable(w);
        pointables_.append(w);
    }
    // The choice a key names directly, 0 for none (How many's digits).
    virtual int choiceForKey(int key) const {
        Q_UNUSED(key);
        return 0;
    }
    // The click rule: the right choice is rewarded, a wrong one is hidden.
    void choiceClick(int k);
    // The round was solved, the first time, after this many wrong choices: a game
    // playing at the child's level takes it into account.
    virtual void roundSolved(int wrongChoices) { Q_UNUSED(wrongChoices); }
    // What the voice says of choice k when it is wrong ("That is three."), empty for none.
    virtual QString wrongPhrase(int k) const {
        Q_UNUSED(k);
        return {};
    }
    // Says kindly what the wrong choice k was, then asks again.
    virtual void sayWrong(int k);
    int wrongChoices() const { return wrongChoices_; }
    // Asks the round's question again, for a hint.
    virtual void askAgain() { speakPrompt(); }
    // What a hint marks of choice k: the choice itself (and its picture, in What sound).
    virtual QList<QWidget*> choiceParts(int k) const { return {choice(k)}; }
    // The round's prompt: each game names it once its round is set up.
    void setPrompt(const QString& key) { prompt_ = key; }
    // The round's question as written ("How many apples?"), which a screen reader reads
    // as the window's description.
    void setQuestion(const QString& text);
    // What is said after the reward sound, before the praise.
    virtual QStringList rewardPhrases() const { return {}; }
    // Wires the frame's handlers; each window calls it at the end of its constructor.
    void connectFrame();
    // Answering by voice: what kind of round this is, the words that name choice k when
    // said (empty: it cannot be said), and where the microphone button sits, clear of
    // every control.
    virtual recogniser::RoundKind voiceKind() const { return recogniser::RoundKind::HowMany; }
    virtual QStringList voiceWords(int k) const {
        Q_UNUSED(k);
        return {};
    }
    virtual QRect voicePlace() const { return {500, 14, 80, 80}; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runChoiceClick(int k);
    // The ring's controls in its order: the choices, the game's own, the microphone, hear
    // again, again, exit.
    QList<QWidget*> ringControls() const {
        QList<QWidget*> list = QList<QWidget*>(choices_) << controls_;
        if (voice_)
            list << voice_;
        return list << button_hear << button_again << button_exit;
    }
    VoiceButton::Round voiceRound() const;
    // A round opens: the pause before a hint starts counting.
    void roundOpened();
    void giveHint();
    void clearHint(bool fade);

    SoundChannel* const channel_;
    QList<QWidget*> choices_;
    QList<QWidget*> controls_;
    QList<QWidget*> pointables_;
    KeyRing* ring_ = nullptr;
    bool centred_ = false;
    const bool spokenPrompt_;
    QString prompt_;
    int wrongChoices_ = 0;
    bool solved_ = false;
    Countdown* hint_ = nullptr;
    QList<QPointer<QWidget>> hinted_;
    Dwell* dwell_ = nullptr;
    VoiceButton* voice_ = nullptr;
};
