// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformerror.h"
#include "tanigif.h"

#include <QSignalSpy>
#include <QtTest>

// The control is driven with the pictures the windows carry: the sun (2 frames, 0.5 s
// each) and the objects (4 frames).
class TestTAniGIF : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("images/wit"));
        QVERIFY(QFile::copy(QStringLiteral(":/howmany/objects.gif"),
                            QStringLiteral("images/wit/4.gif")));
        // A tiny file that asks for three 4096x4096 frames: 200 MB of pixels.
        QByteArray huge("GIF89a");
        huge += QByteArray::fromHex("00100010"
                                    "800000"
                                    "000000"
                                    "ffffff");
        for (int i = 0; i < 3; ++i)
            huge += QByteArray::fromHex("21f904000a0000002c0000000001000100000202440100");
        huge += ';';
        QFile big(QStringLiteral("images/wit/huge.gif"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(huge);
        big.close();
        QFile text(QStringLiteral("images/wit/text.gif"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }

    void carriesItsPicture() {
        TAniGIF g(nullptr, QStringLiteral(":/howmany/objects.gif"));
        QCOMPARE(g.frameCount(), 4);
        QCOMPARE(g.frame(), 0);
        QVERIFY(!g.isPlaying());
        QCOMPARE(g.framePixmap().size(), QSize(80, 107));
    }

    void delaysComeFromTheFile() {
        TAniGIF banner(nullptr, QStringLiteral(":/menu/banner.gif"));
        QCOMPARE(banner.frameDelay(), 0); // the first frame passes at once
        banner.Frame(1);
        QCOMPARE(banner.frameDelay(), 500);
        TAniGIF sun(nullptr, QStringLiteral(":/frame/sun.gif"));
        QCOMPARE(sun.frameDelay(), 500);
    }

    void playLoopsAndStopKeepsTheFrame() {
        TAniGIF g(nullptr, QStringLiteral(":/frame/sun.gif"));
        g.show();
        g.Play();
        QTRY_COMPARE_WITH_TIMEOUT(g.frame(), 1, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(g.frame(), 0, 2000); // loops back to the start
        QTRY_COMPARE_WITH_TIMEOUT(g.frame(), 1, 2000);
        g.Stop();
        QTest::qWait(700); // longer than a frame's delay
        QCOMPARE(g.frame(), 1);
    }

    // A picture no one can see rests: in a window not shown yet, or hidden again, its
    // clock is stopped, and it goes on from the frame it reached once it shows.
    void hiddenPictureRests() {
        QWidget window;
        auto* g = new TAniGIF(&window, QStringLiteral(":/frame/sun.gif"));
        g->Play();
        QTest::qWait(700);
        QCOMPARE(g->frame(), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(g->frame(), 1, 2000);
        window.hide();
        QTest::qWait(1200); // more than two frames' delays
        QCOMPARE(g->frame(), 1);
        QVERIFY(g->isPlaying());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(g->pixmap().toImage(), g->framePixmap().toImage());
        QTRY_COMPARE_WITH_TIMEOUT(g->frame(), 0, 2000);
    }

    void frameWrittenWhileStoppedStays() {
        TAniGIF g(nullptr, QStringLiteral(":/howmany/objects.gif"));
        const QImage first = g.framePixmap().toImage();
        g.Frame(2);
        QCOMPARE(g.frame(), 2);
        QVERIFY(g.pixmap().toImage() != first); // the label shows the new frame
        QTest::qWait(700);
        QCOMPARE(g.frame(), 2);
        g.Frame(9); // beyond the picture: ignored
        QCOMPARE(g.frame(), 2);
    }

    void readGifResolvesAgainstTheCurrentDirectory() {
        TAniGIF g;
        QCOMPARE(g.frameCount(), 0);
        g.ReadGIF(QStringLiteral("images/wit/4.gif"));
        QCOMPARE(g.frameCount(), 4);
        QCOMPARE(g.frame(), 0);
        QVERIFY(!g.pixmap().isNull()); // shown at once
        QCOMPARE(g.pictureName(), QStringLiteral("images/wit/4.gif"));
    }

    void readGifFailures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "images/wit/51.gif"
                                 << "Cannot open images/wit/51.gif: no such file";
        QTest::newRow("empty key") << "images/wit/.gif"
                                   << "Cannot open images/wit/.gif: no such file";
        QTest::newRow("not a picture")
            << "images/wit/text.gif"
            << "Cannot open images/wit/text.gif: it is not a picture the game can show";
    }

    void readGifFailures() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        TAniGIF g;
        g.ReadGIF(QStringLiteral("images/wit/4.gif"));
        try {
            g.ReadGIF(path);
            QFAIL("no error");
        } catch (const PlatformError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(g.frameCount(), 0);
        QVERIFY(g.pixmap().isNull()); // the old picture does not linger
    }

    // A picture far larger than its control (a photo put in a pack by hand) is decoded at
    // the size it is drawn, each frame of it, not at its own.
    void decodedAsLargeAsItIsDrawn_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("a still picture in a square") << 1 << QSize(100, 100) << QSize(100, 75);
        QTest::newRow("two frames in a square") << 2 << QSize(100, 100) << QSize(100, 75);
        QTest::newRow("in a wide control") << 1 << QSize(400, 100) << QSize(133, 100);
        QTest::newRow("smaller than its control") << 1 << QSize(2000, 2000) << QSize(1600, 1200);
    }
    void decodedAsLargeAsItIsDrawn() {
        QFETCH(int, frames);
        QFETCH(QSize, control);
        QFETCH(QSize, drawn);
        // A canvas of 1600x1200 with one-pixel images on it: each frame is the whole canvas.
        QByteArray gif("GIF89a");
        gif += QByteArray::fromHex("4006b004"
                                   "800000"
                                   "000000"
                                   "ffffff");
        for (int i = 0; i < frames; ++i)
            gif += QByteArray::fromHex("21f904000a0000002c0000000001000100000202440100");
        gif += ';';
        const QString path = QStringLiteral("images/wit/photo%1.gif").arg(frames);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gif);
        file.close();
        TAniGIF g;
        g.resize(control);
        QCOMPARE(g.loadGIF(path), QString());
        QCOMPARE(g.frameCount(), frames);
        QCOMPARE(g.framePixmap().size(), drawn);
        if (frames > 1) {
            g.Frame(1);
            QCOMPARE(g.frame(), 1);
            QCOMPARE(g.framePixmap().size(), drawn);
        }
        // Whole, scaled to fit and centred in its control, as before.
        QVERIFY(!g.pixmap().isNull());
        QVERIFY(g.pixmap().width() <= control.width() && g.pixmap().height() <= control.height());
    }

    void clickIsReported() {
        TAniGIF g(nullptr, QStringLiteral(":/frame/sun.gif"));
        g.resize(100, 100);
        g.show();
        QSignalSpy clicked(&g, &TAniGIF::clicked);
        QTest::mouseClick(&g, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(&g, Qt::RightButton);
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestTAniGIF)
#include "tst_tanigif.moc"
