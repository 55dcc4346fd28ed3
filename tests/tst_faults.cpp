// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged content: each fault is reported once, in plain words naming the file, the
// windows stay usable, and once the file is back the game goes on without a restart.
#include "application.h"
#include "dbsupport.h"
#include "homepage.h"
#include "howmanyform.h"
#include "mainform.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QRadioButton>
#include <QtTest>

namespace {
enum Fault { Missing, Empty, Truncated, WrongFormat };
// Which window reads the file, and how.
enum Reader { Music2, Music3, Reward, WhatSound, WitPicture, WitDatabase, WsDatabase };

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Reader)

class TestFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<Tform_main> menu;
    Windows w;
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

private slots:
    void initTestCase() {
        prepareApplication();
        SoundChannel::startAudio();
    }
    void init() {
        content = std::make_unique<ContentCopy>();
        reports = std::make_unique<ReportRecorder>();
        password = readSettings().databasePassword;
        opened.clear();
        setUrlOpener([this](const QUrl& u) {
            opened << u;
            return true;
        });
        menu = createWindows(w);
        menu->show();
        menu->runCreationHandler();
        QVERIFY(reports->reports.isEmpty());
    }
    void cleanup() {
        menu.reset();
        setUrlOpener({});
        for (const QString& r : reports->reports)
            QVERIFY2(!r.contains(password), "a message holds the database password");
        reports.reset();
        content.reset();
    }

    void damagedFile_data();
    void damagedFile();
    void damagedDatabase_data();
    void damagedDatabase();
    void settings_data();
    void settings();
    void hostileHomePage_data();
    void hostileHomePage();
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
    read(reader);
    QCOMPARE(reports->reports.size(), 1);
    const QString report = reports->takeOne();
    bool named = false;
    for (const QString& f : files)
        named = named || report.contains(f);
    QVERIFY2(named, qPrintable(report));
    leave(reader);
    QVERIFY(reports->reports.isEmpty());

    for (const QString& f : files)
        content->restore(f);
    readsAgain(reader);
    QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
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

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
