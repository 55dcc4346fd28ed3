// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbsupport.h"
#include "level.h"
#include "testsupport.h"
#include "voicechannel.h"
#include "wsform.h"

#include <QtTest>

namespace {
QString soundOf(int key) {
    return QStringLiteral("sound/whatsound/%1.wav").arg(key);
}
} // namespace

class TestWs : public QObject, WindowFixture<Tform_ws> {
    Q_OBJECT

private slots:
    void initTestCase() { SoundChannel::startAudio(); }
    void init() { begin(); }
    void cleanup() {
        const QString unexpected = end();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void controlsAndAnimationsFromCreation();
    void roundsOfferThreeKeysInTheTableOrder();
    void replayRestartsTheRoundSound();
    void replayAfterSolvedPlaysTheRoundSound();
    void reopeningAnimatesFromFrameZeroWithANewSound();
    void unreadWordsAreNeverOffered();
    void missingSoundIsReportedWithTheLabelsFilled();
    void musicLowUnderTheRoundSound();
    void soundAgainAfterTheKindWords();
    void onlyTheExitButtonStopsTheSound();
};

void TestWs::controlsAndAnimationsFromCreation() {
    form = std::make_unique<Tform_ws>();
    // Started once, when the window is made, not when it is shown.
    QVERIFY(form->gif_formsun->isPlaying());
    QVERIFY(form->gif_logo->isPlaying());
    QVERIFY(!form->gif_yx->isPlaying());
    QCOMPARE(form->label_t[0]->text(), QStringLiteral("label_t1"));
    form->show();
    QCOMPARE(form->windowTitle(), QStringLiteral("What sound"));
    QCOMPARE(form->Label1->text(), QStringLiteral("Vellorin . What sound 1.0"));
    QCOMPARE(form->gif_yx->geometry(), QRect(232, 120, 378, 209));
    QCOMPARE(form->gif_yx->frameCount(), 4);
    QCOMPARE(form->Label2->text(), QStringLiteral("Press to hear again"));
    const QRect places[] = {{192, 360, 169, 37}, {384, 376, 169, 37}, {560, 360, 169, 37}};
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(form->label_t[k]->geometry(), places[k]);
        QCOMPARE(form->label_t[k]->alignment(), Qt::AlignCenter);
    }
}

void TestWs::roundsOfferThreeKeysInTheTableOrder() {
    FixedClock clock(0);
    open();
    QSet<int> answers;
    for (int s = 2000; s < 2045; ++s) {
        clock.set(s);
        form->ResetRound();
        form->StartRound();
        const QSet<int> keys{form->sound(), form->other1(), form->other2()};
        QCOMPARE(keys.size(), 3);
        for (int key : keys)
            QVERIFY(key >= 1 && key <= 37);
        const int a = form->answer();
        answers << a;
        const QString target = wordFor(ContentTable::ws, form->sound());
        const QString first = wordFor(ContentTable::ws, form->other1());
        const QString second = wordFor(ContentTable::ws, form->other2());
        const QStringList expected = a == 1   ? QStringList{target, first, second}
                                     : a == 2 ? QStringList{first, target, second}
                                              : QStringList{second, first, target};
        QCOMPARE((QStringList{form->label_t[0]->text(), form->label_t[1]->text(),
                              form->label_t[2]->text()}),
                 expected);
        QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
        QVERIFY(form->mplay_ws->isPlaying());
        QVERIFY(form->gif_yx->isPlaying());
    }
    QCOMPARE(answers, (QSet<int>{1, 2, 3}));
}

void TestWs::replayRestartsTheRoundSound() {
    open();
    QTRY_VERIFY(form->mplay_ws->position() > 300);
    QTest::mouseClick(form->gif_yx, Qt::LeftButton);
    QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
    QVERIFY(form->mplay_ws->isPlaying());
    QVERIFY(form->mplay_ws->position() < 200);
    // A wrong word still only hides itself.
    const int wrong = form->answer() % 3 + 1;
    QTest::mouseClick(form->label_t[wrong - 1], Qt::LeftButton);
    QVERIFY(!form->label_t[wrong - 1]->isVisible());
    QVERIFY(!form->button_again->isVisible());
}

void TestWs::replayAfterSolvedPlaysTheRoundSound() {
    open();
    QTest::mouseClick(form->label_t[form->answer() - 1], Qt::LeftButton);
    QCOMPARE(form->mplay_ws->openFile(), QStringLiteral("sound/howmany/dog_yes.wav"));
    QCOMPARE(form->gif_formbox->frame(), 1);
    QVERIFY(form->button_again->isVisible());
    QVERIFY(form->gif_yx->isPlaying()); // keeps animating until the next round
    QTest::mouseClick(form->gif_yx, Qt::LeftButton);
    QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
    QVERIFY(form->mplay_ws->isPlaying());
    QVERIFY(form->button_again->isVisible());
}

void TestWs::reopeningAnimatesFromFrameZeroWithANewSound() {
    FixedClock clock(3000);
    open();
    QTRY_VERIFY(form->gif_yx->frame() != 0);
    const int first = form->sound();
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    // Another second, another sound (the first second from here on that draws one).
    for (int s = 3001; form->sound() == first && s < 3100; ++s) {
        clock.set(s);
        form->show();
        if (form->sound() == first)
            form->close();
    }
    QVERIFY(form->isVisible());
    QVERIFY(form->sound() != first);
    QCOMPARE(form->gif_yx->frame(), 0);
    QVERIFY(form->gif_yx->isPlaying());
    QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
}

// No word that was not read is shown or chosen: not the labels' own names, not the last
// round's words. A sound whose word is lost gives way to another.
void TestWs::unreadWordsAreNeverOffered() {
    FixedClock clock(4000);
    writeContentDatabase(
        QStringLiteral("create table wit (wit_path integer primary key, wit_name text);"));
    open();
    QCOMPARE(reports->takeOne(), QStringLiteral("data.mdb is damaged: it has no table ws."));
    QVERIFY(reports->reports.isEmpty());
    QVERIFY(form->gif_yx->isPlaying());
    for (ClickableLabel* l : form->label_t) {
        QVERIFY(!l->isVisible());
        QCOMPARE(l->text(), QString());
    }
    QCOMPARE(form->answer(), 0);
    QVERIFY(!form->mplay_ws->isOpen()); // no sound asks for a word that is not there
    for (const TADODataSet* set : {&form->ado_ws, &form->ado_ws2, &form->ado_ws3})
        QVERIFY(!set->isOpen());

    // Content back: the next round works without a restart.
    content->restore(QStringLiteral("data.mdb"));
    form->close();
    form->show();
    QVERIFY(reports->reports.isEmpty());
    QCOMPARE(form->label_t[form->answer() - 1]->text(), wordFor(ContentTable::ws, form->sound()));
    const int first = form->sound();
    const int a = form->answer();

    // Only the played sound's word lost (its row gone): another sound is played, the
    // lost word is nowhere, and the round is won by the new sound's word.
    writeContentDatabase(
        QStringLiteral("create table ws (ws_path integer primary key, ws_name text);"
                       "with recursive n(k) as (select 1 union all select k + 1 from n where "
                       "k < 37) insert into ws select k, 'word' || k from n where k <> %1;")
            .arg(first));
    form->close();
    form->show();
    QCOMPARE(reports->takeOne(),
             QStringLiteral("data.mdb is damaged: it has no word for %1 in table ws.").arg(first));
    QVERIFY(reports->reports.isEmpty());
    QVERIFY(form->sound() != first);
    QCOMPARE(form->answer(), a);
    QCOMPARE(form->label_t[a - 1]->text(), QStringLiteral("word%1").arg(form->sound()));
    for (ClickableLabel* l : form->label_t) {
        QVERIFY(l->isVisible());
        QVERIFY(l->text().startsWith(u"word"));
    }
    QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
    QTest::mouseClick(form->label_t[a - 1], Qt::LeftButton);
    QTRY_VERIFY(form->button_again->isVisible());
}

void TestWs::missingSoundIsReportedWithTheLabelsFilled() {
    FixedClock clock(5000);
    for (int k = 1; k <= 37; ++k)
        content->remove(soundOf(k));
    open();
    QCOMPARE(reports->takeOne(),
             QStringLiteral("Cannot open %1: no such file.").arg(soundOf(form->sound())));
    QCOMPARE(form->label_t[form->answer() - 1]->text(), wordFor(ContentTable::ws, form->sound()));
    QVERIFY(!form->mplay_ws->isOpen());
}

// The music goes down under the round's sound and its replay, as under the voice, and
// comes back after it, and for the reward.
void TestWs::musicLowUnderTheRoundSound() {
    for (int k = 1; k <= 37; ++k)
        content->write(soundOf(k), sineWave(400));
    open();
    QVERIFY(SoundChannel::musicUnderSound());
    QTRY_VERIFY_WITH_TIMEOUT(!form->mplay_ws->isPlaying(), 5000);
    QTRY_VERIFY(!SoundChannel::musicUnderSound());
    QTest::mouseClick(form->gif_yx, Qt::LeftButton);
    QTest::mouseClick(form->gif_yx, Qt::LeftButton); // a halt, then the replay at once
    QTest::qWait(50);
    QVERIFY(form->mplay_ws->isPlaying());
    QVERIFY(SoundChannel::musicUnderSound());
    QTest::mouseClick(form->label_t[form->answer() - 1], Qt::LeftButton);
    QTRY_VERIFY(!SoundChannel::musicUnderSound()); // the reward is not listened for
    QTest::mouseClick(form->gif_yx, Qt::LeftButton);
    QVERIFY(SoundChannel::musicUnderSound());
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QTRY_VERIFY(!SoundChannel::musicUnderSound());
}

// The sound is the question: after the kind words for a wrong word, the round's sound
// again, never over the words. Words cut before their end bring no sound.
void TestWs::soundAgainAfterTheKindWords() {
    for (int k = 1; k <= 37; ++k)
        content->write(soundOf(k), sineWave(300));
    Levels::set(Levels());
    VoiceChannel& voice = VoiceChannel::instance();
    voice.setEnabled(true);
    open();
    QTRY_VERIFY_WITH_TIMEOUT(!form->mplay_ws->isPlaying(), 5000);
    QSignalSpy sounds(form->mplay_ws, &SoundChannel::started);
    QSignalSpy said(&voice, &VoiceChannel::started);
    const int a = form->answer();
    QTest::mouseClick(form->label_t[a % 3], Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), 1, 5000);
    QVERIFY(said.first().first().toString().contains(u"/feedback-whatsound-"));
    QVERIFY(sounds.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(sounds.size(), 1, 8000);
    QVERIFY(!voice.isSpeaking());
    QCOMPARE(form->mplay_ws->openFile(), soundOf(form->sound()));
    QVERIFY(SoundChannel::musicUnderSound());

    // The loudspeakers clicked during the words: their sound, and no other after it.
    QTRY_VERIFY_WITH_TIMEOUT(!form->mplay_ws->isPlaying(), 5000);
    QTest::mouseClick(form->label_t[(a + 1) % 3], Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), 2, 5000);
    QTest::mouseClick(form->gif_yx, Qt::LeftButton);
    QCOMPARE(sounds.size(), 2);
    QVERIFY(!voice.isSpeaking());
    QTRY_VERIFY_WITH_TIMEOUT(!form->mplay_ws->isPlaying(), 5000);
    QTest::qWait(1500); // longer than any kind words
    QCOMPARE(sounds.size(), 2);
}

void TestWs::onlyTheExitButtonStopsTheSound() {
    open();
    QVERIFY(form->mplay_ws->isPlaying());
    form->close(); // the title bar: the sound plays to its end
    QVERIFY(form->mplay_ws->isPlaying());
    form->show();
    QTest::mouseClick(form->label_t[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->mplay_ws->isOpen());
}

QTEST_MAIN(TestWs)
#include "tst_ws.moc"
