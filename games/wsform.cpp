// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wsform.h"

#include "contentroot.h"
#include "fonts.h"
#include "guard.h"
#include "level.h"
#include "pack.h"
#include "packthings.h"
#include "platformerror.h"
#include "random.h"
#include "restwatcher.h"
#include "speech.h"
#include "voicechannel.h"
#include "wordfit.h"

#include <QEvent>
#include <algorithm>

Tform_ws::Tform_ws(QWidget* parent)
    : GameForm({QT_TRANSLATE_NOOP("GameForm", "What sound"), QColor(Qt::white),
                QT_TRANSLATE_NOOP("GameForm", "Vellorin . What sound 1.0"),
                QRect(576, 432, 203, 13), false},
               parent),
      gif_yx(new TAniGIF(this, QStringLiteral(":/whatsound/speakers.gif"))),
      Label2(new QLabel(tr("Press to hear again"), this)), mplay_ws(soundChannel()),
      level_(Levels::current().whatSoundChoices == 2 ? QList<int>{2} : QList<int>{2, 3},
             Levels::current().autoLevel) {
    gif_yx->setGeometry(232, 120, 378, 209);
    gif_yx->setCursor(Qt::PointingHandCursor);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(windowFont(11, true));
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);
    Label2->move(384, 336);
    Label2->adjustSize();
    const QPoint places[] = {{192, 360}, {384, 376}, {560, 360}};
    for (int k = 0; k < 3; ++k) {
        auto* l = new ClickableLabel(this);
        // The words come from the database: shown as text, never as markup.
        l->setTextFormat(Qt::PlainText);
        l->setText(QStringLiteral("label_t%1").arg(k + 1));
        l->setGeometry(places[k].x(), places[k].y(), 169, 37);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(windowFont(32, true));
        QPalette green = l->palette();
        green.setColor(QPalette::WindowText, QColor(0, 128, 0));
        l->setPalette(green);
        l->setCursor(Qt::PointingHandCursor);
        // A pre-reader hears the word, to match it with the sound by ear.
        onRest(l, [this, k] {
            if (labelKeys_[k] > 0)
                speak({voicekey::whatSound(labelKeys_[k])});
        });
        label_t[k] = addChoice(l);
    }
    if (Levels::current().whatSoundPictures) {
        // Room above the words: the loudspeakers drawn smaller, their caption under them.
        gif_yx->setGeometry(309, 112, 224, 124);
        gif_yx->setFitToSize(true);
        Label2->move(384, 240);
        for (int k = 0; k < 3; ++k) {
            auto* picture = new TAniGIF(this);
            // Centred over its word.
            picture->setGeometry(label_t[k]->x() + (label_t[k]->width() - 80) / 2,
                                 label_t[k]->y() - 84, 80, 80);
            picture->setCursor(Qt::PointingHandCursor);
            // Chosen as its word is, and gone with it.
            connect(picture, &TAniGIF::clicked, label_t[k], &ClickableLabel::clicked);
            addPointable(picture);
            label_t[k]->installEventFilter(this);
            picture_t[k] = picture;
        }
    }
    connect(gif_yx, &TAniGIF::clicked, this, guarded(this, &Tform_ws::gif_yxClick));
    // The music comes back once the round's sound is over; a halt that a replay follows
    // at once leaves it low.
    connect(mplay_ws, &SoundChannel::finished, this, [this] {
        if (!mplay_ws->isPlaying() || mplay_ws->openFile() != contentpath::whatSound(sound_))
            SoundChannel::setMusicUnderSound(false);
    });
    gif_yx->setAccessibleName(tr("Hear the sound again"));
    // The question is the sound; what is written is how to hear it again.
    setQuestion(Label2->text());
    addControl(gif_yx);
    connectFrame();
    runGuarded([this] { FormCreate(); });
}

void Tform_ws::FormCreate() {
    SetHomeDirectory();
    gif_formsun->Play();
    gif_logo->Play();
}

// The animations run from creation on; showing only starts a round.
void Tform_ws::FormShow() {
    ResetRound();
    StartRound();
}

void Tform_ws::ResetRound() {
    SetHomeDirectory();
    GameForm::ResetRound();
    gif_yx->Stop();
    gif_yx->Frame(0);
}

namespace {
// A sound whose word cannot be read is replaced by another this many times in all, so
// the child is asked only for a word that is on show.
constexpr int soundTries = 5;
} // namespace

void Tform_ws::StartRound() {
    SetHomeDirectory();
    Randomize();
    const int shown = choices();
    QStringList failures;
    const ThingPool pool(ContentTable::ws, 37, shown, &failures);
    sound_ = pool.draw({}, true);
    other1_ = pool.draw({sound_}, false);
    other2_ = 0;
    if (shown == 3)
        other2_ = pool.draw({sound_, other1_}, false);
    answer_ = random(shown) + 1;
    gif_yx->Play();
    // Each lookup is closed on every way out, so a failed one is never left open.
    const auto read = [&failures](TADODataSet& set, int key, QString& word) {
        if (key <= 0)
            return false;
        try {
            const bool own = key > voicekey::ownBase;
            set.setDatabase(own ? packWords() : QString());
            set.setLookup(ContentTable::ws, own ? key - voicekey::ownBase : key);
            const LookupScope scope(set);
            set.Open();
            word = set.word(QStringLiteral("ws_name"));
            return true;
        } catch (const PlatformError& e) {
            addProblemOnce(failures, QString::fromUtf8(e.what()));
            return false;
        }
    };
    QString target;
    QList<int> tried{sound_};
    bool named = read(ado_ws, sound_, target);
    while (!named && int(tried.size()) < soundTries) {
        const int again = pool.draw(QList<int>(tried) << other1_ << other2_, true);
        if (again == 0)
            break;
        sound_ = again;
        tried << sound_;
        named = read(ado_ws, sound_, target);
    }
    QString first;
    QString second;
    const bool firstRead = named && read(ado_ws2, other1_, first);
    const bool secondRead = shown == 3 && named && read(ado_ws3, other2_, second);
    const QString texts[3][3] = {
        {target, first, second}, {first, target, second}, {second, first, target}};
    const int keys[3][3] = {
        {sound_, other1_, other2_}, {other1_, sound_, other2_}, {other2_, other1_, sound_}};
    const bool read3[3][3] = {{named, firstRead, secondRead},
                              {firstRead, named, secondRead},
                              {secondRead, firstRead, named}};
    // A word that was not read is never shown or chosen: its label is emptied and hidden.
    // Two words take the first labels (the rows for answers 1 and 2 begin with them).
    for (int k = 0; k < 3; ++k) {
        const bool offered = k < shown && read3[answer_ - 1][k];
        label_t[k]->setText(offered ? texts[answer_ - 1][k] : QString());
        labelKeys_[k] = offered ? keys[answer_ - 1][k] : 0;
        // Whole in its place, above the window's caption, however long a family's word is.
        const QSize used = fitWord(label_t[k], 32, QSize(169, 430 - label_t[k]->y()));
        label_t[k]->resize(169, std::max(37, used.height()));
        if (!offered)
            label_t[k]->hide();
    }
    for (int k = 0; k < 3; ++k) {
        TAniGIF* picture = picture_t[k];
        if (!picture)
            continue;
        // A pack's sound has no picture: its word stands alone.
        const QString path =
            labelKeys_[k] > 0 ? contentpath::whatSoundPicture(labelKeys_[k]) : QString();
        const QString problem = path.isEmpty() ? QString() : picture->loadGIF(path);
        pictureRead_[k] = !path.isEmpty() && problem.isEmpty();
        // The word itself, not where its label breaks it.
        picture->setAccessibleName(labelKeys_[k] > 0 ? texts[answer_ - 1][k] : QString());
        picture->setVisible(label_t[k]->isVisibleTo(this) && pictureRead_[k]);
        if (!problem.isEmpty())
            addProblemOnce(failures, problem);
    }
    if (!named) {
        // No word names a sound: nothing can be chosen and no sound asks for one.
        answer_ = 0;
        throw PlatformError(failures.join(QStringLiteral("; ")));
    }
    if (failures.isEmpty()) {
        playRoundSound();
        return;
    }
    try {
        playRoundSound();
    } catch (const PlatformError& e) {
        addProblemOnce(failures, QString::fromUtf8(e.what()));
    }
    throw PlatformError(failures.join(QStringLiteral("; ")));
}

bool Tform_ws::eventFilter(QObject* watched, QEvent* event) {
    // A picture shows while its word does, once it was read.
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        for (int k = 0; k < 3; ++k)
            if (watched == label_t[k] && picture_t[k])
                picture_t[k]->setVisible(event->type() == QEvent::Show && pictureRead_[k]);
    return GameForm::eventFilter(watched, event);
}

void Tform_ws::playRoundSound() {
    mplay_ws->setFileName(contentpath::whatSound(sound_));
    mplay_ws->Open();
    mplay_ws->Play();
    // The child listens: the music under it goes down as under the voice.
    SoundChannel::setMusicUnderSound(true);
}

void Tform_ws::gif_yxClick() {
    SetHomeDirectory();
    mplay_ws->Close();
    playRoundSound();
}

void Tform_ws::sayWrong(int k) {
    disconnect(afterWords_);
    GameForm::sayWrong(k);
    const QString words = wrongPhrase(k);
    VoiceChannel& voice = VoiceChannel::instance();
    if (words.isEmpty() || !voice.isEnabled())
        return;
    // Only these words, said to their end: a word the pointer asks for, a new round or the
    // sound itself cut them, and then the sound does not come.
    const QStringList file{contentpath::voice(words)};
    afterWords_ = connect(&voice, &VoiceChannel::said, this, [this, file](const QStringList& done) {
        disconnect(afterWords_);
        if (done == file && isVisible())
            runGuarded([this] { gif_yxClick(); });
    });
}

void Tform_ws::Reward() {
    SetHomeDirectory();
    SoundChannel::setMusicUnderSound(false);
    gif_formbox->Frame(1);
    mplay_ws->Close();
    mplay_ws->setFileName(contentpath::rewardSound());
    mplay_ws->Open();
    mplay_ws->Play();
    button_again->show();
}

void Tform_ws::button_exitClick() {
    mplay_ws->Close();
    SoundChannel::setMusicUnderSound(false);
    close();
}
