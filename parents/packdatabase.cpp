// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "packdatabase.h"

#include "tadodataset.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <system_error>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace packdatabase {
namespace {
struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;
struct Finalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

Connection open(const QByteArray& name, int flags, const QString& password) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return {};
    }
    Connection c(db);
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK)
        return {};
    return c;
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return {};
    }
    return Statement(st);
}

bool readTable(sqlite3* db, const char* sql, QList<Row>* rows) {
    const Statement st = prepare(db, sql);
    if (!st)
        return false;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
        *rows << Row{sqlite3_column_int(st.get(), 0),
                     QString::fromUtf8(text, sqlite3_column_bytes(st.get(), 1))};
    }
    return rc == SQLITE_DONE;
}

bool writeTable(sqlite3* db, const char* sql, const QList<Row>& rows) {
    const Statement st = prepare(db, sql);
    if (!st)
        return false;
    for (const Row& row : rows) {
        // The word is bound, never part of the SQL text.
        const QByteArray word = row.word.toUtf8();
        if (sqlite3_bind_int(st.get(), 1, row.key) != SQLITE_OK ||
            sqlite3_bind_text(st.get(), 2, word.constData(), int(word.size()), SQLITE_TRANSIENT) !=
                SQLITE_OK ||
            sqlite3_step(st.get()) != SQLITE_DONE || sqlite3_reset(st.get()) != SQLITE_OK)
            return false;
    }
    return true;
}

bool flushedToDisk(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_WIN
    return ::_commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The pack's file ready to read. One left in WAL mode by some other SQLite tool is put back
// in the rollback journal mode first, what its WAL holds written into it, so neither program
// finds a WAL beside it again. A link, or a file this user may not write, is only read,
// immutable: nothing is written through the link or made beside it.
Connection openToRead(const QString& path, const QString& password) {
    const QFileInfo info(path);
    if (!info.isSymLink() && info.isFile() && info.isWritable()) {
        Connection db = open(QFile::encodeName(path), SQLITE_OPEN_READWRITE, password);
        if (db && exec(db.get(), "PRAGMA journal_mode=DELETE"))
            return db;
    }
    return open(readOnlyDatabaseUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, password);
}
} // namespace

bool read(const QString& path, const QString& password, Tables* tables, QString* why) {
    *tables = {};
    if (!QFileInfo::exists(path))
        return true;
    const Connection db = openToRead(path, password);
    Tables t;
    if (!db || !exec(db.get(), "select count(*) from sqlite_master") ||
        !readTable(db.get(), "select wit_path, wit_name from wit order by wit_path", &t.wit) ||
        !readTable(db.get(), "select ws_path, ws_name from ws order by ws_path", &t.ws)) {
        *why = QCoreApplication::translate(
                   "PackDatabase",
                   "The pack's list of pictures and sounds (%1) cannot be read: it is damaged, "
                   "or was made for another copy of the game.")
                   .arg(path);
        return false;
    }
    *tables = std::move(t);
    return true;
}

bool write(const QString& path, const QString& password, const Tables& tables, QString* why) {
    const QString cannot = QCoreApplication::translate(
        "PackDatabase", "The pack's list of pictures and sounds (%1) cannot be written.");
    // Made whole under a name of its own in the same folder, so the rename replaces the
    // old file in one step.
    QTemporaryFile part(path + QStringLiteral(".XXXXXX.part"));
    part.setAutoRemove(false);
    if (!part.open()) {
        *why = cannot.arg(path) + u' ' + part.errorString();
        return false;
    }
    const QString temporary = part.fileName();
    // Readable as any file the program writes, not only by its owner.
    part.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    part.close();
    const auto discard = [&] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    {
        const Connection db = open(QFile::encodeName(temporary), SQLITE_OPEN_READWRITE, password);
        // The game opens it read-only: it must never need a WAL or a hot journal.
        const bool written =
            db && exec(db.get(), "PRAGMA journal_mode=DELETE") && exec(db.get(), "BEGIN") &&
            exec(db.get(),
                 "create table wit (wit_path integer primary key, wit_name text not null)") &&
            exec(db.get(),
                 "create table ws (ws_path integer primary key, ws_name text not null)") &&
            writeTable(db.get(), "insert into wit (wit_path, wit_name) values (?, ?)",
                       tables.wit) &&
            writeTable(db.get(), "insert into ws (ws_path, ws_name) values (?, ?)", tables.ws) &&
            exec(db.get(), "COMMIT");
        if (!written) {
            *why = cannot.arg(path) +
                   (db ? u' ' + QString::fromUtf8(sqlite3_errmsg(db.get())) : QString());
            discard();
            return false;
        }
    }
    // On the disk before it takes the old one's place, whatever SQLite's own syncing: a
    // power cut leaves the old list or the new one.
    if (!flushedToDisk(temporary)) {
        *why = cannot.arg(path);
        discard();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
    if (error) {
        *why = cannot.arg(path) + u' ' + QString::fromStdString(error.message());
        discard();
        return false;
    }
    // A WAL left by the old file, when it could only be read, is the old file's: a reader
    // that found it beside this one would lay its pages over it.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return true;
}
} // namespace packdatabase
