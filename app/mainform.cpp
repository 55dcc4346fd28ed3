// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainform.h"

#include "accessiblecontrol.h"
#include "contentroot.h"
#include "errorreport.h"
#include "fonts.h"
#include "gameform.h"
#include "guard.h"
#include "homepage.h"
#include "level.h"
#include "placement.h"
#include "restwatcher.h"
#include "speech.h"
#include "voicechannel.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace {
// Builds the menu at fixed coordinates and runs it. Small helpers make the parts, the
// constructor's initialiser list places them, and its body wires up clicks, the key ring, the
// resting pointer and the screen reader. Sound waits for the first paint, which queues
// runCreationHandler; that emits onScreen, opens the audio and lets FormCreate start the music and
// the banner, once. Later the radio buttons change the piece through playPiece, and the game
// buttons go through showGame, which waits until the game closes.
QToolButton* gameButton(QWidget* parent, const char* glyph, const QString& caption, int x, int y) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(QString::fromLatin1(glyph)));
    b->setIconSize(QSize(32, 32));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setGeometry(x, y, 65, 65);
    // The captions were laid out for a narrower classic face; a pixel less keeps them whole.
    b->setFont(windowFont(10));
    return b;
}

QPlainTextEdit* memo(QWidget* parent, const QStringList& lines, int x, int y) {
    auto* m = new QPlainTextEdit(lines.join(u'\n'), parent);
    m->setReadOnly(true);
    m->setFrameShape(QFrame::NoFrame);
    // With neither scroll bars nor wrapping, a line wider than the 129 pixels is cut off, so the
    // texts have to stay short.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->document()->setDocumentMargin(2);
    m->setGeometry(x, y, 129, 65);
    return m;
}

QFrame* rule(QWidget* parent, int y) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(16, y, 441, 2);
    return f;
}

QRadioButton* radio(QWidget* parent, const QString& caption, int x, int width) {
    auto* r = new QRadioButton(caption, parent);
    // The position is relative to the parent, here the group box and not the window.
    r->setGeometry(x, 16, width, 17);
    return r;
}

QLabel* blueLabel(QWidget* parent, const QString& text, int y, int width) {
    auto* l = new QLabel(text, parent);
    // Without this, QLabel would guess the format and could read a text containing tags as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(pal);
    // On the menu's button-face background a label would take the button-text colour.
    l->setForegroundRole(QPalette::WindowText);
    l->setGeometry(16, y, width, 13);
    return l;
}

// Runs the handler when the button becomes the checked one, by mouse or keyboard.
template <typename H> void onChecked(QRadioButton* r, Tform_main* form, H handler) {
    // A change of choice emits toggled twice, once for the button that loses the check and once
    // for the one that gains it. Without the test the handler of the old choice would run as well.
    QObject::connect(r, &QRadioButton::toggled, form, [form, handler](bool checked) {
        if (checked)
            runGuarded([&] { (form->*handler)(); });
    });
}
} // namespace

// Members are initialised in the order the header declares them, so box_music has to stay declared
// before its radio buttons, which take it as their parent. CustomizeWindowHint drops the default
// title-bar buttons; those wanted are named one by one, and maximise is not among them.
Tform_main::Tform_main(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      gif_banner(new TAniGIF(this, QStringLiteral(":/menu/banner.gif"))),
      mplay_main(new SoundChannel(this)),
      button_g1(gameButton(this, ":/menu/glyph_howmany.png", tr("How many"), 16, 72)),
      Memo1(memo(this,
                 {tr("Version 1.0"), tr("Enhance the recognition "), tr("ability of  the number")},
                 88, 72)),
      button_g2(gameButton(this, ":/menu/glyph_whatisthis.png", tr("What is this"), 256, 72)),
      Memo2(memo(this, {tr("Version 1.0"), tr("50 kinds of ordinary things")}, 328, 72)),
      Bevel1(rule(this, 144)),
      button_g3(gameButton(this, ":/menu/glyph_shapecolor.png", tr("Color&&Shape"), 16, 152)),
      Memo3(memo(this, {tr("Version 1.0"), tr("5 kinds of shape ,7 kinds "), tr("of color")}, 88,
                 152)),
      button_g4(gameButton(this, ":/menu/glyph_whatsound.png", tr("What sound"), 256, 152)),
      Memo4(memo(this, {tr("Version 1.0"), tr("37 kinds of sound")}, 328, 152)),
      Bevel2(rule(this, 224)), box_music(new QGroupBox(tr("Select Music"), this)),
      rad_music1(radio(box_music, tr("Music 1"), 16, 65)),
      rad_music2(radio(box_music, tr("Music 2"), 128, 65)),
      rad_music3(radio(box_music, tr("Music 3"), 240, 73)),
      rad_nomusic(radio(box_music, tr("No music"), 336, 73)),
      Label1(blueLabel(this, tr("Learning games for ages 3 to 6"), 304, 190)),
      Label2(blueLabel(this, tr("Click the banner"), 320, 113)), BitBtn1(new QToolButton(this)) {
    setWindowTitle(tr("Vellorin 1.0"));
    setFixedSize(468, 339);
    setFont(windowFont());
    // Bold labels were made before the window font was set.
    for (QLabel* l : {Label1, Label2})
        l->setFont(windowFont(11, true));
    // A longer caption in another language takes the room up to its neighbour; the
    // English ones fit as they are.
    const std::pair<QWidget*, int> growable[] = {{rad_music1, 128}, {rad_music2, 240},
                                                 {rad_music3, 336}, {rad_nomusic, 436},
                                                 {Label1, 400},     {Label2, 400}};
    // The limit is a right edge, not a width: rad_music1 starts at 16, so it may grow from 65 to
    // at most 128 - 16 = 112. This comes after the fonts are set, because the size hints depend on
    // them.
    for (const auto& [w, limit] : growable)
        if (w->sizeHint().width() > w->width())
            w->resize(std::min(w->sizeHint().width(), limit - w->x()), w->height());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    gif_banner->setGeometry(0, 0, 468, 60);
    gif_banner->setCursor(Qt::PointingHandCursor);
    box_music->setGeometry(16, 232, 441, 41);
    // Checked before onChecked connects the handlers, so no music is loaded while the window is
    // still being built; FormCreate starts the matching piece itself.
    rad_music1->setChecked(true);
    BitBtn1->setIcon(QIcon(QStringLiteral(":/menu/glyph_close.png")));
    BitBtn1->setIconSize(QSize(32, 32));
    BitBtn1->setGeometry(408, 280, 41, 41);
    BitBtn1->setToolTip(tr("Close"));
    centreOnScreen(this);

    // The keyboard moves our ring, not Qt's focus: arrows on a radio button would switch
    // the music at each step, and a memo holding the focus would take them all.
    for (QWidget* w : std::initializer_list<QWidget*>{button_g1, button_g2, button_g3, button_g4,
                                                      Memo1, Memo2, Memo3, Memo4, rad_music1,
                                                      rad_music2, rad_music3, rad_nomusic, BitBtn1})
        w->setFocusPolicy(Qt::NoFocus);
    gif_banner->setAccessibleName(QStringLiteral("Vellorin"));
    BitBtn1->setAccessibleName(tr("Close"));
    // A screen reader's Press opens a game after its call is answered, not inside it.
    AccessibleControl::makeWindow(this);
    for (QWidget* w : std::initializer_list<QWidget*>{gif_banner, button_g1, button_g2, button_g3,
                                                      button_g4, BitBtn1})
        AccessibleControl::makePressable(w);
    // One list for both the ring and the resting pointer, so they offer the same controls. The
    // banner and the close button are not in it.
    const KeyRing::Items items = [this] {
        return QList<QWidget*>{button_g1,  button_g2,  button_g3,  button_g4,
                               rad_music1, rad_music2, rad_music3, rad_nomusic};
    };
    ring_ = new KeyRing(this, items);
    // With 0 seconds no Dwell is made and dwell() stays null; 2 seconds become 2000 ms. The levels
    // are read once, here, so they have to be set before the menu is created.
    if (const int s = Levels::current().dwellSeconds; s > 0)
        dwell_ = new Dwell(this, items, s * 1000);
    ring_->setScanning(GameForm::scanning(), [] { return VoiceChannel::instance().isSpeaking(); });

    connect(gif_banner, &TAniGIF::clicked, this, guarded(this, &Tform_main::gif_bannerClick));
    connect(mplay_main, &SoundChannel::finished, this,
            guarded(this, &Tform_main::mplay_mainNotify));
    connect(button_g1, &QToolButton::clicked, this, guarded(this, &Tform_main::button_g1Click));
    connect(button_g2, &QToolButton::clicked, this, guarded(this, &Tform_main::button_g2Click));
    connect(button_g3, &QToolButton::clicked, this, guarded(this, &Tform_main::button_g3Click));
    connect(button_g4, &QToolButton::clicked, this, guarded(this, &Tform_main::button_g4Click));
    connect(BitBtn1, &QToolButton::clicked, this, guarded(this, &Tform_main::BitBtn1Click));
    // A child who cannot read hears a game's name when the pointer rests on it.
    QToolButton* const games[] = {button_g1, button_g2, button_g3, button_g4};
    // Spoken menu names count from 1 and the array from 0: k = 1 belongs to button_g1. Each
    // handler keeps its own copy of k.
    for (int k = 1; k <= 4; ++k)
        onRest(games[k - 1], [k] { speak({voicekey::menu(k)}); });
    onChecked(rad_music1, this, &Tform_main::rad_music1Click);
    onChecked(rad_music2, this, &Tform_main::rad_music2Click);
    onChecked(rad_music3, this, &Tform_main::rad_music3Click);
    onChecked(rad_nomusic, this, &Tform_main::rad_nomusicClick);
}

void Tform_main::runCreationHandler() {
    // Several paints may each have queued a call, and the start-up timer adds another; only the
    // first to arrive does the work.
    if (created_)
        return;
    // Set before anything else, so that a call arriving while the steps below are still running
    // finds it set and returns.
    created_ = true;
    emit onScreen();
    // The sound output opens here too, off the path to the first picture of the menu.
    const QString audioProblem = SoundChannel::startAudio();
    // A sound problem is reported, yet the creation handler still runs.
    if (!audioProblem.isEmpty())
        reportError(audioProblem);
    runGuarded([this] { FormCreate(); });
}

void Tform_main::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Queued, so the painted menu reaches the screen before the music loads.
    if (!created_)
        QTimer::singleShot(0, this, &Tform_main::runCreationHandler);
}

Tform_main::~Tform_main() {
    // An exception that left a destructor would end the program, so closing the music is guarded
    // too. The child widgets still exist here: QWidget deletes them after this body.
    runGuarded([this] { FormDestroy(); });
}

void Tform_main::FormCreate() {
    SetHomeDirectory();
    // Piece 1 agrees with the radio button the constructor checked.
    mplay_main->setFileName(contentpath::music(1));
    mplay_main->Open();
    mplay_main->Play();
    gif_banner->Play();
}

void Tform_main::FormDestroy() {
    mplay_main->Close();
}

void Tform_main::playPiece(int piece) {
    SetHomeDirectory();
    // One channel serves all the pieces, so the old one is closed before the new file name is set;
    // two pieces never play over each other.
    mplay_main->Close();
    mplay_main->setFileName(contentpath::music(piece));
    mplay_main->Open();
    mplay_main->Play();
}

void Tform_main::rad_music1Click() {
    playPiece(1);
}
void Tform_main::rad_music2Click() {
    playPiece(2);
}
void Tform_main::rad_music3Click() {
    playPiece(3);
}
void Tform_main::rad_nomusicClick() {
    // Nothing else needs resetting: choosing a piece later opens the channel again through
    // playPiece.
    mplay_main->Close();
}

void Tform_main::showGame(QDialog* game) {
    // The pointers are null until setGames has been called; a click before that does nothing.
    if (!game)
        return;
    // Nothing of the menu moves under a game: its banner and its scanning clock rest.
    underGame_ = true;
    // Reads underGame_, so the flag has to change first, both here and after the game.
    restBannerWhileUnseen();
    ring_->setClockRunning(false);
    // Runs an event loop of its own and returns when the game closes; the lines below wait for
    // that.
    game->exec();
    underGame_ = false;
    restBannerWhileUnseen();
    ring_->setClockRunning(true);
    // The screen reader hears where the menu's ring is again.
    if (QWidget* on = ring_->current())
        AccessibleControl::setFocus(on);
}

void Tform_main::restBannerWhileUnseen() {
    const bool unseen = underGame_ || isMinimized();
    // Acts only on a banner that is playing, so bannerResting_ means that this method stopped it.
    // A banner that had not been started yet is not started by restoring the window.
    if (unseen && gif_banner->isPlaying()) {
        gif_banner->Stop();
        bannerResting_ = true;
    } else if (!unseen && bannerResting_) {
        // Both reasons must be gone first. If the menu is minimised while a game is open, closing
        // the game leaves the banner at rest, and restoring the menu starts it again.
        bannerResting_ = false;
        gif_banner->Play();
    }
}

void Tform_main::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimising and restoring both arrive as this event; the method looks up the present state
    // itself.
    if (event->type() == QEvent::WindowStateChange)
        restBannerWhileUnseen();
}

void Tform_main::button_g1Click() {
    showGame(games_.howmany);
}
void Tform_main::button_g2Click() {
    showGame(games_.wit);
}
void Tform_main::button_g3Click() {
    showGame(games_.sac);
}
void Tform_main::button_g4Click() {
    showGame(games_.ws);
}

void Tform_main::gif_bannerClick() {
    openHomePage();
}

void Tform_main::BitBtn1Click() {
    // Goes through the window's close event, just as the title bar's button does.
    close();
}
