// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pause does: a long one gives a hint on the right choice, and a pointer resting on
// a control chooses it (dwell). Both are driven by their own clocks, stopped here.
#include "application.h"
#include "choicemark.h"
#include "contentroot.h"
#include "countdown.h"
#include "howmanyform.h"
#include "level.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "sacform.h"
#include "testsupport.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QEnterEvent>
#include <QRadioButton>
#include <QtTest>

namespace {
void enter(QWidget* w) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &e);
}
void leave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}
QWidget* ringOf(const QWidget* control) {
    return control->findChild<QWidget*>(QStringLiteral("dwellRing"), Qt::FindDirectChildrenOnly);
}
} // namespace

class TestPauses : public QObject, MenuFixture {
    Q_OBJECT

    GameForm* game(int g) const { return w.game(g); }
    // Waits until nothing is heard, as a hint does.
    static void quiet(GameForm* f) {
        QTRY_VERIFY_WITH_TIMEOUT(
            !f->soundChannel()->isPlaying() && !VoiceChannel::instance().isSpeaking(), 15000);
    }

private slots:
    void initTestCase() {
        startProgram();
        Countdown::setClocksRunning(false);
        // Short sounds: the hint waits for them to end.
        content->write(QStringLiteral("sound/howmany/dog_yes.wav"), sineWave(200));
        for (int k = 1; k <= 37; ++k)
            content->write(QStringLiteral("sound/whatsound/%1.wav").arg(k), sineWave(200, 660));
    }
    void cleanup() {
        menu.reset();
        VoiceChannel::release();
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }
    void cleanupTestCase() { content.reset(); }

    void settings_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("hint");
        QTest::addColumn<int>("dwell");
        QTest::addColumn<QString>("problem");
        QTest::newRow("defaults") << QStringList() << 0 << 0 << "";
        QTest::newRow("the ends") << QStringList{"--hint_seconds=5", "--dwell_seconds=5"} << 5 << 5
                                  << "";
        QTest::newRow("off in any case")
            << QStringList{"--hint_seconds=OFF", "--dwell_seconds", "Off"} << 0 << 0 << "";
        QTest::newRow("a minute") << QStringList{"--hint_seconds=60", "--dwell_seconds=1"} << 60
                                  << 1 << "";
        QTest::newRow("too short a pause")
            << QStringList{"--hint_seconds=4"} << 0 << 0
            << "The option --hint_seconds \"4\" is not understood: it accepts off or a whole "
               "number from 5 to 60; off is used";
        QTest::newRow("too long a rest")
            << QStringList{"--dwell_seconds=6"} << 0 << 0
            << "The option --dwell_seconds \"6\" is not understood: it accepts off or a whole "
               "number from 1 to 5; off is used";
        QTest::newRow("on is not a time")
            << QStringList{"--dwell_seconds=on"} << 0 << 0
            << "The option --dwell_seconds \"on\" is not understood: it accepts off or a whole "
               "number from 1 to 5; off is used";
    }
    void settings() {
        QFETCH(QStringList, arguments);
        QFETCH(int, hint);
        QFETCH(int, dwell);
        QFETCH(QString, problem);
        QStringList problems;
        const Levels l = levelsOf(readOptions(QStringList{"vellorin"} + arguments, &problems));
        QCOMPARE(problems.join(u'\n'), problem);
        QCOMPARE(l.hintSeconds, hint);
        QCOMPARE(l.dwellSeconds, dwell);
    }

    void hintAfterAPause_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("how many") << 0 << false;
        QTest::newRow("what is this") << 1 << false;
        QTest::newRow("shape and color") << 2 << false;
        QTest::newRow("what sound") << 3 << false;
        QTest::newRow("what sound with pictures") << 3 << true;
    }
    // Nothing chosen for the pause: the question again, and a glow on the right choice
    // only, inside it. The next choice fades it; a solved round gives no more hints.
    void hintAfterAPause() {
        QFETCH(int, game);
        QFETCH(bool, pictures);
        Levels l;
        l.hintSeconds = 7;
        l.whatSoundPictures = pictures;
        l.feedback = false;
        open(l);
        VoiceChannel::instance().setEnabled(true);
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        GameForm* f = this->game(game);
        f->show();
        const auto marked = [f] {
            QList<QWidget*> on;
            for (QWidget* c : f->findChildren<QWidget*>())
                if (ChoiceMark* m = ChoiceMark::of(c); m && !m->isFading())
                    on << c;
            return on;
        };
        for (int pause = 0; pause < 2; ++pause) {
            quiet(f);
            said.clear();
            f->hintClock()->advance(6999);
            QVERIFY(marked().isEmpty());
            f->hintClock()->advance(1);
            const int k = f->answer();
            QList<QWidget*> right{f->choice(k)};
            if (pictures)
                right << w.form_ws->picture_t[k - 1];
            QCOMPARE(marked(), right);
            for (QWidget* c : right) {
                ChoiceMark* m = ChoiceMark::of(c);
                QCOMPARE(m->parentWidget(), c);
                QCOMPARE(m->geometry(), c->rect());
            }
            // The question again: in words, or What sound's sound.
            if (game == 3)
                QVERIFY(f->soundChannel()->isPlaying());
            else
                QTRY_COMPARE(said.size() ? said.first().first().toString() : QString(),
                             contentpath::voice(f->prompt()));
            // A wrong choice fades the mark and starts the pause again.
            const int wrong = (k + pause) % (game == 0 ? 10 : 3) + 1;
            QTest::mouseClick(f->choice(wrong), Qt::LeftButton);
            QVERIFY(marked().isEmpty());
            QTRY_VERIFY(!ChoiceMark::of(f->choice(k)));
        }
        QTest::mouseClick(f->choice(f->answer()), Qt::LeftButton);
        quiet(f);
        f->hintClock()->advance(60000);
        QVERIFY(marked().isEmpty());
        // The next round has its own pause.
        QTest::mouseClick(f->button_again, Qt::LeftButton);
        quiet(f);
        f->hintClock()->advance(7000);
        QCOMPARE(marked().size(), pictures ? 2 : 1);
        f->close();
    }

    void hintWaitsWhileHeard_data() {
        QTest::addColumn<int>("game");
        QTest::newRow("the voice's question") << 2;
        QTest::newRow("What sound's sound") << 3;
    }
    // The pause is the child's own: time while the voice or a sound is heard does not count.
    void hintWaitsWhileHeard() {
        QFETCH(int, game);
        const auto sounds = [this](int ms) {
            for (int k = 1; k <= 37; ++k)
                content->write(QStringLiteral("sound/whatsound/%1.wav").arg(k), sineWave(ms, 660));
        };
        sounds(3000);
        Levels l;
        l.hintSeconds = 7;
        l.feedback = false;
        open(l);
        VoiceChannel::instance().setEnabled(true);
        GameForm* f = this->game(game);
        f->show();
        const auto heard = [f] {
            return f->soundChannel()->isPlaying() || VoiceChannel::instance().isSpeaking();
        };
        const auto hinted = [f] { return ChoiceMark::of(f->choice(f->answer())) != nullptr; };
        // Heard before the step and after it, so all through it.
        QVERIFY(heard());
        f->hintClock()->advance(60000);
        QVERIFY(heard());
        QVERIFY(!hinted());
        QCOMPARE(f->hintClock()->fraction(), 0.0);
        quiet(f);
        f->hintClock()->advance(6999);
        QVERIFY(!hinted());
        f->hintClock()->advance(1);
        QVERIFY(hinted());
        f->close();
        sounds(200);
    }

    // Off, as by default, no pause ever gives a hint.
    void noHintByDefault() {
        open(Levels());
        Tform_howmany& f = *w.form_howmany;
        f.show();
        f.hintClock()->advance(120000);
        QVERIFY(!f.hintClock()->isActive());
        QVERIFY(f.findChildren<ChoiceMark*>().isEmpty());
        QVERIFY(!f.dwell() && !menu->dwell());
    }

    // A rest as long as the setting chooses, exactly once, through the click's rule;
    // leaving before cancels, and the ring inside the control fills meanwhile.
    void dwellChooses() {
        Levels l;
        l.dwellSeconds = 2;
        open(l);
        VoiceChannel::instance().setEnabled(false);
        Tform_howmany& f = *w.form_howmany;
        f.show();
        Dwell* d = f.dwell();
        QVERIFY(d);
        const int right = f.answer();
        QWidget* wrong = f.choice(right % 10 + 1);

        enter(wrong);
        QCOMPARE(d->resting(), wrong);
        d->advance(1000);
        QVERIFY(ringOf(wrong));
        QCOMPARE(ringOf(wrong)->geometry(), wrong->rect());
        QCOMPARE(d->fraction(), 0.5);
        QVERIFY(wrong->isVisible());
        d->advance(1000);
        QVERIFY(!wrong->isVisible()); // judged as a click: a wrong choice goes
        QVERIFY(!ringOf(wrong));

        QWidget* answer = f.choice(right);
        enter(answer);
        d->advance(1999);
        leave(answer);
        QVERIFY(!d->resting() && !ringOf(answer));
        d->advance(5000);
        QVERIFY(!f.button_again->isVisible());
        enter(answer);
        d->advance(2000);
        QVERIFY(f.button_again->isVisible());

        // Resting on a control that stays: it is chosen once, however long the rest.
        QSignalSpy heard(f.button_hear, &ClickableLabel::clicked);
        f.button_hear->show();
        enter(f.button_hear);
        d->advance(2000);
        d->advance(10000);
        QCOMPARE(heard.size(), 1);
        leave(f.button_hear);
        enter(f.button_hear);
        d->advance(2000);
        QCOMPARE(heard.size(), 2);
        f.close();
    }

    // What sound's pictures are chosen by a rest as their words are.
    void dwellOnAPicture() {
        Levels l;
        l.dwellSeconds = 1;
        l.whatSoundPictures = true;
        open(l);
        VoiceChannel::instance().setEnabled(false);
        Tform_ws& f = *w.form_ws;
        f.show();
        const int wrong = f.answer() % 3 + 1;
        enter(f.picture_t[wrong - 1]);
        f.dwell()->advance(1000);
        QVERIFY(!f.label_t[wrong - 1]->isVisible());
        QVERIFY(!f.picture_t[wrong - 1]->isVisible());
        enter(f.picture_t[f.answer() - 1]);
        f.dwell()->advance(1000);
        QVERIFY(f.button_again->isVisible());
    }

    // In the menu too: a rest on a music button chooses it.
    void dwellInTheMenu() {
        Levels l;
        l.dwellSeconds = 1;
        open(l);
        menu->show();
        QVERIFY(menu->dwell());
        QVERIFY(!menu->rad_nomusic->isChecked());
        enter(menu->rad_nomusic);
        menu->dwell()->advance(1000);
        QVERIFY(menu->rad_nomusic->isChecked());
    }
};

QTEST_MAIN(TestPauses)
#include "tst_pauses.moc"
