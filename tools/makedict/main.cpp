// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makedict <large dictionary> <word list> <content.sql> <out>: writes the entries of
// the large dictionary (every pronunciation, "word" and "word(2)"...) for the words of
// the list and of the content's quoted names, sorted. A listed word given with its
// sounds is written as given. Fails naming any word found nowhere.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace {

bool readLines(const QString& path, QStringList* lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "makedict: cannot read %s\n", qPrintable(path));
        return false;
    }
    *lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: makedict <dictionary> <words> <content.sql> <out>\n");
        return 2;
    }
    QStringList large, list, sql;
    if (!readLines(args[1], &large) || !readLines(args[2], &list) || !readLines(args[3], &sql))
        return 1;

    QSet<QString> wanted;
    QMap<QString, QString> entries; // "word(2)" -> "word(2) phones"
    for (const QString& line : list) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(u'#'))
            continue;
        const qsizetype space = t.indexOf(u' ');
        const QString word = t.left(space).toLower();
        if (space > 0)
            entries.insert(word, word + u' ' + t.mid(space + 1).simplified());
        else
            wanted.insert(word);
    }
    // Names as the content writes them: (7, 'teddy bear'), a quote doubled.
    static const QRegularExpression name(QStringLiteral("\\(\\s*\\d+\\s*,\\s*'((?:[^']|'')*)'"));
    for (const QString& line : sql) {
        const auto m = name.match(line);
        if (!m.hasMatch())
            continue;
        const QString text = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
        for (const QString& w : text.toLower().split(u' ', Qt::SkipEmptyParts))
            wanted.insert(w);
    }

    QSet<QString> found;
    for (const QString& line : large) {
        const qsizetype space = line.indexOf(u' ');
        if (space <= 0)
            continue;
        const QString key = line.left(space);
        const qsizetype paren = key.indexOf(u'(');
        const QString base = paren > 0 ? key.left(paren) : key;
        if (!wanted.contains(base) || entries.contains(base))
            continue;
        found.insert(base);
        entries.insert(key, key + u' ' + line.mid(space + 1).simplified());
    }
    int missing = 0;
    for (const QString& w : std::as_const(wanted)) {
        if (!found.contains(w) && !entries.contains(w)) {
            std::fprintf(stderr, "makedict: no pronunciation for \"%s\"\n", qPrintable(w));
            ++missing;
        }
    }
    if (missing)
        return 1;

    QFile out(args[4]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        std::fprintf(stderr, "makedict: cannot write %s\n", qPrintable(args[4]));
        return 1;
    }
    QTextStream stream(&out);
    for (const QString& e : std::as_const(entries))
        stream << e << '\n';
    return stream.status() == QTextStream::Ok ? 0 : 1;
}
