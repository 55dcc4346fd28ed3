// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameform.h"

#include "choicemark.h"
#include "contentroot.h"
#include "fonts.h"
#include "guard.h"
#include "homepage.h"
#include "language.h"
#include "level.h"
#include "placement.h"
#include "speech.h"
#include "voicechannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRandomGenerator>

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {
constexpr int clientWidth = 782;
constexpr int clientHeight = 460;
// Shared by all the game windows and read in the constructor, so setScanning() affects only
// windows made after it.
int scanPeriodMs = 0;

// The exit and again pictures carry a word: the one drawn in the game's language, as
// the words and voices are picked; English where a language has none.
QString buttonPicture(const char* name) {
    // For the language "de", "exit.jpg" is first sought as ":/frame/de/exit.jpg", then taken from
    // ":/frame/exit.jpg".
    const QString local =
        QStringLiteral(":/frame/%1/%2").arg(language::current(), QLatin1String(name));
    return QFile::exists(local) ? local : QStringLiteral(":/frame/") + QLatin1String(name);
}
} // namespace

void GameForm::setScanning(int periodMs) {
    scanPeriodMs = periodMs;
}
int GameForm::scanning() {
    return scanPeriodMs;
}

// Builds the frame that the games share, but connects no button and starts no round:
// connectFrame() does the first, showEvent() the second. The widgets have this window as their
// parent, which frees them.
GameForm::GameForm(const Look& look, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      gif_formsun(new TAniGIF(this, QStringLiteral(":/frame/sun.gif"))),
      gif_formyun1(new TAniGIF(this, QStringLiteral(":/frame/cloud.gif"))),
      gif_formyun2(new TAniGIF(this, QStringLiteral(":/frame/cloud.gif"))),
      gif_logo(new TAniGIF(this, QStringLiteral(":/frame/logo.gif"))),
      gif_formbox(new TAniGIF(this, QStringLiteral(":/frame/box.gif"))),
      button_exit(new ClickableLabel(buttonPicture("exit.jpg"), this)),
      button_again(new ClickableLabel(buttonPicture("again.jpg"), this)),
      Label1(new QLabel(QCoreApplication::translate("GameForm", look.footer), this)),
      button_hear(new ClickableLabel(QStringLiteral(":/frame/hear.png"), this)),
      channel_(new SoundChannel(this)), spokenPrompt_(look.spokenPrompt) {
    // A screen reader finds every control a push button it can press.
    AccessibleControl::makeWindow(this);
    for (QWidget* w :
         std::initializer_list<QWidget*>{button_exit, button_again, button_hear, gif_logo})
        AccessibleControl::makePressable(w);
    setWindowTitle(QCoreApplication::translate("GameForm", look.caption));
    setModal(true);
    // Every geometry below is in pixels of this fixed area, so changing the size means placing the
    // controls again.
    setFixedSize(clientWidth, clientHeight);
    setFont(windowFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    setPalette(pal);
    setAutoFillBackground(true);

    gif_formsun->setGeometry(24, 8, 100, 100);
    gif_formyun1->setGeometry(128, 8, 200, 100);
    gif_formyun2->setGeometry(328, 8, 200, 100);
    gif_logo->setGeometry(584, 8, 177, 65);
    gif_logo->setCursor(Qt::PointingHandCursor);
    gif_formbox->setGeometry(0, 160, 180, 300);
    button_exit->setGeometry(656, 88, 107, 70);
    button_exit->setCursor(Qt::PointingHandCursor);
    button_again->setGeometry(656, 176, 107, 70);
    button_again->setCursor(Qt::PointingHandCursor);
    button_again->hide();
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(windowFont(11, true));
    // A footer longer than the English one grows to the left, its right edge kept.
    const QFontMetrics fm(Label1->font());
    // If the English footer is 200 pixels wide and the translation 260, the left edge moves 60
    // pixels left; a shorter translation gives 0 and moves nothing. The bold font must be set
    // before this measuring.
    const int longer = std::max(0, fm.horizontalAdvance(Label1->text()) -
                                       fm.horizontalAdvance(QString::fromUtf8(look.footer)));
    Label1->setGeometry(look.footerGeometry.adjusted(-longer, 0, 0, 0));
    // In the free space under again, as large as a small hand on a mouse needs.
    button_hear->setGeometry(672, 256, 80, 80);
    button_hear->setAlignment(Qt::AlignCenter);
    button_hear->setCursor(Qt::PointingHandCursor);
    button_hear->setToolTip(tr("Hear again"));
    button_hear->hide();
    // Named for a screen reader a parent or helper uses.
    button_exit->setAccessibleName(tr("exit"));
    button_again->setAccessibleName(tr("again"));
    button_hear->setAccessibleName(tr("Hear again"));
    gif_logo->setAccessibleName(QStringLiteral("Vellorin"));

    // The ring gets a function instead of a list, so it can ask for the controls as they are at
    // that moment.
    ring_ = new KeyRing(this, [this] { return ringControls(); });
    // voice_ is still null here and is made, if at all, in connectFrame(), so it is tested
    // whenever this is called.
    const auto busy = [this] {
        return channel_->isPlaying() || VoiceChannel::instance().isSpeaking() ||
               (voice_ && (voice_->isListening() || voice_->isDeciding()));
    };
    ring_->setScanning(scanPeriodMs, busy);
    // The pause before a hint is the child's own: it waits while anything is heard.
    hint_ = new Countdown(
        this, [this] { runGuarded([this] { giveHint(); }); }, busy);
    // With no dwell time set dwell_ stays null, which is why its other uses test it first.
    if (const int s = Levels::current().dwellSeconds; s > 0)
        dwell_ = new Dwell(
            this, [this] { return ringControls() << pointables_; }, s * 1000);
}

void GameForm::keyPressEvent(QKeyEvent* event) {
    // M belongs to the voice button whenever there is one, even while it is hidden or disabled, so
    // a game's own use of that key is not reached then. A held key is swallowed without pressing
    // again.
    if (voice_ && event->key() == Qt::Key_M &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!event->isAutoRepeat() && voice_->isVisible() && voice_->isEnabled())
            chooseControl(voice_);
        return;
    }
    // The ring has had the keys it uses; a game's own keys name a choice directly.
    const int k = choiceForKey(event->key());
    // Shift does not matter, but Ctrl and Alt combinations go on to QDialog. A key whose choice
    // has been hidden is used up and does nothing.
    if (k > 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!event->isAutoRepeat() && choice(k) && choice(k)->isVisible())
            chooseControl(choice(k));
        return;
    }
    QDialog::keyPressEvent(event);
}

GameForm::~GameForm() {
    // An exception leaving a destructor would end the program, hence the guard. The derived game
    // is already gone here, so this runs GameForm's own FormDestroy().
    runGuarded([this] { FormDestroy(); });
}

void GameForm::connectFrame() {
    connect(button_exit, &ClickableLabel::clicked, this,
            guarded(this, &GameForm::button_exitClick));
    connect(button_again, &ClickableLabel::clicked, this, [this] {
        // The guard covers only the new round, so the ring restarts even if dealing it failed. The
        // prompt is spoken afterwards because ResetRound() empties it.
        runGuarded([this] { button_againClick(); });
        ring_->restart();
        speakPrompt();
        roundOpened();
    });
    connect(button_hear, &ClickableLabel::clicked, this, &GameForm::speakPrompt);
    connect(gif_logo, &TAniGIF::clicked, this, guarded(this, &GameForm::gif_logoClick));
    if (VoiceButton::isOn()) {
        // The button gets a function, so it can read the choices of the round in play rather than
        // those present now.
        voice_ = new VoiceButton(this, channel_, [this] { return voiceRound(); });
        voice_->setGeometry(voicePlace());
        connect(voice_, &VoiceButton::listeningChanged, this, [this](bool listening) {
            // The pause before a hint is the child's own: speaking is not pausing.
            if (listening)
                hint_->stop();
            else
                roundOpened();
        });
        if (dwell_)
            dwell_->watch();
    }
}

// choices and controls are filled together, so one index means the same choice in both, but it is
// not k: with choice 2 hidden, index 1 holds choice 3. Hidden choices and those without words are
// left out.
VoiceButton::Round GameForm::voiceRound() const {
    VoiceButton::Round round;
    round.kind = voiceKind();
    for (int k = 1; k <= choiceCount(); ++k) {
        QWidget* w = choice(k);
        const QStringList words = voiceWords(k);
        if (w && w->isVisible() && !words.isEmpty()) {
            round.choices.append({words});
            round.controls.append(w);
        }
    }
    return round;
}

// Must run before StartRound(): it brings back the choices hidden as wrong and empties the prompt,
// the count of wrong choices and the solved mark. The old hint is removed at once rather than
// faded, so it does not linger on the new round.
void GameForm::ResetRound() {
    // A new round: what the voice had still to say belongs to the last one.
    hush();
    prompt_.clear();
    wrongChoices_ = 0;
    solved_ = false;
    clearHint(false);
    button_again->hide();
    gif_formbox->Frame(0);
    for (QWidget* w : choices_)
        w->show();
    if (voice_)
        voice_->newRound();
}

// Runs at every click on the answer, so the reward can be heard again; what may happen only once a
// round belongs under solved_ in choiceClick().
void GameForm::Reward() {
    SetHomeDirectory();
    gif_formbox->Frame(1);
    channel_->setFileName(contentpath::rewardSound());
    channel_->Open();
    channel_->Play();
    button_again->show();
}

void GameForm::choiceClick(int k) {
    // Any choice ends the pause: the hint's mark fades.
    clearHint(true);
    // After two wrong choices the answer calls roundSolved(2), and further clicks on it only
    // repeat the reward and praise. It is called before Reward(), so a sound that fails to open
    // cannot stop it.
    if (IsAnswer(k)) {
        if (!solved_) {
            solved_ = true;
            roundSolved(wrongChoices_);
        }
        // The upper end of bounded() is excluded, so the praise drawn next is 1 to praiseCount. It
        // comes from Qt's own generator, leaving the sequence that Randomize() seeds untouched.
        Reward();
        // Said once the reward sound has ended.
        speak(rewardPhrases() << voicekey::praise(
                  int(QRandomGenerator::global()->bounded(1, voicekey::praiseCount + 1))));
    } else if (QWidget* w = choice(k); w && w->isVisible()) {
        // Only a visible choice gets here and it is hidden at once, so none is counted twice in a
        // round.
        ++wrongChoices_;
        w->hide();
        // The choice vanishes at once; then the voice says kindly what it was, and asks
        // again. Once solved, there is nothing to ask, and the praise is not cut.
        if (Levels::current().feedback && !solved_)
            sayWrong(k);
        if (!solved_)
            roundOpened();
    }
}

void GameForm::sayWrong(int k) {
    // With no phrase for this choice nothing is said, and the question is not repeated either.
    if (const QString said = wrongPhrase(k); !said.isEmpty())
        speak(prompt_.isEmpty() ? QStringList{said} : QStringList{said, prompt_});
}

void GameForm::roundOpened() {
    // A setting of 0 means no hints; 8 gives a wait of 8000 ms. A wrong choice comes here again
    // after clearHint() has stopped the count, so the wait starts anew.
    if (const int s = Levels::current().hintSeconds; s > 0 && !solved_)
        hint_->start(s * 1000);
}

void GameForm::giveHint() {
    const int k = answer();
    // The countdown may end when there is nothing to point at: the round is solved, the game names
    // no answer, or the answer is not on screen.
    if (solved_ || k <= 0 || !choice(k) || !choice(k)->isVisible())
        return;
    askAgain();
    for (QWidget* part : choiceParts(k))
        if (part && part->isVisible()) {
            ChoiceMark::mark(part);
            // Remembered so that clearHint() can take the marks off again, as an answer may have
            // several parts.
            hinted_ << part;
        }
}

void GameForm::clearHint(bool fade) {
    hint_->stop();
    for (const QPointer<QWidget>& w : std::as_const(hinted_)) {
        if (fade)
            ChoiceMark::fade(w);
        else
            ChoiceMark::remove(w);
    }
    hinted_.clear();
}

void GameForm::setQuestion(const QString& text) {
    // This is the text for a screen reader; the spoken question is prompt_, a voice key, and is
    // set apart from it.
    setAccessibleDescription(text);
}

void GameForm::speakPrompt() {
    if (!prompt_.isEmpty())
        speak({prompt_});
}

// The way in for Qt's signals: opening the reward sound can throw, and choiceClick() does not
// catch it.
void GameForm::runChoiceClick(int k) {
    runGuarded([this, k] { choiceClick(k); });
}

void GameForm::button_againClick() {
    ResetRound();
    StartRound();
}

void GameForm::button_exitClick() {
    // close() hides the window, and hideEvent() then closes the channel a second time through
    // FormHide().
    channel_->Close();
    close();
}

void GameForm::gif_logoClick() {
    openHomePage();
}

void GameForm::FormShow() {
    gif_formsun->Play();
    gif_logo->Play();
    ResetRound();
    StartRound();
}

void GameForm::FormHide() {
    channel_->Close();
}

void GameForm::FormDestroy() {
    channel_->Close();
}

void GameForm::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as when a minimised window returns; they
    // neither move the window nor deal a new round. Centring is done at the first showing only, so
    // a window the user has moved stays there.
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        VoiceChannel& voice = VoiceChannel::instance();
        voice.setBlocker(channel_);
        button_hear->setVisible(spokenPrompt_ && voice.isEnabled());
        if (voice_)
            voice_->setVisible(VoiceButton::isUsable());
        // The order matters: the blocker and the buttons are set before the round is dealt, and
        // the ring, the prompt and the hint's wait follow because they depend on that round.
        runGuarded([this] { FormShow(); });
        ring_->restart();
        if (dwell_)
            dwell_->watch();
        speakPrompt();
        roundOpened();
    }
}

void GameForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        // Listening, speech and the hint's wait all end here, so nothing of this round goes on
        // behind a hidden window. The shared voice channel is then freed of this window's
        // channel_, which it must not go on using once the window is gone.
        if (voice_)
            voice_->cancel();
        hush();
        hint_->stop();
        VoiceChannel::instance().setBlocker(nullptr);
        runGuarded([this] { FormHide(); });
    }
}
