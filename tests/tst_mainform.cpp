// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "homepage.h"
#include "howmanyform.h"
#include "keyring.h"
#include "mainform.h"
#include "menufixture.h"
#include "sacform.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Drives the main menu with simulated clicks and keys and checks what its windows, music channel
// and banner do in answer. init() gives each case a fresh report recorder and an opener that only
// records addresses. Most cases then call start() to get a menu already playing; two go another
// way, because the moment of showing or the message loop itself is under test. cleanup() destroys
// the menu, puts the shared content copy back and fails the case on an unexpected report, so a
// case that provokes a report has to remove it first.
class TestMainForm : public QObject, MenuFixture {
    Q_OBJECT
    QList<QUrl> opened;

    // Calls the creation handler directly instead of waiting for the event loop, so the first
    // piece and the banner are already running when this returns. The handler may still be
    // triggered by the showing itself; a second run changes nothing.
    void start() {
        open();
        menu->show();
        menu->runCreationHandler();
    }
    // Looks the channel up through the menu on each call, so it may be used only while a menu
    // exists: after start() or createWindows(), and before cleanup() resets it.
    SoundChannel& music() { return *menu->mplay_main; }

private slots:
    // One copy for every case, each case's changes undone after it.
    void initTestCase() { startProgram(); }
    // The content copy is let go only here, because cleanup() still uses it after the last case.
    void cleanupTestCase() { content.reset(); }
    void init() {
        reports = std::make_unique<ReportRecorder>();
        opened.clear();
        // Addresses land in the list instead of a browser, so a case can count them and compare
        // them.
        setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
    }
    void cleanup() {
        // The menu goes first: it takes the game windows and the music channel with it, so nothing
        // is still playing from the content files when they are put back.
        menu.reset();
        setUrlOpener({});
        content->undoChanges(); // first: a failed check below returns at once
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void windowsAreCreatedInOrder();
    void menuLayout();
    void startPlaysTheFirstPieceAndTheBanner();
    void creationHandlerRunsOnceTheMenuIsShown();
    void musicTwiceStartsOnce();
    void musicOneRightAfterStartChangesNothing();
    void keysMoveTheRingSpaceAndEnterSwitchTheMusic();
    void noMusicCloses();
    void aPieceThatEndsLeavesSilence();
    void startWithoutTheFirstPiece();
    void gameOpensModallyAndReturns_data();
    void gameOpensModallyAndReturns();
    // Shares the four button rows; the caption column is simply not fetched by this test.
    void nothingMovesUnseen_data() { gameOpensModallyAndReturns_data(); }
    void nothingMovesUnseen();
    void bannerOpensTheHomePage();
    void labelsArePaintedBlueAndBold();
    void closeButtonEndsTheProgram();
};

void TestMainForm::windowsAreCreatedInOrder() {
    start();
    const QObjectList kids = menu->children();
    QList<QObject*> games;
    // children() keeps the order in which children were added, and the cast passes over the
    // buttons, labels and other controls, so the list shows both which windows the menu owns and
    // the order they were made in.
    for (QObject* o : kids)
        if (qobject_cast<QDialog*>(o))
            games << o;
    // Creation order is not button order: Shape and Color is made second but opened by the third
    // button.
    QCOMPARE(games, (QList<QObject*>{w.form_howmany, w.form_sac, w.form_wit, w.form_ws}));
    QCOMPARE(w.form_howmany->windowTitle(), QStringLiteral("How many game"));
}

void TestMainForm::menuLayout() {
    start();
    QCOMPARE(menu->windowTitle(), QStringLiteral("Vellorin 1.0"));
    QCOMPARE(menu->size(), QSize(468, 339));
    QVERIFY(menu->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Each rectangle is x, y, width and height within the control's own parent. The four tune
    // buttons are therefore measured inside box_music: rad_music1 at 16, 16 lies at 32, 248 in the
    // menu, since the box starts at 16, 232.
    const QList<std::pair<QWidget*, QRect>> places = {
        {menu->gif_banner, {0, 0, 468, 60}},   {menu->button_g1, {16, 72, 65, 65}},
        {menu->Memo1, {88, 72, 129, 65}},      {menu->button_g2, {256, 72, 65, 65}},
        {menu->Memo2, {328, 72, 129, 65}},     {menu->Bevel1, {16, 144, 441, 2}},
        {menu->button_g3, {16, 152, 65, 65}},  {menu->Memo3, {88, 152, 129, 65}},
        {menu->button_g4, {256, 152, 65, 65}}, {menu->Memo4, {328, 152, 129, 65}},
        {menu->Bevel2, {16, 224, 441, 2}},     {menu->box_music, {16, 232, 441, 41}},
        {menu->rad_music1, {16, 16, 65, 17}},  {menu->rad_music2, {128, 16, 65, 17}},
        {menu->rad_music3, {240, 16, 73, 17}}, {menu->rad_nomusic, {336, 16, 73, 17}},
        {menu->Label1, {16, 304, 190, 13}},    {menu->Label2, {16, 320, 113, 13}},
        {menu->BitBtn1, {408, 280, 41, 41}},
    };
    for (const auto& [control, r] : places)
        QCOMPARE(control->geometry(), r);
    QCOMPARE(menu->button_g1->text(), QStringLiteral("How many"));
    QCOMPARE(menu->button_g2->text(), QStringLiteral("What is this"));
    QCOMPARE(menu->button_g3->text(), QStringLiteral("Color&&Shape")); // shows one ampersand
    QCOMPARE(menu->button_g4->text(), QStringLiteral("What sound"));
    QCOMPARE(menu->Memo1->toPlainText(),
             QStringLiteral("Version 1.0\nEnhance the recognition \nability of  the number"));
    QCOMPARE(menu->Memo2->toPlainText(),
             QStringLiteral("Version 1.0\n50 kinds of ordinary things"));
    QCOMPARE(menu->Memo3->toPlainText(),
             QStringLiteral("Version 1.0\n5 kinds of shape ,7 kinds \nof color"));
    QCOMPARE(menu->Memo4->toPlainText(), QStringLiteral("Version 1.0\n37 kinds of sound"));
    QVERIFY(menu->Memo1->isReadOnly());
    QCOMPARE(menu->box_music->title(), QStringLiteral("Select Music"));
    QCOMPARE(menu->rad_nomusic->text(), QStringLiteral("No music"));
    QVERIFY(menu->rad_music1->isChecked());
    QVERIFY(menu->BitBtn1->text().isEmpty());
    QCOMPARE(menu->gif_banner->frameCount(), 9);
}

void TestMainForm::startPlaysTheFirstPieceAndTheBanner() {
    start();
    QCOMPARE(music().openFile(), QStringLiteral("sound/1.mid"));
    QVERIFY(music().isPlaying());
    QVERIFY(menu->gif_banner->isPlaying());
}

void TestMainForm::creationHandlerRunsOnceTheMenuIsShown() {
    // Goes round start(), which would call the handler itself; here only showing the menu can set
    // the music going.
    menu = createWindows(w);
    QVERIFY(!music().isOpen()); // not before the menu is on screen
    menu->show();
    QTRY_VERIFY(music().isPlaying());
    QVERIFY(menu->gif_banner->isPlaying());
    // Lets the piece run on first, so that a restart would show as a position fallen back towards
    // zero. The other music cases use the same test.
    QTRY_VERIFY(music().position() > 300);
    menu->repaint();
    menu->runCreationHandler();
    // Gives a restart that was merely queued the time to happen before the position is read again.
    QTest::qWait(50);
    QVERIFY(music().position() > 300); // not started again
}

void TestMainForm::musicTwiceStartsOnce() {
    start();
    QTest::mouseClick(menu->rad_music2, Qt::LeftButton);
    QCOMPARE(music().openFile(), QStringLiteral("sound/2.mid"));
    QVERIFY(music().isPlaying());
    QTRY_VERIFY(music().position() > 300);
    QTest::mouseClick(menu->rad_music2, Qt::LeftButton);
    QVERIFY(music().position() > 300); // not started again
    QVERIFY(menu->rad_music2->isChecked());
    QTest::mouseClick(menu->rad_music3, Qt::LeftButton);
    QCOMPARE(music().openFile(), QStringLiteral("sound/3.mid"));
    // A different tune begins from its start, so here the position has to be low.
    QVERIFY(music().position() < 300);
}

void TestMainForm::musicOneRightAfterStartChangesNothing() {
    start();
    // The first tune is already chosen when the menu opens, so the click below picks the piece
    // that is playing.
    QTRY_VERIFY(music().position() > 300);
    QTest::mouseClick(menu->rad_music1, Qt::LeftButton);
    QCOMPARE(music().openFile(), QStringLiteral("sound/1.mid"));
    QVERIFY(music().position() > 300);
}

// The arrows move the ring over the games and the tunes without touching the music (no
// radio button ever takes the focus, so none switches on an arrow); Space or Enter on a
// tune switches to it, as a click would. The keys come through the window system to the
// window, which hands them to its focus widget or else to itself, as typed keys are.
void TestMainForm::keysMoveTheRingSpaceAndEnterSwitchTheMusic() {
    start();
    // Typed keys go to the active window, so the case cannot begin until the menu is that window.
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu.get()));
    QTRY_VERIFY(music().position() > 300);
    KeyRing* ring = menu->keyRing();
    QVERIFY(!ring->current()); // no ring before a key
    const QString one = QStringLiteral("sound/1.mid");
    const QString three = QStringLiteral("sound/3.mid");
    const QString two = QStringLiteral("sound/2.mid");
    // Each row is a key and the state expected after it, and each starts where the row before left
    // off. The ring runs through the four games, the three tunes and No music, then round again;
    // in these rows Down and Tab step forward like Right, and Up steps back like Left. The ring
    // and the checked button part company until Space, Return or Enter brings them together.
    const struct {
        Qt::Key key;
        QWidget* ringOn;
        QRadioButton* checked;
        QString playing; // empty: no music
    } steps[] = {
        {Qt::Key_Right, menu->button_g1, menu->rad_music1, one}, // the first key shows it
        {Qt::Key_Right, menu->button_g2, menu->rad_music1, one},
        {Qt::Key_Down, menu->button_g3, menu->rad_music1, one},
        {Qt::Key_Tab, menu->button_g4, menu->rad_music1, one},
        {Qt::Key_Right, menu->rad_music1, menu->rad_music1, one},
        {Qt::Key_Right, menu->rad_music2, menu->rad_music1, one},
        {Qt::Key_Right, menu->rad_music3, menu->rad_music1, one},
        {Qt::Key_Right, menu->rad_nomusic, menu->rad_music1, one},
        {Qt::Key_Space, menu->rad_nomusic, menu->rad_nomusic, {}},
        {Qt::Key_Left, menu->rad_music3, menu->rad_nomusic, {}},
        {Qt::Key_Return, menu->rad_music3, menu->rad_music3, three},
        {Qt::Key_Up, menu->rad_music2, menu->rad_music3, three},
        {Qt::Key_Enter, menu->rad_music2, menu->rad_music2, two},
        {Qt::Key_Right, menu->rad_music3, menu->rad_music2, two},
        {Qt::Key_Right, menu->rad_nomusic, menu->rad_music2, two},
        {Qt::Key_Right, menu->button_g1, menu->rad_music2, two}, // round to the start
    };
    for (const auto& s : steps) {
        QVERIFY(!qobject_cast<QRadioButton*>(QApplication::focusWidget()));
        QTest::keyClick(menu->windowHandle(), s.key);
        QTRY_COMPARE(ring->current(), s.ringOn);
        QTRY_VERIFY(s.checked->isChecked());
        // An empty name stands for a closed channel, as after Space on No music, so the file name
        // is compared only when something should be open.
        QTRY_COMPARE(music().isOpen(), !s.playing.isEmpty());
        if (!s.playing.isEmpty()) {
            QCOMPARE(music().openFile(), s.playing);
            QVERIFY(music().isPlaying());
        }
        if (s.playing == one)
            QVERIFY(music().position() > 300); // passing over the tunes started nothing
    }
}

void TestMainForm::noMusicCloses() {
    start();
    QTest::mouseClick(menu->rad_nomusic, Qt::LeftButton);
    // No music closes the file rather than pausing it, and the banner runs on regardless.
    QVERIFY(!music().isOpen());
    QVERIFY(menu->gif_banner->isPlaying());
}

void TestMainForm::aPieceThatEndsLeavesSilence() {
    // Replaced before start(), with a piece short enough to end well within the wait below.
    content->write(QStringLiteral("sound/2.mid"), shortMidi(200));
    start();
    QTest::mouseClick(menu->rad_music2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!music().isPlaying(), 5000);
    QTest::qWait(300); // the end is not followed by a repeat
    QVERIFY(!music().isPlaying());
    QVERIFY(menu->rad_music2->isChecked());
    // Unlike No music, a piece that runs out leaves its file open and its button checked.
    QCOMPARE(music().openFile(), QStringLiteral("sound/2.mid"));
}

void TestMainForm::startWithoutTheFirstPiece() {
    // Has to be gone before start(), whose creation handler opens the first piece.
    QVERIFY(content->remove(QStringLiteral("sound/1.mid")));
    start();
    QCOMPARE(reports->reports, QStringList{"Cannot open sound/1.mid: no such file."});
    // Emptied so that the later check sees only new reports, and so that cleanup() finds none
    // left.
    reports->reports.clear();
    QVERIFY(menu->isVisible());
    // When the first piece cannot be opened, the banner is not started either, though the menu
    // still shows and the other tunes still play.
    QVERIFY(!menu->gif_banner->isPlaying());
    QVERIFY(menu->rad_music1->isChecked());
    // Nothing is open, and choosing No music says nothing.
    QTest::mouseClick(menu->rad_nomusic, Qt::LeftButton);
    QVERIFY(reports->reports.isEmpty());
    QTest::mouseClick(menu->rad_music2, Qt::LeftButton);
    QCOMPARE(music().openFile(), QStringLiteral("sound/2.mid"));
}

void TestMainForm::gameOpensModallyAndReturns_data() {
    // Buttons are numbered from 1 in menu order; the tests take one off to index their arrays.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("How many") << 1 << "How many game";
    QTest::newRow("What is this") << 2 << "What is this";
    QTest::newRow("Shape and Color") << 3 << "Shape and Color";
    QTest::newRow("What sound") << 4 << "What sound";
}

void TestMainForm::gameOpensModallyAndReturns() {
    QFETCH(int, button);
    QFETCH(QString, caption);
    start();
    QToolButton* buttons[] = {menu->button_g1, menu->button_g2, menu->button_g3, menu->button_g4};
    QString seen;
    bool modal = false;
    bool musicUnder = false;
    // The click further down does not return while the modal game is open, so the look inside is
    // queued beforehand. It fires within the game's own event loop, and closing the game there is
    // what lets the click return.
    QTimer::singleShot(0, this, [&] {
        auto* game = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // With no game open, the caption stays empty and the comparison after the click fails.
        if (!game)
            return;
        // Findings are stored and checked later: a failed QVERIFY here would leave only this
        // lambda, with the game still open and the click still waiting.
        seen = game->windowTitle();
        modal = game->isModal();
        musicUnder = music().isPlaying();
        game->close();
    });
    QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
    QCOMPARE(seen, caption);
    QVERIFY(modal);
    QVERIFY(musicUnder);
    // Back in the menu: usable, and the music goes on.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(music().openFile(), QStringLiteral("sound/1.mid"));
    QVERIFY(music().isPlaying());
}

namespace {
// Counts the timer events of one window's objects (its pictures, clocks and marks), not
// of the windows it owns: a game is the menu's child.
struct TimerEvents : QObject {
    QWidget* window;
    int count = 0;
    // The filter sits on the application and so sees the events of every object in this thread. Qt
    // drops it when the counter is destroyed, so counting lasts exactly as long as the counter's
    // scope.
    explicit TimerEvents(QWidget* w) : window(w) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            for (QObject* o = watched; o; o = o->parent())
                if (o->isWidgetType()) {
                    // A timer may belong to a plain object, so the walk climbs to the nearest
                    // widget and compares that widget's window; the comparison adds 1 or 0.
                    count += static_cast<QWidget*>(o)->window() == window;
                    // Stopping at the first widget matters: climbing on from a game would reach
                    // the menu, its parent, and count the same tick there too.
                    break;
                }
        // The event is only watched; returning true would swallow it and stop the very timers
        // being counted.
        return false;
    }
};
} // namespace

// Nothing ticks where no one can see it: the menu's banner and clock rest under a game,
// and while the menu is minimised; a game window once closed has no timer running.
void TestMainForm::nothingMovesUnseen() {
    QFETCH(int, button);
    start();
    QVERIFY(menu->gif_banner->isPlaying());
    GameForm* game = w.game(button - 1);
    // Starts at -1 so that a lambda that never ran fails the comparison with 0 instead of passing
    // it.
    int menuTicksUnder = -1;
    int gameTicks = 0;
    QTimer::singleShot(0, this, [&] {
        // Both counters cover the same wait, with the game open: the menu's has to stay at zero
        // while the game's rises.
        TimerEvents inMenu(menu.get());
        TimerEvents inGame(game);
        QTest::qWait(1200); // more than two of the banner's and the sun's frames
        menuTicksUnder = inMenu.count;
        gameTicks = inGame.count;
        game->close();
    });
    QToolButton* buttons[] = {menu->button_g1, menu->button_g2, menu->button_g3, menu->button_g4};
    QTest::mouseClick(buttons[button - 1], Qt::LeftButton);
    QCOMPARE(menuTicksUnder, 0);
    QVERIFY(gameTicks > 0); // its sun moved while it was open
    QVERIFY(menu->gif_banner->isPlaying());
    {
        // A new counter, made after the game has closed, so ticks from its time on screen are not
        // included.
        TimerEvents closed(game);
        QTest::qWait(1200);
        QCOMPARE(closed.count, 0);
    }
    menu->showMinimized();
    // The window system may report the change of state a little later, so the banner is polled
    // rather than checked once.
    QTRY_VERIFY(!menu->gif_banner->isPlaying());
    menu->showNormal();
    QTRY_VERIFY(menu->gif_banner->isPlaying());
}

void TestMainForm::bannerOpensTheHomePage() {
    start();
    QTest::mouseClick(menu->gif_banner, Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    // The canonical path resolves symbolic links, so the addresses agree even if the content copy
    // is reached through one.
    QCOMPARE(opened[0],
             QUrl::fromLocalFile(QFileInfo(content->path("about/index.html")).canonicalFilePath()));
    // A changed setting that would launch a program is refused and reported.
    content->write(QStringLiteral("vellorin.ini"), "[publisher]\nhome_page=file:///bin/sh\n");
    // The menu is not rebuilt after the setting changes, so this click shows that the address is
    // read when the banner is clicked. The count of opened addresses has to stay at one.
    QTest::mouseClick(menu->gif_banner, Qt::LeftButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(reports->reports.size(), 1);
    // Taking the report out also keeps cleanup() from finding it.
    QVERIFY(reports->takeOne().contains(u"file:///bin/sh"));
}

// What the child sees: the two labels' text in blue, heavier than the window font.
void TestMainForm::labelsArePaintedBlueAndBold() {
    start();
    // grab() renders the menu into an image, and label positions are used directly as pixel
    // positions, which holds at a device pixel ratio of 1.
    const QImage shot = menu->grab().toImage();
    for (QLabel* l : {menu->Label1, menu->Label2}) {
        int blue = 0;
        int dark = 0;
        const QRect r = l->geometry();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // A pixel of 20, 30, 200 counts as blue and one of 0, 0, 0 as dark, while a
                // softened edge such as 130, 130, 255 counts as neither. Thus smoothing does not
                // upset the demand for no dark pixels at all.
                if (c.blue() > 150 && c.red() < 120 && c.green() < 120)
                    ++blue;
                else if (c.blue() < 100 && c.red() < 100 && c.green() < 100)
                    ++dark;
            }
        QVERIFY2(blue > 60, qPrintable(QStringLiteral("%1 blue pixels").arg(blue)));
        QCOMPARE(dark, 0);
        QVERIFY(l->font().bold());
    }
}

// The close button ends the message loop, and the music ends with the menu.
void TestMainForm::closeButtonEndsTheProgram() {
    // Turns null by itself when the channel is destroyed, which shows after the loop that the
    // music went with the menu.
    QPointer<SoundChannel> channel;
    bool wasPlaying = false;
    QTimer poll;
    // runApplication() builds a menu of its own and returns only when the loop ends, so the menu
    // is looked for among the top-level windows from a timer started beforehand.
    connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* m = qobject_cast<Tform_main*>(top);
            // Waits until the menu is visible and its music plays, so the close button is tried on
            // a program that has fully started.
            if (!m || !m->isVisible() || !m->mplay_main->isPlaying())
                continue;
            // Stopped before the click, so that no later tick presses the button again.
            poll.stop();
            channel = m->mplay_main;
            wasPlaying = true;
            QTest::mouseClick(m->BitBtn1, Qt::LeftButton);
        }
    });
    poll.start(20);
    QTimer stuck; // the loop would not end
    stuck.setSingleShot(true);
    // Ends a stuck loop with 99, which fails the comparison with 0 below instead of hanging the
    // whole test run.
    connect(&stuck, &QTimer::timeout, [] { QApplication::exit(99); });
    stuck.start(10000);
    QCOMPARE(runApplication(), 0);
    QVERIFY(wasPlaying);
    QVERIFY(channel.isNull());
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<Tform_main*>(top));
    SoundChannel::startAudio(); // for the tests after this one
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
