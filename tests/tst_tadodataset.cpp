// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentroot.h"
#include "dbwriter.h"
#include "platformerror.h"
#include "tadodataset.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Has to stand before sqlite3.h is included: headers that guard the encryption calls with this
// macro declare sqlite3_key only when it is defined, and setWalMode needs that call to build.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <cstdio>
#include <optional>

// Lets QTest carry a ContentTable inside a QVariant, which is how addColumn stores a row's value
// and QFETCH gets it back.
Q_DECLARE_METATYPE(ContentTable)

namespace {
// Both the settings file and the database that init makes use this value, so they match until a
// test changes one of them. badDatabase also searches error messages for it.
const QString password = QStringLiteral("Hush-Puppy-1234");

// The two tables share no key: 1 and 7 exist only in wit, 2 and 37 only in ws. A lookup sent to
// the wrong table therefore gives an empty word instead of a plausible one.
const char twoRows[] = "create table wit (wit_path integer primary key, wit_name text not null);"
                       "insert into wit values (1, 'apple'), (7, 'teddy bear');"
                       "create table ws (ws_path integer primary key, ws_name text not null);"
                       "insert into ws values (2, 'cat'), (37, 'siren');";

// The same keys with other words, so a stale connection shows itself.
const char otherRows[] = "create table wit (wit_path integer primary key, wit_name text not null);"
                         "insert into wit values (1, 'pearl'), (7, 'kite mast');"
                         "create table ws (ws_path integer primary key, ws_name text not null);"
                         "insert into ws values (2, 'owl'), (37, 'drums');";

// A file that cannot be opened gives empty bytes, the same result as an empty file, so a caller
// that depends on the contents has to check the size itself.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole file; without Truncate the tail of a longer old file would survive. A failed
// check marks the running test as failed but returns only from this helper, so the caller carries
// on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The message of the PlatformError that Open throws, or nothing when it succeeds.
// A database as plain SQLite writes it, with no password at all.
void writePlainDb(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The result is kept and compared only after the close, because a failing QCOMPARE returns at
    // once and would leave the handle open.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}

// Leaves an encrypted database in WAL mode, as an SQLite tool may: its header says so,
// and the tool took its WAL and shared-memory files away when it closed it.
void setWalMode(const QString& path, const QString& pw) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const QByteArray key = pw.toUtf8();
    QCOMPARE(sqlite3_key(db, key.constData(), int(key.size())), SQLITE_OK);
    QString mode;
    const int rc = sqlite3_exec(
        db, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** values, char**) {
            *static_cast<QString*>(out) = QString::fromUtf8(values[0]);
            // Zero tells sqlite3_exec to go on; any other value would abort it and turn rc into
            // SQLITE_ABORT.
            return 0;
        },
        &mode, nullptr);
    // Closing the last connection moves the WAL contents into the database and deletes the -wal
    // file, which the last check here confirms. Only the mode recorded in the header stays behind.
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
    QCOMPARE(mode, QStringLiteral("wal"));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
}

// Turns the outcome of Open into a value: nullopt on success, the message when a PlatformError is
// thrown. Other exceptions pass through and fail the test. After success the set is still open, so
// callers can go straight on to field().
std::optional<QString> openError(TADODataSet& set) {
    try {
        set.Open();
    } catch (const PlatformError& e) {
        return e.message();
    }
    return std::nullopt;
}

// Makes one complete lookup on a set of its own and gives an empty string when the key is absent.
// The returned word is built before scope and set are destroyed, so ending the lookup does not
// disturb it. Errors leave as exceptions.
QString wordAt(ContentTable table, int key, const QString& column) {
    TADODataSet set;
    set.setLookup(table, key);
    set.Open();
    LookupScope scope(set);
    return set.field(column);
}
} // namespace

// Checks TADODataSet against real encrypted databases. QTest calls init and cleanup around each
// data row, so each row starts from a new folder holding a good database and matching settings,
// with the content root pointing there. Tests then damage, replace or move those files and look at
// what setLookup, Open, field and Close do. Several open the good database first on purpose, so
// that a connection kept from an earlier lookup would give itself away.
class TestTADODataSet : public QObject {
    Q_OBJECT

private:
    // Optional so that each row can have a folder of its own: init constructs it, and cleanup
    // destroys it together with its contents. path() dereferences it, so the path helpers are
    // valid only between those two calls.
    std::optional<QTemporaryDir> dir;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString dbPath() const { return path(QLatin1String(contentpath::database)); }

    void writeIni(const QString& body) {
        writeAll(path(QLatin1String(contentpath::settingsFile)), body.toUtf8());
    }
    // Rewrites the whole settings file, not just the password. The database is left as it is, so
    // after a change of password the caller must also supply a database made with the new one.
    void writeIniPassword(const QString& pw) {
        writeIni(QStringLiteral("[publisher]\nhome_page=about/index.html\n[database]\npassword=") +
                 pw + u'\n');
    }
    // Leaves the settings alone, so passing a pw other than the default produces a database that
    // the current settings cannot unlock. The wrong password cases are made this way.
    void writeDb(const QString& file, const char* sql, const QString& pw = password) {
        writeDatabase(sql, pw.toStdString(), file.toStdString());
    }

private slots:
    // The folder has to exist before the content root can point to it and before the two files can
    // be written into it.
    void init() {
        dir.emplace();
        QVERIFY(dir->isValid());
        setContentRoot(dir->path());
        writeIniPassword(password);
        writeDb(dbPath(), twoRows);
    }
    // Clears the content root as well, since it outlives the test object's folder and some tests
    // point it elsewhere; the next row must not inherit a path that is gone.
    void cleanup() {
        dir.reset();
        setContentRoot(QString());
    }

    void lookup_data() {
        QTest::addColumn<ContentTable>("table");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");

        QTest::newRow("wit name") << ContentTable::wit << 1 << "wit_name"
                                  << "apple";
        QTest::newRow("wit name with a space") << ContentTable::wit << 7 << "wit_name"
                                               << "teddy bear";
        // Key columns come back as text too: the integer 7 is expected as "7".
        QTest::newRow("wit key as text") << ContentTable::wit << 7 << "wit_path"
                                         << "7";
        QTest::newRow("ws name") << ContentTable::ws << 37 << "ws_name"
                                 << "siren";
        QTest::newRow("ws key as text") << ContentTable::ws << 37 << "ws_path"
                                        << "37";
        // Column names match without regard to case: WS_NAME finds ws_name.
        QTest::newRow("column named in capitals") << ContentTable::ws << 2 << "WS_NAME"
                                                  << "cat";
        // Keys of one table must not be answered from the other.
        QTest::newRow("ws key missing in wit") << ContentTable::wit << 2 << "wit_name"
                                               << "";
        QTest::newRow("wit key missing in ws") << ContentTable::ws << 1 << "ws_name"
                                               << "";
        // Key 3 is in neither table. Even the key column must be empty then, so field() may not
        // simply echo the key that was asked for.
        QTest::newRow("missing key, key column") << ContentTable::wit << 3 << "wit_path"
                                                 << "";
        // Zero and negative keys count as absent rows, not as errors: Open still succeeds and the
        // word is empty.
        QTest::newRow("key zero") << ContentTable::ws << 0 << "ws_name"
                                  << "";
        QTest::newRow("negative key") << ContentTable::wit << -1 << "wit_name"
                                      << "";
    }
    void lookup() {
        QFETCH(ContentTable, table);
        QFETCH(int, key);
        QFETCH(QString, column);
        QFETCH(QString, expected);

        TADODataSet set;
        set.setLookup(table, key);
        set.Open();
        QVERIFY(set.isOpen());
        const QString value = set.field(column);
        QCOMPARE(value, expected);
        QCOMPARE(value.isNull() || value.isEmpty(), expected.isEmpty());
        set.Close();
        QVERIFY(!set.isOpen());
    }

    // Three lookups as one round makes them, on one set and on the shared connection.
    void roundOfLookups() {
        TADODataSet set;
        QStringList words;
        // The absent key comes last, after two hits, so a row left over from the lookup before
        // would show as "apple" where an empty word is expected.
        for (int key : {7, 1, 3}) {
            set.setLookup(ContentTable::wit, key);
            set.Open();
            // Ends the lookup at the close of each pass. An open set refuses setLookup, so without
            // this the second pass would throw; the check after the loop confirms that the set was
            // closed.
            LookupScope scope(set);
            words << set.field(QStringLiteral("wit_name"));
        }
        QCOMPARE(words, QStringList({"teddy bear", "apple", ""}));
        QVERIFY(!set.isOpen());
    }

    // wit_name is a real column, but of the other table. Open succeeds, and the error comes from
    // field(), naming the file, the column and the table that was searched.
    void unknownColumn() {
        TADODataSet set;
        set.setLookup(ContentTable::ws, 2);
        set.Open();
        try {
            set.field(QStringLiteral("wit_name"));
            QFAIL("a column of the other table was answered");
        } catch (const PlatformError& e) {
            QCOMPARE(e.message(), QStringLiteral("data.mdb has no column wit_name in table ws"));
        }
    }

    void badDatabase_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<ContentTable>("table");
        QTest::addColumn<QString>("message");

        // A wrong password, random bytes and an unencrypted file share one message: in each case
        // decrypting the start of the file yields no valid database, and nothing there tells which
        // cause it was.
        const QString cannotUnlock =
            QStringLiteral("Cannot open data.mdb: the password in vellorin.ini does not open it, "
                           "or it is damaged");
        // For files whose password is right but whose later contents are cut short or altered.
        const QString unreadable = QStringLiteral("data.mdb is damaged: part of it cannot be read");
        QTest::newRow("missing") << "missing" << ContentTable::wit
                                 << "Cannot open data.mdb: no such file";
        QTest::newRow("a folder in its place")
            << "folder" << ContentTable::wit << "Cannot open data.mdb: it is not a file";
        QTest::newRow("wrong password") << "wrong password" << ContentTable::wit << cannotUnlock;
        QTest::newRow("random bytes") << "random" << ContentTable::ws << cannotUnlock;
        QTest::newRow("unencrypted database") << "plain" << ContentTable::wit << cannotUnlock;
        QTest::newRow("empty") << "empty" << ContentTable::wit
                               << "data.mdb is damaged: the file is empty";
        QTest::newRow("truncated at a page") << "truncated page" << ContentTable::ws << unreadable;
        QTest::newRow("truncated inside a page")
            << "truncated inside" << ContentTable::ws << unreadable;
        QTest::newRow("one byte changed") << "flipped" << ContentTable::wit << unreadable;
        QTest::newRow("no tables")
            << "no tables" << ContentTable::wit << "data.mdb is damaged: it has no table wit";
        QTest::newRow("no ws table")
            << "no ws" << ContentTable::ws << "data.mdb is damaged: it has no table ws";
        QTest::newRow("ws without its key column")
            << "ws columns" << ContentTable::ws
            << "data.mdb is damaged: its table ws has the wrong columns";
    }
    void badDatabase() {
        QFETCH(QString, damage);
        QFETCH(ContentTable, table);
        QFETCH(QString, message);

        // Warm the shared connection first: a fault must be found even when a good
        // connection to the earlier file is still at hand.
        QCOMPARE(wordAt(ContentTable::wit, 1, QStringLiteral("wit_name")), QStringLiteral("apple"));

        const QByteArray good = readAll(dbPath());
        // Keeps the offsets below within the file and away from its first 2048 bytes. With exactly
        // 3072 bytes, the page cut leaves 2048, the inner cut leaves 2772 and the changed byte is
        // at 2148.
        QVERIFY(good.size() >= 3 * 1024);
        // For the "missing" row this removal is the whole damage, hence its empty branch. The
        // "folder" row needs it too, as mkdir fails while a file has that name.
        QVERIFY(QFile::remove(dbPath()));
        if (damage == u"missing") {
        } else if (damage == u"folder") {
            QVERIFY(QDir(dir->path()).mkdir(QLatin1String(contentpath::database)));
        } else if (damage == u"wrong password") {
            writeDb(dbPath(), twoRows, QStringLiteral("not-the-one"));
        } else if (damage == u"random") {
            // Left uninitialized because the loop fills each byte. The fixed seed repeats the same
            // bytes on each run, and keeping the good file's size means that size cannot give the
            // damage away.
            QByteArray bytes(good.size(), Qt::Uninitialized);
            QRandomGenerator rng(42);
            for (auto& b : bytes)
                b = static_cast<char>(rng.bounded(256));
            writeAll(dbPath(), bytes);
        } else if (damage == u"plain") {
            writePlainDb(dbPath(), twoRows);
        } else if (damage == u"empty") {
            writeAll(dbPath(), QByteArray());
        } else if (damage == u"truncated page") {
            writeAll(dbPath(), good.left(good.size() - 1024));
        } else if (damage == u"truncated inside") {
            writeAll(dbPath(), good.left(good.size() - 300));
        } else if (damage == u"flipped") {
            QByteArray bytes = good;
            // Flipping the lowest bit guarantees a different byte whatever was there. The file's
            // size and beginning stay right, so only a check of the later contents can find it.
            bytes[bytes.size() - 1024 + 100] =
                static_cast<char>(bytes[bytes.size() - 1024 + 100] ^ 1);
            writeAll(dbPath(), bytes);
        } else if (damage == u"no tables") {
            writeDb(dbPath(), "create table other (x integer)");
        } else if (damage == u"no ws") {
            writeDb(dbPath(), "create table wit (wit_path integer primary key, wit_name text);"
                              "insert into wit values (1, 'apple')");
        } else if (damage == u"ws columns") {
            writeDb(dbPath(), "create table wit (wit_path integer primary key, wit_name text);"
                              "create table ws (id integer primary key, ws_name text)");
        } else {
            QFAIL("unknown damage");
        }

        TADODataSet set;
        // The key hardly matters, because the fault must come out of Open itself and not wait for
        // a field to be read.
        set.setLookup(table, 2);
        const std::optional<QString> error = openError(set);
        QVERIFY2(error, "the damaged database was opened");
        QCOMPARE(*error, message);
        // Messages may reach the user, so neither the password in the settings nor the one used
        // for the wrong password row may appear in them.
        QVERIFY(!error->contains(password));
        QVERIFY(!error->contains(QStringLiteral("not-the-one")));
        QVERIFY(!set.isOpen());
    }

    void badSettings_data() {
        QTest::addColumn<QString>("ini"); // empty: no settings file at all
        QTest::addColumn<QString>("message");

        QTest::newRow("no settings file") << ""
                                          << "Cannot read vellorin.ini: no such file";
        QTest::newRow("no database section") << "[publisher]\nhome_page=about/index.html\n"
                                             << "vellorin.ini has no database password";
        QTest::newRow("empty password") << "[database]\npassword=\n"
                                        << "vellorin.ini has no database password";
    }
    void badSettings() {
        QFETCH(QString, ini);
        QFETCH(QString, message);

        const QString iniPath = path(QLatin1String(contentpath::settingsFile));
        // The row with an empty ini stops here and leaves no settings file. The database stays
        // good throughout, so the error can come only from the settings.
        QVERIFY(QFile::remove(iniPath));
        if (!ini.isEmpty())
            writeIni(ini);
        TADODataSet set;
        set.setLookup(ContentTable::wit, 1);
        const std::optional<QString> error = openError(set);
        QVERIFY2(error, "opened without a password");
        QCOMPARE(*error, message);
        QVERIFY(!set.isOpen());
    }

    void readsWithoutWriting_data() {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::addColumn<bool>("walMode");
        QTest::newRow("writable file") << false << false;
        QTest::newRow("read-only file") << true << false;
        QTest::newRow("writable file in WAL mode") << false << true;
        QTest::newRow("read-only file in WAL mode") << true << true;
    }
    void readsWithoutWriting() {
        QFETCH(bool, readOnlyFile);
        QFETCH(bool, walMode);

        // Done before the time is set back and before permissions are taken away, because changing
        // the mode writes to the file.
        if (walMode)
            setWalMode(dbPath(), password);

        // An old time, so any write would show in it at once.
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1577836800);
        {
            // The inner block closes this handle before the file is made read-only and its
            // contents are recorded. Setting the time needs a handle opened for writing, so it
            // also has to come before the permissions change.
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        if (readOnlyFile)
            QVERIFY(QFile::setPermissions(dbPath(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = readAll(dbPath());
        // In name order, to match the QDir::Name sorting of the listings compared with it.
        const QStringList entries = {QStringLiteral("data.mdb"), QStringLiteral("vellorin.ini")};

        // Two sets are open at once on different tables, so each must keep its own row.
        TADODataSet wit;
        TADODataSet ws;
        wit.setLookup(ContentTable::wit, 7);
        ws.setLookup(ContentTable::ws, 2);
        wit.Open();
        ws.Open();
        QCOMPARE(wit.field(QStringLiteral("wit_name")), QStringLiteral("teddy bear"));
        QCOMPARE(ws.field(QStringLiteral("ws_name")), QStringLiteral("cat"));
        // While the connection is live no journal, WAL or shared-memory file may appear.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), entries);
        wit.Close();
        ws.Close();

        // Compared again after both sets are closed, since closing can also write to a database or
        // leave files beside it.
        QCOMPARE(readAll(dbPath()), before);
        QCOMPARE(QFileInfo(dbPath()).lastModified(), old);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), entries);
    }

    // The file is named to the database library as a URI: characters that mean something
    // there are only part of a folder's name.
    void foldersNamedWithUriCharacters_data() {
        // Read as a URI, "a?mode=rwc" would end at "a" and ask for write access, "b#immutable=0"
        // would end at "b", and "c%20d" would become "c d". Each must instead reach the folder
        // with exactly that name.
        QTest::addColumn<QString>("folder");
        QTest::newRow("question mark") << "a?mode=rwc";
        QTest::newRow("hash") << "b#immutable=0";
        QTest::newRow("percent") << "c%20d";
        QTest::newRow("space and accents") << "Mémé et Pépé";
        QTest::newRow("colon") << "e:f";
    }
    void foldersNamedWithUriCharacters() {
        QFETCH(QString, folder);
        const QString root = path(folder);
        QVERIFY(QDir().mkpath(root));
        QVERIFY(QFile::copy(path(QLatin1String(contentpath::settingsFile)),
                            root + u'/' + QLatin1String(contentpath::settingsFile)));
        QVERIFY(QFile::copy(dbPath(), root + u'/' + QLatin1String(contentpath::database)));
        setContentRoot(root);
        TADODataSet set;
        set.setLookup(ContentTable::wit, 7);
        const std::optional<QString> error = openError(set);
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QCOMPARE(set.field(QStringLiteral("wit_name")), QStringLiteral("teddy bear"));
        set.Close();
        // Nothing was made beside it, nor at the path cut short where a '?' or '#' would end it.
        QCOMPARE(
            QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
        // Three entries: the settings file and database from init, plus the folder made here. A
        // path cut short would add a fourth, such as a file "a" for the first row.
        QCOMPARE(QDir(dir->path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 3);
    }

    // An open set refuses both setLookup and Open, and goes on serving its first lookup. It has to
    // be closed before it can be pointed at another row.
    void refusedWhileOpen() {
        const QString busy = QStringLiteral("Cannot perform this operation on an open dataset");
        TADODataSet set;
        set.setLookup(ContentTable::wit, 1);
        set.Open();
        try {
            set.setLookup(ContentTable::ws, 2);
            QFAIL("setLookup was accepted on an open set");
        } catch (const PlatformError& e) {
            QCOMPARE(e.message(), busy);
        }
        try {
            set.Open();
            QFAIL("Open was accepted on an open set");
        } catch (const PlatformError& e) {
            QCOMPARE(e.message(), busy);
        }
        // The refused calls changed nothing.
        QVERIFY(set.isOpen());
        QCOMPARE(set.field(QStringLiteral("wit_name")), QStringLiteral("apple"));

        set.Close();
        // A second Close does nothing and does not throw. The set can be used again afterwards,
        // but field() throws until the next Open.
        set.Close();
        QVERIFY(!set.isOpen());
        QVERIFY_THROWS_EXCEPTION(PlatformError, set.field(QStringLiteral("wit_name")));
        set.setLookup(ContentTable::ws, 2);
        set.Open();
        QCOMPARE(set.field(QStringLiteral("ws_name")), QStringLiteral("cat"));
    }

    void recoversWhenTheFileIsBack_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("file removed") << "removed";
        QTest::newRow("random bytes copied over") << "random";
        QTest::newRow("database of another password copied over") << "password";
        QTest::newRow("truncated copy copied over") << "truncated";
    }
    void recoversWhenTheFileIsBack() {
        QFETCH(QString, fault);

        const QString good = path(QStringLiteral("good.mdb"));
        QVERIFY(QFile::copy(dbPath(), good));
        TADODataSet set;
        set.setLookup(ContentTable::wit, 1);
        // A successful lookup first, so that a connection to the good file may still be at hand
        // when the file is spoiled.
        set.Open();
        set.Close();

        // The "removed" row needs nothing more; the other rows put a bad file in the same place.
        QVERIFY(QFile::remove(dbPath()));
        if (fault == u"random") {
            writeAll(dbPath(), QByteArray(4096, 'x'));
        } else if (fault == u"password") {
            writeDb(dbPath(), twoRows, QStringLiteral("something else"));
        } else if (fault == u"truncated") {
            writeAll(dbPath(), readAll(good).left(2048));
        }
        set.setLookup(ContentTable::wit, 7);
        QVERIFY(openError(set));
        QVERIFY(!set.isOpen());

        // The result is not checked because the "removed" row has no file here. The removal is
        // needed for the others, as QFile::copy refuses to overwrite.
        QFile::remove(dbPath());
        QVERIFY(QFile::copy(good, dbPath()));
        // The same set is used again, showing that a failed Open leaves it closed and ready for a
        // new lookup.
        set.setLookup(ContentTable::wit, 7);
        const std::optional<QString> error = openError(set);
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QCOMPARE(set.field(QStringLiteral("wit_name")), QStringLiteral("teddy bear"));
    }

    void replacedFileGivesNewWords_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("newPassword");
        QTest::newRow("removed and written anew") << "remove" << password;
        QTest::newRow("renamed over the old one") << "rename" << password;
        // Same inode, same size, same time: only the contents tell.
        QTest::newRow("overwritten in place, time kept") << "overwrite" << password;
        QTest::newRow("rebuilt with a new password") << "rename" << QStringLiteral("new-secret-99");
    }
    void replacedFileGivesNewWords() {
        QFETCH(QString, how);
        QFETCH(QString, newPassword);

        TADODataSet set;
        set.setLookup(ContentTable::ws, 37);
        set.Open();
        QCOMPARE(set.field(QStringLiteral("ws_name")), QStringLiteral("siren"));
        set.Close();

        // Taken before anything is replaced, so the overwrite case can put the old time back.
        const QDateTime time = QFileInfo(dbPath()).lastModified();
        const QString next = path(QStringLiteral("next.mdb"));
        writeDb(next, otherRows, newPassword);
        // The settings must carry the new password before the next Open, or the rebuilt database
        // could not be unlocked.
        if (newPassword != password)
            writeIniPassword(newPassword);
        if (how == u"remove") {
            QVERIFY(QFile::remove(dbPath()));
            QVERIFY(QFile::copy(next, dbPath()));
        } else if (how == u"rename") {
            // std::rename replaces an existing target on POSIX systems, whereas QFile::rename
            // refuses to.
            QVERIFY(std::rename(QFile::encodeName(next).constData(),
                                QFile::encodeName(dbPath()).constData()) == 0);
        } else {
            const QByteArray bytes = readAll(next);
            // Equal sizes are a precondition: the file is opened without Truncate, so a shorter
            // replacement would leave old bytes at its end, and a different size would itself
            // reveal the change.
            QCOMPARE(bytes.size(), readAll(dbPath()).size());
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QCOMPARE(f.write(bytes), bytes.size());
            // Buffered bytes must reach the file before its time is set; written later, they would
            // give it a new time.
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
            f.close();
            QCOMPARE(QFileInfo(dbPath()).lastModified(), time);
        }

        set.setLookup(ContentTable::ws, 37);
        std::optional<QString> error = openError(set);
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QCOMPARE(set.field(QStringLiteral("ws_name")), QStringLiteral("drums"));
        set.Close();
        // The other table is read as well, so that both are shown to come from the new file.
        set.setLookup(ContentTable::wit, 7);
        error = openError(set);
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QCOMPARE(set.field(QStringLiteral("wit_name")), QStringLiteral("kite mast"));
    }

    // The database the build makes from the content source, with the shipped settings.
    void shippedDatabase_data() {
        QTest::addColumn<ContentTable>("table");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The count is also the highest key: first is the word at key 1 and last is the word at
        // key 50 here, or 37 for ws.
        QTest::newRow("what is this") << ContentTable::wit << 50 << "apple"
                                      << "guitar";
        QTest::newRow("what sound") << ContentTable::ws << 37 << "dog"
                                    << "siren";
    }
    void shippedDatabase() {
        QFETCH(ContentTable, table);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);

        // Replaces the temporary root set by init with the folder named by the build; cleanup
        // clears it again.
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        const QString column =
            table == ContentTable::wit ? QStringLiteral("wit_name") : QStringLiteral("ws_name");
        QCOMPARE(wordAt(table, 1, column), first);
        QCOMPARE(wordAt(table, count, column), last);
        // Keys run from 1 without a gap, and end there.
        for (int key = 1; key <= count; ++key)
            QVERIFY2(!wordAt(table, key, column).isEmpty(), qPrintable(QString::number(key)));
        // One past the end, key 51 for wit or 38 for ws, must be absent. QString compares null and
        // empty as equal, so either passes.
        QCOMPARE(wordAt(table, count + 1, column), QString());
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTADODataSet)
#include "tst_tadodataset.moc"
