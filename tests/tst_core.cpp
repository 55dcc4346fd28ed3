// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"
#include "guard.h"
#include "platformerror.h"
#include "random.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

// Checks how errors are reported, how guarded handlers stop, and how the random numbers repeat and
// stay in range. The reporter and the seconds clock are shared by the whole program, so a test
// that replaces one sets it back to an empty function before it ends. The last two tests leave the
// reporter unset, because they need the real message box and inspect it from a timer while it is
// open.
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
    void reportFitsTheScreen_data();
    void reportFitsTheScreen();
};

// The last character decides: one that sorts after the stop (0x2E) gets a stop added, while the
// stop itself and those before it do not. So "/" (0x2F), ":" (0x3A) and "?" (0x3F) gain one, and
// "!" (0x21), ")" (0x29) and "," (0x2C) stay as they are.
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
    // Cleared before the comparison, since a failing QCOMPARE returns at once and would leave a
    // reporter that refers to the dead local list.
    setErrorReporter({});
    // Comparing whole lists also proves there was exactly one report, even for the empty message.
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
    // A second handler must still run, which shows that the exception neither escaped the first
    // call nor left the guard blocked.
    runGuarded([&] { steps << "next handler"; });
    setErrorReporter({});
    QCOMPARE(steps, (QStringList{"first", "next handler"}));
    QCOMPARE(reports, QStringList{"Cannot open sound/1.mid: no such file."});
}

void TestCore::guardReportsForeignExceptionsWithEmptyText() {
    QStringList reports;
    setErrorReporter([&](const QString& t) { reports << t; });
    // An int carries no message, yet it must still produce one report, with empty text.
    runGuarded([] { throw 7; });
    setErrorReporter({});
    QCOMPARE(reports, QStringList{QString()});
}

void TestCore::sameSecondRepeats() {
    auto draws = [](std::int64_t second) {
        // The clock must be in place before Randomize(), as the test expects the second to decide
        // the sequence.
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
    // A fixed second gives the same 2000 draws on every run, so the check below that each value
    // turns up cannot fail by chance.
    setSecondsClock([] { return std::int64_t(5); });
    Randomize();
    QSet<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random(7);
        QVERIFY(v >= 0 && v < 7);
        seen.insert(v);
    }
    // With every draw already known to lie in 0 to 6, seven distinct values mean none was left
    // out.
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
    // Starts as the wrong format on purpose: if the timer never finds the label, the final
    // comparison fails.
    Qt::TextFormat format = Qt::RichText;
    // reportError() blocks while its modal box is open, so the inspection is queued beforehand and
    // runs in the box's own event loop. The locals it refers to stay alive until that call
    // returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->text().contains(u"Click HERE")) {
                shown = l->text();
                format = l->textFormat();
            }
        // Closes the box, which lets reportError() return to the checks.
        box->accept();
    });
    reportError(message);
    QCOMPARE(shown, message + u'.');
    QCOMPARE(format, Qt::PlainText);
}

// However many problems a report holds, or however long one is, the box fits the screen
// with its OK button on it, and the OK answers the keyboard; a short report is the box
// with the whole text. (Before, a damaged settings file gave a box 7403 px tall.)
void TestCore::reportFitsTheScreen_data() {
    QTest::addColumn<QString>("message");
    // True where the box's own text should hold the entire message and no list should appear.
    QTest::addColumn<bool>("whole");
    QStringList rows;
    for (int i = 1; i <= 200; ++i)
        rows << QStringLiteral("Row %1 of words.csv: the picture \"p%1.png\" cannot be read.")
                    .arg(i);
    QTest::newRow("two lines") << "Unknown option 'colour'.\nThe option --scale needs a value"
                               << true;
    // 299 characters with spaces to wrap at still count as whole, unlike the unbroken path of 300
    // in the last row.
    QTest::newRow("one long line, wrapped")
        << QStringLiteral("word ").repeated(60).trimmed() << true;
    QTest::newRow("200 lines") << rows.join(u'\n') << false;
    QTest::newRow("10,000 lines") << QStringList(10000, rows[0]).join(u'\n') << false;
    QTest::newRow("a line of 30,000 characters") << QStringLiteral("word ").repeated(6000) << false;
    QTest::newRow("a word of 30,000 characters") << QString(30000, u'x') << false;
    QTest::newRow("a path of 300 characters")
        << QStringLiteral("Cannot open %1: no such file").arg(QString(300, u'p')) << false;
}

void TestCore::reportFitsTheScreen() {
    QFETCH(QString, message);
    QFETCH(bool, whole);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // These start empty, so the checks after the report fail if the timer never fills them in.
    QRect frame, ok;
    QString label, list;
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        frame = box->frameGeometry();
        QAbstractButton* button = box->button(QMessageBox::Ok);
        // Button positions are relative to the parent widget; mapping to the screen makes this
        // comparable with the frame.
        ok = QRect(button->mapToGlobal(QPoint()), button->size());
        if (!button->isVisible())
            ok = QRect();
        label = box->text();
        if (auto* l = box->findChild<QPlainTextEdit*>())
            list = l->toPlainText();
        // Return reaches OK, whatever else the box holds; should it not, the box is
        // closed all the same for the checks below to fail.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                        Qt::Key_Return);
        // Noted before accept(), which would hide the box whether or not the key had worked.
        closed = !box->isVisible();
        box->accept();
    });
    reportError(message);
    const QString where = QStringLiteral("box %1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(screen.width())
                              .arg(screen.height());
    // The frame includes the title bar and borders, so those have to fit on the screen too.
    QVERIFY2(screen.contains(frame), qPrintable(where));
    QVERIFY2(!ok.isEmpty() && frame.contains(ok), qPrintable(where));
    QVERIFY(closed);
    const QString shown = withFullStop(message);
    if (whole) {
        QCOMPARE(label, shown);
        QVERIFY(list.isEmpty());
    } else {
        // The first lines, and the whole in the list.
        QCOMPARE(list, shown);
        const qsizetype lines = message.count(u'\n') + 1;
        // Three line breaks allow four lines: the first three of the message and the closing
        // count. For 200 lines that count reads "and 197 more."
        QVERIFY(label.count(u'\n') <= 3);
        if (lines > 3)
            QVERIFY2(label.endsWith(QStringLiteral("and %1 more.").arg(lines - 3)),
                     qPrintable(label));
        else
            QVERIFY(!label.isEmpty());
    }
}

// Supplies main(), which creates the application and runs the slots. The generated code is
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCore)
#include "tst_core.moc"
