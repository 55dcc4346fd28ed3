// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game frame's round cycle, seen through How many, and How many itself.
#include "howmanyform.h"
#include "testsupport.h"

#include <QtTest>

// Makes the list known to Qt's meta-type system, through which addColumn() and QFETCH pass the
// places of the objects.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {
// The first clock second from which a round of this count is drawn.
std::int64_t secondFor(Tform_howmany& form, int count) {
    // The search also leaves its mark: on success the form stays in the round just drawn, with the
    // clock at the second returned. Callers rely on that round. When no second up to 9999 gives
    // the count, the result is -1.
    for (std::int64_t s = 1; s < 10000; ++s) {
        // Captured by value, since the clock is still asked after this loop variable is gone.
        setSecondsClock([s] { return s; });
        form.ResetRound();
        form.StartRound();
        if (form.count() == count)
            return s;
    }
    return -1;
}

// Lists the numbers in rising order; number k sits at index k - 1. The form must be open, because
// isVisible() is false for children of a hidden window.
QList<int> visibleNumbers(const Tform_howmany& form) {
    QList<int> v;
    for (int k = 1; k <= 10; ++k)
        if (form.img_n[k - 1]->isVisible())
            v << k;
    return v;
}

// Picks the nth number, counted from 0, that is not the answer. With a count of 2, nth 0 gives 1
// and nth 1 gives 3: the right number is skipped before nth is lowered. There are nine wrong
// numbers, so an nth above 8 gives 0, which is no number to click.
int wrongNumber(const Tform_howmany& form, int nth = 0) {
    for (int k = 1; k <= 10; ++k)
        if (k != form.count() && nth-- == 0)
            return k;
    return 0;
}

// Takes the number as shown, 1 to 10; anything else would index outside the ten pictures.
void clickNumber(Tform_howmany& form, int k) {
    QTest::mouseClick(form.img_n[k - 1], Qt::LeftButton);
}
} // namespace

// Each test clicks numbers and buttons as a player would, then reads the result off the form:
// which numbers are visible, the frame of gif_formbox, the again button and the state of
// mplay_howmany. Rounds depend on the seconds clock, so tests that need a certain round set it.
// QObject has to stay the first base class for moc.
class TestHowMany : public QObject, WindowFixture<Tform_howmany> {
    Q_OBJECT

private slots:
    void initTestCase() { SoundChannel::startAudio(); }
    // Each test and each data row starts with an open form and a round already drawn.
    void init() {
        begin();
        open();
    }
    // Any text from end() fails the test, so a test that provokes error reports has to check and
    // remove them itself.
    void cleanup() {
        const QString unexpected = end();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void frameLayout();
    void objectsForEveryCount_data();
    void objectsForEveryCount();
    void sameSecondRepeats();
    void wrongNumberHidesOnlyItself();
    void rightAnswerRewards();
    void rightAfterSolvedReplaysTheReward();
    void wrongChoicesReturnAfterAgainAndReopening();
    void closingStopsTheReward_data();
    void closingStopsTheReward();
    void rewardSoundMissing();
    void againAfterTheRewardFailedStartsARound();
};

void TestHowMany::frameLayout() {
    QCOMPARE(form->windowTitle(), QStringLiteral("How many game"));
    QCOMPARE(form->size(), QSize(782, 460));
    const QList<std::pair<QWidget*, QRect>> places = {
        {form->gif_formsun, {24, 8, 100, 100}},    {form->gif_formyun1, {128, 8, 200, 100}},
        {form->gif_formyun2, {328, 8, 200, 100}},  {form->gif_logo, {584, 8, 177, 65}},
        {form->gif_formbox, {0, 160, 180, 300}},   {form->button_exit, {656, 88, 107, 70}},
        {form->button_again, {656, 176, 107, 70}}, {form->Label1, {576, 432, 190, 13}},
    };
    for (const auto& [w, r] : places)
        QCOMPARE(w->geometry(), r);
    QCOMPARE(form->Label1->text(), QStringLiteral("Vellorin . HowMany 1.0"));
    // The numbers stand 56 pixels apart from x = 208, so number 10 is at 208 + 9 * 56 = 712. Odd
    // ones are at y = 352, even ones 8 pixels lower.
    const QPoint numbers[] = {{208, 352}, {264, 360}, {320, 352}, {376, 360}, {432, 352},
                              {488, 360}, {544, 352}, {600, 360}, {656, 352}, {712, 360}};
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(form->img_n[k - 1]->geometry(), QRect(numbers[k - 1], QSize(50, 63)));
    QVERIFY(form->gif_formsun->isPlaying());
    QVERIFY(form->gif_logo->isPlaying());
    QCOMPARE(form->gif_formbox->frameCount(), 3);
    QCOMPARE(form->gif_ti[0]->frameCount(), 4);
}

void TestHowMany::objectsForEveryCount_data() {
    QTest::addColumn<int>("count");
    // The places are in the order of gif_ti, not from left to right, and the test compares them in
    // that order.
    QTest::addColumn<QList<QPoint>>("places");
    QTest::newRow("1") << 1 << QList<QPoint>{{392, 184}};
    QTest::newRow("2") << 2 << QList<QPoint>{{304, 184}, {448, 184}};
    QTest::newRow("3") << 3 << QList<QPoint>{{272, 184}, {392, 184}, {512, 184}};
    QTest::newRow("4") << 4 << QList<QPoint>{{244, 120}, {468, 120}, {244, 224}, {468, 224}};
    // The first four places are those of count 4; the fifth lies between the rows, at y = 172,
    // halfway between 120 and 224.
    QTest::newRow("5") << 5
                       << QList<QPoint>{{244, 120}, {468, 120}, {244, 224}, {468, 224}, {346, 172}};
    // The two outer columns come first and the middle one at x = 382 last, which is why the list
    // jumps back.
    QTest::newRow("6") << 6 << QList<QPoint>{{244, 120}, {508, 120}, {244, 224},
                                             {508, 224}, {382, 120}, {382, 224}};
    QTest::newRow("7") << 7 << QList<QPoint>{{272, 120}, {392, 120}, {512, 120}, {272, 224},
                                             {352, 224}, {432, 224}, {512, 224}};
    QTest::newRow("8") << 8 << QList<QPoint>{{272, 120}, {352, 120}, {432, 120}, {512, 120},
                                             {272, 224}, {352, 224}, {432, 224}, {512, 224}};
    QTest::newRow("9") << 9
                       << QList<QPoint>{{272, 120}, {352, 120}, {432, 120}, {512, 120}, {232, 232},
                                        {312, 232}, {392, 232}, {472, 232}, {552, 232}};
    // Two rows of five. The steps of 80 equal the picture width, so neighbours touch without
    // overlapping.
    QTest::newRow("10") << 10 << QList<QPoint>{{232, 120}, {312, 120}, {392, 120}, {472, 120},
                                               {552, 120}, {232, 232}, {312, 232}, {392, 232},
                                               {472, 232}, {552, 232}};
}

void TestHowMany::objectsForEveryCount() {
    QFETCH(int, count);
    QFETCH(QList<QPoint>, places);
    // Besides checking that the count can be drawn at all, this call puts the form into the round
    // examined below.
    QVERIFY(secondFor(*form, count) > 0);
    QList<QPoint> shown;
    for (TAniGIF* g : form->gif_ti) {
        if (g->isVisible()) {
            shown << g->pos();
            // All objects of a round show the same frame, the one drawn for that round.
            QCOMPARE(g->frame(), form->pictureFrame());
            QCOMPARE(g->size(), QSize(80, 107));
        }
    }
    QCOMPARE(shown, places);
    QCOMPARE(form->answer(), count);
}

void TestHowMany::sameSecondRepeats() {
    FixedClock clock(1'765'000'000);
    // The round opened by init() was drawn before the clock was fixed, so it is drawn again here.
    form->ResetRound();
    form->StartRound();
    const int count = form->count();
    const int frame = form->pictureFrame();
    // The again button is hidden until the round is solved, so the right number has to be clicked
    // first.
    clickNumber(*form, count);
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    QCOMPARE(form->count(), count);
    QCOMPARE(form->pictureFrame(), frame);
    // Closed and reopened within the same second: the same round again.
    form->close();
    // Showing a closed form starts a new round, with no call of ResetRound() or StartRound() from
    // here.
    form->show();
    QCOMPARE(form->count(), count);
    QCOMPARE(form->pictureFrame(), frame);
    // A second later the draws differ for some second nearby.
    bool differs = false;
    // A single later second may draw the same count and frame by chance, so up to 19 are tried and
    // the first difference ends the search.
    for (int s = 1; s < 20 && !differs; ++s) {
        clock.set(1'765'000'000 + s);
        form->ResetRound();
        form->StartRound();
        differs = form->count() != count || form->pictureFrame() != frame;
    }
    QVERIFY(differs);
}

void TestHowMany::wrongNumberHidesOnlyItself() {
    const int count = form->count();
    QList<QPoint> objects;
    for (TAniGIF* g : form->gif_ti)
        if (g->isVisible())
            objects << g->pos();
    // Chosen before the click and kept, because the expected list below leaves out this one
    // number.
    const int wrong = wrongNumber(*form);
    clickNumber(*form, wrong);
    QList<int> expected;
    for (int k = 1; k <= 10; ++k)
        if (k != wrong)
            expected << k;
    QCOMPARE(visibleNumbers(*form), expected);
    QCOMPARE(form->count(), count);
    QList<QPoint> after;
    for (TAniGIF* g : form->gif_ti)
        if (g->isVisible())
            after << g->pos();
    QCOMPARE(after, objects);
    QVERIFY(!form->button_again->isVisible());
    // Frame 0 belongs to the unsolved round; a right answer switches to frame 1.
    QCOMPARE(form->gif_formbox->frame(), 0);
    QVERIFY(!form->mplay_howmany->isOpen());
}

void TestHowMany::rightAnswerRewards() {
    clickNumber(*form, form->count());
    QCOMPARE(form->gif_formbox->frame(), 1);
    QVERIFY(form->button_again->isVisible());
    QCOMPARE(form->mplay_howmany->openFile(), QStringLiteral("sound/howmany/dog_yes.wav"));
    QVERIFY(form->mplay_howmany->isPlaying());
    // In the solved state a wrong choice still disappears.
    const int wrong = wrongNumber(*form);
    clickNumber(*form, wrong);
    QVERIFY(!form->img_n[wrong - 1]->isVisible());
    QVERIFY(form->button_again->isVisible());
    // Again stops the reward at once and opens a new round.
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    // The click comes while the reward may still be sounding, so this shows that again does not
    // wait for its end.
    QVERIFY(!form->mplay_howmany->isPlaying());
    QVERIFY(!form->button_again->isVisible());
    QCOMPARE(form->gif_formbox->frame(), 0);
}

void TestHowMany::rightAfterSolvedReplaysTheReward() {
    clickNumber(*form, form->count());
    // Waits until playback is well past the start. Otherwise a position under 200 after the next
    // click would not tell a restart from a sound that simply went on.
    QTRY_VERIFY(form->mplay_howmany->position() > 300);
    clickNumber(*form, form->count());
    QVERIFY(form->mplay_howmany->isPlaying());
    QVERIFY(form->mplay_howmany->position() < 200);
}

void TestHowMany::wrongChoicesReturnAfterAgainAndReopening() {
    clickNumber(*form, wrongNumber(*form, 0));
    // The first wrong choice does not change the round, so index 1 gives another number than index
    // 0 and two are hidden, leaving 10 - 2 = 8.
    clickNumber(*form, wrongNumber(*form, 1));
    QCOMPARE(visibleNumbers(*form).size(), 8);
    clickNumber(*form, form->count());
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    QCOMPARE(visibleNumbers(*form).size(), 10);

    // Here the form is closed in the solved state with a number hidden, so reopening has to undo
    // both.
    clickNumber(*form, wrongNumber(*form, 0));
    clickNumber(*form, form->count());
    form->close();
    form->show();
    QCOMPARE(visibleNumbers(*form).size(), 10);
    QVERIFY(!form->button_again->isVisible()); // an open round, not the solved one
    QCOMPARE(form->gif_formbox->frame(), 0);
}

void TestHowMany::closingStopsTheReward_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("title bar") << false;
}

void TestHowMany::closingStopsTheReward() {
    QFETCH(bool, byExitButton);
    clickNumber(*form, form->count());
    QVERIFY(form->mplay_howmany->isPlaying());
    if (byExitButton)
        QTest::mouseClick(form->button_exit, Qt::LeftButton);
    else
        form->close(); // what the title bar's close button does
    QVERIFY(!form->isVisible());
    // Hiding the window is not enough: the sound must have stopped and its file must be closed as
    // well.
    QVERIFY(!form->mplay_howmany->isPlaying());
    QVERIFY(!form->mplay_howmany->isOpen());
}

void TestHowMany::rewardSoundMissing() {
    QVERIFY(content->remove(QStringLiteral("sound/howmany/dog_yes.wav")));
    clickNumber(*form, form->count());
    // Comparing the whole list makes sure that the failure is reported once and not again by
    // another step.
    QCOMPARE(reports->reports, QStringList{"Cannot open sound/howmany/dog_yes.wav: no such file."});
    // Emptied so that the check after the exit button sees only reports made while closing.
    reports->reports.clear();
    QCOMPARE(form->gif_formbox->frame(), 1);
    // The again button appears only when the reward could be opened, while the dog's frame changes
    // either way. The player can still leave by the exit button.
    QVERIFY(!form->button_again->isVisible());
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QVERIFY(reports->reports.isEmpty());
    // Once the file is back, the next right answer is rewarded.
    content->restore(QStringLiteral("sound/howmany/dog_yes.wav"));
    form->show();
    clickNumber(*form, form->count());
    QVERIFY(form->button_again->isVisible());
}

// A reward that could not be opened leaves nothing to stop: again still starts a round.
void TestHowMany::againAfterTheRewardFailedStartsARound() {
    // The argument is worked out first and leaves the form in a round of 3; the clock then stays
    // at that second, so the round after again has the count 3 too.
    const FixedClock clock(secondFor(*form, 3));
    clickNumber(*form, 3);
    QVERIFY(form->button_again->isVisible());
    QVERIFY(content->remove(QStringLiteral("sound/howmany/dog_yes.wav")));
    // In the solved state the right number plays the reward anew, which now fails although the
    // first time worked. The again button stays from the first time.
    clickNumber(*form, 3);
    // Takes the report out of the list, so the check after again starts from an empty one.
    QCOMPARE(reports->takeOne(),
             QStringLiteral("Cannot open sound/howmany/dog_yes.wav: no such file."));
    QVERIFY(!form->mplay_howmany->isOpen());
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    QVERIFY(!form->button_again->isVisible());
    QCOMPARE(form->gif_formbox->frame(), 0);
    QCOMPARE(visibleNumbers(*form).size(), 10);
    QCOMPARE(form->count(), 3);
    // This round's reward fails as the frame says: the dog, but no again button.
    clickNumber(*form, 3);
    // Again by itself reported nothing, so this one report comes from the click on the right
    // number.
    QCOMPARE(reports->reports.size(), 1);
    reports->reports.clear();
    QCOMPARE(form->gif_formbox->frame(), 1);
    QVERIFY(!form->button_again->isVisible());
}

// The form is a real window, so this test runs with a full GUI application.
QTEST_MAIN(TestHowMany)
#include "tst_howmany.moc"
