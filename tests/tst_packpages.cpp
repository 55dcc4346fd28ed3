// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's pack in the parents' window, driven as a parent would: a new pack made and
// a phrase recorded into it from the microphone (SDL's disk driver reading a tone),
// listened to and taken away; the square over a picture moved and resized and never
// outside it; a huge or damaged picture refused; a typed word shown as text; and the
// pack writer's refusal shown to the parent; without a microphone, recordings imported.
#include "boxanswer.h"
#include "contentroot.h"
#include "microphone.h"
#include "packpages.h"
#include "packwriter.h"
#include "recording.h"
#include "settingswindow.h"
#include "squarechooser.h"
#include "testsupport.h"
#include "voicecatalogue.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>

namespace {
// 16-bit mono samples: silence, a 440 Hz tone of a second, silence.
QList<qint16> tone() {
    QList<qint16> s(recording::rate / 2, 0);
    for (int i = 0; i < recording::rate; ++i)
        s << qint16(9000 * std::sin(2 * M_PI * 440 * i / recording::rate));
    s.append(QList<qint16>(recording::rate, 0));
    return s;
}

quint32 crc32(const QByteArray& bytes) {
    quint32 c = 0xffffffffu;
    for (const char b : bytes) {
        c ^= quint8(b);
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

// A PNG whose header says it is this large, with no pixels behind it.
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray ihdr("IHDR");
    for (quint32 v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            ihdr += char((v >> shift) & 0xff);
    ihdr += QByteArray("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += QByteArray("\x00\x00\x00\x0d", 4) + ihdr;
    const quint32 crc = crc32(ihdr);
    for (int shift = 24; shift >= 0; shift -= 8)
        png += char((crc >> shift) & 0xff);
    // A little of a picture's data, so the header is read as a whole picture's.
    const QByteArray idat = QByteArray("IDAT") + qCompress(QByteArray(64, 0)).mid(4);
    for (int shift = 24; shift >= 0; shift -= 8)
        png += char(((idat.size() - 4) >> shift) & 0xff);
    png += idat;
    const quint32 idatCrc = crc32(idat);
    for (int shift = 24; shift >= 0; shift -= 8)
        png += char((idatCrc >> shift) & 0xff);
    return png + QByteArray("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
}
} // namespace

class TestPackPages : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString chosen; // what the file dialog gives

    QString path(const QString& name) const { return dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    std::unique_ptr<SettingsWindow> window(int page) {
        auto w = std::make_unique<SettingsWindow>();
        w->packPages()->chooseFile = [this](QWidget*, const QString&, const QString&) {
            return chosen;
        };
        w->show();
        auto* list = w->findChild<QListWidget*>(QStringLiteral("pageList"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(page)).center());
        return w;
    }
    template <class T = QWidget> static T* child(const QWidget& w, const QString& name) {
        T* found = w.findChild<T*>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    static void click(const QWidget& w, const QString& name) {
        auto* b = child<QPushButton>(w, name);
        QVERIFY(b);
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QString said(const QWidget& w, const QString& label) {
        const auto* l = child<QLabel>(w, label);
        return l && l->isVisible() ? l->text() : QString();
    }
    static void choosePack(const QWidget& w, const QString& name) {
        auto* packs = child<QComboBox>(w, QStringLiteral("packChooser"));
        QVERIFY(packs);
        const int i = packs->findData(name);
        QVERIFY2(i >= 0, qPrintable(name));
        packs->setCurrentIndex(i);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(actAsAUser());
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("nodata"))));
        // The microphone hears the tone, at once rather than in real time; what is
        // played goes to a file.
        const QList<qint16> t = tone();
        write(QStringLiteral("in.raw"),
              QByteArray(reinterpret_cast<const char*>(t.constData()), t.size() * 2));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(path(QStringLiteral("in.raw"))));
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path(QStringLiteral("out.raw"))));
        qputenv("SDL_DISKAUDIODELAY", "1");
        write(QStringLiteral("word.wav"), recording::finish(t, 1, recording::rate).wave);
        // A pack of the family's, to add pictures and sounds to.
        QVERIFY(QDir().mkpath(packwriter::folder(QStringLiteral("family"))));
        write(QStringLiteral("data/vellorin/packs/family/pack.ini"),
              "[pack]\nname=Family\nlanguage=en\n");
    }

    // Without a microphone the page says so, and a recording is still imported. First,
    // while nothing holds SDL's audio, so its driver is chosen again.
    void noMicrophone() {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        auto w = window(2);
        qputenv("SDL_AUDIODRIVER", "disk");
        const QWidget& p = *w->packPages();
        QVERIFY(!w->packPages()->microphone()->available());
        QVERIFY2(said(p, QStringLiteral("micNote")).startsWith(u"No microphone"),
                 qPrintable(said(p, QStringLiteral("micNote"))));
        click(p, QStringLiteral("addSound"));
        click(p, QStringLiteral("soundTakeRecord"));
        QCOMPARE(said(p, QStringLiteral("soundTakeState")), w->packPages()->microphone()->reason());
        QCOMPARE(child<QPushButton>(p, QStringLiteral("soundTakeRecord"))->text(),
                 QStringLiteral("Record"));
        chosen = path(QStringLiteral("word.wav"));
        click(p, QStringLiteral("soundTakeImport"));
        QVERIFY(said(p, QStringLiteral("soundTakeState")).startsWith(u"Recorded: 1."));
    }

    // A new pack, a phrase recorded into it, listened to, and taken away again.
    void recordAPhrase() {
        auto w = window(3);
        QVERIFY(w->packPages()->isVisible());
        QCOMPARE(w->packPages()->pack(), QStringLiteral("family")); // the first, not a new one
        choosePack(*w, QString());
        const QWidget& p = *w->packPages();
        QTRY_VERIFY(child(p, QStringLiteral("newPack"))->isVisible());
        auto* name = child<QLineEdit>(p, QStringLiteral("newPackName"));
        QTest::keyClicks(name, QStringLiteral("../grandma"));
        click(p, QStringLiteral("makePack"));
        QVERIFY2(said(p, QStringLiteral("packNote")).contains(u"letters"),
                 qPrintable(said(p, QStringLiteral("packNote"))));
        name->clear();
        QTest::keyClicks(name, QStringLiteral("grandma"));
        auto* language = child<QComboBox>(p, QStringLiteral("newPackLanguage"));
        language->setCurrentIndex(language->findData(QStringLiteral("fr")));
        click(p, QStringLiteral("makePack"));
        QCOMPARE(w->packPages()->pack(), QStringLiteral("grandma"));
        QCOMPARE(w->packPages()->language(), QStringLiteral("fr"));
        QVERIFY(!child(p, QStringLiteral("newPack"))->isVisible());

        // Every phrase of the game, by its French words.
        auto* tree = child<QTreeWidget>(p, QStringLiteral("phrases"));
        QTreeWidgetItem* phrase = nullptr;
        int phrases = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (!(*it)->data(0, Qt::UserRole).toString().isEmpty()) {
                ++phrases;
                if ((*it)->data(0, Qt::UserRole).toString() == u"menu-howmany")
                    phrase = *it;
            }
        QCOMPARE(phrases, voicekey::all().size());
        QVERIFY(phrase);
        QCOMPARE(phrase->text(0), QStringLiteral("Combien ?"));
        tree->scrollToItem(phrase);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(phrase).center());
        QCOMPARE(tree->currentItem(), phrase);
        QVERIFY(!child<QPushButton>(p, QStringLiteral("listenPhrase"))->isEnabled());
        QVERIFY(!child<QPushButton>(p, QStringLiteral("removePhrase"))->isEnabled());

        click(p, QStringLiteral("recordPhrase"));
        Microphone* mic = w->packPages()->microphone();
        QVERIFY2(mic->isRecording(),
                 qPrintable(mic->reason() + said(p, QStringLiteral("voiceStatus"))));
        QCOMPARE(child<QPushButton>(p, QStringLiteral("recordPhrase"))->text(),
                 QStringLiteral("Stop"));
        QTRY_VERIFY_WITH_TIMEOUT(mic->seconds() > 2.2, 20000);
        click(p, QStringLiteral("recordPhrase"));
        QVERIFY(!mic->isRecording());
        QCOMPARE(said(p, QStringLiteral("voiceStatus")),
                 QStringLiteral("Saved in your voice: “Combien ?”."));
        const QString file = packwriter::folder(QStringLiteral("grandma")) +
                             QStringLiteral("/voice/fr/menu-howmany.wav");
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(phrase->text(1), QStringLiteral("Recorded"));
        // The settings' choice of pack has it at once.
        QVERIFY(child<QComboBox>(*w, QStringLiteral("pack"))->findData(QStringLiteral("grandma")) >=
                0);
        click(p, QStringLiteral("listenPhrase"));
        QCOMPARE(said(p, QStringLiteral("voiceStatus")),
                 QStringLiteral("Saved in your voice: “Combien ?”."));

        // A window opened again finds the pack, in its language, with the phrase.
        w.reset();
        w = window(3);
        choosePack(*w, QStringLiteral("grandma"));
        QCOMPARE(w->packPages()->language(), QStringLiteral("fr"));
        tree = child<QTreeWidget>(*w->packPages(), QStringLiteral("phrases"));
        phrase = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == u"menu-howmany")
                phrase = *it;
        QVERIFY(phrase);
        QCOMPARE(phrase->text(1), QStringLiteral("Recorded"));
        tree->setCurrentItem(phrase);
        {
            BoxAnswer cancel(QStringLiteral("Cancel"));
            click(*w->packPages(), QStringLiteral("removePhrase"));
            QVERIFY2(cancel.asked.contains(u"“Combien ?”"), qPrintable(cancel.asked));
            QVERIFY(QFileInfo::exists(file));
        }
        BoxAnswer remove(QStringLiteral("Remove"));
        click(*w->packPages(), QStringLiteral("removePhrase"));
        QVERIFY(remove.seen());
        QVERIFY(!QFileInfo::exists(file));
        QCOMPARE(phrase->text(1), QString());
        QVERIFY(!child<QPushButton>(*w->packPages(), QStringLiteral("listenPhrase"))->isEnabled());
    }

    // The square over a picture, dragged and resized by its corner and the wheel: the
    // largest one in the middle first, then wherever it goes, inside the picture.
    void theSquare() {
        SquareChooser square;
        square.resize(400, 200);
        square.setImage(QImage(800, 400, QImage::Format_RGB32)); // shown at half its size
        square.show();
        QVERIFY(QTest::qWaitForWindowExposed(&square));
        QCOMPARE(square.square(), QRect(200, 0, 400, 400));
        const QRect picture(0, 0, 800, 400);
        const auto drag = [&square](QPoint from, QPoint by) {
            QTest::mousePress(&square, Qt::LeftButton, {}, from);
            QTest::mouseMove(&square, from + by / 2);
            QTest::mouseMove(&square, from + by);
            QTest::mouseRelease(&square, Qt::LeftButton, {}, from + by);
        };
        drag({200, 100}, {-50, 0}); // 100 of the picture's pixels to the left
        QCOMPARE(square.square(), QRect(100, 0, 400, 400));
        drag({150, 100}, {-300, 40}); // as far as the edge, no further
        QCOMPARE(square.square(), QRect(0, 0, 400, 400));
        QWheelEvent smaller(QPointF(100, 100), square.mapToGlobal(QPointF(100, 100)), {}, {0, -240},
                            Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&square, &smaller);
        QVERIFY(square.square().width() < 400);
        QCOMPARE(square.square().width(), square.square().height());
        drag(square.square().center() / 2, {500, 500});
        QCOMPARE(square.square().bottomRight(), picture.bottomRight());
        // The corner's handle, pulled outward beyond the picture.
        const QRect before = square.square();
        drag((before.bottomRight() + QPoint(1, 1)) / 2 - QPoint(3, 3), {-40, -40});
        QVERIFY(square.square().width() < before.width());
        QCOMPARE(square.square().topLeft(), before.topLeft());
        const QRect smallerOne = square.square();
        drag((smallerOne.bottomRight() + QPoint(1, 1)) / 2 - QPoint(3, 3), {300, 300});
        QVERIFY(picture.contains(square.square()));
        QCOMPARE(square.square().bottom(), picture.bottom());
    }

    // A picture that is no picture, or one too large to read, is refused with a message
    // and nothing of it shown; a good one is offered with its square.
    void pictures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("refused"); // what the parent reads; empty when offered
        QByteArray good;
        {
            QBuffer b(&good);
            b.open(QIODevice::WriteOnly);
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            image.save(&b, "PNG");
        }
        QTest::newRow("good") << good << QString();
        QTest::newRow("damaged") << good.left(good.size() / 2) << QStringLiteral("cannot be read");
        QTest::newRow("no picture") << QByteArray(4000, 'x') << QStringLiteral("not a picture");
        QTest::newRow("huge") << pngClaiming(40000, 30000) << QStringLiteral("too large");
        QTest::newRow("more pixels than the limit")
            << pngClaiming(11000, 11000) << QStringLiteral("too large");
    }
    void pictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, refused);
        write(QStringLiteral("picture.png"), bytes);
        chosen = path(QStringLiteral("picture.png"));
        auto w = window(1);
        choosePack(*w, QStringLiteral("family"));
        const QWidget& p = *w->packPages();
        click(p, QStringLiteral("addPicture"));
        if (refused.isEmpty()) {
            QVERIFY(child(p, QStringLiteral("newPicture"))->isVisible());
            QCOMPARE(child<SquareChooser>(p, QStringLiteral("square"))->square(),
                     QRect(50, 0, 200, 200));
            return;
        }
        QVERIFY(!child(p, QStringLiteral("newPicture"))->isVisible());
        const QString text = said(p, QStringLiteral("pictureStatus"));
        QVERIFY2(text.contains(refused) && text.contains(chosen), qPrintable(text));
    }

    // A photo is held no larger than the sharpest picture made of it needs: its shorter
    // side at most 800 pixels, four times the sharp picture's, its shape kept.
    void photoReadScaledDown_data() {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("read");
        QTest::newRow("small") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("at the limit") << QSize(1000, 800) << QSize(1000, 800);
        QTest::newRow("landscape") << QSize(3000, 2000) << QSize(1200, 800);
        QTest::newRow("portrait") << QSize(1600, 4000) << QSize(800, 2000);
    }
    void photoReadScaledDown() {
        QFETCH(QSize, photo);
        QFETCH(QSize, read);
        QImage image(photo, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // A red left half: the picture is scaled, not cut.
        QPainter(&image).fillRect(QRect(0, 0, photo.width() / 2, photo.height()), Qt::red);
        const QString file = path(QStringLiteral("photo.png"));
        QVERIFY(image.save(file, "PNG"));
        QString why;
        const QImage got = PackPages::readPicture(file, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(got.size(), read);
        QCOMPARE(got.pixelColor(read.width() / 4, read.height() / 2), QColor(Qt::red));
        QCOMPARE(got.pixelColor(3 * read.width() / 4, read.height() / 2), QColor(Qt::darkGreen));
    }

    // A word with markup, typed, stays text, in the page and in the pack.
    void addWithMarkup_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("picture") << 1;
        QTest::newRow("sound") << 2;
    }
    void addWithMarkup() {
        QFETCH(int, page);
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path(QStringLiteral("red.png"))));
        auto w = window(page);
        choosePack(*w, QStringLiteral("family"));
        const QWidget& p = *w->packPages();
        const QString kind = page == 1 ? QStringLiteral("picture") : QStringLiteral("sound");
        if (page == 1) {
            chosen = path(QStringLiteral("red.png"));
            click(p, QStringLiteral("addPicture"));
        } else {
            click(p, QStringLiteral("addSound"));
            chosen = path(QStringLiteral("word.wav"));
            click(p, QStringLiteral("soundTakeImport"));
            QVERIFY(said(p, QStringLiteral("soundTakeState")).startsWith(u"Recorded: 1."));
        }
        const QString take = kind + QStringLiteral("WordTake");
        auto* word = child<QLineEdit>(p, kind + QStringLiteral("Word"));
        QTest::keyClicks(word,
                         QStringLiteral("<b>cat</b> and a word too long for a child to read"));
        QCOMPARE(word->text().size(), 40);
        word->setText(QStringLiteral("<b>cat</b>"));
        click(p, QStringLiteral("add") +
                     (page == 1 ? QStringLiteral("Picture") : QStringLiteral("Sound")) +
                     QStringLiteral("Now"));
        QVERIFY(said(p, kind + QStringLiteral("Status")).contains(u"record it first"));
        // A file that is no wave is refused and leaves nothing recorded.
        chosen = path(QStringLiteral("red.png"));
        click(p, take + QStringLiteral("Import"));
        QVERIFY(!said(p, take + QStringLiteral("State")).startsWith(u"Recorded"));
        QVERIFY(!child<QPushButton>(p, take + QStringLiteral("Listen"))->isEnabled());
        chosen = path(QStringLiteral("word.wav"));
        click(p, take + QStringLiteral("Import"));
        QVERIFY(said(p, take + QStringLiteral("State")).startsWith(u"Recorded: 1."));
        click(p, take + QStringLiteral("Listen"));
        click(p, QStringLiteral("add") +
                     (page == 1 ? QStringLiteral("Picture") : QStringLiteral("Sound")) +
                     QStringLiteral("Now"));
        auto* status = child<QLabel>(p, kind + QStringLiteral("Status"));
        QCOMPARE(status->textFormat(), Qt::PlainText);
        QCOMPARE(status->text(), QStringLiteral("“<b>cat</b>” is added."));
        QList<packwriter::Thing> things;
        QString why;
        QVERIFY(page == 1 ? packwriter::pictures(QStringLiteral("family"), &things, &why)
                          : packwriter::sounds(QStringLiteral("family"), &things, &why));
        QCOMPARE(things.size(), 1);
        QCOMPARE(things.first().word, QStringLiteral("<b>cat</b>"));
    }

    // Remove asks first, naming what goes with the thing, Cancel the default: Cancel keeps
    // every file of it, Remove takes them all away.
    void removeAsks_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("question");
        QTest::newRow("a picture") << 1 << "Remove the picture “teddy” and its 3 recordings?";
        QTest::newRow("a sound") << 2 << "Remove the sound “moo” and its 2 recordings?";
    }
    void removeAsks() {
        QFETCH(int, page);
        QFETCH(QString, question);
        const QString pack = QStringLiteral("attic");
        QDir(packwriter::folder(pack)).removeRecursively();
        const QByteArray wave = recording::finish(tone(), 1, recording::rate).wave;
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QString why;
        const int key = page == 1 ? packwriter::addPicture(pack, "en", image, QRect(0, 0, 90, 90),
                                                           "teddy", wave, {}, &why)
                                  : packwriter::addSound(pack, "en", wave, "moo", wave, &why);
        QVERIFY2(key == 1, qPrintable(why));
        const auto files = [&] {
            QStringList all;
            QDirIterator it(packwriter::folder(pack), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                all << it.next();
            all.sort();
            return all;
        };
        const QStringList before = files();
        QCOMPARE(before.size(), page == 1 ? 2 + 3 + 2 : 1 + 2 + 2); // with pack.ini, data.mdb

        auto w = window(page);
        choosePack(*w, pack);
        const QWidget& p = *w->packPages();
        auto* list = child<QListWidget>(p, page == 1 ? QStringLiteral("pictures")
                                                     : QStringLiteral("sounds"));
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
        const QString remove =
            page == 1 ? QStringLiteral("removePicture") : QStringLiteral("removeSound");
        for (const char* answer : {"Cancel", "Escape"}) {
            BoxAnswer no(QString::fromLatin1(answer));
            click(p, remove);
            QVERIFY2(no.asked.startsWith(question), qPrintable(no.asked));
            QCOMPARE(no.defaultButton, QStringLiteral("Cancel"));
            QCOMPARE(files(), before);
            QCOMPARE(list->count(), 1);
        }
        BoxAnswer yes(QStringLiteral("Remove"));
        click(p, remove);
        QVERIFY(yes.seen());
        QCOMPARE(list->count(), 0);
        QCOMPARE(files().size(), 2);
    }
    // A new pack speaks the game's language as the game reads it (the school's file, the
    // user's over it, automatic the desktop's), and a pack in another says it is not heard,
    // on its pages and beside the settings' choice of pack.
    void theGamesLanguage_data() {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("desktop"); // LANGUAGE
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("inWords");
        QTest::newRow("nothing set: the desktop's")
            << QByteArray() << QByteArray() << QByteArray("es") << "es"
            << "Spanish";
        QTest::newRow("the school's, not the desktop's")
            << QByteArray("language=de") << QByteArray() << QByteArray("es") << "de"
            << "German";
        QTest::newRow("the user's over the school's")
            << QByteArray("language=de") << QByteArray("language=fr") << QByteArray("es") << "fr"
            << "French";
        QTest::newRow("automatic: the desktop's")
            << QByteArray("language=de") << QByteArray("language=auto") << QByteArray("fr") << "fr"
            << "French";
        QTest::newRow("English, as the pack")
            << QByteArray() << QByteArray("language=en") << QByteArray("de") << "en"
            << "";
    }
    void theGamesLanguage() {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, desktop);
        QFETCH(QString, expected);
        QFETCH(QString, inWords);
        QTemporaryDir config;
        const QByteArray home = QFile::encodeName(config.filePath(QStringLiteral("home")));
        const QByteArray school = QFile::encodeName(config.filePath(QStringLiteral("system")));
        for (const auto& [folder, line] : {std::pair{home, user}, std::pair{school, system}})
            if (!line.isEmpty()) {
                QVERIFY(QDir().mkpath(QFile::decodeName(folder) + QStringLiteral("/vellorin")));
                QFile f(QFile::decodeName(folder) + QStringLiteral("/vellorin/vellorin.ini"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("[play]\n" + line + "\n");
            }
        const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME"), oldDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", home);
        qputenv("XDG_CONFIG_DIRS", school);
        qputenv("LANGUAGE", desktop);
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", oldHome);
            qputenv("XDG_CONFIG_DIRS", oldDirs);
            qputenv("LANGUAGE", "");
        });

        auto w = window(1);
        const QWidget& p = *w->packPages();
        choosePack(*w, QString());
        QTRY_VERIFY(child(p, QStringLiteral("newPack"))->isVisible());
        QCOMPARE(child<QComboBox>(p, QStringLiteral("newPackLanguage"))->currentData().toString(),
                 expected);

        // The family's pack speaks English.
        choosePack(*w, QStringLiteral("family"));
        const QString warning =
            inWords.isEmpty()
                ? QString()
                : QStringLiteral("The game is in %1; this pack speaks English: its recordings "
                                 "will not be heard.")
                      .arg(inWords);
        QCOMPARE(said(p, QStringLiteral("packLanguageNote")), warning);
        w->showPage(0);
        auto* pack = child<QComboBox>(*w, QStringLiteral("pack"));
        pack->setCurrentIndex(pack->findData(QStringLiteral("family")));
        QCOMPARE(said(*w, QStringLiteral("pack-language")), warning);
        // Chosen for the game in the settings, the pack's language is heard.
        auto* languages = child<QComboBox>(*w, QStringLiteral("language"));
        languages->setCurrentIndex(languages->findData(QStringLiteral("en")));
        QCOMPARE(said(*w, QStringLiteral("pack-language")), QString());
        pack->setCurrentIndex(pack->findData(QStringLiteral("none")));
        QCOMPARE(said(*w, QStringLiteral("pack-language")), QString());
    }

    // While recording, the line says so and the meter reaches its top for loud speech;
    // the note on how a new pack is written goes once something is in it.
    void whileRecording() {
        auto w = window(3);
        const QWidget& p = *w->packPages();
        choosePack(*w, QString());
        QTRY_VERIFY(child(p, QStringLiteral("newPack"))->isVisible());
        QTest::keyClicks(child<QLineEdit>(p, QStringLiteral("newPackName")),
                         QStringLiteral("aunt"));
        click(p, QStringLiteral("makePack"));
        QVERIFY2(said(p, QStringLiteral("packNote")).contains(u"first recording"),
                 qPrintable(said(p, QStringLiteral("packNote"))));
        auto* tree = child<QTreeWidget>(p, QStringLiteral("phrases"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == u"menu-howmany")
                tree->setCurrentItem(*it);
        QVERIFY(tree->currentItem());
        QVERIFY(said(p, QStringLiteral("voiceStatus")).isEmpty());

        click(p, QStringLiteral("recordPhrase"));
        Microphone* mic = w->packPages()->microphone();
        QVERIFY2(mic->isRecording(), qPrintable(mic->reason()));
        QVERIFY2(said(p, QStringLiteral("voiceStatus")).startsWith(u"Recording"),
                 qPrintable(said(p, QStringLiteral("voiceStatus"))));
        auto* meter = child<QProgressBar>(p, QStringLiteral("phraseMeter"));
        emit mic->level(0.5); // -6 dBFS: loud speech close to the microphone
        QCOMPARE(meter->value(), meter->maximum());
        emit mic->level(0.05); // -26 dBFS: speech at arm's length, still well seen
        QVERIFY2(meter->value() > 40 && meter->value() < 70,
                 qPrintable(QString::number(meter->value())));
        emit mic->level(0.001); // a quiet room
        QVERIFY2(meter->value() < 15, qPrintable(QString::number(meter->value())));
        QTRY_VERIFY_WITH_TIMEOUT(mic->seconds() > 1.8, 20000);
        click(p, QStringLiteral("recordPhrase"));
        QVERIFY2(said(p, QStringLiteral("voiceStatus")).startsWith(u"Saved in your voice"),
                 qPrintable(said(p, QStringLiteral("voiceStatus"))));
        QCOMPARE(meter->value(), 0);
        QCOMPARE(said(p, QStringLiteral("packNote")), QString());

        // A picture's word: its own line says it is being recorded, then what was recorded.
        w->showPage(1);
        chosen = path(QStringLiteral("photo.png"));
        QImage photo(200, 150, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(chosen));
        click(p, QStringLiteral("addPicture"));
        QTRY_VERIFY(child(p, QStringLiteral("newPicture"))->isVisible());
        click(p, QStringLiteral("pictureWordTakeRecord"));
        QVERIFY(said(p, QStringLiteral("pictureWordTakeState")).startsWith(u"Recording"));
        click(p, QStringLiteral("pictureWordTakeRecord"));
        QVERIFY(!said(p, QStringLiteral("pictureWordTakeState")).startsWith(u"Recording"));
    }
};

QTEST_MAIN(TestPackPages)
#include "tst_packpages.moc"
