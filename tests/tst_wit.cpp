// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbsupport.h"
#include "testsupport.h"
#include "witform.h"

#include <QtTest>

namespace {
QString keyOf(const TAniGIF* g) {
    const QString n = g->pictureName();
    return n.mid(n.lastIndexOf(u'/') + 1).chopped(4);
}
} // namespace

class TestWit : public QObject, WindowFixture<Tform_wit> {
    Q_OBJECT

private slots:
    void initTestCase() { SoundChannel::startAudio(); }
    void init() { begin(); }
    void cleanup() {
        const QString unexpected = end();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void controls();
    void roundsShowThreeItemsWithTheNamedOneAtAnswer();
    void wrongPictureHidesRightOneRewards();
    void longWordGrowsToTheRight();
    void keyMissingFromTheDatabase();
    void missingPicturesAreHiddenAndReportedOnce();
    void failedSetUpKeepsThePreviousRoundAndRecovers();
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
    FixedClock clock(0);
    open();
    QSet<int> answers;
    for (int s = 1000; s < 1060; ++s) {
        clock.set(s);
        form->ResetRound();
        form->StartRound();
        const int a = form->answer();
        answers << a;
        QSet<QString> keys;
        for (TAniGIF* g : form->gif_ti) {
            keys << keyOf(g);
            QCOMPARE(g->framePixmap().size(), QSize(100, 100));
        }
        QCOMPARE(keys.size(), 3);
        QCOMPARE(keyOf(form->gif_ti[a - 1]), QString::number(form->item()));
        QCOMPARE(form->label_wit->text(), wordFor(ContentTable::wit, form->item()));
        QVERIFY(!form->label_wit->text().isEmpty());
    }
    QCOMPARE(answers, (QSet<int>{1, 2, 3}));
}

void TestWit::wrongPictureHidesRightOneRewards() {
    open();
    const int a = form->answer();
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
    QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name text);");
    for (int k = 1; k <= 50; ++k)
        sql += QStringLiteral("insert into wit values (%1, 'hippopotamus balloon');").arg(k);
    writeContentDatabase(sql);
    open();
    QCOMPARE(form->label_wit->text(), QStringLiteral("hippopotamus balloon"));
    QCOMPARE(form->label_wit->x(), 376);
    QVERIFY(form->label_wit->width() >=
            form->label_wit->fontMetrics().horizontalAdvance(form->label_wit->text()));
}

void TestWit::keyMissingFromTheDatabase() {
    writeContentDatabase(
        QStringLiteral("create table wit (wit_path integer primary key, wit_name text);"));
    open();
    // An empty word, and the picture asked for with an empty key.
    QCOMPARE(form->label_wit->text(), QString());
    QCOMPARE(reports->takeOne(), QStringLiteral("Cannot open images/wit/.gif: no such file."));
    QVERIFY(!form->gif_ti[form->answer() - 1]->isVisible());
}

// Pictures that cannot be read: all three are still loaded, so no square keeps the last
// round's picture; the failed squares are hidden, and one report names every file.
void TestWit::missingPicturesAreHiddenAndReportedOnce() {
    FixedClock clock(700);
    open();
    QStringList keys;
    for (TAniGIF* g : form->gif_ti)
        keys << keyOf(g);
    const int a = form->answer();
    const int wrong = a % 3 + 1;
    const int kept = 6 - a - wrong;
    form->close();
    clock.set(701); // another round in between, whose pictures must not linger
    form->show();
    form->close();
    const QString lost1 = contentpath::witPicture(keys[a - 1]);
    const QString lost2 = contentpath::witPicture(keys[wrong - 1]);
    QVERIFY(content->remove(lost1));
    QVERIFY(content->remove(lost2));
    clock.set(700);
    form->show();
    QCOMPARE(reports->reports.size(), 1);
    const QString report = reports->takeOne();
    QVERIFY2(report.contains(lost1) && report.contains(lost2), qPrintable(report));
    QVERIFY(!form->gif_ti[a - 1]->isVisible());
    QVERIFY(!form->gif_ti[wrong - 1]->isVisible());
    QVERIFY(form->gif_ti[kept - 1]->isVisible());
    QCOMPARE(keyOf(form->gif_ti[kept - 1]), keys[kept - 1]);
    QVERIFY(form->gif_ti[kept - 1]->frameCount() > 0);

    content->restore(lost1);
    content->restore(lost2);
    form->close();
    form->show();
    QVERIFY(reports->reports.isEmpty());
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(form->gif_ti[k - 1]->isVisible());
        QCOMPARE(keyOf(form->gif_ti[k - 1]), keys[k - 1]);
    }
}

void TestWit::failedSetUpKeepsThePreviousRoundAndRecovers() {
    FixedClock clock(500);
    QVERIFY(content->remove(QStringLiteral("data.mdb")));
    open();
    QCOMPARE(reports->takeOne(), QStringLiteral("Cannot open data.mdb: no such file."));
    QCOMPARE(form->label_wit->text(), QStringLiteral("label_wit"));
    for (TAniGIF* g : form->gif_ti)
        QCOMPARE(g->frameCount(), 0);
    QVERIFY(!form->ado_wit.isOpen());
    // The new answer is already drawn, and clicks are judged by it.
    const int a = form->answer();
    QTest::mouseClick(form->gif_ti[a % 3], Qt::LeftButton);
    QVERIFY(!form->gif_ti[a % 3]->isVisible());
    QVERIFY(!form->button_again->isVisible());
    QTest::mouseClick(form->gif_ti[a - 1], Qt::LeftButton);
    QVERIFY(form->button_again->isVisible());

    content->restore(QStringLiteral("data.mdb"));
    form->close();
    form->show();
    QVERIFY(reports->reports.isEmpty());
    QCOMPARE(form->label_wit->text(), wordFor(ContentTable::wit, form->item()));

    // A later failure leaves the last round's word and pictures on show.
    const QString word = form->label_wit->text();
    const QString picture = form->gif_ti[0]->pictureName();
    content->write(QStringLiteral("data.mdb"), QByteArray(4096, 'x'));
    clock.set(501);
    form->close();
    form->show();
    QVERIFY(reports->takeOne().startsWith(u"Cannot open data.mdb"));
    QCOMPARE(form->label_wit->text(), word);
    QCOMPARE(form->gif_ti[0]->pictureName(), picture);
}

void TestWit::exitAndAgainAndTheSoundChannel() {
    open();
    QTest::mouseClick(form->gif_ti[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    QVERIFY(form->mplay_wit->isPlaying()); // a new round leaves the reward playing
    QTest::mouseClick(form->gif_ti[form->answer() - 1], Qt::LeftButton);
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->mplay_wit->isOpen()); // hiding closed it
}

QTEST_MAIN(TestWit)
#include "tst_wit.moc"
