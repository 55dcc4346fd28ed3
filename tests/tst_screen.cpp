// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size the game is drawn at, full screen, and the parent lock.
#include "application.h"
#include "howmanyform.h"
#include "mainform.h"
#include "options.h"
#include "sacform.h"
#include "screenpolicy.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QToolButton>
#include <QtTest>

namespace {
// How far two pictures of the same size differ, on average per channel (0-255).
double difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}
} // namespace

class TestScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    std::unique_ptr<ReportRecorder> reports;

    // The menu and the four games as drawn at this factor, in device pixels.
    QList<QImage> shots(double factor) {
        screenscale::apply(factor);
        QList<QImage> images;
        {
            const FixedClock clock(1000);
            Windows w;
            auto menu = createWindows(w);
            WindowKeeper keeper(false, false);
            for (QWidget* window : std::initializer_list<QWidget*>{
                     menu.get(), w.form_howmany, w.form_sac, w.form_wit, w.form_ws}) {
                keeper.manage(window);
                window->show();
                QTest::qWait(50);
                QImage shot = window->grab().toImage();
                shot.setDevicePixelRatio(1);
                images << shot;
                window->hide();
            }
        }
        screenscale::apply(1);
        return images;
    }

private slots:
    void initTestCase() {
        prepareApplication();
        SoundChannel::startAudio();
    }
    void init() {
        content = std::make_unique<ContentCopy>();
        setSecondsClock({});
        reports = std::make_unique<ReportRecorder>();
    }
    void cleanup() {
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
        reports.reset();
        content.reset();
    }

    void chosenScale_data() {
        QTest::addColumn<double>("requested"); // 0: auto
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("auto, 1024x768") << 0.0 << QSize(1024, 740) << 1.0;
        QTest::newRow("auto, a laptop") << 0.0 << QSize(1920, 1050) << 1.75;
        QTest::newRow("auto, 4K") << 0.0 << QSize(3840, 2110) << 3.75;
        QTest::newRow("auto, 800x600: a game fits whole at 1") << 0.0 << QSize(800, 570) << 1.0;
        QTest::newRow("auto, 800x600 under a tall panel") << 0.0 << QSize(800, 450) << 0.75;
        QTest::newRow("auto, 640x480: smaller, never below 0.5") << 0.0 << QSize(640, 450) << 0.5;
        QTest::newRow("asked for, and it fits") << 1.5 << QSize(1920, 1050) << 1.5;
        QTest::newRow("asked for, too large: the largest that fits")
            << 2.0 << QSize(1280, 770) << 1.5;
    }
    void chosenScale() {
        QFETCH(double, requested);
        QFETCH(QSize, available);
        QFETCH(double, factor);
        QCOMPARE(screenscale::choose(requested, available), factor);
    }

    void scaleSetting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("reported");
        QTest::newRow("auto") << QStringList{"--scale=auto"} << 0.0 << false;
        QTest::newRow("a step") << QStringList{"--scale=1.25"} << 1.25 << false;
        QTest::newRow("between steps") << QStringList{"--scale=1.3"} << 0.0 << true;
        QTest::newRow("too small") << QStringList{"--scale=0.25"} << 0.0 << true;
        QTest::newRow("a word") << QStringList{"--scale=big"} << 0.0 << true;
    }
    void scaleSetting() {
        QFETCH(QStringList, arguments);
        QFETCH(double, scale);
        QFETCH(bool, reported);
        QStringList problems;
        QCOMPARE(readOptions(QStringList{"vellorin"} + arguments, &problems).scale, scale);
        QCOMPARE(problems.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY2(problems[0].contains(u"--scale") && problems[0].contains(u"auto or a size"),
                     qPrintable(problems[0]));
    }

    // Larger, the windows show the same picture: scaled back down, each shot matches the
    // one at 1, and its device pixels hold the layout at the factor.
    void samePictureAtEveryScale() {
        const QList<QImage> one = shots(1);
        const QSize sizes[] = {{468, 339}, {782, 460}, {782, 460}, {782, 460}, {782, 460}};
        for (double factor : {1.5, 2.0}) {
            const QList<QImage> big = shots(factor);
            QCOMPARE(big.size(), one.size());
            for (int i = 0; i < one.size(); ++i) {
                QCOMPARE(one[i].size(), sizes[i]);
                QCOMPARE(big[i].size(), sizes[i] * factor);
                const QImage down =
                    big[i].scaled(sizes[i], Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const double d = difference(down, one[i]);
                QVERIFY2(
                    d < 12,
                    qPrintable(QStringLiteral("window %1 at %2: %3").arg(i).arg(factor).arg(d)));
            }
        }
    }

    // At 2, pictures come from their files of twice the size, where there are some, and
    // the figures are drawn at the screen's resolution in their exact colours.
    void twiceTheResolution() {
        // Half the pictures have no larger file, or a damaged one.
        for (int k = 1; k <= 25; ++k)
            if (k % 2)
                QVERIFY(content->remove(QStringLiteral("images/wit/%1@2x.gif").arg(k)));
            else
                content->write(QStringLiteral("images/wit/%1@2x.gif").arg(k),
                               QByteArray("GIF89a") + QByteArray(40, '\x01') + ';');
        screenscale::apply(2);
        {
            Windows w;
            auto menu = createWindows(w);
            const FixedClock clock(1000);
            w.form_wit->show();
            QCOMPARE(w.form_wit->gif_formsun->framePixmap().devicePixelRatio(), 2.0);
            QCOMPARE(w.form_wit->gif_formsun->framePixmap().size(), QSize(200, 200));
            QSet<qreal> ratios;
            for (int s = 1000; s < 1040; ++s) {
                setSecondsClock([s] { return s; });
                w.form_wit->ResetRound();
                w.form_wit->StartRound();
                for (TAniGIF* g : w.form_wit->gif_ti) {
                    const int key = g->pictureName().section(u'/', -1).chopped(4).toInt();
                    const qreal ratio = g->framePixmap().devicePixelRatio();
                    QCOMPARE(ratio, key <= 25 ? 1.0 : 2.0);
                    ratios << ratio;
                }
            }
            QCOMPARE(ratios.size(), 2);
            w.form_wit->hide();
            w.form_sac->show();
            const QImage figure = w.form_sac->image_sac[0]->canvas().toImage();
            QCOMPARE(figure.size(), QSize(290, 290));
            // White, the black outline and the figure's colour, nothing between.
            QSet<QRgb> colours;
            for (int y = 0; y < figure.height(); ++y)
                for (int x = 0; x < figure.width(); ++x)
                    colours << figure.pixel(x, y);
            QVERIFY2(colours.size() <= 3, "blended colours: the figure is antialiased");
            w.form_sac->hide();
        }
        screenscale::apply(1);
        QVERIFY(reports->reports.isEmpty());
    }

    // Locked: full screen, and no way out but the parent's gesture.
    void lock() {
        Windows w;
        auto menu = createWindows(w);
        WindowKeeper keeper(false, true);
        keeper.manage(menu.get());
        keeper.manage(w.form_howmany);
        QSignalSpy unlocked(&keeper, &WindowKeeper::unlocked);
        menu->show();
        QVERIFY(menu->isFullScreen());
        QTest::mouseClick(menu->BitBtn1, Qt::LeftButton);
        QVERIFY(!menu->close());
        QTest::keyClick(menu.get(), Qt::Key_F11);
        QVERIFY(menu->isFullScreen() && menu->isVisible());
        menu->setWindowState(Qt::WindowNoState); // as a window manager might
        QTRY_VERIFY(menu->isFullScreen());
        // A game: Escape does nothing, its exit still goes back to the menu.
        w.form_howmany->show();
        QVERIFY(w.form_howmany->isFullScreen());
        QTest::keyClick(w.form_howmany, Qt::Key_Escape);
        QVERIFY(w.form_howmany->isVisible());
        QTest::mouseClick(w.form_howmany->button_exit, Qt::LeftButton);
        QVERIFY(!w.form_howmany->isVisible());
        // A short press of the chord, or the keys without it, are not the gesture.
        QTest::keyPress(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(WindowKeeper::unlockHoldMs / 2);
        QTest::keyRelease(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(WindowKeeper::unlockHoldMs);
        QVERIFY(unlocked.isEmpty());
        QVERIFY(keeper.isLocked());
        QTest::keyPress(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(unlocked.size(), 1, WindowKeeper::unlockHoldMs + 1000);
        QVERIFY(!keeper.isLocked());
        QVERIFY(menu->close());
    }

    // Full screen: the window covers the screen, and its controls sit in the middle at
    // their own places; F11 goes back to a window of the old size.
    void fullScreen() {
        Windows w;
        auto menu = createWindows(w);
        WindowKeeper keeper(true, false);
        keeper.manage(menu.get());
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QVERIFY(menu->isFullScreen());
        const QSize screen = menu->screen()->geometry().size();
        QTRY_COMPARE(menu->size(), screen);
        QWidget* stage = WindowKeeper::stageOf(menu.get());
        // Every control moved with the stage, and answers where it is drawn.
        QList<QWidget*> onWindow;
        for (QWidget* c : menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow())
                onWindow << c;
        QCOMPARE(onWindow, QList<QWidget*>{stage});
        for (QWidget* c : stage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QWidget* hit = menu->childAt(c->mapTo(menu.get(), c->rect().center()));
            QVERIFY(!c->isVisible() || hit == c || c->isAncestorOf(hit));
        }
        QCOMPARE(stage->geometry(),
                 QRect(QPoint((screen.width() - 468) / 2, (screen.height() - 339) / 2),
                       QSize(468, 339)));
        QCOMPARE(menu->button_g1->geometry(), QRect(16, 72, 65, 65));
        QTest::keyClick(menu.get(), Qt::Key_F11);
        QVERIFY(!menu->isFullScreen());
        QTRY_COMPARE(menu->size(), QSize(468, 339));
        QCOMPARE(stage->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
