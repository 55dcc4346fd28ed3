// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Long play: random clicks and keys on whatever a child could reach, across the menu and the
// four games, with the round rules checked after every click.
// VELLORIN_MONKEY_CLICKS and VELLORIN_MONKEY_SEED set the length and the seed (2,000
// clicks and keys, seed 1, when unset; CTest runs 2,000 with each of the seeds 1 to 5);
// VELLORIN_MONKEY_MINUTES plays for that long instead, a click every 20 ms, so the
// sounds, voices and timers of real play run between them. The run says what it plays.
#include "application.h"
#include "homepage.h"
#include "howmanyform.h"
#include "mainform.h"
#include "sacform.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QDeadlineTimer>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <limits>

namespace {
long residentKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}
} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
    Windows w;
    std::unique_ptr<Tform_main> menu;
    QList<GameForm*> games;
    QString failure;
    int clicks = 0;
    int done = 0;
    QDeadlineTimer playEnds = QDeadlineTimer(QDeadlineTimer::Forever);
    int pauseMs = 0;

    void fail(const QString& why) {
        if (failure.isEmpty())
            failure = QStringLiteral("after %1 clicks: %2").arg(done).arg(why);
    }

    void checkGame(GameForm* g) {
        const QString name = g->windowTitle();
        SoundChannel* c = g->soundChannel();
        const bool ws = g == w.form_ws;
        const QString reward = contentpath::rewardSound();
        if (!g->isVisible()) {
            if (!ws && c->isOpen())
                fail(name + QStringLiteral(": hidden with its sound open"));
            return;
        }
        const int a = g->answer();
        if (a < 1 || a > g->choiceCount())
            return fail(name + QStringLiteral(": answer %1 out of range").arg(a));
        const bool solved = g->button_again->isVisible();
        if (solved != (g->gif_formbox->frame() == 1))
            fail(name + QStringLiteral(": again button and character disagree"));
        if (!g->choice(a)->isVisible())
            fail(name + QStringLiteral(": the right choice is hidden"));
        if (solved && !ws && c->openFile() != reward)
            fail(name + QStringLiteral(": solved without the reward sound open"));
        if (!solved && g == w.form_howmany && c->isPlaying())
            fail(name + QStringLiteral(": the reward plays on in a new round"));
        if (ws) {
            const QString round = contentpath::whatSound(w.form_ws->sound());
            if (c->openFile() != round && !(solved && c->openFile() == reward))
                fail(name + QStringLiteral(": the channel holds %1").arg(c->openFile()));
            QSet<int> keys{w.form_ws->sound(), w.form_ws->other1(), w.form_ws->other2()};
            if (keys.size() != 3)
                fail(name + QStringLiteral(": repeated keys"));
        }
        if (g == w.form_howmany) {
            int shown = 0;
            for (TAniGIF* t : w.form_howmany->gif_ti)
                shown += t->isVisible();
            if (shown != w.form_howmany->count())
                fail(name + QStringLiteral(": %1 objects for count %2")
                                .arg(shown)
                                .arg(w.form_howmany->count()));
        }
    }

    void checkMenu() {
        const QRadioButton* pieces[] = {menu->rad_music1, menu->rad_music2, menu->rad_music3};
        for (int k = 0; k < 3; ++k)
            if (pieces[k]->isChecked() && menu->mplay_main->openFile() != contentpath::music(k + 1))
                fail(QStringLiteral("Music %1 checked, %2 open")
                         .arg(k + 1)
                         .arg(menu->mplay_main->openFile()));
        if (menu->rad_nomusic->isChecked() && menu->mplay_main->isOpen())
            fail(QStringLiteral("No music checked, music open"));
    }

    // What a child could click in the window in front.
    QList<std::function<void()>> actions(QRandomGenerator& rng) {
        QList<std::function<void()>> list;
        auto click = [](QWidget* wdg) { return [wdg] { QTest::mouseClick(wdg, Qt::LeftButton); }; };
        auto* game = qobject_cast<GameForm*>(QApplication::activeModalWidget());
        // Keys too, mashed as a toddler does: the ring moves and chooses.
        QWidget* front = game ? static_cast<QWidget*>(game) : static_cast<QWidget*>(menu.get());
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return,
                          Qt::Key_3, Qt::Key_0, Qt::Key_A})
            list << [front, k] { QTest::keyClick(front, k); };
        if (!game) {
            for (QWidget* b :
                 {static_cast<QWidget*>(menu->button_g1), static_cast<QWidget*>(menu->button_g2),
                  static_cast<QWidget*>(menu->button_g3), static_cast<QWidget*>(menu->button_g4)})
                list << click(b);
            for (QWidget* r :
                 {menu->rad_music1, menu->rad_music2, menu->rad_music3, menu->rad_nomusic})
                list << click(r);
            list << click(menu->gif_banner);
            return list;
        }
        for (int k = 1; k <= game->choiceCount(); ++k)
            if (game->choice(k)->isVisible())
                for (int i = 0; i < 3; ++i) // choices are what a child clicks most
                    list << click(game->choice(k));
        // The right choice gets its turn often enough to solve rounds.
        list << click(game->choice(game->answer())) << click(game->choice(game->answer()));
        if (game->button_again->isVisible())
            list << click(game->button_again) << click(game->button_again);
        list << click(game->gif_logo);
        if (game == w.form_ws)
            list << click(w.form_ws->gif_yx);
        if (rng.bounded(4) == 0) {
            list << click(game->button_exit);
            list << [game] { game->close(); }; // the title bar
        }
        return list;
    }

    void step(QRandomGenerator& rng, std::int64_t& second) {
        for (GameForm* g : games)
            checkGame(g);
        checkMenu();
        if (!failure.isEmpty() || done >= clicks || playEnds.hasExpired()) {
            // Close the game in front, then look again; with none left, end the loop.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                QTimer::singleShot(0, this, [this, &rng, &second] { step(rng, second); });
            } else {
                QCoreApplication::exit(0);
            }
            return;
        }
        if (done % 1000 == 0)
            qInfo("rss %ld kB after %d clicks", residentKb(), done);
        // Rounds are seeded by a clock that sometimes stands still, as in quick play.
        second += rng.bounded(2);
        setSecondsClock([s = second] { return s; });
        const auto list = actions(rng);
        ++done;
        // The next step is queued first: a game's button runs a modal loop until it closes.
        QTimer::singleShot(pauseMs, this, [this, &rng, &second] { step(rng, second); });
        list[int(rng.bounded(quint32(list.size())))]();
    }

private slots:
    void longPlay() {
        ContentCopy content;
        ReportRecorder reports;
        setUrlOpener([](const QUrl&) { return true; });
        prepareApplication();
        SoundChannel::startAudio();
        clicks = qEnvironmentVariableIntValue("VELLORIN_MONKEY_CLICKS");
        if (clicks <= 0)
            clicks = 2000;
        if (const int minutes = qEnvironmentVariableIntValue("VELLORIN_MONKEY_MINUTES");
            minutes > 0) {
            clicks = std::numeric_limits<int>::max();
            playEnds.setRemainingTime(std::chrono::minutes(minutes));
            pauseMs = 20;
        }
        bool seeded = false;
        const int seed = qEnvironmentVariableIntValue("VELLORIN_MONKEY_SEED", &seeded);
        const quint32 seedUsed = seeded ? quint32(seed) : 1u;
        QRandomGenerator rng(seedUsed);
        if (playEnds.isForever())
            qInfo("%d clicks and keys, seed %u", clicks, seedUsed);
        else
            qInfo("%d minutes of play, seed %u",
                  qEnvironmentVariableIntValue("VELLORIN_MONKEY_MINUTES"), seedUsed);
        std::int64_t second = 1'765'000'000;
        menu = createWindows(w);
        games = {w.form_howmany, w.form_sac, w.form_wit, w.form_ws};
        menu->show();
        menu->runCreationHandler();
        QTimer::singleShot(0, this, [this, &rng, &second] { step(rng, second); });
        QCoreApplication::exec();
        qInfo("rss %ld kB after %d clicks", residentKb(), done);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        if (playEnds.isForever())
            QCOMPARE(done, clicks);
        QVERIFY2(reports.reports.isEmpty(), qPrintable(reports.reports.join(u'\n')));
        menu.reset();
        setUrlOpener({});
        setSecondsClock({});
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
