// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "howmanyform.h"

#include "choicemark.h"
#include "contentroot.h"
#include "guard.h"
#include "random.h"
#include "restwatcher.h"
#include "speech.h"
#include "voicechannel.h"

#include <QGuiApplication>
#include <algorithm>

namespace {
// The question and the thing of each picture frame, written, for a screen reader.
const char* const questions[] = {QT_TRANSLATE_NOOP("Tform_howmany", "How many apples?"),
                                 QT_TRANSLATE_NOOP("Tform_howmany", "How many mugs?"),
                                 QT_TRANSLATE_NOOP("Tform_howmany", "How many fish?"),
                                 QT_TRANSLATE_NOOP("Tform_howmany", "How many flowers?")};
// In the same order as questions: StartRound draws one index from 0 to 3 and uses it for both
// arrays and the picture frame, so a new object needs an entry in each and a larger draw.
const char* const things[] = {
    QT_TRANSLATE_NOOP("Tform_howmany", "apple"), QT_TRANSLATE_NOOP("Tform_howmany", "mug"),
    QT_TRANSLATE_NOOP("Tform_howmany", "fish"), QT_TRANSLATE_NOOP("Tform_howmany", "flower")};
} // namespace

Tform_howmany::Tform_howmany(QWidget* parent)
    : GameForm({QT_TRANSLATE_NOOP("GameForm", "How many game"),
                QGuiApplication::palette().color(QPalette::HighlightedText),
                QT_TRANSLATE_NOOP("GameForm", "Vellorin . HowMany 1.0"), QRect(576, 432, 190, 13)},
               parent),
      mplay_howmany(soundChannel()), level_(
                                         [] {
                                             // The steps are those of 3, 5 and 10 within the set
                                             // level: a level of 5 gives {3, 5}, so an automatic
                                             // ladder starts at 3 and a fixed one stays at 5. They
                                             // are read once, as the window is made.
                                             QList<int> steps;
                                             for (int n : {3, 5, 10})
                                                 if (n <= Levels::current().howManyUpTo)
                                                     steps << n;
                                             return steps;
                                         }(),
                                         Levels::current().autoLevel) {
    for (int k = 1; k <= 10; ++k) {
        auto* n = new ClickableLabel(QStringLiteral(":/howmany/n%1.jpg").arg(k), this);
        // The numbers sit in one row, alternately 8 px higher and lower.
        n->setGeometry(208 + (k - 1) * 56, k % 2 ? 352 : 360, 50, 63);
        n->setCursor(Qt::PointingHandCursor);
        onRest(n, [k] { speak({voicekey::number(k)}); });
        n->setAccessibleName(QString::number(k));
        // addChoice numbers the choices in the order they are registered, so the loop must run
        // upwards from 1 for number k to be the choice that answer() is compared with.
        img_n[k - 1] = addChoice(n);
    }
    // The ten objects are made once and kept for every round, which only shows, moves and
    // re-frames them.
    for (int k = 0; k < 10; ++k) {
        gif_ti[k] = new TAniGIF(this, QStringLiteral(":/howmany/objects.gif"));
        gif_ti[k]->resize(80, 107);
        gif_ti[k]->hide();
    }
    connect(&VoiceChannel::instance(), &VoiceChannel::started, this,
            [this](const QString& file) { countAlong(file); });
    connectFrame();
}

// A count still going is ended first, so its marks do not stay under the new words. Only the
// second wrong choice of a round counts aloud; the others get the frame's usual answer.
void Tform_howmany::sayWrong(int k) {
    endCounting();
    if (wrongChoices() != 2) {
        GameForm::sayWrong(k);
        return;
    }
    // With three objects the voice says the wrong phrase, "one", "two", "three", then the question
    // again.
    QStringList keys{wrongPhrase(k)};
    for (int n = 1; n <= count_; ++n)
        keys << voicekey::number(n);
    keys << prompt();
    // Set before speaking, so that countAlong already listens when the first of these files
    // starts.
    counting_ = true;
    speak(keys);
}

// Runs for whatever file the shared voice channel starts, and ignores it unless a count is going.
// The file's path is matched against the numbers up to count_: the file for "three" gives index 2,
// the third object.
void Tform_howmany::countAlong(const QString& file) {
    if (!counting_)
        return;
    int at = -1;
    for (int n = 1; n <= count_ && at < 0; ++n)
        if (file == contentpath::voice(voicekey::number(n)))
            at = n - 1;
    // The marks tell the two cases apart: none yet means the counting has not begun, one means it
    // has just finished.
    if (at < 0) {
        // The kind words come before the counting; anything after ends it.
        if (std::any_of(gif_ti.begin(), gif_ti.end(),
                        [](TAniGIF* g) { return ChoiceMark::of(g) != nullptr; }))
            endCounting();
        return;
    }
    // One thing at a time, as a finger points while counting.
    for (int i = 0; i < 10; ++i)
        if (i != at)
            ChoiceMark::remove(gif_ti[i]);
    ChoiceMark::mark(gif_ti[at]);
}

void Tform_howmany::endCounting() {
    counting_ = false;
    for (TAniGIF* g : gif_ti)
        ChoiceMark::remove(g);
}

// Top left corners, exactly as many as the count, and none for a count outside 1 to 10. Their
// order is also the order in which the objects are marked when counted: with five, the middle one
// comes last.
QList<QPoint> Tform_howmany::layout(int count) {
    switch (count) {
    case 1:
        return {{392, 184}};
    case 2:
        return {{304, 184}, {448, 184}};
    case 3:
        return {{272, 184}, {392, 184}, {512, 184}};
    case 4:
        return {{244, 120}, {468, 120}, {244, 224}, {468, 224}};
    case 5:
        return {{244, 120}, {468, 120}, {244, 224}, {468, 224}, {346, 172}};
    case 6:
        return {{244, 120}, {508, 120}, {244, 224}, {508, 224}, {382, 120}, {382, 224}};
    case 7:
        return {{272, 120}, {392, 120}, {512, 120}, {272, 224}, {352, 224}, {432, 224}, {512, 224}};
    case 8:
        return {{272, 120}, {352, 120}, {432, 120}, {512, 120},
                {272, 224}, {352, 224}, {432, 224}, {512, 224}};
    case 9:
        return {{272, 120}, {352, 120}, {432, 120}, {512, 120}, {232, 232},
                {312, 232}, {392, 232}, {472, 232}, {552, 232}};
    case 10:
        return {{232, 120}, {312, 120}, {392, 120}, {472, 120}, {552, 120},
                {232, 232}, {312, 232}, {392, 232}, {472, 232}, {552, 232}};
    default:
        return {};
    }
}

// All ten objects are hidden because the next round may show fewer than this one.
void Tform_howmany::ResetRound() {
    endCounting();
    for (TAniGIF* g : gif_ti)
        g->hide();
    GameForm::ResetRound();
}

void Tform_howmany::StartRound() {
    Randomize();
    // The draw starts at 0, so an upTo() of 5 gives counts from 1 to 5.
    count_ = random(upTo()) + 1;
    // Only the numbers up to the level: the others hidden where they stand.
    for (int k = upTo() + 1; k <= 10; ++k)
        img_n[k - 1]->hide();
    picture_frame_ = random(4);
    for (TAniGIF* g : gif_ti) {
        g->Frame(static_cast<qint16>(picture_frame_));
        g->setAccessibleName(tr(things[picture_frame_]));
    }
    // Only the first count_ objects are shown; the rest stay hidden from ResetRound.
    const QList<QPoint> places = layout(count_);
    for (int i = 0; i < int(places.size()); ++i) {
        gif_ti[i]->show();
        gif_ti[i]->move(places[i]);
    }
    setPrompt(voicekey::howManyQuestion(picture_frame_));
    setQuestion(tr(questions[picture_frame_]));
}

QStringList Tform_howmany::voiceWords(int k) const {
    // Only English listens.
    static const char* const words[] = {"one", "two",   "three", "four", "five",
                                        "six", "seven", "eight", "nine", "ten"};
    return k >= 1 && k <= 10 ? QStringList{QLatin1String(words[k - 1])} : QStringList();
}

// Qt's digit keys are consecutive, so Key_7 less Key_0 is 7; Key_0 itself stands for 10.
int Tform_howmany::choiceForKey(int key) const {
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return key == Qt::Key_0 ? 10 : 0;
}

QStringList Tform_howmany::rewardPhrases() const {
    return {voicekey::howManyYes(count_, picture_frame_)};
}

void Tform_howmany::button_againClick() {
    SetHomeDirectory();
    // Stops the reward; a reward that could not be opened left nothing to stop, and
    // the child must still get a new round.
    if (mplay_howmany->isOpen())
        mplay_howmany->Stop();
    // This order matters: ResetRound hides every object, and after StartRound it would hide the
    // new ones too.
    ResetRound();
    StartRound();
}
