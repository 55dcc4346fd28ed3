// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Play at the child's level: each game's easier levels, the full game at the defaults,
// and the automatic level following a child through its rounds.
#include "application.h"
#include "contentroot.h"
#include "howmanyform.h"
#include "level.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "random.h"
#include "sacform.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QtTest>

namespace {
int visibleChoices(const GameForm* f) {
    int n = 0;
    for (int k = 1; k <= f->choiceCount(); ++k)
        n += f->choice(k)->isVisible();
    return n;
}
} // namespace

class TestLevels : public QObject, MenuFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        startProgram();
        VoiceChannel::instance().setEnabled(false);
    }
    void cleanup() {
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }
    void cleanupTestCase() { content.reset(); }

    // The settings reach the games as their levels; a bad value is said and the full
    // game is played.
    void settingsGiveLevels_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("levels"); // up to, pictures, find, words, auto
        QTest::addColumn<QString>("problem");
        QTest::newRow("defaults") << QStringList() << QList<int>{10, 3, 2, 3, 0} << "";
        QTest::newRow("the easiest")
            << QStringList{"--howmany_up_to=3", "--whatisthis_choices=2", "--shapecolor_find=color",
                           "--whatsound_choices=2", "--level=auto"}
            << QList<int>{3, 2, 0, 2, 1} << "";
        QTest::newRow("any case") << QStringList{"--shapecolor_find=Shape", "--level", "AUTO"}
                                  << QList<int>{10, 3, 1, 3, 1} << "";
        QTest::newRow("four")
            << QStringList{"--howmany_up_to=4"} << QList<int>{10, 3, 2, 3, 0}
            << "The option --howmany_up_to \"4\" is not understood: it accepts 3, 5 or 10; 10 is "
               "used";
        QTest::newRow("one picture")
            << QStringList{"--whatisthis_choices=1"} << QList<int>{10, 3, 2, 3, 0}
            << "The option --whatisthis_choices \"1\" is not understood: it accepts 2 or 3; 3 is "
               "used";
        QTest::newRow("colour in British")
            << QStringList{"--shapecolor_find=colour"} << QList<int>{10, 3, 2, 3, 0}
            << "The option --shapecolor_find \"colour\" is not understood: it accepts color, shape "
               "or both; both is used";
        QTest::newRow("level on") << QStringList{"--level=on"} << QList<int>{10, 3, 2, 3, 0}
                                  << "The option --level \"on\" is not understood: it accepts "
                                     "fixed or auto; fixed is used";
    }
    void settingsGiveLevels() {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, levels);
        QFETCH(QString, problem);
        QStringList problems;
        const Levels l = levelsOf(readOptions(QStringList{"vellorin"} + arguments, &problems));
        QCOMPARE(problems.join(u'\n'), problem);
        QCOMPARE((QList<int>{l.howManyUpTo, l.whatIsThisChoices, l.shapeColorFind,
                             l.whatSoundChoices, int(l.autoLevel)}),
                 levels);
    }

    // Many seeded rounds at each level: counts and choices stay in range, only the
    // level's choices are shown, and each control stays where it always is.
    void roundsAtEachLevel_data() {
        QTest::addColumn<int>("game"); // 0 How many, 1 What is this, 3 What sound
        QTest::addColumn<int>("level");
        for (int n : {3, 5, 10})
            QTest::addRow("how many up to %d", n) << 0 << n;
        for (int n : {2, 3})
            QTest::addRow("what is this, %d pictures", n) << 1 << n;
        for (int n : {2, 3})
            QTest::addRow("what sound, %d words", n) << 3 << n;
    }
    void roundsAtEachLevel() {
        QFETCH(int, game);
        QFETCH(int, level);
        Levels l;
        l.howManyUpTo = game == 0 ? level : 10;
        l.whatIsThisChoices = game == 1 ? level : 3;
        l.whatSoundChoices = game == 3 ? level : 3;
        open(l);
        GameForm* f = game == 0   ? static_cast<GameForm*>(w.form_howmany)
                      : game == 1 ? static_cast<GameForm*>(w.form_wit)
                                  : static_cast<GameForm*>(w.form_ws);
        QList<QRect> places;
        for (int k = 1; k <= f->choiceCount(); ++k)
            places << f->choice(k)->geometry();
        FixedClock clock(3000);
        f->show();
        QSet<int> answers;
        for (int s = 3000; s < 3060; ++s) {
            clock.set(s);
            f->ResetRound();
            f->StartRound();
            const int a = f->answer();
            answers << a;
            QVERIFY(a >= 1 && a <= level);
            QCOMPARE(visibleChoices(f), level);
            for (int k = 1; k <= f->choiceCount(); ++k) {
                QCOMPARE(f->choice(k)->isVisible(), k <= level);
                QCOMPARE(f->choice(k)->geometry(), places.at(k - 1));
            }
            if (game == 1) {
                QSet<QString> keys;
                for (int k = 1; k <= level; ++k)
                    keys << w.form_wit->gif_ti[k - 1]->pictureName();
                QCOMPARE(keys.size(), level);
            }
            if (game == 3) {
                QSet<QString> words;
                for (int k = 1; k <= level; ++k)
                    words << w.form_ws->label_t[k - 1]->text();
                QCOMPARE(words.size(), level);
                QVERIFY(!words.contains(QString()));
            }
        }
        // Every place the level has is sometimes the right one.
        QCOMPARE(int(answers.size()), level);
        f->hide();
    }

    // What sound with pictures: each word has its thing's picture above it, a click on
    // the picture is judged as one on its word, and a picture that cannot be read is one
    // report while its word still plays.
    void whatSoundPictures() {
        Levels l;
        l.whatSoundPictures = true;
        open(l);
        Tform_ws* f = w.form_ws;
        FixedClock clock(5000);
        f->show();
        for (int k = 0; k < 3; ++k) {
            QVERIFY(f->picture_t[k]->isVisible());
            QVERIFY(f->picture_t[k]->frameCount() > 0);
            // Above its word, inside the window, touching no other control.
            const QRect r = f->picture_t[k]->geometry();
            QVERIFY(r.bottom() < f->label_t[k]->y());
            // What sound asks with its sound: the hear-again button never shows there.
            QVERIFY(!f->button_hear->isVisible());
            for (QWidget* other :
                 {static_cast<QWidget*>(f->gif_yx), static_cast<QWidget*>(f->Label2),
                  static_cast<QWidget*>(f->button_again), static_cast<QWidget*>(f->button_exit),
                  static_cast<QWidget*>(f->gif_formbox)})
                QVERIFY2(!r.intersects(other->geometry()), other->metaObject()->className());
            // Over the middle of its word.
            QVERIFY(qAbs(r.center().x() - f->label_t[k]->geometry().center().x()) <= 1);
        }
        QCOMPARE(f->picture_t[f->answer() - 1]->pictureName(),
                 contentpath::whatSoundPicture(f->sound()));
        QCOMPARE((QSet<QString>{f->picture_t[0]->pictureName(), f->picture_t[1]->pictureName(),
                                f->picture_t[2]->pictureName()})
                     .size(),
                 3);
        const int wrong = f->answer() % 3;
        QTest::mouseClick(f->picture_t[wrong], Qt::LeftButton);
        QVERIFY(!f->label_t[wrong]->isVisible());
        QVERIFY(!f->picture_t[wrong]->isVisible());
        QVERIFY(!f->button_again->isVisible());
        QTest::mouseClick(f->picture_t[f->answer() - 1], Qt::LeftButton);
        QTRY_VERIFY(f->button_again->isVisible());

        QTest::mouseClick(f->button_again, Qt::LeftButton);
        const QString lost = contentpath::whatSoundPicture(f->sound());
        QVERIFY(content->remove(lost));
        f->close();
        f->show();
        QCOMPARE(reports->takeOne(), QStringLiteral("Cannot open %1: no such file.").arg(lost));
        QVERIFY(reports->reports.isEmpty());
        QVERIFY(!f->picture_t[f->answer() - 1]->isVisible());
        QVERIFY(f->label_t[f->answer() - 1]->isVisible());
        QTest::mouseClick(f->label_t[f->answer() - 1], Qt::LeftButton);
        QTRY_VERIFY(f->button_again->isVisible());
        content->restore(lost);
        f->mplay_ws->Close();
        f->hide();
    }

    // Shape and Color asks for the colour only, the shape only, or both: the figures
    // differ in what is asked for, the labels show only that, and the voice asks for it.
    void shapeColorFinds_data() {
        QTest::addColumn<int>("find");
        QTest::newRow("the colour") << 0;
        QTest::newRow("the shape") << 1;
        QTest::newRow("both") << 2;
    }
    void shapeColorFinds() {
        QFETCH(int, find);
        Levels l;
        l.shapeColorFind = find;
        open(l);
        Tform_sac* f = w.form_sac;
        FixedClock clock(4000);
        f->show();
        for (int s = 4000; s < 4030; ++s) {
            clock.set(s);
            f->ResetRound();
            f->StartRound();
            QSet<int> colors;
            QSet<int> shapes;
            for (int k = 1; k <= 3; ++k) {
                colors << f->figureColor(k);
                shapes << f->figureShape(k);
            }
            QCOMPARE(colors.size(), find == 1 ? 1 : 3);
            QCOMPARE(shapes.size(), find == 0 ? 1 : 3);
            QCOMPARE(f->label_color1->isVisible(), find != 1);
            QCOMPARE(f->label_color->isVisible(), find != 1);
            QCOMPARE(f->label_shape1->isVisible(), find != 0);
            QCOMPARE(f->label_shape->isVisible(), find != 0);
            QCOMPARE(f->prompt(), find == 0 ? voicekey::findColor(f->targetColor())
                                  : find == 1
                                      ? voicekey::findShape(f->targetShape())
                                      : voicekey::shapeColor(f->targetColor(), f->targetShape()));
            QCOMPARE(f->figureColor(f->answer()), f->targetColor());
            QCOMPARE(f->figureShape(f->answer()), f->targetShape());
        }
        f->hide();
    }

    // At the defaults a seed deals the very round it always did.
    void defaultsDealTheSameRounds() {
        open(Levels());
        FixedClock clock(0);
        for (int s = 500; s < 530; ++s) {
            clock.set(s);
            Randomize();
            const int count = random(10) + 1;
            const int frame = random(4);
            w.form_howmany->ResetRound();
            w.form_howmany->StartRound();
            QCOMPARE(w.form_howmany->count(), count);
            QCOMPARE(w.form_howmany->pictureFrame(), frame);

            Randomize();
            const int item = random(50) + 1;
            const int answer = random(3) + 1;
            w.form_wit->ResetRound();
            w.form_wit->StartRound();
            QCOMPARE(w.form_wit->item(), item);
            QCOMPARE(w.form_wit->answer(), answer);

            Randomize();
            const int sound = random(37) + 1;
            int other1;
            do
                other1 = random(37) + 1;
            while (other1 == sound);
            int other2;
            do
                other2 = random(37) + 1;
            while (other2 == sound || other2 == other1);
            const int wsAnswer = random(3) + 1;

            Randomize();
            int colors[3];
            int shapes[3];
            for (auto [values, n] : {std::pair{colors, 7}, std::pair{shapes, 5}}) {
                values[0] = random(n) + 1;
                do
                    values[1] = random(n) + 1;
                while (values[1] == values[0]);
                do
                    values[2] = random(n) + 1;
                while (values[2] == values[0] || values[2] == values[1]);
            }
            const int sacAnswer = random(3) + 1;
            w.form_sac->ResetRound();
            w.form_sac->StartRound();
            for (int k = 1; k <= 3; ++k) {
                QCOMPARE(w.form_sac->figureColor(k), colors[k - 1]);
                QCOMPARE(w.form_sac->figureShape(k), shapes[k - 1]);
            }
            QCOMPARE(w.form_sac->answer(), sacAnswer);
            w.form_ws->ResetRound();
            w.form_ws->StartRound();
            QCOMPARE(w.form_ws->sound(), sound);
            QCOMPARE(w.form_ws->other1(), other1);
            QCOMPARE(w.form_ws->other2(), other2);
            QCOMPARE(w.form_ws->answer(), wsAnswer);
        }
        w.form_ws->mplay_ws->Close();
    }

    // The automatic level, step by step: three clean rounds up, two poor ones down, never
    // past either end; one wrong choice breaks a run of either.
    void ladderFollowsTheChild_data() {
        QTest::addColumn<QList<int>>("wrongs"); // wrong choices of each solved round
        QTest::addColumn<QList<int>>("values"); // the level after each
        QTest::newRow("up twice, then the top holds")
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{3, 3, 5, 5, 5, 10, 10, 10, 10};
        QTest::newRow("a slip breaks the run")
            << QList<int>{0, 0, 1, 0, 0, 0} << QList<int>{3, 3, 3, 3, 3, 5};
        QTest::newRow("down after two poor rounds")
            << QList<int>{0, 0, 0, 2, 3} << QList<int>{3, 3, 5, 5, 3};
        QTest::newRow("never below the easiest")
            << QList<int>{4, 4, 4, 4} << QList<int>{3, 3, 3, 3};
        QTest::newRow("poor, good, poor is no run")
            << QList<int>{0, 0, 0, 2, 0, 2} << QList<int>{3, 3, 5, 5, 5, 5};
    }
    void ladderFollowsTheChild() {
        QFETCH(QList<int>, wrongs);
        QFETCH(QList<int>, values);
        LevelLadder ladder({3, 5, 10}, true);
        QCOMPARE(ladder.value(), 3);
        QList<int> seen;
        for (int wrong : wrongs) {
            ladder.solved(wrong);
            seen << ladder.value();
        }
        QCOMPARE(seen, values);
        LevelLadder fixed({3, 5}, false);
        for (int wrong : wrongs)
            fixed.solved(wrong);
        QCOMPARE(fixed.value(), 5);
    }

    // A scripted child in How many at the automatic level: three rounds right at once
    // bring the numbers to five; two rounds with two wrong numbers first bring them back.
    void autoLevelInPlay() {
        Levels l;
        l.autoLevel = true;
        open(l);
        Tform_howmany* f = w.form_howmany;
        int seconds = 7000;
        FixedClock clock(seconds);
        f->show();
        QCOMPARE(f->upTo(), 3);
        const auto round = [&](int wrong) {
            for (int k = 1, made = 0; made < wrong; ++k)
                if (k != f->answer() && f->choice(k)->isVisible()) {
                    QTest::mouseClick(f->choice(k), Qt::LeftButton);
                    ++made;
                }
            QTest::mouseClick(f->choice(f->answer()), Qt::LeftButton);
            QTRY_VERIFY(f->button_again->isVisible());
            clock.set(++seconds);
            QTest::mouseClick(f->button_again, Qt::LeftButton);
        };
        for (int i = 0; i < 3; ++i)
            round(0);
        QCOMPARE(f->upTo(), 5);
        QCOMPARE(visibleChoices(f), 5);
        QVERIFY(f->count() <= 5);
        round(2);
        round(2);
        QCOMPARE(f->upTo(), 3);
        QCOMPARE(visibleChoices(f), 3);
        f->hide();
    }
};

QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
