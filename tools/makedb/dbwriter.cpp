// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbwriter.h"

// Must stand before the include: sqlite3.h declares sqlite3_key only when this macro is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Owns one SQLite handle for its scope. Copying is deleted because two owners would close the same
// handle.
class Connection {
public:
    explicit Connection(const std::string& path) {
        const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open can still leave a handle to release, and the destructor won't run when
            // the constructor throws. The message uses rc, so it doesn't need the closed handle.
            sqlite3_close_v2(db_);
            throw std::runtime_error("Cannot create " + path + ": " + sqlite3_errstr(rc));
        }
    }
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const std::string& sql, const std::string& what) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied into a string first, since the next line frees SQLite's buffer.
            const std::string text = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw std::runtime_error(what + ": " + text);
        }
    }
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};
} // namespace

void writeDatabase(const std::string& sql, const std::string& password,
                   const std::string& outputPath) {
    // Checked before the removals below, so a refused call leaves the previous output in place.
    if (password.empty())
        throw std::runtime_error("The database password is empty");
    const fs::path output(outputPath);
    const fs::path temporary(outputPath + ".part");
    // A failed build must not leave the previous database looking current.
    std::error_code ignored;
    fs::remove(output, ignored);
    fs::remove(temporary, ignored);
    try {
        // Scoped to the try block, so the file is closed before the handler deletes it or the
        // rename moves it.
        Connection db(temporary.string());
        // The key has to be set before the first statement reads or writes the file.
        if (sqlite3_key(db.handle(), password.data(), static_cast<int>(password.size())) !=
            SQLITE_OK)
            throw std::runtime_error("Cannot set the database password");
        // The game opens the file read-only, so it must never need a WAL or a hot journal.
        db.exec("PRAGMA journal_mode=DELETE", "Cannot prepare the database");
        db.exec("BEGIN", "Cannot start writing");
        // Runs inside the transaction opened above, so the script can't contain its own BEGIN. On
        // an error, closing the connection rolls back.
        db.exec(sql, "The content source has an error");
        db.exec("COMMIT", "Cannot finish writing");
    } catch (...) {
        fs::remove(temporary, ignored);
        throw;
    }
    std::error_code renamed;
    fs::rename(temporary, output, renamed);
    if (renamed)
        throw std::runtime_error("Cannot write " + outputPath + ": " + renamed.message());
}
