// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' window for a parent who uses the keyboard or a screen reader: the crop
// square moved and resized by keys, each button on a page named for what it does, the
// value a drop-down or a number box shows and a locked setting's reason in its
// description, a page chosen by selecting it, status lines as notifications, forms read as part
// of the window, and the focus drawn as a clear ring, following its control as the page
// scrolls, that a default button does not fake.
#include "accessible.h"
#include "contentroot.h"
#include "packpages.h"
#include "packwriter.h"
#include "settingswindow.h"
#include "squarechooser.h"
#include "testsupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

namespace {
QString accessibleText(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QString();
}
} // namespace

class TestParentsAccess : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    static void write(const QString& file, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(actAsAUser());
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("nodata"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(QStringLiteral("system"))));
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(QDir().mkpath(packwriter::folder(QStringLiteral("family"))));
        write(path(QStringLiteral("data/vellorin/packs/family/pack.ini")),
              "[pack]\nname=Family\nlanguage=en\n");
    }

    // The arrows move the square by a fiftieth of the picture, or a pixel with Shift; + and
    // - resize it about its middle; it never leaves the picture.
    void squareKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QRect>("square");
        const Qt::KeyboardModifiers none;
        QTest::newRow("left") << int(Qt::Key_Left) << none << QRect(94, 50, 200, 200);
        QTest::newRow("right") << int(Qt::Key_Right) << none << QRect(106, 50, 200, 200);
        QTest::newRow("up") << int(Qt::Key_Up) << none << QRect(100, 44, 200, 200);
        QTest::newRow("down") << int(Qt::Key_Down) << none << QRect(100, 56, 200, 200);
        QTest::newRow("a pixel left")
            << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << QRect(99, 50, 200, 200);
        QTest::newRow("larger") << int(Qt::Key_Plus) << none << QRect(89, 39, 220, 220);
        QTest::newRow("larger by =") << int(Qt::Key_Equal) << none << QRect(89, 39, 220, 220);
        QTest::newRow("smaller") << int(Qt::Key_Minus) << none << QRect(108, 58, 182, 182);
    }
    void squareKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QRect, square);
        SquareChooser chooser;
        chooser.resize(500, 300);
        chooser.setImage(QImage(500, 300, QImage::Format_RGB32));
        chooser.setSquare(QRect(100, 50, 200, 200));
        QVERIFY(chooser.focusPolicy() & Qt::TabFocus);
        QVERIFY(!accessibleText(&chooser, QAccessible::Name).isEmpty());
        QTest::keyClick(&chooser, Qt::Key(key), modifiers);
        QCOMPARE(chooser.square(), square);
        // Held down, it stops at the picture's edge.
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(&chooser, Qt::Key(key), modifiers);
        const QRect last = chooser.square();
        QVERIFY2(QRect(0, 0, 500, 300).contains(last), qPrintable(QTest::toString(last)));
        QVERIFY(accessibleText(&chooser, QAccessible::Description)
                    .contains(QString::number(last.width())));
    }

    // A screen reader hears a button's name alone: two Record buttons in one form must not
    // both be "Record".
    void buttonsNamedApart_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("Our pictures") << QStringLiteral("picturesPage");
        QTest::newRow("Our sounds") << QStringLiteral("soundsPage");
        QTest::newRow("Our voice") << QStringLiteral("voicePage");
    }
    void buttonsNamedApart() {
        QFETCH(QString, page);
        SettingsWindow w;
        auto* p = w.findChild<QWidget*>(page);
        QVERIFY(p);
        QHash<QString, QString> named; // name → the button's object name
        for (QPushButton* b : p->findChildren<QPushButton*>()) {
            const QString name = accessibleText(b, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(b->objectName()));
            QVERIFY2(!named.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both “%3”")
                                    .arg(named.value(name), b->objectName(), name)));
            named.insert(name, b->objectName());
        }
        QVERIFY(named.size() >= 3);
    }

    // Each drop-down and number box says the value it shows first in its description, the
    // new one after each change.
    void valuesInDescriptions() {
        SettingsWindow w;
        // The pack's pages fill their lists when first seen.
        w.show();
        w.showPage(1);
        const QList<QComboBox*> combos = w.findChildren<QComboBox*>();
        QVERIFY(combos.size() >= 9);
        for (QComboBox* combo : combos) {
            QVERIFY2(combo->count() > 0, qPrintable(combo->objectName()));
            for (int i : {-1, combo->count() - 1, 0}) {
                if (i >= 0)
                    combo->setCurrentIndex(i);
                const QString said = accessibleText(combo, QAccessible::Description);
                QVERIFY2(said.startsWith(combo->currentText()),
                         qPrintable(QStringLiteral("%1 shows “%2”, says “%3”")
                                        .arg(combo->objectName(), combo->currentText(), said)));
            }
        }
        const QList<QSpinBox*> spins = w.findChildren<QSpinBox*>();
        QVERIFY(!spins.isEmpty());
        bool off = false;
        for (QSpinBox* box : spins) {
            for (int v : {box->maximum(), box->minimum()}) {
                box->setValue(v);
                const QString said = accessibleText(box, QAccessible::Description);
                QVERIFY2(said.startsWith(box->text()),
                         qPrintable(QStringLiteral("%1 shows “%2”, says “%3”")
                                        .arg(box->objectName(), box->text(), said)));
            }
            off = off || box->text() == u"Off";
        }
        QVERIFY(off);
    }

    // A locked setting's reason is in its description, and goes when it is unlocked.
    void lockInDescription() {
        const QString system = path(QStringLiteral("system/vellorin/vellorin.ini"));
        write(system, "[play]\nlock=off\n[locked]\nkeys=lock\n");
        {
            SettingsWindow w;
            auto* lock = w.findChild<QWidget*>(QStringLiteral("lock"));
            auto* note = w.findChild<QLabel*>(QStringLiteral("lock-locked"));
            QVERIFY(lock && note);
            QVERIFY(!note->text().isEmpty());
            QVERIFY2(accessibleText(lock, QAccessible::Description).contains(note->text()),
                     qPrintable(accessibleText(lock, QAccessible::Description)));
            auto* voice = w.findChild<QWidget*>(QStringLiteral("voice"));
            QVERIFY(!accessibleText(voice, QAccessible::Description).contains(u"Locked"));
        }
        QVERIFY(QFile::remove(system));
    }

    // Selecting a page in the list, as a screen reader does, shows it as the keys do.
    void pageBySelection() {
        SettingsWindow w;
        w.show();
        auto* list = w.findChild<QListWidget*>(QStringLiteral("pageList"));
        auto* pages = list->parentWidget()->findChild<QStackedWidget*>();
        QVERIFY(list && pages);
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(list);
        QVERIFY(i && i->tableInterface());
        QVERIFY(i->tableInterface()->selectRow(1));
        QTRY_COMPARE(pages->currentWidget(), static_cast<QWidget*>(w.packPages()));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("picturesPage"))->isVisible());
        QVERIFY(i->tableInterface()->selectRow(0));
        QTRY_COMPARE(pages->currentIndex(), 0);
    }

    // The forms are parts of the window: a plain frame would be told as a window of its
    // own. A status line is a notification, named by what it says (that it is told on the
    // bus is seen through AT-SPI).
    void formsAndStatus() {
        SettingsWindow w;
        for (const char* name : {"newPack", "newPicture", "newSound", "problems"}) {
            auto* form = w.findChild<QFrame*>(QLatin1String(name));
            QVERIFY2(form, name);
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(form);
            QVERIFY(i);
            QVERIFY2(i->role() != QAccessible::Border && i->role() != QAccessible::Window, name);
        }
        w.starter = [](const QString&, const QStringList&) { return false; };
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* status = w.findChild<QLabel*>(QStringLiteral("status"));
        QVERIFY(status && status->isVisible());
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("try")), Qt::LeftButton);
        QVERIFY(status->text().contains(u"could not be started"));
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(status);
        QCOMPARE(told->role(), QAccessible::Notification);
        QCOMPARE(told->text(QAccessible::Name), status->text());
    }

    // The keyboard's focus has a ring three pixels wide, black outside and yellow inside; a
    // click leaves none. Save, not focused, looks like the other buttons.
    void focusRing() {
        SettingsWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* tryIt = w.findChild<QPushButton*>(QStringLiteral("try"));
        auto* save = w.findChild<QPushButton*>(QStringLiteral("save"));
        auto* close = w.findChild<QPushButton*>(QStringLiteral("close"));
        if (!close)
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->text() == u"Close")
                    close = b;
        QVERIFY(tryIt && save && close);
        const auto pixel = [&w](QWidget* at, QPoint p) {
            const QImage shot = w.grab().toImage();
            return QColor(shot.pixel(at->mapTo(&w, p))).rgb();
        };
        const int y = tryIt->height() / 2;
        const QRgb yellow = QColor(255, 200, 0).rgb(), black = QColor(Qt::black).rgb();
        tryIt->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(pixel(tryIt, QPoint(-2, y)), yellow);
        QCOMPARE(pixel(tryIt, QPoint(-1, y)), yellow);
        QCOMPARE(pixel(tryIt, QPoint(-3, y)), black);
        QCOMPARE(pixel(tryIt, QPoint(tryIt->width() + 1, y)), yellow);
        QCOMPARE(pixel(tryIt, QPoint(tryIt->width() / 2, -2)), yellow);
        close->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(pixel(tryIt, QPoint(-2, y)) != yellow);
        QVERIFY(pixel(close, QPoint(-2, y)) != yellow);
        // Neither focused: Save's edge is drawn as "Try the game"'s is.
        tryIt->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(pixel(tryIt, QPoint(-2, y)), yellow);
        for (int x = 0; x < 3; ++x)
            QCOMPARE(pixel(save, QPoint(x, y)), pixel(close, QPoint(x, y)));
    }

    // The ring follows its control as the settings scroll, and is cut where the page is.
    void focusRingScrolls() {
        SettingsWindow w;
        w.resize(w.width(), 480); // the settings do not all fit
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* scroll = w.findChild<QScrollArea*>();
        auto* ring = w.findChild<QWidget*>(QStringLiteral("focusRing"));
        auto* control = w.findChild<QWidget*>(QStringLiteral("whatisthis_choices"));
        QVERIFY(scroll && ring && control);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 40);
        scroll->ensureWidgetVisible(control, 0, 100);
        control->setFocus(Qt::TabFocusReason);
        const auto around = [&] {
            const int m = accessible::focusRingWidth;
            return QRect(control->mapTo(&w, QPoint(0, 0)), control->size()).adjusted(-m, -m, m, m);
        };
        QTRY_VERIFY(ring->isVisible());
        QCOMPARE(ring->geometry(), around());
        QScrollBar* bar = scroll->verticalScrollBar();
        bar->setValue(bar->value() + 20);
        QTRY_COMPARE(ring->geometry(), around());
        // Scrolled out of the page: no ring over what is outside it.
        bar->setValue(bar->maximum());
        const QRect page(scroll->viewport()->mapTo(&w, QPoint(0, 0)), scroll->viewport()->size());
        const int m = accessible::focusRingWidth;
        QTRY_VERIFY2(!ring->isVisible() || page.adjusted(-m, -m, m, m).contains(ring->geometry()),
                     qPrintable(QTest::toString(ring->geometry())));
    }
};

QTEST_MAIN(TestParentsAccess)
#include "tst_parentsaccess.moc"
