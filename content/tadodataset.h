// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <utility>

// The two lookups the games make in the content database.
enum class ContentTable { wit, ws };

// The database file as an SQLite URI that opens it read-only and immutable (give
// sqlite3_open_v2 SQLITE_OPEN_URI): no journal, WAL or shared-memory file is made beside
// it, even for a file left in WAL mode.
QByteArray readOnlyDatabaseUri(const QString& path);

// A read-only lookup by key in data.mdb (an SQLCipher database in the content root,
// opened with the password from the settings). Its query means
// "select * from wit where wit_path=<key>" (or ws/ws_path), with the key bound as a
// parameter, never pasted into the SQL text.
class TADODataSet {
public:
    TADODataSet();
    ~TADODataSet();
    TADODataSet(const TADODataSet&) = delete;
    TADODataSet& operator=(const TADODataSet&) = delete;

    // Sets the query. Refused while open: "Cannot perform this operation on an open dataset".
    void setLookup(ContentTable table, int key);
    // Looks up in another database of the same tables and password, a family's pack's
    // (an absolute path); empty for the game's own words. Refused while open.
    void setDatabase(const QString& path);
    // Every row of the table as key and word, in key order: what a pack holds. Throws as
    // Open does.
    QList<std::pair<int, QString>> rows(ContentTable table);
    // Runs the query and makes the first row current. Throws PlatformError naming
    // data.mdb (missing, wrong password, damaged); the message never holds the password.
    void Open();
    // The current row's column as text; empty text, and no error, when the result is empty.
    QString field(const QString& column) const;
    // The column as a word the child is to see: a missing row or empty text throws
    // PlatformError naming data.mdb, so no round is dealt around a word not there.
    QString word(const QString& column) const;
    // Releases the result; does nothing when closed.
    void Close();
    bool isOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Closes a lookup on every path out of a scope, so a failed round set-up never
// leaves it open.
class LookupScope {
public:
    explicit LookupScope(TADODataSet& set) : set_(set) {}
    ~LookupScope() { set_.Close(); }
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;

private:
    TADODataSet& set_;
};
