// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the games and the menu, followed through the voice's own events: what is
// said, when, and never over the game's own sounds.
#include "application.h"
#include "choicemark.h"
#include "dbsupport.h"
#include "howmanyform.h"
#include "level.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "restwatcher.h"
#include "sacform.h"
#include "settings.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QEnterEvent>
#include <QToolButton>
#include <QtTest>

namespace {
QString file(const QString& key) {
    return contentpath::voice(QStringLiteral("en"), key);
}

// The pointer comes to rest on the widget.
void restOn(QWidget* w) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &enter);
}
} // namespace

class TestVoice : public QObject, MenuFixture {
    Q_OBJECT
    std::unique_ptr<QSignalSpy> said;

    GameForm* game(int g) const { return w.game(g); }
    QStringList saidFiles() const {
        QStringList files;
        for (const QList<QVariant>& args : *said)
            files << args.at(0).toString();
        return files;
    }

private slots:
    void initTestCase() { startProgram(copyEachCase); }
    void init() {
        freshCopy();
        // Short game sounds, so waiting for them is quick.
        content->write(QStringLiteral("sound/howmany/dog_yes.wav"), sineWave(300));
        for (int k = 1; k <= 37; ++k)
            content->write(QStringLiteral("sound/whatsound/%1.wav").arg(k), sineWave(300, 660));
        recordReports();
        VoiceChannel::instance().setEnabled(true);
        said = std::make_unique<QSignalSpy>(&VoiceChannel::instance(), &VoiceChannel::started);
        makeWindows();
    }
    void cleanup() {
        menu.reset();
        VoiceChannel::release();
        said.reset();
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void promptAtRoundStart_data() {
        QTest::addColumn<int>("game");
        QTest::newRow("how many") << 0;
        QTest::newRow("what is this") << 1;
        QTest::newRow("shape and color") << 2;
        QTest::newRow("what sound") << 3;
    }
    // Each round opens with its prompt, made from the round itself; the hear-again
    // control repeats it. What sound's prompt is its sound.
    void promptAtRoundStart() {
        QFETCH(int, game);
        GameForm* form = this->game(game);
        form->show();
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                // Solved, and straight on to the next round.
                QTest::mouseClick(form->choice(form->answer()), Qt::LeftButton);
                said->clear();
                QTest::mouseClick(form->button_again, Qt::LeftButton);
            }
            QString expected;
            if (game == 0)
                expected = voicekey::howManyQuestion(w.form_howmany->pictureFrame());
            else if (game == 1)
                expected = voicekey::whatIsThisQuestion(w.form_wit->item());
            else if (game == 2)
                expected =
                    voicekey::shapeColor(w.form_sac->targetColor(), w.form_sac->targetShape());
            QCOMPARE(form->prompt(), expected);
            QCOMPARE(form->button_hear->isVisible(), game != 3);
            if (game == 3) {
                QTest::qWait(400);
                QVERIFY(said->isEmpty());
                return;
            }
            // In a new round of What is this and Shape and Color, the reward plays on: the
            // prompt waits for it.
            QTRY_COMPARE(saidFiles(), QStringList{file(expected)});
        }
        said->clear();
        QTest::mouseClick(form->button_hear, Qt::LeftButton);
        QCOMPARE(saidFiles(), QStringList{file(form->prompt())});
    }

    void restingSpeaks_data() {
        QTest::addColumn<int>(
            "where"); // 0 menu, 1 a number, 2 the word, 3 a colour, 4 a sound word
        QTest::newRow("a game's button") << 0;
        QTest::newRow("a number") << 1;
        QTest::newRow("the word to find") << 2;
        QTest::newRow("the colour and shape") << 3;
        QTest::newRow("a word of What sound") << 4;
    }
    // Resting the pointer for half a second speaks what is under it; moving on sooner
    // says nothing.
    void restingSpeaks() {
        QFETCH(int, where);
        QWidget* target = nullptr;
        QString expected;
        switch (where) {
        case 0:
            menu->show();
            target = menu->button_g3;
            expected = voicekey::menu(3);
            break;
        case 1:
            w.form_howmany->show();
            target = w.form_howmany->img_n[4];
            expected = voicekey::number(5);
            break;
        case 2:
            w.form_wit->show();
            target = w.form_wit->label_wit;
            expected = w.form_wit->prompt();
            break;
        case 3:
            w.form_sac->show();
            target = w.form_sac->label_shape1;
            expected = w.form_sac->prompt();
            break;
        case 4: {
            Tform_ws& ws = *w.form_ws;
            ws.show();
            // The word on each label, by the round's answer.
            const int keys[3][3] = {{ws.sound(), ws.other1(), ws.other2()},
                                    {ws.other1(), ws.sound(), ws.other2()},
                                    {ws.other2(), ws.other1(), ws.sound()}};
            const int k = ws.answer() % 3 + 1; // a wrong word
            target = ws.label_t[k - 1];
            expected = voicekey::whatSound(keys[ws.answer() - 1][k - 1]);
            break;
        }
        }
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking() &&
                    !(where == 4 && w.form_ws->mplay_ws->isPlaying()));
        said->clear();
        // Passing over: no word.
        restOn(target);
        QTest::qWait(restDelayMs / 2);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(target, &leave);
        QTest::qWait(restDelayMs);
        QVERIFY(said->isEmpty());
        QElapsedTimer resting;
        resting.start();
        restOn(target);
        QTRY_COMPARE(saidFiles(), QStringList{file(expected)});
        QVERIFY(resting.elapsed() >= restDelayMs - 50);
    }

    // After a right answer: the reward sound, then the answer and a praise, never over it.
    void nothingOverTheReward_data() {
        QTest::addColumn<int>("game");
        QTest::newRow("how many") << 0;
        QTest::newRow("what is this") << 1;
        QTest::newRow("shape and color") << 2;
        QTest::newRow("what sound") << 3;
    }
    void nothingOverTheReward() {
        QFETCH(int, game);
        GameForm* form = this->game(game);
        form->show();
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking() && !form->soundChannel()->isPlaying());
        said->clear();
        QList<bool> gameSoundWhenSaid;
        connect(&VoiceChannel::instance(), &VoiceChannel::started, form,
                [&] { gameSoundWhenSaid << form->soundChannel()->isPlaying(); });
        QTest::mouseClick(form->choice(form->answer()), Qt::LeftButton);
        QVERIFY(form->soundChannel()->isPlaying());
        QVERIFY(said->isEmpty());
        const int phrases = game <= 1 ? 2 : 1;
        QTRY_COMPARE_WITH_TIMEOUT(said->size(), phrases, 8000);
        QCOMPARE(gameSoundWhenSaid, QList<bool>(phrases, false));
        if (game == 0)
            QCOMPARE(saidFiles().first(),
                     file(voicekey::howManyYes(w.form_howmany->count(),
                                               w.form_howmany->pictureFrame())));
        if (game == 1)
            QCOMPARE(saidFiles().first(), file(voicekey::whatIsThisYes(w.form_wit->item())));
        QVERIFY(saidFiles().last().contains(u"/praise-"));
        // What sound: the round's sound cuts a voice; its words wait for it.
        if (game == 3) {
            QTest::mouseClick(w.form_ws->gif_yx, Qt::LeftButton);
            QVERIFY(!VoiceChannel::instance().isSpeaking());
            restOn(w.form_ws->label_t[0]);
            QTRY_COMPARE_WITH_TIMEOUT(said->size(), phrases + 1, 5000);
            QCOMPARE(gameSoundWhenSaid.last(), false);
        }
        form->close();
    }

    // A wrong choice vanishes at once; then the voice says what it was, in the game's
    // words, and asks again. Not with feedback off.
    void kindWordsAfterAWrongChoice_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("feedback");
        for (bool on : {true, false})
            for (int g = 0; g < 4; ++g)
                QTest::addRow("%s, game %d", on ? "on" : "off", g) << g << on;
    }
    void kindWordsAfterAWrongChoice() {
        QFETCH(int, game);
        QFETCH(bool, feedback);
        Levels l;
        l.feedback = feedback;
        Levels::set(l);
        GameForm* form = this->game(game);
        form->show();
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking() && !form->soundChannel()->isPlaying());
        said->clear();
        const int wrong = form->answer() % 3 + 1;
        QString expected;
        switch (game) {
        case 0:
            expected = voicekey::wrongNumber(wrong);
            break;
        case 1:
            expected = voicekey::wrongThing(
                w.form_wit->gif_ti[wrong - 1]->pictureName().section(u'/', -1).chopped(4).toInt());
            break;
        case 2:
            expected = voicekey::wrongFigure(w.form_sac->figureColor(wrong),
                                             w.form_sac->figureShape(wrong));
            break;
        default: {
            const QString word = w.form_ws->label_t[wrong - 1]->text();
            for (int k = 1; k <= 37; ++k)
                if (wordFor(ContentTable::ws, k) == word)
                    expected = voicekey::wrongSound(k);
        }
        }
        QTest::mouseClick(form->choice(wrong), Qt::LeftButton);
        QVERIFY(!form->choice(wrong)->isVisible()); // at once, before any word
        if (!feedback) {
            QTest::qWait(300);
            QVERIFY(said->isEmpty());
        } else {
            // What sound asks with its sound, not in words: only the kind words.
            const QStringList want = form->prompt().isEmpty()
                                         ? QStringList{file(expected)}
                                         : QStringList{file(expected), file(form->prompt())};
            QTRY_COMPARE_WITH_TIMEOUT(said->size(), int(want.size()), 8000);
            QTest::qWait(100);
            QCOMPARE(saidFiles(), want);
            // Once the round is solved, a wrong choice still goes, but nothing is asked
            // again and the praise is not cut.
            QTest::mouseClick(form->choice(form->answer()), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!VoiceChannel::instance().isSpeaking() &&
                                         !form->soundChannel()->isPlaying() &&
                                         VoiceChannel::instance().waiting().isEmpty(),
                                     15000);
            said->clear();
            int third = 1;
            while (third == form->answer() || third == wrong)
                ++third;
            QTest::mouseClick(form->choice(third), Qt::LeftButton);
            QVERIFY(!form->choice(third)->isVisible());
            QTest::qWait(300);
            QVERIFY(said->isEmpty());
        }
        form->close();
        Levels::set(Levels());
    }

    // After the second wrong number, How many counts its things aloud, marking each as
    // its number is said, and ends on the count before asking again.
    void countingAloudAfterTwoWrongNumbers() {
        Levels l;
        l.howManyUpTo = 3;
        makeWindows(l);
        Tform_howmany& f = *w.form_howmany;
        f.show();
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking() && !f.soundChannel()->isPlaying());
        QList<int> wrongs;
        for (int k = 1; k <= 3; ++k)
            if (k != f.count())
                wrongs << k;
        // Which things are marked as each phrase starts (the game has had the signal).
        QList<QList<int>> marks;
        connect(&VoiceChannel::instance(), &VoiceChannel::started, &f, [&] {
            QList<int> on;
            for (int i = 0; i < 10; ++i)
                if (ChoiceMark::of(f.gif_ti[i]))
                    on << i + 1;
            marks << on;
        });
        QTest::mouseClick(f.choice(wrongs[0]), Qt::LeftButton);
        QTRY_VERIFY(!said->isEmpty());
        said->clear();
        marks.clear();
        QTest::mouseClick(f.choice(wrongs[1]), Qt::LeftButton);
        QStringList want{file(voicekey::wrongNumber(wrongs[1]))};
        QList<QList<int>> wantMarks{{}};
        for (int n = 1; n <= f.count(); ++n) {
            want << file(voicekey::number(n));
            wantMarks << QList<int>{n};
        }
        want << file(f.prompt());
        wantMarks << QList<int>{};
        QTRY_COMPARE_WITH_TIMEOUT(said->size(), int(want.size()), 15000);
        QCOMPARE(saidFiles(), want);
        QCOMPARE(marks, wantMarks);
        f.close();
        Levels::set(Levels());
    }

    // What sound closed by its title bar plays its sound on; the menu's words wait for it.
    void closedWhatSoundIsNotTalkedOver() {
        // Longer than the pointer's rest, so the word is asked for while it plays.
        for (int k = 1; k <= 37; ++k)
            content->write(QStringLiteral("sound/whatsound/%1.wav").arg(k), sineWave(1500, 660));
        menu->show();
        Tform_ws& ws = *w.form_ws;
        ws.show();
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking() && !ws.mplay_ws->isPlaying());
        QTest::mouseClick(ws.gif_yx, Qt::LeftButton);
        ws.close();
        QVERIFY(ws.mplay_ws->isPlaying());
        said->clear();
        bool soundWhenSaid = true;
        connect(&VoiceChannel::instance(), &VoiceChannel::started, menu.get(),
                [&] { soundWhenSaid = ws.mplay_ws->isPlaying(); });
        restOn(menu->button_g3);
        QTRY_COMPARE_WITH_TIMEOUT(said->size(), 1, 5000);
        QCOMPARE(saidFiles().first(), file(voicekey::menu(3)));
        QVERIFY(!soundWhenSaid);
    }

    void voiceOffIsSilent() {
        VoiceChannel::instance().setEnabled(false);
        w.form_howmany->show();
        QVERIFY(!w.form_howmany->button_hear->isVisible());
        restOn(w.form_howmany->img_n[0]);
        QTest::mouseClick(w.form_howmany->img_n[w.form_howmany->count() - 1], Qt::LeftButton);
        QTest::qWait(restDelayMs + 500);
        QVERIFY(said->isEmpty());
        QVERIFY(w.form_howmany->button_again->isVisible());
    }

    // Without its files the voice is silent, says so once, and the game plays on.
    void missingVoicesAreReportedOnce() {
        QVERIFY(QDir(content->path(QStringLiteral("voice"))).removeRecursively());
        w.form_howmany->show();
        restOn(w.form_howmany->img_n[2]);
        QTest::qWait(restDelayMs + 100);
        QTest::mouseClick(w.form_howmany->img_n[w.form_howmany->count() - 1], Qt::LeftButton);
        QTRY_VERIFY(!w.form_howmany->mplay_howmany->isPlaying());
        QTest::qWait(200);
        QVERIFY(w.form_howmany->button_again->isVisible());
        QVERIFY(said->isEmpty());
        QCOMPARE(reports->reports.size(), 1);
        QVERIFY2(reports->reports[0].contains(u"voice/en/") &&
                     reports->reports[0].contains(u"no such file"),
                 qPrintable(reports->reports[0]));
        reports->reports.clear();
    }

    void options_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("problem"); // what the report holds; empty: none
        const QByteArray on("[play]\nvoice=on\n");
        const QByteArray off("[play]\nvoice=off\n");
        QTest::newRow("default") << QByteArray() << QStringList() << true << "";
        QTest::newRow("off in the file") << off << QStringList() << false << "";
        QTest::newRow("any case") << QByteArray("[play]\nvoice=OFF\n") << QStringList() << false
                                  << "";
        QTest::newRow("the flag wins") << on << QStringList{"--voice=off"} << false << "";
        QTest::newRow("the flag, apart") << off << QStringList{"--voice", "on"} << true << "";
        QTest::newRow("an unknown word in the file")
            << QByteArray("[play]\nvoice=loud\n") << QStringList() << true
            << "The setting voice in vellorin.ini, \"loud\" is not understood: it accepts on or "
               "off; on is used";
        QTest::newRow("an unknown word in the flag")
            << off << QStringList{"--voice=maybe"} << false
            << "The option --voice \"maybe\" is not understood: it accepts on or off; off is used";
        QTest::newRow("an unknown flag")
            << on << QStringList{"--colour=red"} << true << "Unknown option 'colour'.";
    }
    void options() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, arguments);
        QFETCH(bool, voice);
        QFETCH(QString, problem);
        content->write(QStringLiteral("vellorin.ini"), ini);
        QStringList problems;
        const Options o = readOptions(QStringList{"vellorin"} + arguments, &problems);
        QCOMPARE(o.voice, voice);
        QCOMPARE(problems, problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    // The shipped settings name the voice with its default.
    void shippedSettings() {
        QStringList problems;
        QVERIFY(readOptions({QStringLiteral("vellorin")}, &problems).voice);
        QVERIFY(problems.isEmpty());
        QCOMPARE(readSettings().play.value(QStringLiteral("voice")), QStringLiteral("on"));
    }
};

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
