// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tadodataset.h"

#include "contentfile.h"
#include "contentroot.h"
#include "latelibrary.h"
#include "platformerror.h"
#include "settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <map>
#include <memory>
#include <mutex>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
#define VELLORIN_SQL_FUNCTIONS(X)                                                                  \
    X(sqlite3_open_v2)                                                                             \
    X(sqlite3_close_v2)                                                                            \
    X(sqlite3_key)                                                                                 \
    X(sqlite3_exec)                                                                                \
    X(sqlite3_prepare_v2)                                                                          \
    X(sqlite3_finalize)                                                                            \
    X(sqlite3_step)                                                                                \
    X(sqlite3_bind_int)                                                                            \
    X(sqlite3_bind_text)                                                                           \
    X(sqlite3_column_count) X(sqlite3_column_name) X(sqlite3_column_text) X(sqlite3_column_bytes)

// The database library's functions, loaded with the first lookup.
struct SqlApi {
    VELLORIN_SQL_FUNCTIONS(VELLORIN_LATE_POINTER)
};
SqlApi sqlApi;

// The reason when the library cannot be loaded.
QString loadSqlLibrary() {
    // A pack's database may be opened in the background while the game's own is read.
    static std::mutex binding;
    const std::lock_guard lock(binding);
    static LateLibrary library(VELLORIN_SQLCIPHER_FILE);
    SqlApi& api = sqlApi;
    return library.bind({VELLORIN_SQL_FUNCTIONS(VELLORIN_LATE_ENTRY)}) ? QString()
                                                                       : library.errorString();
}

// Only called once a connection exists, so the library is there.
const SqlApi& sql() {
    return sqlApi;
}

// The language in use picks the file; it is chosen before the first lookup.
QString databaseName() {
    return contentpath::words();
}

PlatformError cannotOpen(const QString& name, const QString& why) {
    return PlatformError(
        QCoreApplication::translate("TADODataSet", "Cannot open %1: %2").arg(name, why));
}

PlatformError damaged(const QString& name, const QString& why) {
    return PlatformError(
        QCoreApplication::translate("TADODataSet", "%1 is damaged: %2").arg(name, why));
}

PlatformError refusedWhileOpen() {
    return PlatformError(QCoreApplication::translate(
        "TADODataSet", "Cannot perform this operation on an open dataset"));
}

// What tells one data.mdb from another without reading it through. SQLCipher starts
// every file with a random salt, so a rebuilt database differs in its first bytes
// even when size, time and inode happen to match.
struct FileIdentity {
    QString path;
    QByteArray passwordDigest;
    qint64 size = -1;
    qint64 modifiedMs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray head;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identify(const QFileInfo& info, const QString& password, const QString& name) {
    FileIdentity id;
    id.path = info.absoluteFilePath();
    id.passwordDigest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
    id.size = info.size();
    id.modifiedMs = info.lastModified().toMSecsSinceEpoch();
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(id.path).constData(), &st) == 0) {
        id.device = static_cast<quint64>(st.st_dev);
        id.inode = static_cast<quint64>(st.st_ino);
    }
#endif
    QFile file(id.path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen(name,
                         QCoreApplication::translate("TADODataSet", "the file cannot be read"));
    id.head = file.read(16);
    return id;
}

// Deriving SQLCipher's key from the password is deliberately slow (PBKDF2), far
// slower than a whole round set-up may take. So the process keeps one read-only
// connection and reuses it while data.mdb is the same file with the same password;
// any change opens a new one, and any error drops it, so a file put back after a
// fault is read afresh at the next Open.
class SharedConnection {
public:
    // One connection for each database file: the game's words and a pack's are read in
    // turn, and neither derives its key again for the other.
    static SharedConnection& forFile(const QString& path) {
        static std::mutex all;
        static std::map<QString, std::unique_ptr<SharedConnection>> connections;
        const std::lock_guard lock(all);
        std::unique_ptr<SharedConnection>& c = connections[path];
        if (!c)
            c.reset(new SharedConnection);
        return *c;
    }
    ~SharedConnection() { drop(); }

    std::mutex& mutex() { return mutex_; }

    sqlite3* connect(const FileIdentity& id, const QString& password, const QString& name) {
        name_ = name;
        if (db_ && id == id_)
            return db_;
        drop();
        const QString missing = loadSqlLibrary();
        if (!missing.isEmpty())
            throw cannotOpen(name_, QCoreApplication::translate(
                                        "TADODataSet", "the database library is missing: %1")
                                        .arg(missing));
        sqlite3* db = nullptr;
        // Read-only with no create flag, so a missing file is never made; immutable, so
        // no journal, WAL or shared-memory file is made beside it, even for a file left
        // in WAL mode. A file changed in place is noticed by its identity instead.
        const int rc = sql().sqlite3_open_v2(readOnlyDatabaseUri(id.path).constData(), &db,
                                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            sql().sqlite3_close_v2(db);
            throw cannotOpen(name_,
                             QCoreApplication::translate("TADODataSet", "the file cannot be read"));
        }
        db_ = db;
        const QByteArray key = password.toUtf8();
        if (sql().sqlite3_key(db_, key.constData(), static_cast<int>(key.size())) != SQLITE_OK)
            throw cannotOpen(
                name_, QCoreApplication::translate("TADODataSet",
                                                   "the database library refused the password"));
        exec("PRAGMA query_only=1");
        exec("PRAGMA temp_store=MEMORY");
        // The first read decrypts page one; a wrong password and a foreign file fail
        // here alike, SQLCipher cannot tell them apart.
        const int first = sql().sqlite3_exec(db_, "select count(*) from sqlite_master", nullptr,
                                             nullptr, nullptr);
        if (first == SQLITE_NOTADB)
            throw cannotOpen(
                name_, QCoreApplication::translate(
                           "TADODataSet", "the password in %1 does not open it, or it is damaged")
                           .arg(QLatin1String(contentpath::settingsFile)));
        if (first != SQLITE_OK)
            throw damaged(name_,
                          QCoreApplication::translate("TADODataSet", "part of it cannot be read"));
        // Read every page once, so a truncated or altered file fails now rather than
        // in the middle of some later round.
        if (!quickCheckPasses())
            throw damaged(name_,
                          QCoreApplication::translate("TADODataSet", "part of it cannot be read"));
        id_ = id;
        return db_;
    }

    void drop() {
        if (db_)
            sql().sqlite3_close_v2(db_);
        db_ = nullptr;
        id_ = FileIdentity();
    }

private:
    void exec(const char* statement) {
        if (sql().sqlite3_exec(db_, statement, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw cannotOpen(name_, QCoreApplication::translate(
                                        "TADODataSet", "the database library refused to read it"));
    }

    bool quickCheckPasses() {
        sqlite3_stmt* st = nullptr;
        if (sql().sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
            sql().sqlite3_finalize(st);
            return false;
        }
        const bool ok =
            sql().sqlite3_step(st) == SQLITE_ROW &&
            qstrcmp(reinterpret_cast<const char*>(sql().sqlite3_column_text(st, 0)), "ok") == 0 &&
            sql().sqlite3_step(st) == SQLITE_DONE;
        sql().sqlite3_finalize(st);
        return ok;
    }

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    FileIdentity id_;
    QString name_; // what a report calls the file
};

bool hasTable(sqlite3* db, const char* table) {
    sqlite3_stmt* st = nullptr;
    bool found = false;
    if (sql().sqlite3_prepare_v2(db,
                                 "select 1 from sqlite_master where type = 'table' and name = ?",
                                 -1, &st, nullptr) == SQLITE_OK &&
        sql().sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC) == SQLITE_OK)
        found = sql().sqlite3_step(st) == SQLITE_ROW;
    sql().sqlite3_finalize(st);
    return found;
}

class Statement {
public:
    ~Statement() { sql().sqlite3_finalize(st_); }
    sqlite3_stmt** out() { return &st_; }
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3_stmt* st_ = nullptr;
};
} // namespace

QByteArray readOnlyDatabaseUri(const QString& path) {
    // Every byte but the unreserved ones, '/' and ':' is escaped, so a '?', '#' or '%' in a
    // folder's name stays part of the path; "file:///C:/..." is the form a drive letter takes.
    const QByteArray local = QFile::encodeName(QDir::fromNativeSeparators(path));
    return QByteArrayLiteral("file://") + (local.startsWith('/') ? "" : "/") +
           local.toPercentEncoding("/:") + QByteArrayLiteral("?mode=ro&immutable=1");
}

struct TADODataSet::Impl {
    bool hasLookup = false;
    ContentTable table = ContentTable::wit;
    int key = 0;
    bool open = false;
    QString database; // a pack's data.mdb; empty for the game's own words
    QStringList columns;
    QStringList values; // empty when the result has no row

    const char* tableName() const { return table == ContentTable::wit ? "wit" : "ws"; }
    const char* query() const {
        return table == ContentTable::wit ? "select * from wit where wit_path = ?"
                                          : "select * from ws where ws_path = ?";
    }
    const char* everyRow() const {
        return table == ContentTable::wit ? "select wit_path, wit_name from wit order by wit_path"
                                          : "select ws_path, ws_name from ws order by ws_path";
    }
    QString shown() const { return database.isEmpty() ? databaseName() : database; }
    QString path() const {
        return database.isEmpty() ? contentRoot() + u'/' + databaseName() : database;
    }

    // Runs `step` on the file's shared connection, held for the whole step; every error
    // drops the connection, so a file put right is read afresh next time.
    template <typename Step> void withConnection(Step step) {
        const QString file = path();
        SharedConnection& shared = SharedConnection::forFile(file);
        const std::lock_guard lock(shared.mutex());
        try {
            const QFileInfo info(file);
            if (!info.exists())
                throw cannotOpen(shown(),
                                 QCoreApplication::translate("TADODataSet", "no such file"));
            if (!info.isFile())
                throw cannotOpen(shown(),
                                 QCoreApplication::translate("TADODataSet", "it is not a file"));
            const QString password = readSettings().databasePassword;
            if (password.isEmpty())
                throw PlatformError(
                    QCoreApplication::translate("TADODataSet", "%1 has no database password")
                        .arg(QLatin1String(contentpath::settingsFile)));
            if (info.size() == 0)
                throw damaged(shown(),
                              QCoreApplication::translate("TADODataSet", "the file is empty"));
            // Every page is checked at the first lookup: a huge file would freeze the round.
            const QString tooLarge = contentFileProblem(info.filePath(), contentlimit::database);
            if (!tooLarge.isEmpty())
                throw cannotOpen(shown(), tooLarge);
            step(shared.connect(identify(info, password, shown()), password, shown()));
        } catch (...) {
            shared.drop();
            throw;
        }
    }

    void prepare(sqlite3* db, const char* text, Statement& st) const {
        if (sql().sqlite3_prepare_v2(db, text, -1, st.out(), nullptr) == SQLITE_OK)
            return;
        if (!hasTable(db, tableName()))
            throw damaged(shown(), QCoreApplication::translate("TADODataSet", "it has no table %1")
                                       .arg(QLatin1String(tableName())));
        throw damaged(shown(), QCoreApplication::translate("TADODataSet",
                                                           "its table %1 has the wrong columns")
                                   .arg(QLatin1String(tableName())));
    }
};

TADODataSet::TADODataSet() : d(std::make_unique<Impl>()) {}

TADODataSet::~TADODataSet() {
    Close();
}

void TADODataSet::setLookup(ContentTable table, int key) {
    if (d->open)
        throw refusedWhileOpen();
    d->table = table;
    d->key = key;
    d->hasLookup = true;
}

void TADODataSet::setDatabase(const QString& path) {
    if (d->open)
        throw refusedWhileOpen();
    d->database = path;
}

void TADODataSet::Open() {
    if (d->open)
        throw refusedWhileOpen();
    if (!d->hasLookup)
        throw PlatformError(
            QCoreApplication::translate("TADODataSet",
                                        "Cannot open a lookup in %1 before it is given a key")
                .arg(d->shown()));
    d->withConnection([this](sqlite3* db) {
        Statement st;
        d->prepare(db, d->query(), st);
        sql().sqlite3_bind_int(st.get(), 1, d->key);
        QStringList columns;
        QStringList values;
        const int count = sql().sqlite3_column_count(st.get());
        for (int i = 0; i < count; ++i)
            columns << QString::fromUtf8(sql().sqlite3_column_name(st.get(), i));
        const int rc = sql().sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            for (int i = 0; i < count; ++i)
                values << QString::fromUtf8(
                    reinterpret_cast<const char*>(sql().sqlite3_column_text(st.get(), i)),
                    sql().sqlite3_column_bytes(st.get(), i));
        } else if (rc != SQLITE_DONE) {
            throw damaged(d->shown(),
                          QCoreApplication::translate("TADODataSet", "part of it cannot be read"));
        }
        d->columns = std::move(columns);
        d->values = std::move(values);
        d->open = true;
    });
}

QList<std::pair<int, QString>> TADODataSet::rows(ContentTable table) {
    if (d->open)
        throw refusedWhileOpen();
    d->table = table;
    QList<std::pair<int, QString>> found;
    d->withConnection([this, &found](sqlite3* db) {
        Statement st;
        d->prepare(db, d->everyRow(), st);
        int rc;
        while ((rc = sql().sqlite3_step(st.get())) == SQLITE_ROW)
            found.append({QString::fromUtf8(
                              reinterpret_cast<const char*>(sql().sqlite3_column_text(st.get(), 0)))
                              .toInt(),
                          QString::fromUtf8(
                              reinterpret_cast<const char*>(sql().sqlite3_column_text(st.get(), 1)),
                              sql().sqlite3_column_bytes(st.get(), 1))});
        if (rc != SQLITE_DONE)
            throw damaged(d->shown(),
                          QCoreApplication::translate("TADODataSet", "part of it cannot be read"));
    });
    return found;
}

QString TADODataSet::field(const QString& column) const {
    if (!d->open)
        throw PlatformError(QCoreApplication::translate(
            "TADODataSet", "Cannot perform this operation on a closed dataset"));
    qsizetype i = 0;
    while (i < d->columns.size() && d->columns.at(i).compare(column, Qt::CaseInsensitive) != 0)
        ++i;
    if (i == d->columns.size())
        throw PlatformError(
            QCoreApplication::translate("TADODataSet", "%1 has no column %2 in table %3")
                .arg(databaseName(), column, QLatin1String(d->tableName())));
    return d->values.isEmpty() ? QString() : d->values.at(i);
}

QString TADODataSet::word(const QString& column) const {
    const QString text = field(column);
    if (text.trimmed().isEmpty())
        throw damaged(d->shown(), QCoreApplication::translate("TADODataSet",
                                                              "it has no word for %1 in table %2")
                                      .arg(d->key)
                                      .arg(QLatin1String(d->tableName())));
    return text;
}

void TADODataSet::Close() {
    d->open = false;
    d->columns.clear();
    d->values.clear();
}

bool TADODataSet::isOpen() const {
    return d->open;
}
