// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A pack's data.mdb as the parents' program reads and writes it: one some other SQLite tool
// left in WAL mode is put back in the rollback journal mode with nothing of it lost, and
// nothing is written through a link.
#include "packdatabase.h"

#include <QtTest>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

using packdatabase::Row;
using packdatabase::Tables;

namespace {
const QString password = QStringLiteral("Hush-Puppy-1234");

struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const QString& path) {
        if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
            const QByteArray key = password.toUtf8();
            sqlite3_key(db, key.constData(), int(key.size()));
        }
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    // The first column of the last row the statements gave, or "error".
    QString exec(const char* sql) const {
        QString last;
        const int rc = sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<QString*>(out) = QString::fromUtf8(values[0]);
                return 0;
            },
            &last, nullptr);
        return rc == SQLITE_OK ? last : QStringLiteral("error");
    }
};

QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList beside(const QString& path) {
    return QDir(QFileInfo(path).path())
        .entryList({QFileInfo(path).fileName() + u'*'}, QDir::Files | QDir::Hidden | QDir::System,
                   QDir::Name);
}

const Tables written{{{1, QStringLiteral("apple")}, {2, QStringLiteral("Mémé's teddy")}},
                     {{1, QStringLiteral("dog")}}};
} // namespace

class TestPackDatabase : public QObject {
    Q_OBJECT
    std::optional<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }

    // The written tables at `file`, left in WAL mode as an SQLite tool that closed it
    // leaves it: no WAL file beside it.
    void walFile(const QString& file) {
        QString why;
        QVERIFY2(packdatabase::write(file, password, written, &why), qPrintable(why));
        QCOMPARE(Connection(file).exec("PRAGMA journal_mode=WAL"), QStringLiteral("wal"));
        QCOMPARE(beside(file), QStringList{QFileInfo(file).fileName()});
    }
    // The same with one more picture, kite, that is only in its WAL: a copy taken while the
    // tool still had it open, as a crash leaves it.
    void walFileWithFrames(const QString& file) {
        const QString original = path(QStringLiteral("original.mdb"));
        walFile(original);
        Connection tool(original);
        QCOMPARE(tool.exec("PRAGMA wal_autocheckpoint=0; insert into wit values (3, 'kite'); "
                           "select count(*) from wit"),
                 QStringLiteral("3"));
        QVERIFY(QFileInfo(original + QStringLiteral("-wal")).size() > 0);
        QVERIFY(QFile::copy(original, file));
        QVERIFY(QFile::copy(original + QStringLiteral("-wal"), file + QStringLiteral("-wal")));
    }

private slots:
    void init() {
        dir.emplace();
        QVERIFY(dir->isValid());
    }
    void cleanup() { dir.reset(); }

    void readsAFileLeftInWalMode_data() {
        QTest::addColumn<bool>("withFrames");
        QTest::addColumn<int>("pictures");
        QTest::newRow("closed by the tool") << false << 2;
        QTest::newRow("with a picture only in its WAL") << true << 3;
    }
    void readsAFileLeftInWalMode() {
        QFETCH(bool, withFrames);
        QFETCH(int, pictures);
        const QString file = path(QStringLiteral("data.mdb"));
        if (withFrames)
            walFileWithFrames(file);
        else
            walFile(file);

        Tables tables;
        QString why;
        QVERIFY2(packdatabase::read(file, password, &tables, &why), qPrintable(why));
        QCOMPARE(tables.wit.size(), pictures);
        QCOMPARE(tables.wit.mid(0, 2), written.wit);
        if (withFrames)
            QCOMPARE(tables.wit.last(), (Row{3, QStringLiteral("kite")}));
        QCOMPARE(tables.ws, written.ws);
        // Back in the rollback journal mode, with what the WAL held in the file itself.
        QCOMPARE(beside(file), QStringList{QStringLiteral("data.mdb")});
        QCOMPARE(Connection(file).exec("PRAGMA journal_mode"), QStringLiteral("delete"));
        QCOMPARE(Connection(file).exec("select count(*) from wit"), QString::number(pictures));
        QCOMPARE(beside(file), QStringList{QStringLiteral("data.mdb")});
    }

    // A data.mdb that is a link is read, and neither it nor the folder it leads to is
    // written; the next save puts a file of the pack's own in its place, and what the file
    // it led to left beside the link is not laid over the new one.
    void aLinkIsOnlyRead() {
        QVERIFY(QDir().mkpath(path(QStringLiteral("elsewhere"))));
        const QString target = path(QStringLiteral("elsewhere/words.mdb"));
        walFileWithFrames(target);
        const QString file = path(QStringLiteral("data.mdb"));
        QVERIFY(QFile::link(target, file));
        QVERIFY(QFile::copy(target + QStringLiteral("-wal"), file + QStringLiteral("-wal")));
        const QByteArray before = bytes(target);
        const QStringList around = beside(target);

        Tables tables;
        QString why;
        QVERIFY2(packdatabase::read(file, password, &tables, &why), qPrintable(why));
        QCOMPARE(tables.wit, written.wit);
        QCOMPARE(bytes(target), before);
        QCOMPARE(beside(target), around);
        QCOMPARE(beside(file), (QStringList{"data.mdb", "data.mdb-wal"}));

        tables.ws << Row{2, QStringLiteral("cat")};
        QVERIFY2(packdatabase::write(file, password, tables, &why), qPrintable(why));
        QVERIFY(!QFileInfo(file).isSymLink());
        QCOMPARE(bytes(target), before);
        QCOMPARE(beside(file), QStringList{QStringLiteral("data.mdb")});
        Tables again;
        QVERIFY2(packdatabase::read(file, password, &again, &why), qPrintable(why));
        QCOMPARE(again.wit, tables.wit);
        QCOMPARE(again.ws, tables.ws);
        QCOMPARE(Connection(file).exec("PRAGMA journal_mode"), QStringLiteral("delete"));
    }
};

QTEST_GUILESS_MAIN(TestPackDatabase)
#include "tst_packdatabase.moc"
