// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbsupport.h"
#include "speech.h"
#include "testsupport.h"
#include "witform.h"

#include <QtTest>
#include <algorithm>

namespace {
// Takes the last path segment and drops its final four characters, so images/wit/12 followed by a
// four-character extension gives 12. Without a slash, lastIndexOf returns -1 and mid(0) keeps the
// whole string. chopped(4) needs at least four characters, so the picture must already have a
// name.
QString keyOf(const TAniGIF* g) {
    const QString n = g->pictureName();
    return n.mid(n.lastIndexOf(u'/') + 1).chopped(4);
}
} // namespace

// The fixture supplies form, content and reports. A test that needs altered content or a fixed
// clock sets it up before open(), because opening the window already deals a round.
class TestWit : public QObject, WindowFixture<Tform_wit> {
    Q_OBJECT

private slots:
    // Runs once before the first test, whereas init() and cleanup() surround every test and every
    // data row.
    void initTestCase() { SoundChannel::startAudio(); }
    void init() { begin(); }
    void cleanup() {
        // end() is called before the check, so the teardown is done even when its result then
        // fails the test.
        const QString unexpected = end();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void controls();
    void roundsShowThreeItemsWithTheNamedOneAtAnswer();
    void wrongPictureHidesRightOneRewards();
    void longWordGrowsToTheRight();
    // Qt Test pairs this with the test of the same name without _data, so the two must be renamed
    // together.
    void nothingToNameShowsNothingToChoose_data();
    void nothingToNameShowsNothingToChoose();
    void lostPicturesStillDealAWinnableRound_data();
    void lostPicturesStillDealAWinnableRound();
    void unreadableDatabaseLeavesNothingToChoose();
    void exitAndAgainAndTheSoundChannel();
};

void TestWit::controls() {
    open();
    QCOMPARE(form->windowTitle(), QStringLiteral("What is this"));
    QCOMPARE(form->Label1->text(), QStringLiteral("Vellorin . What is this 1.0"));
    QCOMPARE(form->Label1->geometry(), QRect(568, 432, 202, 13));
    const int lefts[] = {248, 376, 504};
    for (int k = 0; k < 3; ++k)
        QCOMPARE(form->gif_ti[k]->geometry(), QRect(lefts[k], 280, 100, 100));
    QCOMPARE(form->label_wit->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QCOMPARE(form->label_wit->font().pixelSize(), 32);
    QVERIFY(form->label_wit->font().bold());
}

void TestWit::roundsShowThreeItemsWithTheNamedOneAtAnswer() {
    // The clock drives the draw, so fixed seconds make these sixty rounds repeatable.
    FixedClock clock(0);
    open();
    QSet<int> answers;
    for (int s = 1000; s < 1060; ++s) {
        clock.set(s);
        form->ResetRound();
        form->StartRound();
        const int a = form->answer();
        answers << a;
        // A set drops duplicates, so a size of three below proves that three different pictures
        // were dealt.
        QSet<QString> keys;
        for (TAniGIF* g : form->gif_ti) {
            keys << keyOf(g);
            QCOMPARE(g->framePixmap().size(), QSize(100, 100));
        }
        QCOMPARE(keys.size(), 3);
        // answer() counts from 1 and gif_ti from 0, hence the a - 1.
        QCOMPARE(keyOf(form->gif_ti[a - 1]), QString::number(form->item()));
        QCOMPARE(form->label_wit->text(), wordFor(ContentTable::wit, form->item()));
        QVERIFY(!form->label_wit->text().isEmpty());
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE(answers, (QSet<int>{1, 2, 3}));
}

void TestWit::wrongPictureHidesRightOneRewards() {
    open();
    const int a = form->answer();
    // Steps to the next square and wraps round: 1 gives 2, 2 gives 3, 3 gives 1. It is never the
    // answer itself.
    const int wrong = a % 3 + 1;
    QTest::mouseClick(form->gif_ti[wrong - 1], Qt::LeftButton);
    QVERIFY(!form->gif_ti[wrong - 1]->isVisible());
    QVERIFY(form->gif_ti[a - 1]->isVisible());
    QVERIFY(!form->button_again->isVisible());
    QTest::mouseClick(form->gif_ti[a - 1], Qt::LeftButton);
    QCOMPARE(form->gif_formbox->frame(), 1);
    QVERIFY(form->button_again->isVisible());
    QVERIFY(form->mplay_wit->isPlaying());
}

void TestWit::longWordGrowsToTheRight() {
    // Every row holds the same long word, so the test does not depend on which item is drawn.
    QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name text);");
    for (int k = 1; k <= 50; ++k)
        sql += QStringLiteral("insert into wit values (%1, 'hippopotamus balloon');").arg(k);
    writeContentDatabase(sql);
    open();
    QCOMPARE(form->label_wit->text(), QStringLiteral("hippopotamus balloon"));
    // The left edge must stay put while the width fits the text; a label that grew around its
    // centre would fail here.
    QCOMPARE(form->label_wit->x(), 376);
    QVERIFY(form->label_wit->width() >=
            form->label_wit->fontMetrics().horizontalAdvance(form->label_wit->text()));
}

// A round that cannot name anything shows no word and nothing to choose, with one
// report naming each file that failed.
void TestWit::nothingToNameShowsNothingToChoose_data() {
    QTest::addColumn<bool>("emptyTable");
    // The start that each part of the report must have, which tells the two causes apart.
    QTest::addColumn<QString>("each");
    QTest::newRow("a table without rows") << true << "data.mdb is damaged: it has no word for ";
    QTest::newRow("every picture lost") << false << "Cannot open images/wit/";
}

void TestWit::nothingToNameShowsNothingToChoose() {
    QFETCH(bool, emptyTable);
    QFETCH(QString, each);
    if (emptyTable)
        writeContentDatabase(
            QStringLiteral("create table wit (wit_path integer primary key, wit_name text);"));
    else
        for (int k = 1; k <= 50; ++k)
            QVERIFY(content->remove(contentpath::witPicture(QString::number(k))));
    open();
    // Several failures in one round are joined into a single report, separated by "; ".
    QCOMPARE(reports->reports.size(), 1);
    const QStringList parts = reports->takeOne().split(QStringLiteral("; "));
    // One part for each thing tried, none twice.
    QCOMPARE(parts.size(), 5);
    QCOMPARE(QSet<QString>(parts.cbegin(), parts.cend()).size(), 5);
    for (const QString& part : parts)
        QVERIFY2(part.startsWith(each), qPrintable(part));
    QCOMPARE(form->label_wit->text(), QString());
    for (TAniGIF* g : form->gif_ti)
        QVERIFY(!g->isVisible());
    // Zero means that no square is right. Using it as an index would give gif_ti[-1], so callers
    // must check for it first.
    QCOMPARE(form->answer(), 0);
    QCOMPARE(form->prompt(), QString());
}

// A lost named picture gives the round another thing to name; a lost other picture only
// hides its square. Either way the round is won by the named picture.
void TestWit::lostPicturesStillDealAWinnableRound_data() {
    QTest::addColumn<bool>("namedLost");
    QTest::addColumn<bool>("otherLost");
    QTest::newRow("the named one") << true << false;
    QTest::newRow("another") << false << true;
    QTest::newRow("both") << true << true;
}

void TestWit::lostPicturesStillDealAWinnableRound() {
    QFETCH(bool, namedLost);
    QFETCH(bool, otherLost);
    // Coming back to second 700 later deals the same draw, which lets the test remove exactly the
    // files that round will ask for.
    FixedClock clock(700);
    open();
    QStringList keys;
    for (TAniGIF* g : form->gif_ti)
        keys << keyOf(g);
    const int first = form->item();
    const int a = form->answer();
    const int wrong = a % 3 + 1;
    form->close();
    clock.set(701); // another round in between, whose pictures must not linger
    form->show();
    form->close();
    // The named picture is added first, so lost.first() is that one whenever it is lost, including
    // in the row that loses both.
    QStringList lost;
    if (namedLost)
        lost << contentpath::witPicture(keys[a - 1]);
    if (otherLost)
        lost << contentpath::witPicture(keys[wrong - 1]);
    for (const QString& file : lost)
        QVERIFY(content->remove(file));
    clock.set(700);
    form->show();

    QCOMPARE(reports->reports.size(), 1);
    const QString report = reports->takeOne();
    // Each part must mention a removed file, so a picture that is still there may not be reported.
    for (const QString& part : report.split(QStringLiteral("; ")))
        QVERIFY2(std::any_of(lost.cbegin(), lost.cend(),
                             [&](const QString& file) { return part.contains(file); }),
                 qPrintable(report));
    QVERIFY2(report.contains(lost.first()), qPrintable(report));
    // The item changes exactly when its own picture is lost; losing another one must leave it
    // alone.
    QCOMPARE(form->item() != first, namedLost);
    const int named = form->answer();
    QVERIFY(named >= 1 && named <= 3);
    QCOMPARE(keyOf(form->gif_ti[named - 1]), QString::number(form->item()));
    // A loaded frame shows that the picture itself was read, not just that its name was set.
    QVERIFY(form->gif_ti[named - 1]->frameCount() > 0);
    QCOMPARE(form->label_wit->text(), wordFor(ContentTable::wit, form->item()));
    QCOMPARE(form->prompt(), voicekey::whatIsThisQuestion(form->item()));
    for (int k = 1; k <= 3; ++k) {
        // Reads the keys now in the squares, not the earlier list, since a replacement may have
        // changed them.
        const bool gone = lost.contains(contentpath::witPicture(keyOf(form->gif_ti[k - 1])));
        QCOMPARE(form->gif_ti[k - 1]->isVisible(), !gone);
    }
    QTest::mouseClick(form->gif_ti[named - 1], Qt::LeftButton);
    QTRY_VERIFY(form->button_again->isVisible());

    // The clock still stands at 700, so the next round wants the same files and must find them
    // without a report.
    for (const QString& file : lost)
        content->restore(file);
    form->close();
    form->show();
    QVERIFY(reports->reports.isEmpty());
    for (int k = 1; k <= 3; ++k)
        QVERIFY(form->gif_ti[k - 1]->isVisible());
}

// A database that cannot be read never leaves a placeholder or a stale word to be
// chosen; once it is back the next round plays.
void TestWit::unreadableDatabaseLeavesNothingToChoose() {
    FixedClock clock(500);
    QVERIFY(content->remove(QStringLiteral("data.mdb")));
    open();
    QCOMPARE(reports->takeOne(), QStringLiteral("Cannot open data.mdb: no such file."));
    QVERIFY(reports->reports.isEmpty());
    QCOMPARE(form->label_wit->text(), QString());
    for (TAniGIF* g : form->gif_ti)
        QVERIFY(!g->isVisible());
    QVERIFY(!form->ado_wit.isOpen());
    QCOMPARE(form->answer(), 0);

    content->restore(QStringLiteral("data.mdb"));
    // show() does nothing on a visible window, so it is closed first to get a new round.
    form->close();
    form->show();
    QVERIFY(reports->reports.isEmpty());
    QCOMPARE(form->label_wit->text(), wordFor(ContentTable::wit, form->item()));
    for (TAniGIF* g : form->gif_ti)
        QVERIFY(g->isVisible());

    // A later failure takes the last round's word away too.
    content->write(QStringLiteral("data.mdb"), QByteArray(4096, 'x'));
    clock.set(501);
    // The again button stays hidden until the round is won, so the right picture is clicked first.
    QTest::mouseClick(form->gif_ti[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    // Only the start is compared: the file exists this time but holds no database, so the reason
    // differs from the one for a missing file.
    QVERIFY(reports->takeOne().startsWith(u"Cannot open data.mdb"));
    QCOMPARE(form->label_wit->text(), QString());
    for (TAniGIF* g : form->gif_ti)
        QVERIFY(!g->isVisible());
    QVERIFY(!form->button_again->isVisible());
}

void TestWit::exitAndAgainAndTheSoundChannel() {
    open();
    QTest::mouseClick(form->gif_ti[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    QVERIFY(form->mplay_wit->isPlaying()); // a new round leaves the reward playing
    // The again button dealt a new round, so answer() is asked afresh.
    QTest::mouseClick(form->gif_ti[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->mplay_wit->isOpen()); // hiding closed it
}

// The class is declared in a source file, so the moc output included below is needed for Qt Test
// to find its slots.
QTEST_MAIN(TestWit)
#include "tst_wit.moc"
