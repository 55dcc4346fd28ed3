// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "witform.h"

#include "contentroot.h"
#include "fonts.h"
#include "pack.h"
#include "packthings.h"
#include "platformerror.h"
#include "random.h"
#include "restwatcher.h"
#include "speech.h"
#include "wordfit.h"

#include <QGuiApplication>

Tform_wit::Tform_wit(QWidget* parent)
    : GameForm({QT_TRANSLATE_NOOP("GameForm", "What is this"),
                QGuiApplication::palette().color(QPalette::Light),
                QT_TRANSLATE_NOOP("GameForm", "Vellorin . What is this 1.0"),
                QRect(568, 432, 202, 13)},
               parent),
      label_wit(new QLabel(QStringLiteral("label_wit"), this)), mplay_wit(soundChannel()),
      level_(Levels::current().whatIsThisChoices == 2 ? QList<int>{2} : QList<int>{2, 3},
             Levels::current().autoLevel) {
    // The word comes from the database: shown as text, never as markup.
    label_wit->setTextFormat(Qt::PlainText);
    label_wit->setFont(windowFont(32, true));
    QPalette pal = label_wit->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 128, 128));
    label_wit->setPalette(pal);
    label_wit->move(376, 184);
    label_wit->adjustSize();
    onRest(label_wit, [this] { speakPrompt(); });
    const int lefts[] = {248, 376, 504};
    for (int k = 0; k < 3; ++k) {
        auto* g = new TAniGIF(this);
        g->setGeometry(lefts[k], 280, 100, 100);
        g->setCursor(Qt::PointingHandCursor);
        gif_ti[k] = addChoice(g);
    }
    connectFrame();
}

namespace {
// A named thing whose word or picture cannot be read is replaced by another this many
// times in all, so a round the child can win is dealt even with some content damaged.
constexpr int namedTries = 5;
} // namespace

namespace {
// Where a thing's word is looked up: the pack's database for its own things.
void lookUp(TADODataSet& set, int item) {
    const bool own = item > voicekey::ownBase;
    set.setDatabase(own ? packWords() : QString());
    set.setLookup(ContentTable::wit, own ? item - voicekey::ownBase : item);
}

QString pictureOf(int item, const QString& key) {
    return item > voicekey::ownBase ? packPicture(item - voicekey::ownBase)
                                    : contentpath::witPicture(key);
}
} // namespace

void Tform_wit::StartRound() {
    SetHomeDirectory();
    Randomize();
    const int shown = choices();
    // The named picture first: the round is dealt only around a thing whose word and
    // picture were both read. Every failure is reported once, together, at the end.
    QStringList failures;
    const ThingPool pool(ContentTable::wit, 50, shown, &failures);
    QList<int> tried;
    item_ = pool.draw(tried, true);
    answer_ = random(shown) + 1;
    QString word;
    QString namedKey;
    bool named = false;
    while (item_ > 0) {
        tried << item_;
        try {
            lookUp(ado_wit, item_);
            // Closed on every way out, so a failed set-up never leaves the lookup open.
            const LookupScope scope(ado_wit);
            ado_wit.Open();
            word = ado_wit.word(QStringLiteral("wit_name"));
            namedKey = ado_wit.field(QStringLiteral("wit_path"));
            const QString problem = gif_ti[answer_ - 1]->loadGIF(pictureOf(item_, namedKey));
            named = problem.isEmpty();
            if (!named)
                addProblemOnce(failures, problem);
        } catch (const PlatformError& e) {
            addProblemOnce(failures, QString::fromUtf8(e.what()));
        }
        if (named || int(tried.size()) == namedTries)
            break;
        item_ = pool.draw(tried, true);
    }
    if (!named) {
        // Nothing can be named: no word is shown and no square can be chosen, so no
        // stale or half-read round is ever rewarded.
        label_wit->clear();
        setQuestion(QString());
        shownKeys_.fill(0);
        for (TAniGIF* g : gif_ti)
            g->hide();
        answer_ = 0;
        throw PlatformError(failures.join(QStringLiteral("; ")));
    }
    // Nothing that failed as the named thing is dealt as another.
    const int other1 = pool.draw(tried, false);
    int other2 = 0;
    if (shown == 3)
        other2 = pool.draw(QList<int>(tried) << other1, false);
    label_wit->setText(word);
    // Growing to the right as far as the window goes, above the pictures and the hear
    // button: a family's long word is wrapped or made smaller there, and shown whole.
    const QSize used = fitWord(label_wit, 32, QSize(400, 68));
    if (label_wit->wordWrap())
        label_wit->resize(used);
    else
        label_wit->adjustSize();
    setPrompt(voicekey::whatIsThisQuestion(item_));
    setQuestion(word);
    // The others in order of position. Both are loaded even when one fails, so no
    // square keeps the last round's picture; a square whose picture failed is hidden.
    int items[3] = {};
    items[answer_ - 1] = item_;
    const int others[] = {other1, other2};
    int next = 0;
    for (int k = 1; k <= shown; ++k) {
        if (k != answer_)
            items[k - 1] = others[next++];
    }
    // Fewer pictures take the first squares; the last is not shown.
    for (int k = shown + 1; k <= 3; ++k)
        gif_ti[k - 1]->hide();
    for (int k = 1; k <= shown; ++k) {
        if (k == answer_)
            continue;
        // A pack too small to fill the round leaves a square empty.
        const QString problem =
            items[k - 1] > 0
                ? gif_ti[k - 1]->loadGIF(pictureOf(items[k - 1], QString::number(items[k - 1])))
                : QString();
        if (items[k - 1] == 0 || !problem.isEmpty())
            gif_ti[k - 1]->hide();
        if (!problem.isEmpty())
            addProblemOnce(failures, problem);
    }
    // Each picture is named by its word for a screen reader; a word that cannot be read
    // leaves its picture unnamed and is reported with the rest, and the round goes on:
    // the words may be read here first, when the named thing is the family's.
    for (int k = 1; k <= 3; ++k)
        shownKeys_[k - 1] = k <= shown ? items[k - 1] : 0;
    for (int k = 1; k <= shown; ++k)
        gif_ti[k - 1]->setAccessibleName(k == answer_ ? word : otherWord(items[k - 1], failures));
    if (!failures.isEmpty())
        throw PlatformError(failures.join(QStringLiteral("; ")));
}

QString Tform_wit::otherWord(int key, QStringList& failures) {
    if (key <= 0)
        return QString();
    if (key > voicekey::ownBase)
        return ThingPool::ownWord(ContentTable::wit, key);
    try {
        TADODataSet set;
        set.setLookup(ContentTable::wit, key);
        const LookupScope scope(set);
        set.Open();
        return set.field(QStringLiteral("wit_name"));
    } catch (const PlatformError& e) {
        addProblemOnce(failures, QString::fromUtf8(e.what()));
        return QString();
    }
}

QStringList Tform_wit::rewardPhrases() const {
    return {voicekey::whatIsThisYes(item_)};
}

// A new round; the sound channel is left alone.
void Tform_wit::button_againClick() {
    SetHomeDirectory();
    ResetRound();
    StartRound();
}

// Only closes: hiding the window closes the sound channel.
void Tform_wit::button_exitClick() {
    close();
}
