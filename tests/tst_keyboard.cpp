// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Play without a mouse: the ring moved by keys, or stepping by itself for one switch,
// chooses through the same click rule; a tap is a click; every control has a name.
#include "application.h"
#include "howmanyform.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "sacform.h"
#include "testsupport.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

namespace {
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

void press(QWidget* window, Qt::Key key) {
    QTest::keyClick(window, key);
}

// Moves the ring forward until it is on `target`; false when it never gets there.
bool ringTo(QWidget* window, KeyRing* ring, QWidget* target) {
    for (int i = 0; i < 20 && ring->current() != target; ++i)
        press(window, Qt::Key_Right);
    return ring->current() == target;
}
} // namespace

class TestKeyboard : public QObject, MenuFixture {
    Q_OBJECT

    GameForm* game(int g) const { return w.game(g); }
    void open(int scanMs = 0) {
        GameForm::setScanning(scanMs);
        freshCopy();
        MenuFixture::open();
    }

private slots:
    void initTestCase() {
        startProgram(copyEachCase);
        // The voice's own timing is tested elsewhere; here it would hold the scanning.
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

    // Arrows to a wrong choice and Enter hide it, as a click does; the ring goes on to
    // the next; arrows to the right one and Space reward; Tab reaches again, and Enter
    // on it starts a new round.
    void playedWithKeys_data() { games_data(); }
    void playedWithKeys() {
        QFETCH(int, g);
        open();
        GameForm* f = game(g);
        f->show();
        KeyRing* ring = f->keyRing();
        QVERIFY(!ring->isVisible()); // nothing shows until a key is used
        // A round whose second choice is wrong: after it the ring must go to the third,
        // which the first of those left would not be.
        FixedClock clock(1);
        for (int s = 2; f->answer() == 2 && s < 50; ++s) {
            clock.set(s);
            f->ResetRound();
            f->StartRound();
        }
        QVERIFY(f->answer() != 2);
        const int wrong = 2;
        QVERIFY(ringTo(f, ring, f->choice(wrong)));
        QVERIFY(ring->isVisible());
        press(f, Qt::Key_Return);
        QVERIFY(!f->choice(wrong)->isVisible());
        QVERIFY(!f->button_again->isVisible());
        QTRY_COMPARE(ring->current(), f->choice(wrong + 1)); // the next, not the first
        QTest::qWait(50);
        QCOMPARE(ring->current(), f->choice(wrong + 1));
        QVERIFY(ringTo(f, ring, f->choice(f->answer())));
        press(f, Qt::Key_Space);
        QVERIFY(f->button_again->isVisible());
        for (int i = 0; i < 20 && ring->current() != f->button_again; ++i)
            QTest::keyClick(f, Qt::Key_Tab);
        QCOMPARE(ring->current(), f->button_again);
        press(f, Qt::Key_Enter);
        QVERIFY(!f->button_again->isVisible());
        // A new round starts at the first choice, and stays there once queued events ran.
        QTest::qWait(50);
        QCOMPARE(ring->current(), f->choice(1));
        f->hide();
    }

    // How many: the digits choose the numbers, 0 for ten.
    void digits() {
        open();
        Tform_howmany* f = w.form_howmany;
        f->show();
        const int wrong = f->answer() == 10 ? 3 : 10;
        QTest::keyClick(f, wrong == 10 ? Qt::Key_0 : Qt::Key_3);
        QVERIFY(!f->choice(wrong)->isVisible());
        QTest::keyClick(f, f->answer() == 10 ? Qt::Key_0 : Qt::Key(Qt::Key_0 + f->answer()));
        QVERIFY(f->button_again->isVisible());
        f->hide();
    }

    // One switch: the ring steps by itself, waits while a sound plays, never chooses on
    // its own, and any key or a click anywhere chooses what it is on.
    void playedWithScanning_data() { games_data(); }
    void playedWithScanning() {
        QFETCH(int, g);
        open(2000);
        GameForm* f = game(g);
        KeyRing* ring = f->keyRing();
        f->show();
        ring->setClockRunning(false);                 // the test is the clock
        QTRY_VERIFY(!f->soundChannel()->isPlaying()); // What sound plays its sound first
        QCOMPARE(ring->current(), f->choice(1));
        ring->advance(1900);
        QCOMPARE(ring->current(), f->choice(1));
        ring->advance(100);
        QCOMPARE(ring->current(), f->choice(2));
        for (int i = 0; i < 30; ++i)
            ring->advance(2000);
        QVERIFY(!f->button_again->isVisible());
        for (int i = 0; i < 20 && ring->current() != f->choice(f->answer()); ++i)
            ring->advance(2000);
        QCOMPARE(ring->current(), f->choice(f->answer()));
        // A click on a wrong choice chooses the ringed one.
        const int wrong = f->answer() == 1 ? 2 : 1;
        QTest::mouseClick(f->choice(wrong), Qt::LeftButton);
        QVERIFY(f->choice(wrong)->isVisible());
        QVERIFY(f->button_again->isVisible());
        // The reward plays: the ring holds still.
        QVERIFY(f->soundChannel()->isPlaying());
        QWidget* held = ring->current();
        ring->advance(2000);
        QCOMPARE(ring->current(), held);
        f->soundChannel()->Close();
        // Any key chooses: on again, a new round from the first choice.
        while (ring->current() != f->button_again)
            ring->advance(2000);
        QTest::keyClick(f, Qt::Key_A);
        QVERIFY(!f->button_again->isVisible());
        QCOMPARE(ring->current(), f->choice(1));
        f->hide();
    }

    // With the voice on, the child hears what the ring is on.
    void ringIsSpoken() {
        open();
        VoiceChannel::instance().setEnabled(true);
        Tform_howmany* f = w.form_howmany;
        f->show();
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        QVERIFY(ringTo(f, f->keyRing(), f->choice(3)));
        QTRY_VERIFY(!said.isEmpty());
        QCOMPARE(said.last().at(0).toString(), contentpath::voice(QStringLiteral("number-3")));
        // A new round chosen by the keys: its prompt is heard whole, no ring step after it.
        QVERIFY(ringTo(f, f->keyRing(), f->choice(f->answer())));
        press(f, Qt::Key_Space);
        f->soundChannel()->Close();
        VoiceChannel::instance().stop();
        for (int i = 0; i < 20 && f->keyRing()->current() != f->button_again; ++i)
            press(f, Qt::Key_Tab);
        QCOMPARE(f->keyRing()->current(), f->button_again);
        said.clear();
        press(f, Qt::Key_Return);
        QTest::qWait(200);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.first().at(0).toString(), contentpath::voice(f->prompt()));
        QCOMPARE(VoiceChannel::instance().speaking(), contentpath::voice(f->prompt()));
        f->hide();
        VoiceChannel::instance().setEnabled(false);
    }

    // Scanning in the menu too, holding still while a game is open over it; a modifier
    // alone chooses nothing.
    void menuScanning() {
        open(1000);
        menu->show();
        KeyRing* ring = menu->keyRing();
        ring->setClockRunning(false);
        ring->advance(0);
        QCOMPARE(ring->current(), menu->button_g1);
        ring->advance(1000);
        QCOMPARE(ring->current(), menu->button_g2);
        QTest::keyClick(menu.get(), Qt::Key_Shift);
        QVERIFY(!w.form_wit->isVisible());
        bool held = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* before = ring->current();
            ring->advance(5000);
            held = ring->current() == before && w.form_wit->isVisible();
            w.form_wit->close();
        });
        QTest::keyClick(menu.get(), Qt::Key_Space);
        QVERIFY(held);
    }

    void settings_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("scan");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("problem");
        QTest::newRow("default") << QByteArray() << QStringList() << false << 2 << "";
        QTest::newRow("in the file")
            << QByteArray("[play]\nscan=on\nscan_seconds=4\n") << QStringList() << true << 4 << "";
        QTest::newRow("the flags win")
            << QByteArray("[play]\nscan=on\nscan_seconds=4\n")
            << QStringList{"--scan=off", "--scan_seconds=1"} << false << 1 << "";
        QTest::newRow("too long") << QByteArray("[play]\nscan_seconds=6\n") << QStringList()
                                  << false << 2
                                  << "The setting scan_seconds in vellorin.ini, \"6\" is not "
                                     "understood: it accepts a whole number from 1 to 5; 2 is used";
        QTest::newRow("not whole")
            << QByteArray() << QStringList{"--scan_seconds=1.5"} << false << 2
            << "The option --scan_seconds \"1.5\" is not understood: it "
               "accepts a whole number from 1 to 5; 2 is used";
        QTest::newRow("unknown word")
            << QByteArray("[play]\nscan=sometimes\n") << QStringList() << false << 2
            << "The setting scan in vellorin.ini, \"sometimes\" is not "
               "understood: it accepts on or off; off is used";
    }
    void settings() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, arguments);
        QFETCH(bool, scan);
        QFETCH(int, seconds);
        QFETCH(QString, problem);
        freshCopy();
        content->appendSettings(ini);
        QStringList problems;
        const Options o = readOptions(QStringList{"vellorin"} + arguments, &problems);
        QCOMPARE(o.scan, scan);
        QCOMPARE(o.scanSeconds, seconds);
        QCOMPARE(problems.join(u'\n'), problem);
    }

    // The menu: arrows over the games and the music; Space picks a tune, Enter a game.
    void theMenu() {
        open();
        menu->show();
        KeyRing* ring = menu->keyRing();
        QVERIFY(ringTo(menu.get(), ring, menu->rad_music2));
        press(menu.get(), Qt::Key_Space);
        QVERIFY(menu->rad_music2->isChecked());
        bool opened = false;
        QTimer::singleShot(0, this, [&] {
            opened = w.form_sac->isVisible();
            w.form_sac->close();
        });
        QVERIFY(ringTo(menu.get(), ring, menu->button_g3));
        press(menu.get(), Qt::Key_Return);
        QVERIFY(opened);
        // The close button is not in the ring: Enter never ends the game.
        for (int i = 0; i < 10; ++i) {
            press(menu.get(), Qt::Key_Right);
            QVERIFY(ring->current() != menu->BitBtn1);
        }
    }

    // Escape leaves a game, as the title bar's close does.
    void escape() {
        open();
        w.form_wit->show();
        QTest::keyClick(w.form_wit, Qt::Key_Escape);
        QVERIFY(!w.form_wit->isVisible());
    }

    // The ring lies inside its control: nothing around it changes.
    void ringStaysInside() {
        open();
        Tform_howmany* f = w.form_howmany;
        f->show();
        const QImage before = f->grab().toImage();
        QVERIFY(ringTo(f, f->keyRing(), f->choice(5)));
        const QImage after = f->grab().toImage();
        const qreal dpr = after.devicePixelRatio();
        const QRect inside(QPointF(f->choice(5)->geometry().topLeft() * dpr).toPoint(),
                           (QSizeF(f->choice(5)->size()) * dpr).toSize());
        int changedInside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                QVERIFY2(inside.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++changedInside;
            }
        // A thick ring: at least its thickness all round.
        QVERIFY(changedInside >= 2 * KeyRing::thickness * (inside.width() + inside.height()) / 2);
        f->hide();
    }

    // A tap chooses as a click does.
    void tap() {
        open();
        Tform_howmany* f = w.form_howmany;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        static QPointingDevice* screen = QTest::createTouchDevice();
        QWidget* right = f->choice(f->answer());
        const QPoint at = right->mapTo(f, right->rect().center());
        QTest::touchEvent(f, screen).press(0, at, f);
        QTest::touchEvent(f, screen).release(0, at, f);
        QTRY_VERIFY(f->button_again->isVisible());
        f->hide();
    }

    // Every choice and control is named for a screen reader.
    void accessibleNames() {
        open();
        for (int g = 0; g < 4; ++g)
            game(g)->show();
        QList<std::pair<QWidget*, QString>> expected = {
            {menu->button_g1, "How many"},
            {menu->button_g2, "What is this"},
            {menu->rad_music1, "Music 1"},
            {menu->rad_nomusic, "No music"},
            {menu->BitBtn1, "Close"},
            {menu->gif_banner, "Vellorin"},
            {w.form_ws->gif_yx, "Hear the sound again"},
            {w.form_wit->choice(w.form_wit->answer()), w.form_wit->label_wit->text()},
        };
        for (int k = 1; k <= 10; ++k)
            expected.append({w.form_howmany->choice(k), QString::number(k)});
        for (GameForm* f :
             std::initializer_list<GameForm*>{w.form_howmany, w.form_wit, w.form_sac, w.form_ws}) {
            expected.append({f->button_exit, "exit"});
            expected.append({f->button_again, "again"});
            expected.append({f->button_hear, "Hear again"});
        }
        for (int k = 1; k <= 3; ++k)
            expected.append(
                {w.form_ws->choice(k), static_cast<QLabel*>(w.form_ws->choice(k))->text()});
        Tform_sac* sac = w.form_sac;
        expected.append(
            {sac->choice(sac->answer()), QStringLiteral("Color  : %1 Shape : %2")
                                             .arg(QLatin1String(color_names[sac->targetColor()]),
                                                  QLatin1String(shape_names[sac->targetShape()]))});
        for (const auto& [widget, name] : expected)
            QCOMPARE(accessibleName(widget), name);
        // And none without a name: every wrong picture has its word too.
        for (int k = 1; k <= 3; ++k) {
            QVERIFY(!accessibleName(w.form_wit->choice(k)).isEmpty());
            QVERIFY(!accessibleName(w.form_sac->choice(k)).isEmpty());
        }
        for (int g = 0; g < 4; ++g)
            game(g)->hide();
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
