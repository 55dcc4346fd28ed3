// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged content: each fault is reported once, in plain words naming the file, the
// windows stay usable, and once the file is back the game goes on without a restart.
#include "application.h"
#include "contentfile.h"
#include "dbsupport.h"
#include "guard.h"
#include "homepage.h"
#include "howmanyform.h"
#include "mainform.h"
#include "menufixture.h"
#include "pack.h"
#include "packthings.h"
#include "sacform.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QLabel>
#include <QRadioButton>
#include <QThreadPool>
#include <QtTest>
#include <sys/stat.h>

namespace {
enum Fault { Missing, Empty, Truncated, WrongFormat };
// Files a careless or hostile hand may leave: ones that block or never end when read,
// ones far too large, sounds whose format would take SDL seconds and gigabytes, and
// content that is fine but unusual (a large photo, markup in a word).
enum Hostile { Fifo, LinkToZero, OverLimit, OneHertz, TenMinutes, LargePhoto, Markup };
// Which window reads the file, and how.
enum Reader { Music2, Music3, Reward, WhatSound, WitPicture, WitDatabase, WsDatabase };

// A wave header announcing this much sound; the data itself is left to resize(),
// which fills it with zeros without writing them.
QByteArray waveHeader(quint32 rate, quint16 bits, quint32 dataBytes) {
    QByteArray h;
    QDataStream out(&h, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * bits / 8)
        << quint16(bits / 8) << bits;
    out.writeRawData("data", 4);
    out << dataBytes;
    return h;
}

// A GIF of two colours, red on the left half and white on the right. Its codes stay
// three bits wide: a clear code after every two pixels keeps the table from growing.
QByteArray halvesGif(int width, int height) {
    QByteArray gif("GIF89a");
    auto le16 = [&](int v) { gif += char(v & 0xFF) + QByteArray(1, char(v >> 8)); };
    le16(width);
    le16(height);
    gif += QByteArray::fromHex("800000"
                               "FF0000"
                               "FFFFFF"
                               "2C00000000");
    le16(width);
    le16(height);
    gif += QByteArray::fromHex("0002");
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data += char(bits & 0xFF);
    };
    put(4);
    for (int i = 0; i < width * height; ++i) {
        put(i % width >= width / 2 ? 1 : 0);
        if (i % 2 == 1)
            put(4);
    }
    put(5);
    if (count > 0)
        data += char(bits & 0xFF);
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif += char(block.size()) + block;
    }
    gif += QByteArray::fromHex("003B");
    return gif;
}

// Resident memory in MB: now, and the highest since the last resetPeakMemory(). Linux
// lets a process reset its own high-water mark (VmHWM, by writing 5 to clear_refs), so a
// row's peak is its own and not one an earlier row left; sampling VmRSS from a timer
// would miss a spike inside one read, which blocks the event loop.
struct Memory {
    qint64 nowMB = -1;
    qint64 peakMB = -1;
};

Memory residentMemory() {
    Memory m;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const qint64 mb = line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
        if (line.startsWith("VmRSS:"))
            m.nowMB = mb;
        else if (line.startsWith("VmHWM:"))
            m.peakMB = mb;
    }
    return m;
}

bool resetPeakMemory() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Hostile)
Q_DECLARE_METATYPE(Reader)

class TestFaults : public QObject, MenuFixture {
    Q_OBJECT
    QList<QUrl> opened;
    QString password;

    // The files a reader may open (all of them, since the round picks one at random).
    static QStringList filesOf(Reader r, const QString& file) {
        QStringList files;
        if (r == WhatSound)
            for (int k = 1; k <= 37; ++k)
                files << QStringLiteral("sound/whatsound/%1.wav").arg(k);
        else if (r == WitPicture)
            for (int k = 1; k <= 50; ++k)
                files << QStringLiteral("images/wit/%1.gif").arg(k);
        else
            files << file;
        return files;
    }

    void apply(const QString& file, Fault fault) {
        const QByteArray good = bytesOf(content->path(file));
        switch (fault) {
        case Missing:
            QVERIFY(content->remove(file));
            break;
        case Empty:
            content->write(file, QByteArray());
            break;
        case Truncated:
            content->write(file, good.left(good.size() / 2));
            break;
        case WrongFormat:
            if (file.endsWith(u".wav"))
                content->write(file,
                               bytesOf(QStringLiteral(VELLORIN_SHIPPED_ROOT "/images/wit/1.gif")));
            else if (file.endsWith(u".gif"))
                content->write(
                    file, bytesOf(QStringLiteral(VELLORIN_SHIPPED_ROOT "/sound/whatsound/1.wav")));
            else
                content->write(file, "This is not what the game expects here.\n");
            break;
        }
    }

    void apply(const QString& file, Hostile h) {
        const QString path = content->path(file);
        QFile::remove(path);
        switch (h) {
        case Fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            break;
        case LinkToZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case OverLimit: {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(contentlimit::sound + 1)); // sparse: nothing is written
            break;
        }
        case OneHertz:
            content->write(file, waveHeader(1, 16, 2) + QByteArray(2, '\0'));
            break;
        case TenMinutes: {
            const quint32 bytes = 8000 * 601; // 8-bit mono at 8 kHz, just over ten minutes
            content->write(file, waveHeader(8000, 8, bytes));
            QFile f(path);
            QVERIFY(f.resize(44 + bytes));
            break;
        }
        case LargePhoto:
            content->write(file, halvesGif(1000, 500));
            break;
        case Markup:
            break;
        }
    }

    // Runs the reader once; returns false where the round could not be driven.
    void read(Reader r) {
        switch (r) {
        case Music2:
            QTest::mouseClick(menu->rad_music2, Qt::LeftButton);
            break;
        case Music3:
            QTest::mouseClick(menu->rad_music3, Qt::LeftButton);
            break;
        case Reward:
            w.form_howmany->show();
            QTest::mouseClick(w.form_howmany->img_n[w.form_howmany->count() - 1], Qt::LeftButton);
            break;
        case WhatSound:
        case WsDatabase:
            w.form_ws->show();
            break;
        case WitPicture:
        case WitDatabase:
            w.form_wit->show();
            break;
        }
    }

    // Back to the menu; its controls answer.
    void leave(Reader r) {
        QWidget* game = r == Reward ? static_cast<QWidget*>(w.form_howmany)
                        : (r == WhatSound || r == WsDatabase)   ? static_cast<QWidget*>(w.form_ws)
                        : (r == WitPicture || r == WitDatabase) ? static_cast<QWidget*>(w.form_wit)
                                                                : nullptr;
        if (game) {
            QVERIFY(game->isVisible());
            QTest::mouseClick(static_cast<GameForm*>(game)->button_exit, Qt::LeftButton);
            QVERIFY(!game->isVisible());
        }
        QTest::mouseClick(menu->rad_nomusic, Qt::LeftButton);
        QVERIFY(!menu->mplay_main->isOpen());
    }

    // After the file is back: the same reader works, with no report.
    void readsAgain(Reader r) {
        read(r);
        switch (r) {
        case Music2:
        case Music3:
            QVERIFY(menu->mplay_main->isPlaying());
            break;
        case Reward:
            QVERIFY(w.form_howmany->button_again->isVisible());
            break;
        case WhatSound:
        case WsDatabase:
            QVERIFY(w.form_ws->mplay_ws->isPlaying());
            QVERIFY(!w.form_ws->label_t[0]->text().startsWith(u"label_t"));
            break;
        case WitPicture:
        case WitDatabase:
            for (TAniGIF* g : w.form_wit->gif_ti)
                QVERIFY(g->frameCount() > 0);
            QVERIFY(w.form_wit->label_wit->text() != u"label_wit");
            break;
        }
    }

    // The reader, run over the broken files, reports once, naming one of them (and
    // `why`); the game goes on, and reads them again without a word once they are back.
    void reportedOnceThenRecovers(const QStringList& files, Reader reader, const QString& why) {
        read(reader);
        QCOMPARE(reports->reports.size(), 1);
        const QString report = reports->takeOne();
        bool named = false;
        for (const QString& f : files)
            named = named || report.contains(f);
        QVERIFY2(named && report.contains(why), qPrintable(report));
        leave(reader);
        QVERIFY(reports->reports.isEmpty());
        for (const QString& f : files)
            content->restore(f);
        readsAgain(reader);
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

private slots:
    // One copy for every row, each row's changes undone after it.
    void initTestCase() { startProgram(); }
    void cleanupTestCase() { content.reset(); }
    void init() {
        recordReports();
        password = readSettings().databasePassword;
        opened.clear();
        setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
        makeWindows();
        menu->show();
        menu->runCreationHandler();
        QVERIFY(reports->reports.isEmpty());
    }
    void cleanup() {
        menu.reset();
        setUrlOpener({});
        content->undoChanges(); // first: a failed check below returns at once
        for (const QString& r : reports->reports)
            QVERIFY2(!r.contains(password), "a message holds the database password");
        closeCase(); // the other reports are each row's own to check
    }

    void damagedFile_data();
    void damagedFile();
    void damagedDatabase_data();
    void damagedDatabase();
    void damagedDatabaseAtFirstRead_data();
    void damagedDatabaseAtFirstRead();
    void settings_data();
    void settings();
    void hostileHomePage_data();
    void hostileHomePage();
    void hostileFile_data();
    void hostileFile();
    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void largePhotoFitsItsSquare();
    void exitWorksWithoutTheGameFolder_data();
    void exitWorksWithoutTheGameFolder();
};

void TestFaults::damagedFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Fault>("fault");
    const struct {
        const char* name;
        const char* file;
        Reader reader;
    } files[] = {{"music 2", "sound/2.mid", Music2},
                 {"music 3", "sound/3.mid", Music3},
                 {"reward", "sound/howmany/dog_yes.wav", Reward},
                 {"what sound", "sound/whatsound/*.wav", WhatSound},
                 {"what is this picture", "images/wit/*.gif", WitPicture}};
    const struct {
        const char* name;
        Fault fault;
    } faults[] = {{"missing", Missing},
                  {"empty", Empty},
                  {"truncated", Truncated},
                  {"wrong format", WrongFormat}};
    for (const auto& f : files)
        for (const auto& k : faults)
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(f.name), QLatin1String(k.name))))
                << QString::fromLatin1(f.file) << f.reader << k.fault;
}

void TestFaults::damagedFile() {
    QFETCH(QString, file);
    QFETCH(Reader, reader);
    QFETCH(Fault, fault);
    const QStringList files = filesOf(reader, file);
    for (const QString& f : files)
        apply(f, fault);
    reportedOnceThenRecovers(files, reader, QString());
}

void TestFaults::damagedDatabase_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<Reader>("reader");
    for (Reader r : {WitDatabase, WsDatabase}) {
        const char* game = r == WitDatabase ? "what is this" : "what sound";
        QTest::newRow(qPrintable(QStringLiteral("%1: missing").arg(QLatin1String(game)))) << 0 << r;
        QTest::newRow(qPrintable(QStringLiteral("%1: empty").arg(QLatin1String(game)))) << 1 << r;
        QTest::newRow(qPrintable(QStringLiteral("%1: truncated").arg(QLatin1String(game))))
            << 2 << r;
        QTest::newRow(qPrintable(QStringLiteral("%1: other password").arg(QLatin1String(game))))
            << 3 << r;
        QTest::newRow(qPrintable(QStringLiteral("%1: no tables").arg(QLatin1String(game))))
            << 4 << r;
        QTest::newRow(qPrintable(QStringLiteral("%1: not a database").arg(QLatin1String(game))))
            << 5 << r;
    }
}

void TestFaults::damagedDatabase() {
    QFETCH(int, fault);
    QFETCH(Reader, reader);
    const QString db = QStringLiteral("data.mdb");
    switch (fault) {
    case 0:
        apply(db, Missing);
        break;
    case 1:
        apply(db, Empty);
        break;
    case 2:
        apply(db, Truncated);
        break;
    case 3:
        writeDatabase(
            bytesOf(QStringLiteral(VELLORIN_SOURCE_DIR "/assets/content.sql")).toStdString(),
            "other", content->path(db).toStdString());
        break;
    case 4:
        writeContentDatabase(QStringLiteral("create table unrelated (x integer);"));
        break;
    case 5:
        apply(db, WrongFormat);
        break;
    }
    read(reader);
    QCOMPARE(reports->reports.size(), 1);
    QVERIFY2(reports->reports[0].contains(u"data.mdb"), qPrintable(reports->reports[0]));
    reports->reports.clear();
    leave(reader);

    content->restore(db);
    readsAgain(reader);
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
}

void TestFaults::damagedDatabaseAtFirstRead_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<bool>("packDamaged");
    QTest::addColumn<bool>("waited");
    for (Reader r : {WitDatabase, WsDatabase})
        for (bool pack : {false, true})
            for (bool waited : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2 data.mdb, %3")
                        .arg(QLatin1String(r == WitDatabase ? "what is this" : "what sound"),
                             QLatin1String(pack ? "the pack's" : "the game's"),
                             QLatin1String(waited ? "after a wait" : "at once"))))
                    << r << pack << waited;
}

// A damaged data.mdb is said at the first read of it, whenever that comes: a game opened
// as the menu appears, while a family's pack is still being opened in the background, or
// once that is done. The pack has one thing, played among the game's own, so every round
// reads both databases, whichever thing it names.
void TestFaults::damagedDatabaseAtFirstRead() {
    QFETCH(Reader, reader);
    QFETCH(bool, packDamaged);
    QFETCH(bool, waited);
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/packs/ours");
    for (const char* file : {"images/wit/1.gif", "sound/whatsound/1.wav"}) {
        const QString to = folder + u'/' + QLatin1String(file);
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(content->path(QLatin1String(file)), to));
    }
    const QString packWords = folder + QStringLiteral("/data.mdb");
    writeDatabase("create table wit (wit_path integer primary key, wit_name text not null);"
                  "create table ws (ws_path integer primary key, ws_name text not null);"
                  "insert into wit values (1, 'ours'); insert into ws values (1, 'ours');",
                  password.toStdString(), packWords.toStdString());
    const QString broken = packDamaged ? packWords : content->path(QStringLiteral("data.mdb"));
    const QByteArray good = bytesOf(broken);
    QVERIFY(QFile::resize(broken, good.size() / 2));
    const auto packGone = qScopeGuard([] {
        QThreadPool::globalInstance()->waitForDone();
        setCurrentPack({});
    });
    setCurrentPack({folder, QStringLiteral("Ours"), QStringLiteral("en"), true});
    ThingPool::openEarly();
    if (waited)
        QVERIFY(QThreadPool::globalInstance()->waitForDone(20000));
    GameForm* game = reader == WitDatabase ? static_cast<GameForm*>(w.form_wit)
                                           : static_cast<GameForm*>(w.form_ws);
    const QString named = packDamaged ? packWords : QStringLiteral("data.mdb");
    FixedClock clock(1000);
    read(reader);
    QVERIFY(game->isVisible());
    QCOMPARE(reports->reports.size(), 1);
    QVERIFY2(reports->takeOne().contains(named), qPrintable(named));
    // The game's own words are read in every round, whichever thing is named; the pack's
    // damage is said once.
    for (int s = 1; s <= 12; ++s) {
        clock.set(1000 + s);
        runGuarded([game] { game->button_againClick(); });
        QCOMPARE(reports->reports.size(), packDamaged ? 0 : 1);
        if (!packDamaged)
            QVERIFY2(reports->takeOne().contains(u"data.mdb"), qPrintable(QString::number(s)));
    }
    leave(reader);
}

void TestFaults::settings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing") << QByteArray() << "vellorin.ini: no such file";
    QTest::newRow("no password") << QByteArray("[publisher]\nhome_page=about/index.html\n")
                                 << "vellorin.ini has no database password";
    QTest::newRow("empty password")
        << QByteArray("[database]\npassword=\n") << "vellorin.ini has no database password";
}

void TestFaults::settings() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, named);
    if (ini.isEmpty())
        QVERIFY(content->remove(QStringLiteral("vellorin.ini")));
    else
        content->write(QStringLiteral("vellorin.ini"), ini);
    read(WitDatabase);
    QCOMPARE(reports->reports.size(), 1);
    QVERIFY2(reports->reports[0].contains(named), qPrintable(reports->reports[0]));
    reports->reports.clear();
    leave(WitDatabase);
    content->restore(QStringLiteral("vellorin.ini"));
    readsAgain(WitDatabase);
    QVERIFY(reports->reports.isEmpty());
}

void TestFaults::hostileHomePage_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("a program") << "file:///bin/sh";
    QTest::newRow("script") << "javascript:alert(1)";
    QTest::newRow("leaving the root") << "../../../../../../bin/sh";
    QTest::newRow("absolute path") << "/bin/sh";
    QTest::newRow("another scheme") << "ssh://example.org/";
}

void TestFaults::hostileHomePage() {
    QFETCH(QString, address);
    content->write(QStringLiteral("vellorin.ini"),
                   QStringLiteral("[publisher]\nhome_page=%1\n[database]\npassword=%2\n")
                       .arg(address, password)
                       .toUtf8());
    QTest::mouseClick(menu->gif_banner, Qt::LeftButton);
    w.form_howmany->show();
    QTest::mouseClick(w.form_howmany->gif_logo, Qt::LeftButton);
    QCOMPARE(reports->reports.size(), 2);
    for (const QString& r : reports->reports)
        QVERIFY2(r.contains(address), qPrintable(r));
    reports->reports.clear();
    QVERIFY(opened.isEmpty());
    // A good address goes through unchanged.
    content->write(QStringLiteral("vellorin.ini"),
                   QStringLiteral("[publisher]\nhome_page=https://example.org/kids\n").toUtf8());
    QTest::mouseClick(w.form_howmany->gif_logo, Qt::LeftButton);
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/kids"))});
    QVERIFY(reports->reports.isEmpty());
}

void TestFaults::hostileFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<QString>("why");
    const struct {
        const char* name;
        const char* file;
        Reader reader;
        QList<Hostile> kinds;
    } files[] = {
        {"music 2", "sound/2.mid", Music2, {Fifo, LinkToZero, OverLimit}},
        {"reward", "sound/howmany/dog_yes.wav", Reward, {Fifo, LinkToZero, OneHertz, TenMinutes}},
        {"what sound",
         "sound/whatsound/*.wav",
         WhatSound,
         {Fifo, LinkToZero, OverLimit, OneHertz, TenMinutes}},
        {"what is this picture", "images/wit/*.gif", WitPicture, {Fifo, LinkToZero, OverLimit}},
        {"database", "data.mdb", WitDatabase, {Fifo, LinkToZero, OverLimit}},
        {"settings", "vellorin.ini", WsDatabase, {Fifo, LinkToZero, OverLimit}},
    };
    const char* names[] = {"FIFO", "link to /dev/zero", "over the size limit", "1 Hz wave",
                           "ten minutes of wave"};
    const char* reasons[] = {"it is not a file", "it is not a file", "the file is larger than",
                             "its format is not one the game plays", "longer than 10 minutes"};
    for (const auto& f : files)
        for (Hostile h : f.kinds)
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(f.name), QLatin1String(names[h]))))
                << QString::fromLatin1(f.file) << f.reader << h << QString::fromLatin1(reasons[h]);
}

// Each is one report naming the file and what is wrong with it, without a hang and
// without unbounded memory; the game goes on, and works once the file is good again.
void TestFaults::hostileFile() {
    QFETCH(QString, file);
    QFETCH(Reader, reader);
    QFETCH(Hostile, hostile);
    QFETCH(QString, why);
    const QStringList files = filesOf(reader, file);
    for (const QString& f : files)
        apply(f, hostile);
    // The row's own peak over what it started from: the sanitizers' own use changes where
    // the program starts from, not what a bounded read costs.
    QVERIFY2(resetPeakMemory(), "the peak of resident memory cannot be reset");
    const qint64 start = residentMemory().nowMB;
    reportedOnceThenRecovers(files, reader, why);
    const Memory after = residentMemory();
    QVERIFY2(start > 0 && after.peakMB >= start, "resident memory cannot be read");
    QVERIFY2(after.peakMB - start < 200,
             qPrintable(QStringLiteral("%1 MB more at the peak").arg(after.peakMB - start)));
}

void TestFaults::markupIsShownAsText_data() {
    QTest::addColumn<Reader>("reader");
    QTest::newRow("what is this") << WitDatabase;
    QTest::newRow("what sound") << WsDatabase;
}

// Words from the database are text: markup in them is shown as it is written, and
// loads nothing.
void TestFaults::markupIsShownAsText() {
    QFETCH(Reader, reader);
    const QString word = QStringLiteral("<img src='%1'><b>x</b>")
                             .arg(QStringLiteral(VELLORIN_SHIPPED_ROOT "/images/wit/1.gif"));
    QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name text);"
                                 "create table ws (ws_path integer primary key, ws_name text);");
    for (int k = 1; k <= 50; ++k)
        sql += QStringLiteral("insert into wit values (%1, \"%2\");").arg(k).arg(word);
    for (int k = 1; k <= 37; ++k)
        sql += QStringLiteral("insert into ws values (%1, \"%2 %1\");").arg(k).arg(word);
    writeContentDatabase(sql);
    read(reader);
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    QList<QLabel*> labels;
    if (reader == WitDatabase)
        labels << w.form_wit->label_wit;
    else
        labels << w.form_ws->label_t[0] << w.form_ws->label_t[1] << w.form_ws->label_t[2];
    for (QLabel* l : labels) {
        // Broken between letters where nothing else fits, it is still the word.
        QVERIFY(QString(l->text()).remove(QChar(0x200B)).startsWith(word));
        QCOMPARE(l->textFormat(), Qt::PlainText);
        // Laid out as its letters: as wide as the text, not as a picture and a bold x; a
        // text too long for its place as tall as its letters wrapped.
        if (!l->wordWrap()) {
            QVERIFY(l->sizeHint().width() >= l->fontMetrics().horizontalAdvance(l->text()));
        } else {
            const int letters =
                l->fontMetrics()
                    .boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text())
                    .height();
            QVERIFY2(qAbs(l->heightForWidth(l->width()) - letters) < l->fontMetrics().height(),
                     qPrintable(QStringLiteral("%1 against %2")
                                    .arg(l->heightForWidth(l->width()))
                                    .arg(letters)));
        }
    }
    leave(reader);
}

// A photo far larger than its square shows whole, scaled into it.
void TestFaults::largePhotoFitsItsSquare() {
    for (int k = 1; k <= 50; ++k)
        apply(QStringLiteral("images/wit/%1.gif").arg(k), LargePhoto);
    read(WitPicture);
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    for (TAniGIF* g : w.form_wit->gif_ti) {
        QCOMPARE(g->pixmap().size(), QSize(100, 50));
        const QImage shown = g->grab().toImage();
        // Red on the left, white on the right, in the middle of the square.
        QCOMPARE(shown.pixelColor(20, 50), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(80, 50), QColor(255, 255, 255));
    }
    leave(WitPicture);
}

void TestFaults::exitWorksWithoutTheGameFolder_data() {
    QTest::addColumn<int>("game");
    QTest::newRow("how many") << 0;
    QTest::newRow("what is this") << 1;
    QTest::newRow("shape and color") << 2;
    QTest::newRow("what sound") << 3;
}

// Leaving a game must work even when everything else fails: here the game folder
// itself is gone while the reward plays.
void TestFaults::exitWorksWithoutTheGameFolder() {
    QFETCH(int, game);
    GameForm* form = w.game(game);
    form->show();
    QTest::mouseClick(form->choice(form->answer()), Qt::LeftButton);
    QVERIFY(form->soundChannel()->isOpen());
    setContentRoot(content->path(QStringLiteral("gone")));
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    setContentRoot(content->dir.path());
    QVERIFY(!form->isVisible());
    QVERIFY(!form->soundChannel()->isOpen());
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
