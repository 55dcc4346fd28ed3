// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answergrammar.h"

#include <QRegularExpression>

#include <array>

namespace answergrammar {

namespace {

QString numberWord(int n) {
    static const std::array<const char*, 21> words = {
        "zero",     "one",     "two",     "three",     "four",     "five",     "six",
        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    return n >= 0 && n < int(words.size()) ? QString::fromLatin1(words[size_t(n)]) : QString();
}

QStringList forms(recogniser::RoundKind kind, const QStringList& words, bool alone) {
    const QString w = words.join(u' ');
    switch (kind) {
    case recogniser::RoundKind::HowMany:
        return {w, QStringLiteral("the number ") + w, QStringLiteral("number ") + w};
    case recogniser::RoundKind::ShapeAndColor:
        // "red triangle" and its articles; a single word is said alone only when it
        // names this choice and no other (checked by the caller through `alone`).
        if (words.size() == 1 && !alone)
            return {};
        return {w, QStringLiteral("the ") + w, QStringLiteral("a ") + w};
    case recogniser::RoundKind::WhatIsThis:
    case recogniser::RoundKind::WhatSound:
        // Children mix up "a" and "an": both are heard for every word.
        return {w, QStringLiteral("a ") + w, QStringLiteral("an ") + w, QStringLiteral("the ") + w};
    }
    return {w};
}

} // namespace

QStringList spokenWords(const QStringList& words) {
    static const QRegularExpression unsaid(QStringLiteral("[^a-z'\\-0-9 ]"));
    QStringList out;
    for (const QString& phrase : words) {
        const QString clean = phrase.toLower().replace(unsaid, QStringLiteral(" "));
        for (const QString& w : clean.split(u' ', Qt::SkipEmptyParts)) {
            bool number = false;
            const int n = w.toInt(&number);
            out << (number ? numberWord(n) : w);
        }
    }
    out.removeAll(QString());
    return out;
}

Grammar build(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
              const QSet<QString>& known) {
    // Every choice's word lists: a Shape and Color figure also by its colour alone and
    // its shape alone.
    QList<QList<QStringList>> said(choices.size());
    QHash<QString, int> singles; // a lone word -> how many choices it appears in
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const QStringList words = spokenWords(choices[i].words);
        if (words.isEmpty())
            continue;
        said[i].append(words);
        if (kind == recogniser::RoundKind::ShapeAndColor && words.size() > 1) {
            for (const QString& w : QSet<QString>(words.begin(), words.end())) {
                said[i].append(QStringList{w});
                singles[w]++;
            }
        }
    }
    QHash<QString, int> owner; // sentence -> choice, or -2 when shared
    for (qsizetype i = 0; i < choices.size(); ++i) {
        for (const QStringList& words : said[i]) {
            bool sayable = true;
            for (const QString& w : words)
                sayable = sayable && known.contains(w);
            if (!sayable)
                continue;
            const bool alone = words.size() > 1 || singles.value(words.front(), 1) == 1;
            for (const QString& f : forms(kind, words, alone)) {
                const auto it = owner.constFind(f);
                owner[f] = (it == owner.constEnd() || *it == int(i)) ? int(i) : -2;
            }
        }
    }
    Grammar g;
    QStringList alternatives;
    for (auto it = owner.cbegin(); it != owner.cend(); ++it) {
        if (it.value() < 0)
            continue;
        g.phrases.insert(it.key(), it.value());
        alternatives << it.key();
    }
    alternatives.sort();
    if (!alternatives.isEmpty())
        g.jsgf = QStringLiteral("#JSGF V1.0;\ngrammar round;\npublic <answer> = ") +
                 alternatives.join(QStringLiteral(" | ")) + QStringLiteral(";\n");
    return g;
}

// Tuned with bench/voice-standins and bench_recogniser on half the voices: the lowest
// lead at which, there, under 1 % of answers were taken wrong and under 5 % of things
// that were no answer were taken at all (clean and with noise 20 dB under the speech).
double threshold(recogniser::RoundKind kind) {
    switch (kind) {
    case recogniser::RoundKind::HowMany:
        return 7.7;
    case recogniser::RoundKind::WhatIsThis:
        return 5.9;
    case recogniser::RoundKind::ShapeAndColor:
        return 6.2;
    case recogniser::RoundKind::WhatSound:
        return 7.5;
    }
    return 0;
}

} // namespace answergrammar
