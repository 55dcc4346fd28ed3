// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// A pack's data.mdb: the game's two tables of words (wit for What is this, ws for What
// sound), encrypted with the game's database password. Read whole and written whole: a new
// file is made complete beside the old one and renamed over it, so the game, which opens
// it read-only, never finds half a database or a journal it would need.
namespace packdatabase {
struct Row {
    int key = 0;
    QString word;
    bool operator==(const Row&) const = default;
};
struct Tables {
    QList<Row> wit; // ordered by key
    QList<Row> ws;
};

// The tables of the file at `path`; both empty when there is no file. False, and `why`,
// when it cannot be read (damaged, another password). A file another SQLite tool left in
// WAL mode is put back in the rollback journal mode, unless it is a link.
bool read(const QString& path, const QString& password, Tables* tables, QString* why);
// Replaces the file at `path` by one holding these tables. On failure the old file is
// left as it was.
bool write(const QString& path, const QString& password, const Tables& tables, QString* why);
} // namespace packdatabase
