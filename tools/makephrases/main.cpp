// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makephrases <table> <output.txt> [<content.sql>]
// Writes a language's phrase list (the format of tools/voices/en.txt) from its grammar
// table. The list must hold exactly the keys the games ask for. Given the language's
// content.sql, it also checks that what is said of each thing and sound ends with the
// word the screen shows for it.
//
// makephrases --words <table>
// Prints each word the phrases say, once, as written and as the voice is given it,
// separated by a tab: the words whose sound tests/phonemes.sh checks.
//
// makephrases --check <list.txt> <content.sql>
// Checks a phrase list written by hand (tools/voices/en.txt) as a written one is
// checked: exactly the keys the games ask for, and the screen words at the ends.
#include "phrasetable.h"
#include "voicecatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "makephrases: %s\n", qPrintable(message));
    return 1;
}

void checkKeys(const QList<PhraseTable::Group>& groups, const QString& table,
               bool english = false) {
    QStringList problems;
    QSet<QString> seen;
    for (const auto& g : groups)
        for (const auto& p : g.phrases)
            if (seen.contains(p.key))
                problems << QStringLiteral("%1 twice").arg(p.key);
            else
                seen.insert(p.key);
    const QStringList wanted =
        english ? voicekey::all() + voicekey::englishOnly() : voicekey::all();
    for (const QString& key : wanted)
        if (!seen.contains(key))
            problems << QStringLiteral("no phrase for %1").arg(key);
    const QSet<QString> known(wanted.begin(), wanted.end());
    for (const QString& key : std::as_const(seen))
        if (!known.contains(key))
            problems << QStringLiteral("%1 is not a key the games ask for").arg(key);
    if (!problems.isEmpty()) {
        problems.sort();
        throw TableError(table + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
    }
}

// What is said of a thing or a sound must end with its word on screen, so that the
// child hears the word it sees.
void checkScreenWords(const QList<PhraseTable::Group>& groups, const QString& sqlPath) {
    const auto words = readScreenWords(sqlPath);
    QHash<QString, QString> said;
    for (const auto& g : groups)
        for (const auto& p : g.phrases)
            said.insert(p.key, p.words);
    const struct {
        const char* table;
        QStringList kinds;
    } uses[] = {{"wit",
                 {QStringLiteral("whatisthis-question-"), QStringLiteral("whatisthis-yes-"),
                  QStringLiteral("feedback-whatisthis-")}},
                {"ws", {QStringLiteral("whatsound-"), QStringLiteral("feedback-whatsound-")}}};
    QStringList problems;
    for (const auto& use : uses) {
        const QMap<int, QString> table = words.value(QLatin1String(use.table));
        for (const QString& kind : use.kinds) {
            for (auto it = table.begin(); it != table.end(); ++it) {
                const QString key = kind + QString::number(it.key());
                if (!said.contains(key))
                    problems << QStringLiteral("%1 %2 '%3' has no phrase %4")
                                    .arg(QLatin1String(use.table))
                                    .arg(it.key())
                                    .arg(it.value(), key);
                else if (!endsWithWord(said.value(key), it.value()))
                    problems << QStringLiteral("%1 \"%2\" does not end with the screen word '%3'")
                                    .arg(key, said.value(key), it.value());
            }
            for (auto it = said.begin(); it != said.end(); ++it)
                if (it.key().startsWith(kind) && !table.contains(it.key().mid(kind.size()).toInt()))
                    problems << QStringLiteral("%1 has no word in %2").arg(it.key(), sqlPath);
        }
    }
    if (!problems.isEmpty()) {
        problems.sort();
        throw TableError(sqlPath + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
    }
}

// A phrase list (key<TAB>words[<TAB>as said]), as one group.
QList<PhraseTable::Group> readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    PhraseTable::Group group;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        if (cells.size() < 2 || cells.size() > 3 || cells.at(0).isEmpty() || cells.at(1).isEmpty())
            throw TableError(
                QStringLiteral("%1:%2: expected key<TAB>words[<TAB>as said]").arg(path).arg(i + 1));
        group.phrases.append({cells.at(0), cells.at(1), cells.value(2, cells.at(1))});
    }
    return {group};
}

QByteArray listText(const QList<PhraseTable::Group>& groups, const QString& code) {
    QString out =
        QStringLiteral("# SPDX-FileCopyrightText: 2026 The Vellorin developers\n"
                       "# SPDX-License-Identifier: GPL-3.0-or-later\n"
                       "#\n"
                       "# Written by makephrases from tools/voices/%1.table: change the table, "
                       "not this\n"
                       "# list, then write the list again with the tool the build makes:\n"
                       "#   makephrases tools/voices/%1.table tools/voices/%1.txt "
                       "assets/lang/%1/content.sql\n"
                       "# tools/make-voices %1 renders each line into "
                       "assets/voice/%1/<key>.wav. A third column, where\n"
                       "# there is one, is what espeak-ng is given to say: the phrase with the "
                       "words of\n"
                       "# the table's [spoken] in their phonemes.\n")
            .arg(code);
    for (const auto& g : groups) {
        out += u'\n';
        for (const QString& line : g.comment.split(u'\n'))
            out += QStringLiteral("# ") + line + u'\n';
        for (const auto& p : g.phrases)
            out += p.key + u'\t' + p.words + (p.spoken == p.words ? QString() : u'\t' + p.spoken) +
                   u'\n';
    }
    return out.toUtf8();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--words")) {
        try {
            QByteArray out;
            for (const PhraseTable::Word& w : PhraseTable(args.at(2)).words())
                out += (w.written + u'\t' + w.spoken + u'\n').toUtf8();
            std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        } catch (const TableError& e) {
            return fail(QString::fromUtf8(e.what()));
        }
        return 0;
    }
    if (args.size() == 4 && args.at(1) == QLatin1String("--check")) {
        try {
            const QList<PhraseTable::Group> groups = readList(args.at(2));
            checkKeys(groups, args.at(2), true);
            checkScreenWords(groups, args.at(3));
        } catch (const TableError& e) {
            return fail(QString::fromUtf8(e.what()));
        }
        return 0;
    }
    if (args.size() != 3 && args.size() != 4)
        return fail(QStringLiteral("usage: makephrases <table> <output.txt> [<content.sql>]\n"
                                   "       makephrases --words <table>\n"
                                   "       makephrases --check <list.txt> <content.sql>"));
    const QString tablePath = args.at(1);
    const QString outputPath = args.at(2);
    try {
        const PhraseTable table(tablePath);
        const QList<PhraseTable::Group> groups = table.phrases();
        checkKeys(groups, tablePath);
        if (args.size() == 4)
            checkScreenWords(groups, args.at(3));
        QSaveFile out(outputPath);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(listText(groups, QFileInfo(tablePath).completeBaseName())) < 0 ||
            !out.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(outputPath, out.errorString()));
    } catch (const TableError& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return 0;
}
