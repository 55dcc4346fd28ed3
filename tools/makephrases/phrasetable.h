// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A language's grammar table (tools/voices/<code>.table, its format is described at the
// top of each table) and the phrases it gives. Nothing here knows a language: the words,
// the articles and the sentences are all in the table.

// A fault in the table or in the words file, with the file and line to blame.
class TableError : public std::runtime_error {
public:
    explicit TableError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct TableRow {
    int line = 0;
    QString key;
    QHash<QString, QString> cells; // by column name
};

struct TableSection {
    int line = 0;
    QStringList columns; // the first is the key
    QList<TableRow> rows;
    const TableRow* find(const QString& key) const;
};

class PhraseTable {
public:
    // Reads and checks the table; throws TableError.
    explicit PhraseTable(const QString& path);

    struct Phrase {
        QString key;
        QString words;    // as written, as the screen shows them
        QString spoken{}; // what the voice says: the words with those of [spoken] respelled
    };
    struct Group {
        QString comment;
        QList<Phrase> phrases;
    };
    // Every phrase, grouped as the list is written; throws TableError.
    QList<Group> phrases() const;

    // Each word the phrases say, once, in the order first said: as written and as the voice
    // is given it (the same but for the words of [spoken]); throws TableError.
    struct Word {
        QString written;
        QString spoken;
    };
    QList<Word> words() const;

private:
    // A word the voice says wrongly, spelled for it in its phonemes.
    struct Respelling {
        int line = 0;
        QString word;
        QString as;
    };
    // Calls f(start, length, respelling or nullptr) for each word of text in turn.
    template <typename F> void eachWord(const QString& text, F f) const;
    QString respell(const QString& text) const;
    // The rows a phrase is built from, by the names its text uses: frame, number, ...
    using Rows = QHash<QString, const TableRow*>;
    // noun: the row whose class the phrase's choices agree with, or nullptr where the
    // phrase names no noun of the table (a number or a colour alone).
    QString say(const TableRow& phrase, const Rows& rows, const TableRow* noun) const;
    QString choose(const QString& choice, const QString& nounClass, int line) const;
    const TableSection& section(const QString& name) const;
    QString cell(const TableRow& row, const QString& column, const QString& sectionName) const;
    QString where(int line) const;

    QString path_;
    QMap<QString, TableSection> sections_;
    QStringList classes_;
    QList<Respelling> respellings_; // the longest first, so that "vert olive" wins over "vert"
};

// The words a language shows on screen, by table (wit, ws) and key, from its content.sql;
// throws TableError.
QHash<QString, QMap<int, QString>> readScreenWords(const QString& path);

// Whether a spoken phrase ends with the screen word, as a word of its own.
bool endsWithWord(const QString& phrase, const QString& word);
