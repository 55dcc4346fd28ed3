// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every child can play every game: with one switch at every size the game is drawn, and
// with a screen reader, whose Press chooses as a click does and which hears the ring as
// the focus and the round's question as the window's description.
#include "accessiblecontrol.h"
#include "application.h"
#include "howmanyform.h"
#include "mainform.h"
#include "menufixture.h"
#include "sacform.h"
#include "screenpolicy.h"
#include "testsupport.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QToolButton>
#include <QtTest>

namespace {
QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Presses w as a screen reader does.
void press(QWidget* w) {
    QAccessibleInterface* a = accessible(w);
    QVERIFY(a);
    QAccessibleActionInterface* action = a->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
}
} // namespace

class TestAccess : public QObject, MenuFixture {
    Q_OBJECT

    GameForm* game(int g) const { return w.game(g); }
    void open(int scanMs = 0) {
        GameForm::setScanning(scanMs);
        MenuFixture::open();
    }
    // Every choice and control of a game's window, as its ring and the frame list them.
    QList<QWidget*> controls(GameForm* f) const {
        QList<QWidget*> list;
        for (int k = 1; k <= f->choiceCount(); ++k)
            list << f->choice(k);
        list << f->button_exit << f->button_again << f->button_hear << f->gif_logo;
        if (f == w.form_ws) {
            list << w.form_ws->gif_yx;
            for (TAniGIF* p : w.form_ws->picture_t)
                if (p)
                    list << p;
        }
        return list;
    }

private slots:
    void initTestCase() {
        startProgram();
        VoiceChannel::instance().setEnabled(false);
    }
    void cleanup() {
        menu.reset();
        GameForm::setScanning(0);
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void games_data() {
        QTest::addColumn<int>("g");
        QTest::newRow("how many") << 0;
        QTest::newRow("what is this") << 1;
        QTest::newRow("shape and color") << 2;
        QTest::newRow("what sound") << 3;
    }

    // Every choice and control is a named push button with Press; Press on a wrong choice
    // hides it once the call has returned, on the right one rewards, on again deals a new
    // round; a choice gone, or a window closed, is not chosen by a stale Press.
    void pressIsAClick_data() { games_data(); }
    void pressIsAClick() {
        QFETCH(int, g);
        open();
        Levels l;
        l.whatSoundPictures = true;
        makeWindows(l);
        GameForm* f = game(g);
        f->show();
        for (QWidget* c : controls(f)) {
            QAccessibleInterface* a = accessible(c);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), c->metaObject()->className());
            QVERIFY(a->actionInterface());
            QCOMPARE(a->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            QVERIFY(a->state().focusable);
        }
        // The decorations stay pictures.
        QVERIFY(accessible(f->gif_formsun)->role() != QAccessible::Button);
        QVERIFY(accessible(f->gif_formbox)->role() != QAccessible::Button);
        const int wrong = f->answer() == 1 ? 2 : 1;
        press(f->choice(wrong));
        QVERIFY(f->choice(wrong)->isVisible()); // the call returns first
        QTRY_VERIFY(!f->choice(wrong)->isVisible());
        QVERIFY(!f->button_again->isVisible());
        // Pressed again once gone: nothing (a click could not reach it either).
        press(f->choice(wrong));
        QTest::qWait(20);
        QVERIFY(!f->button_again->isVisible());
        press(f->choice(f->answer()));
        QTRY_VERIFY(f->button_again->isVisible());
        QVERIFY(f->soundChannel()->isPlaying()); // the reward
        f->soundChannel()->Close();
        press(f->button_again);
        QTRY_VERIFY(!f->button_again->isVisible());
        QVERIFY(f->choice(wrong)->isVisible());
        // Pressed after the window closed: nothing.
        QWidget* right = f->choice(f->answer());
        press(right);
        f->hide();
        QTest::qWait(20);
        QVERIFY(!f->button_again->isVisibleTo(f));
    }

    // What sound's pictures choose as their words do, and carry the words' names.
    void whatSoundPictures() {
        open();
        Levels l;
        l.whatSoundPictures = true;
        makeWindows(l);
        Tform_ws* f = w.form_ws;
        f->show();
        for (int k = 0; k < f->choices(); ++k) {
            QVERIFY(f->picture_t[k]);
            QCOMPARE(accessible(f->picture_t[k])->text(QAccessible::Name), f->label_t[k]->text());
        }
        const int wrong = f->answer() == 1 ? 2 : 1;
        press(f->picture_t[wrong - 1]);
        QTRY_VERIFY(!f->label_t[wrong - 1]->isVisible());
        QVERIFY(!f->picture_t[wrong - 1]->isVisible());
        f->hide();
    }

    // The menu answers a Press on a game before the game opens: the game's loop does not
    // run inside the screen reader's call.
    void menuAnswersFirst_data() { games_data(); }
    void menuAnswersFirst() {
        QFETCH(int, g);
        open();
        menu->show();
        QToolButton* const buttons[] = {menu->button_g1, menu->button_g2, menu->button_g3,
                                        menu->button_g4};
        QCOMPARE(accessible(buttons[g])->role(), QAccessible::Button);
        QCOMPARE(accessible(buttons[g])->text(QAccessible::Name),
                 QString(buttons[g]->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
        bool opened = false;
        press(buttons[g]);
        // Queued after the choice: it runs inside the game's loop.
        QTimer::singleShot(0, this, [&] {
            opened = game(g)->isVisible();
            game(g)->close();
        });
        QVERIFY(!game(g)->isVisible());
        QTRY_VERIFY(opened);
        QTRY_VERIFY(!game(g)->isVisible());
        // Under a game, the menu's games are not pressed.
        QTimer::singleShot(0, this, [&] {
            press(buttons[(g + 1) % 4]);
            QTimer::singleShot(50, this, [&] {
                opened = game((g + 1) % 4)->isVisible();
                game(g)->close();
            });
        });
        opened = true;
        buttons[g]->click();
        QVERIFY(!opened);
        QTest::qWait(50);
        QVERIFY(!game((g + 1) % 4)->isVisible());
    }

    // The ring is the focus: only the control it is on says so, in the menu and a game.
    void ringIsTheFocus() {
        open();
        Tform_howmany* f = w.form_howmany;
        f->show();
        const auto focusedOnes = [this, f] {
            QList<QWidget*> on;
            for (QWidget* c : controls(f))
                if (accessible(c)->state().focused)
                    on << c;
            return on;
        };
        QVERIFY(focusedOnes().isEmpty()); // no ring shown yet
        for (int k = 1; k <= 3; ++k) {
            QTest::keyClick(f, Qt::Key_Right);
            QCOMPARE(f->keyRing()->current(), f->choice(k));
            QCOMPARE(AccessibleControl::focus(), f->choice(k));
            QCOMPARE(focusedOnes(), QList<QWidget*>{f->choice(k)});
        }
        QTest::keyClick(f, Qt::Key_Left);
        QCOMPARE(focusedOnes(), QList<QWidget*>{f->choice(2)});
        f->hide();
    }

    // The window's description is the round's question as written, anew each round; How
    // many's things are named.
    void question_data() { games_data(); }
    void question() {
        QFETCH(int, g);
        open();
        GameForm* f = game(g);
        f->show();
        FixedClock clock(1);
        QSet<QString> seen;
        for (int s = 1; s <= 6; ++s) {
            clock.set(s * 7);
            press(f->choice(f->answer()));
            QTRY_VERIFY(f->button_again->isVisible());
            f->soundChannel()->Close();
            press(f->button_again);
            QTRY_VERIFY(!f->button_again->isVisible());
            const QString d = accessible(f)->text(QAccessible::Description);
            QVERIFY(!d.isEmpty());
            seen << d;
            switch (g) {
            case 0: {
                static const char* const questions[] = {"How many apples?", "How many mugs?",
                                                        "How many fish?", "How many flowers?"};
                static const char* const things[] = {"apple", "mug", "fish", "flower"};
                const int frame = w.form_howmany->pictureFrame();
                QCOMPARE(d, QLatin1String(questions[frame]));
                for (int k = 0; k < w.form_howmany->count(); ++k)
                    QCOMPARE(accessible(w.form_howmany->gif_ti[k])->text(QAccessible::Name),
                             QLatin1String(things[frame]));
                break;
            }
            case 1:
                QCOMPARE(d, w.form_wit->label_wit->text());
                break;
            case 2: {
                const Tform_sac* sac = w.form_sac;
                QCOMPARE(d, QStringLiteral("Color  : %1 Shape : %2")
                                .arg(QLatin1String(color_names[sac->targetColor()]),
                                     QLatin1String(shape_names[sac->targetShape()])));
                break;
            }
            case 3:
                QCOMPARE(d, w.form_ws->Label2->text());
                break;
            }
        }
        // Anew each round: the question changed with the rounds (What sound's is the sound).
        QVERIFY(g == 3 || seen.size() > 1);
        f->hide();
    }

    // Places in the screen's pixels: a choice is where the child sees it, at Qt's factor
    // (QT_SCALE_FACTOR, run again at 1.25) and drawn smaller through the keeper's view.
    void placesOnScreen_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("as Qt draws") << 1.0;
        QTest::newRow("0.75") << 0.75;
    }
    void placesOnScreen() {
        QFETCH(double, factor);
        QVERIFY(screenscale::apply(factor));
        open();
        {
            WindowKeeper keeper(false, false);
            keeper.manage(w.form_howmany);
            Tform_howmany* f = w.form_howmany;
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            const double dpr = f->screen()->devicePixelRatio();
            const double ratio = dpr * screenscale::drawnBelowOne(); // the view draws smaller
            const QRect window = accessible(f)->rect();
            QVERIFY(std::abs(window.width() - f->width() * dpr) <= 1);
            QVERIFY(std::abs(window.height() - f->height() * dpr) <= 1);
            QVERIFY(std::abs(window.x() - f->mapToGlobal(QPoint()).x() * dpr) <= 1);
            for (int k : {1, 5, 10}) {
                QWidget* c = f->choice(k);
                const QRect r = accessible(c)->rect();
                const QPoint in = c->mapTo(c->window(), QPoint());
                const QPointF expected = QPointF(in) * ratio;
                QVERIFY2(std::abs(r.x() - window.x() - expected.x()) <= 1 &&
                             std::abs(r.y() - window.y() - expected.y()) <= 1,
                         qPrintable(QStringLiteral("%1 at %2,%3 in a window at %4,%5")
                                        .arg(k)
                                        .arg(r.x())
                                        .arg(r.y())
                                        .arg(window.x())
                                        .arg(window.y())));
                QVERIFY(std::abs(r.width() - c->width() * ratio) <= 1);
                QVERIFY(std::abs(r.height() - c->height() * ratio) <= 1);
            }
            f->hide();
        }
        menu.reset();
        screenscale::apply(1);
    }

    // Drawn smaller (a 640x480 or 800x600 screen), the ring steps as at full size, in
    // the menu and in every game, and the switch, a key or a click through the view,
    // chooses what it is on.
    void scanningBelowOne_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("g");
        for (double factor : {0.5, 0.75}) {
            const QByteArray at = QByteArray::number(factor);
            QTest::newRow(at + " menu") << factor << -1;
            QTest::newRow(at + " how many") << factor << 0;
            QTest::newRow(at + " what is this") << factor << 1;
            QTest::newRow(at + " shape and color") << factor << 2;
            QTest::newRow(at + " what sound") << factor << 3;
        }
    }
    void scanningBelowOne() {
        QFETCH(double, factor);
        QFETCH(int, g);
        QVERIFY(screenscale::apply(factor));
        QCOMPARE(screenscale::drawnBelowOne(), factor);
        open(2000);
        {
            WindowKeeper keeper(false, false);
            keeper.manage(menu.get());
            for (int k = 0; k < 4; ++k)
                keeper.manage(game(k));
            menu->show();
            QWidget* window = menu.get();
            KeyRing* ring = menu->keyRing();
            QList<QWidget*> first = {menu->button_g1, menu->button_g2};
            if (g >= 0) {
                GameForm* f = game(g);
                f->show();
                QVERIFY(f->isModal());
                window = f;
                ring = f->keyRing();
                first = {f->choice(1), f->choice(2)};
            }
            menu->keyRing()->setClockRunning(false);
            ring->setClockRunning(false);
            auto* view = window->findChild<QGraphicsView*>(QStringLiteral("stageview"));
            QVERIFY(view);
            QVERIFY(ring->window() != window); // the stage, inside the view
            if (g >= 0)
                QTRY_VERIFY(!game(g)->soundChannel()->isPlaying());
            ring->advance(0);
            QCOMPARE(ring->current(), first[0]);
            ring->advance(1900);
            QCOMPARE(ring->current(), first[0]);
            ring->advance(100);
            QCOMPARE(ring->current(), first[1]);
            if (g < 0) {
                // The menu under a game holds still.
                bool held = false;
                QTimer::singleShot(0, this, [&] {
                    menu->keyRing()->advance(5000);
                    held = menu->keyRing()->current() == menu->button_g2 && w.form_wit->isVisible();
                    w.form_wit->close();
                });
                QTest::keyClick(menu.get(), Qt::Key_Space);
                QVERIFY(held);
            } else {
                GameForm* f = game(g);
                for (int i = 0; i < 20 && ring->current() != f->choice(f->answer()); ++i)
                    ring->advance(2000);
                QCOMPARE(ring->current(), f->choice(f->answer()));
                // A click through the view on another choice chooses the ringed one.
                const int wrong = f->answer() == 1 ? 2 : 1;
                QWidget* other = f->choice(wrong);
                const QPoint at = view->mapFromScene(
                    QRectF(other->mapTo(other->window(), QPoint()), other->size()).center());
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                QTRY_VERIFY(f->button_again->isVisible());
                QVERIFY(other->isVisibleTo(f->choice(f->answer())->window()));
                f->soundChannel()->Close();
                while (ring->current() != f->button_again)
                    ring->advance(2000);
                QTest::keyClick(f, Qt::Key_A);
                QVERIFY(!f->button_again->isVisibleTo(f->button_again->window()));
                QCOMPARE(ring->current(), f->choice(1));
                f->hide();
            }
            menu->hide();
        }
        menu.reset();
        screenscale::apply(1);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
