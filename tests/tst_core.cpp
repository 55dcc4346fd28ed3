// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"
#include "guard.h"
#include "platformerror.h"
#include "random.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void fullStop_data();
    void fullStop();
    void guardStopsHandlerAtFailingStep();
    void guardReportsForeignExceptionsWithEmptyText();
    void sameSecondRepeats();
    void randomStaysInRange();
    void reportShowsMarkupAsText();
};

void TestCore::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("letter gets a stop") << "No MCI device open"
                                        << "No MCI device open.";
    QTest::newRow("digit gets a stop") << "error 42"
                                       << "error 42.";
    QTest::newRow("own stop kept") << "Done."
                                   << "Done.";
    QTest::newRow("question mark sorts after") << "Why?"
                                               << "Why?.";
    QTest::newRow("exclamation sorts before") << "Stop!"
                                              << "Stop!";
    QTest::newRow("closing parenthesis sorts before") << "(a)"
                                                      << "(a)";
    QTest::newRow("comma sorts before") << "a,"
                                        << "a,";
    QTest::newRow("slash sorts after") << "sound/"
                                       << "sound/.";
    QTest::newRow("colon sorts after") << "a:"
                                       << "a:.";
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("Frère") << QString::fromUtf8("Frère.");
}

void TestCore::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QStringList reports;
    setErrorReporter([&](const QString& t) { reports << t; });
    reportError(message);
    setErrorReporter({});
    QCOMPARE(reports, QStringList{shown});
}

void TestCore::guardStopsHandlerAtFailingStep() {
    QStringList reports;
    setErrorReporter([&](const QString& t) { reports << t; });
    QStringList steps;
    runGuarded([&] {
        steps << "first";
        throw PlatformError(QStringLiteral("Cannot open sound/1.mid: no such file"));
        steps << "second";
    });
    runGuarded([&] { steps << "next handler"; });
    setErrorReporter({});
    QCOMPARE(steps, (QStringList{"first", "next handler"}));
    QCOMPARE(reports, QStringList{"Cannot open sound/1.mid: no such file."});
}

void TestCore::guardReportsForeignExceptionsWithEmptyText() {
    QStringList reports;
    setErrorReporter([&](const QString& t) { reports << t; });
    runGuarded([] { throw 7; });
    setErrorReporter({});
    QCOMPARE(reports, QStringList{QString()});
}

void TestCore::sameSecondRepeats() {
    auto draws = [](std::int64_t second) {
        setSecondsClock([second] { return second; });
        Randomize();
        QList<int> d;
        for (int i = 0; i < 20; ++i)
            d << random(37);
        return d;
    };
    const QList<int> a = draws(1'700'000'000);
    QCOMPARE(draws(1'700'000'000), a);
    QVERIFY(draws(1'700'000'001) != a);
    setSecondsClock({});
}

void TestCore::randomStaysInRange() {
    setSecondsClock([] { return std::int64_t(5); });
    Randomize();
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random(7);
        QVERIFY(v >= 0 && v < 7);
        seen.insert(v);
    }
    QCOMPARE(seen.size(), 7);
    QCOMPARE(random(1), 0);
    setSecondsClock({});
}

// A message holds names from outside (a setting, a file): the box shows it as text, so
// no markup is rendered and no link can be clicked.
void TestCore::reportShowsMarkupAsText() {
    const QString message =
        QStringLiteral("The home page \"<a href='file:///bin/sh'>Click HERE</a>\" is refused");
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().contains(u"Click HERE")) {
                shown = l->text();
                format = l->textFormat();
            }
        box->accept();
    });
    reportError(message);
    QCOMPARE(shown, message + u'.');
    QCOMPARE(format, Qt::PlainText);
}

QTEST_MAIN(TestCore)
#include "tst_core.moc"
