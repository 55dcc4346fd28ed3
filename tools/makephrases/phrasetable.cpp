// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrasetable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace {
// Turns a language's grammar table into the spoken phrases, and reads the words on screen from SQL
// so that the two can be compared. The PhraseTable constructor parses and cross-checks the whole
// file before any phrase is built, and throws TableError with the file and line at the first
// problem. phrases() then fills the templates of [phrases] through say(), which calls cell() for
// columns and choose() for agreement with a noun's class. Only when all groups exist does it pass
// each phrase through respell(). words() runs phrases() again and splits the result with the same
// eachWord() that respell() uses, so both agree on where a word begins and ends.
struct Schema {
    const char* name;
    QStringList columns; // the ones the generator reads; the first is the key
    // True for [spoken] alone; the constructor's check for absent sections passes over it, so code
    // that reads such a section must first test that it is there.
    bool optional = false;
};

// A section may add columns of its own (a phrase refers to them as {frame.few}), but
// it must have these.
const std::array<Schema, 11> kSchemas{{
    {"classes", {"class"}},
    {"menu", {"game", "said"}},
    {"frames", {"frame", "class"}},
    {"numbers", {"number", "alone", "takes"}},
    {"things", {"thing", "class"}},
    {"shapes", {"shape", "class"}},
    {"colors", {"color"}},
    {"sounds", {"sound", "class", "said"}},
    {"praise", {"praise", "said"}},
    {"phrases", {"phrase", "says"}},
    {"spoken", {"word", "as"}, true},
}};

// The pointer leads into the constant kSchemas and stays valid; null means an unknown name, which
// the constructor turns into an error at the section's header.
const Schema* schemaFor(const QString& name) {
    for (const Schema& s : kSchemas)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

// Splits a row at '|'; a choice inside a cell uses '/', so no cell holds a '|'.
QStringList splitRow(const QString& line) {
    // Empty pieces are kept: "a | | b" gives three cells with an empty middle one, so the columns
    // stay aligned and the constructor can name the column left blank.
    QStringList cells = line.split(u'|');
    for (QString& c : cells)
        c = c.trimmed();
    return cells;
}

// Used for the grammar table and for content.sql alike, so an unreadable file of either kind
// reaches main as a TableError carrying Qt's reason.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// A word runs on through an apostrophe or a hyphen: l’œuf, Qu’est-ce.
bool inWord(QChar c) {
    // Both the typewriter apostrophe and the curly one count. eachWord() uses this to find a
    // word's end, so a respelling of "Blume" is not applied inside "Blume-Topf".
    return c.isLetterOrNumber() || c == u'\'' || c == u'\u2019' || c == u'-';
}

// The words a phrase ends with, without its closing punctuation.
QString withoutClosing(const QString& phrase) {
    // "un chien !" becomes "un chien", as the space and the mark both go. A text with no letter or
    // digit comes back empty, which endsWithWord() uses to see whether anything is said before a
    // word.
    qsizetype end = phrase.size();
    while (end > 0 && !phrase.at(end - 1).isLetterOrNumber())
        --end;
    return phrase.left(end);
}
} // namespace

// The key match is exact. The pointer leads into rows, so it holds only as long as no row is added
// or removed; null means no such key.
const TableRow* TableSection::find(const QString& key) const {
    for (const TableRow& r : rows)
        if (r.key == key)
            return &r;
    return nullptr;
}

// One pass reads sections and rows, then the checks that need the whole table follow. Any failure
// throws, so a PhraseTable that exists has passed them, and the other methods read required
// sections and columns without testing again.
PhraseTable::PhraseTable(const QString& path) : path_(path) {
    const QStringList lines = readText(path).split(u'\n');
    TableSection* current = nullptr;
    QString currentName;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Counted from 1 and kept in each section and row, so that errors found later, while
        // phrases are built, can still point at the table; 0 is left to mean "no line" in where().
        const int lineNo = int(i + 1);
        const QString line = lines.at(i).trimmed();
        // A '#' marks a comment only at the start of a line; further on in a row it is part of the
        // cell.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // This test comes before the row is split. A [spoken] row also ends in ']' but starts with
        // its word, so it is not taken for a header.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            currentName = line.mid(1, line.size() - 2).trimmed();
            if (!schemaFor(currentName))
                throw TableError(where(lineNo) +
                                 QStringLiteral("unknown section [%1]").arg(currentName));
            // Must come before the lookup below, which creates the entry: afterwards a repeated
            // section could not be told from a new one, and its rows would join the first one's.
            if (sections_.contains(currentName))
                throw TableError(where(lineNo) + QStringLiteral("[%1] twice").arg(currentName));
            // Set anew each time a section is added, so rows go to the latest section and no
            // pointer from before an insertion is used again.
            current = &sections_[currentName];
            current->line = lineNo;
            continue;
        }
        if (!current)
            throw TableError(where(lineNo) + QStringLiteral("a row before the first [section]"));
        const QStringList cells = splitRow(line);
        // Empty columns mean that the naming row is still to come. splitRow() returns at least one
        // cell, so after that row this can't be true again for the section.
        if (current->columns.isEmpty()) {
            // The section's first row names its columns.
            const Schema* schema = schemaFor(currentName);
            // The key has to be the first column because each row's key is taken from its first
            // cell, whatever the column is called.
            if (cells.first() != schema->columns.first())
                throw TableError(where(lineNo) + QStringLiteral("[%1] starts with the column %2")
                                                     .arg(currentName, schema->columns.first()));
            // Only presence is asked for: after the key, the required columns may stand in any
            // order and among columns the table adds itself.
            for (const QString& c : schema->columns)
                if (!cells.contains(c))
                    throw TableError(where(lineNo) +
                                     QStringLiteral("[%1] has no column %2").arg(currentName, c));
            // Cells are stored by column name, so a second column of the same name would overwrite
            // the first in every row.
            if (QSet<QString>(cells.begin(), cells.end()).size() != cells.size())
                throw TableError(where(lineNo) + QStringLiteral("a column named twice"));
            current->columns = cells;
            continue;
        }
        if (cells.size() != current->columns.size())
            throw TableError(where(lineNo) + QStringLiteral("%1 cells where [%2] has %3 columns")
                                                 .arg(cells.size())
                                                 .arg(currentName)
                                                 .arg(current->columns.size()));
        TableRow row;
        row.line = lineNo;
        row.key = cells.first();
        // The row is not appended yet, so find() sees only the earlier ones. Keys must be unique
        // because they become part of the phrase keys: two things with the key 7 would both give
        // whatisthis-question-7.
        if (row.key.isEmpty() || current->find(row.key))
            throw TableError(where(lineNo) +
                             QStringLiteral("the key '%1' is empty or listed twice").arg(row.key));
        // No cell may be blank, so every row holds a text for every column of its section. Words
        // that are absent for some classes are written as a choice with an empty option instead.
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (cells.at(c).isEmpty())
                throw TableError(
                    where(lineNo) +
                    QStringLiteral("the %1 cell is empty").arg(current->columns.at(c)));
            row.cells.insert(current->columns.at(c), cells.at(c));
        }
        current->rows.append(row);
    }
    // Has to run before the first call of section(), which takes it for granted that the section
    // exists. The error has no line to name, hence where(0).
    for (const Schema& s : kSchemas)
        if (!s.optional && !sections_.contains(QLatin1String(s.name)))
            throw TableError(where(0) +
                             QStringLiteral("no [%1] section").arg(QLatin1String(s.name)));

    for (const TableRow& r : section(QStringLiteral("classes")).rows)
        classes_ << r.key;
    // These four are the sections whose rows can be a phrase's noun. Numbers and colors need no
    // class, which is why say() gets a null noun when a phrase has nothing else.
    for (const char* nouns : {"frames", "things", "shapes", "sounds"})
        for (const TableRow& r : section(QLatin1String(nouns)).rows)
            if (!classes_.contains(r.cells.value(QStringLiteral("class"))))
                throw TableError(where(r.line) + QStringLiteral("the class %1 is not in [classes]")
                                                     .arg(r.cells.value(QStringLiteral("class"))));

    // The voice reads [[...]] as its phonemes; anything else it would spell out or say
    // as written, so a respelling must be phonemes only.
    static const QRegularExpression phonemes(QStringLiteral(R"(^\[\[[^\[\]]+\]\]$)"));
    if (sections_.contains(QStringLiteral("spoken")))
        for (const TableRow& r : sections_.value(QStringLiteral("spoken")).rows) {
            const QString as = r.cells.value(QStringLiteral("as"));
            if (!phonemes.match(as).hasMatch())
                throw TableError(
                    where(r.line) +
                    QStringLiteral("%1 is not written as espeak-ng phonemes, [[...]]").arg(as));
            // The line is kept so that phrases() can point at a respelling that no phrase uses.
            respellings_.append({r.line, r.key, as});
        }
    // Longest first, because eachWord() takes the first match: with "pomme" ahead of "pomme
    // verte", the shorter would match before the space and the longer would never be reached.
    // Entries of equal length keep the table's order.
    std::stable_sort(
        respellings_.begin(), respellings_.end(),
        [](const Respelling& a, const Respelling& b) { return a.word.size() > b.word.size(); });
}

// Ends in a colon and a space so that the message can follow directly: "path:12: " with a line,
// "path: " for 0.
QString PhraseTable::where(int line) const {
    return line > 0 ? QStringLiteral("%1:%2: ").arg(path_).arg(line) : path_ + QStringLiteral(": ");
}

const TableSection& PhraseTable::section(const QString& name) const {
    // Gives a reference into sections_, not a copy, so phrases() may keep pointers to rows. The
    // name must be that of a required section; [spoken] may be absent and is looked up with a test
    // instead.
    return sections_.find(name).value(); // every section is there once the table is read
}

// For columns that a template or a number row names, which may not exist: a plain lookup would
// give an empty text and a phrase with a word silently gone. The line reported is that of the row
// read, not of the phrase that asked.
QString PhraseTable::cell(const TableRow& row, const QString& column,
                          const QString& sectionName) const {
    if (!row.cells.contains(column))
        throw TableError(where(row.line) +
                         QStringLiteral("[%1] has no column %2").arg(sectionName, column));
    return row.cells.value(column);
}

// {m f: est / pl: sont}: the words of the noun's class.
QString PhraseTable::choose(const QString& choice, const QString& nounClass, int line) const {
    // With "m f: est / pl: sont" and the class pl, the first option lists m and f and is passed
    // over, and the second gives "sont". A '/' always separates options, so the words themselves
    // can't contain one.
    const QStringList options = choice.split(u'/');
    for (const QString& option : options) {
        const qsizetype colon = option.indexOf(u':');
        if (colon < 0)
            throw TableError(
                where(line) +
                QStringLiteral("{%1}: a choice is {class: words / class: words}").arg(choice));
        const QStringList classes = option.left(colon).split(u' ', Qt::SkipEmptyParts);
        for (const QString& c : classes)
            if (!classes_.contains(c))
                throw TableError(
                    where(line) +
                    QStringLiteral("{%1}: the class %2 is not in [classes]").arg(choice, c));
        // Only the first colon separates classes from words, so the words may hold another. They
        // may also be empty, for a class that says nothing here.
        if (classes.contains(nounClass))
            return option.mid(colon + 1).trimmed();
    }
    throw TableError(where(line) +
                     QStringLiteral("{%1} has no words for the class %2").arg(choice, nounClass));
}

// The phrase's text with each {row.column} filled in, then each choice made by the class
// of the phrase's noun; a phrase without one (a colour alone) can make no choice.
QString PhraseTable::say(const TableRow& phrase, const Rows& rows, const TableRow* noun) const {
    // Takes only lowercase names joined by a dot, so "{m: un / f: une}" passes the first round
    // untouched and is left for the choice pattern.
    static const QRegularExpression reference(QStringLiteral(R"(\{([a-z]+)\.([a-z]+)\})"));
    static const QRegularExpression choice(QStringLiteral(R"(\{([^{}]*)\})"));
    static const QHash<QString, QString> sectionOf{
        {QStringLiteral("frame"), QStringLiteral("frames")},
        {QStringLiteral("number"), QStringLiteral("numbers")},
        {QStringLiteral("thing"), QStringLiteral("things")},
        {QStringLiteral("shape"), QStringLiteral("shapes")},
        {QStringLiteral("color"), QStringLiteral("colors")},
        {QStringLiteral("sound"), QStringLiteral("sounds")}};
    // Filling comes before choosing so that a cell may carry a choice of its own. With
    // "{shape.name} {color.name}" and the cells "étoile" and "{m: vert / f: verte}", the first
    // pass gives "étoile {m: vert / f: verte}" and the second, for class f, "étoile verte".
    // References inside cells are not filled: the second pass takes them for choices and throws.
    const QString text = phrase.cells.value(QStringLiteral("says"));
    QString filled;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString name = m.captured(1);
        QString column = m.captured(2);
        const TableRow* row = rows.value(name);
        if (!row)
            throw TableError(where(phrase.line) +
                             QStringLiteral("the phrase %1 has no %2").arg(phrase.key, name));
        // The frame as counted: in the form the number asks for (one apple, two apples).
        if (name == QLatin1String("frame") && column == QLatin1String("counted")) {
            // If the number's takes cell says "few", {frame.counted} reads the frame's few column.
            // Through cell(), a form the frames don't have is an error and not a silent gap.
            const TableRow* number = rows.value(QStringLiteral("number"));
            if (!number)
                throw TableError(
                    where(phrase.line) +
                    QStringLiteral("{frame.counted} needs a number: %1").arg(phrase.key));
            column = cell(*number, QStringLiteral("takes"), QStringLiteral("numbers"));
        }
        filled +=
            text.mid(from, m.capturedStart() - from) + cell(*row, column, sectionOf.value(name));
        from = m.capturedEnd();
    }
    // The text after the last reference, or the whole text when there is none.
    filled += text.mid(from);

    QString said;
    from = 0;
    for (auto it = choice.globalMatch(filled); it.hasNext();) {
        const auto m = it.next();
        if (!noun)
            throw TableError(where(phrase.line) +
                             QStringLiteral("{%1} in %2: no choice here, the phrase names no noun "
                                            "of the table to agree with")
                                 .arg(m.captured(1), phrase.key));
        // The class belongs to the noun row handed in by phrases(), not to the row a choice came
        // from: a colour's choice agrees with the shape it describes.
        const QString nounClass = noun->cells.value(QStringLiteral("class"));
        said += filled.mid(from, m.capturedStart() - from) +
                choose(m.captured(1), nounClass, phrase.line);
        from = m.capturedEnd();
    }
    said += filled.mid(from);
    // Catches braces that neither pattern could pair, such as an unclosed one, before they reach
    // the voice.
    if (said.contains(u'{') || said.contains(u'}'))
        throw TableError(where(phrase.line) + QStringLiteral("a brace left in \"%1\"").arg(said));
    // An empty choice leaves two spaces side by side.
    return said.simplified();
}

// A word of [spoken] counts where it stands whole: "Blume" is not the start of "Blumen".
template <typename F> void PhraseTable::eachWord(const QString& text, F f) const {
    // Calls f(start, length, respelling) for each word from left to right, without overlaps; the
    // respelling is null for a word said as written. A match may span several written words and
    // still counts as one.
    qsizetype i = 0;
    while (i < text.size()) {
        // Spaces, punctuation and a leading apostrophe are stepped over, so a word starts at a
        // letter or digit. Since each word is then consumed whole, a respelling is tried only
        // where a word starts, not in its middle.
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        const Respelling* match = nullptr;
        for (const Respelling& r : respellings_) {
            const qsizetype end = i + r.word.size();
            // The comparison is exact, capitals included, so "Blume" and "blume" need separate
            // entries. Near the end of the text mid() gives a shorter piece, which can't be equal.
            if (QStringView(text).mid(i, r.word.size()) == r.word &&
                (end == text.size() || !inWord(text.at(end)))) {
                match = &r;
                break;
            }
        }
        qsizetype end = i;
        if (match) {
            end += match->word.size();
        } else {
            // Runs on through apostrophes and hyphens, so "l'œuf" is one word, then gives back
            // those at its end: "chien'" is reported as "chien". The way back stops at the latest
            // at the letter or digit found at i.
            while (end < text.size() && inWord(text.at(end)))
                ++end;
            while (!text.at(end - 1).isLetterOrNumber())
                --end;
        }
        f(i, end - i, match);
        i = end;
    }
}

// Copies the text between matches unchanged, so spaces and punctuation survive. Without a match
// the result equals the input, and listText() in main.cpp then leaves out the third column.
QString PhraseTable::respell(const QString& text) const {
    QString spoken;
    qsizetype from = 0;
    eachWord(text, [&](qsizetype at, qsizetype length, const Respelling* r) {
        if (!r)
            return;
        spoken += text.mid(from, at - from) + r->as;
        from = at + length;
    });
    return spoken + text.mid(from);
}

// Builds all phrases first, so a table that phrases() refuses fails here too. Words come in the
// order they are first said and are told apart by exact spelling: "Le" and "le" are two entries.
QList<PhraseTable::Word> PhraseTable::words() const {
    QList<Word> words;
    QSet<QString> seen;
    for (const Group& g : phrases())
        for (const Phrase& p : g.phrases)
            eachWord(p.words, [&](qsizetype at, qsizetype length, const Respelling* r) {
                const QString written = p.words.mid(at, length);
                if (!seen.contains(written)) {
                    seen.insert(written);
                    words.append({written, r ? r->as : written});
                }
            });
    return words;
}

// The order of the groups, and of the rows within them, is the order of the written list. Words
// are gathered first; spoken stays empty until the loop at the end.
QList<PhraseTable::Group> PhraseTable::phrases() const {
    const TableSection& templates = section(QStringLiteral("phrases"));
    // Throws when the template is absent, so the reference is always to a real row; the error
    // points at the [phrases] header because there is no row to name.
    auto templateFor = [&](const char* kind) -> const TableRow& {
        const TableRow* r = templates.find(QLatin1String(kind));
        if (!r)
            throw TableError(where(templates.line) +
                             QStringLiteral("[phrases] has no %1").arg(QLatin1String(kind)));
        return *r;
    };
    // Words said as they stand: no noun to agree with.
    auto plain = [&](const TableRow& row, const QString& column) {
        // These texts don't go through say(), so a brace would be written to the list as it
        // stands. The columns asked for here are required by kSchemas, so the lookup finds them.
        const QString words = row.cells.value(column);
        if (words.contains(u'{') || words.contains(u'}'))
            throw TableError(where(row.line) +
                             QStringLiteral("no choice here: nothing to agree with"));
        return words;
    };
    const auto& frames = section(QStringLiteral("frames")).rows;
    const auto& numbers = section(QStringLiteral("numbers")).rows;
    const auto& things = section(QStringLiteral("things")).rows;
    const auto& shapes = section(QStringLiteral("shapes")).rows;
    const auto& colors = section(QStringLiteral("colors")).rows;
    const auto& sounds = section(QStringLiteral("sounds")).rows;

    QList<Group> groups;
    Group menu{QStringLiteral("Menu"), {}};
    for (const TableRow& r : section(QStringLiteral("menu")).rows)
        menu.phrases.append({QStringLiteral("menu-") + r.key, plain(r, QStringLiteral("said"))});
    groups << menu;

    Group howMany{QStringLiteral("How many: the question per frame (0 apple, 1 mug, 2 fish, 3 "
                                 "flower), the\nnumbers, and the answer per count and frame"),
                  {}};
    const TableRow& question = templateFor("howmany-question");
    // The frame is handed over twice: once as the row that {frame.column} reads, once as the noun
    // whose class decides the choices.
    for (const TableRow& f : frames)
        howMany.phrases.append({QStringLiteral("howmany-question-") + f.key,
                                say(question, {{QStringLiteral("frame"), &f}}, &f)});
    for (const TableRow& n : numbers)
        howMany.phrases.append(
            {QStringLiteral("number-") + n.key, plain(n, QStringLiteral("alone"))});
    const TableRow& yes = templateFor("howmany-yes");
    // One answer per pair, the number first in the key: howmany-yes-2-0 is the number with key 2
    // and the frame with key 0. The frame is the noun; the number only supplies words and the form
    // to count in.
    for (const TableRow& n : numbers)
        for (const TableRow& f : frames)
            howMany.phrases.append(
                {QStringLiteral("howmany-yes-%1-%2").arg(n.key, f.key),
                 say(yes, {{QStringLiteral("frame"), &f}, {QStringLiteral("number"), &n}}, &f)});
    groups << howMany;

    Group whatIsThis{QStringLiteral("What is this: keys as in the wit table"), {}};
    // The same text names the template in [phrases] and starts the keys of its phrases, so the two
    // must stay alike.
    for (const char* kind : {"whatisthis-question", "whatisthis-yes"}) {
        const TableRow& t = templateFor(kind);
        for (const TableRow& thing : things)
            whatIsThis.phrases.append({QLatin1String(kind) + u'-' + thing.key,
                                       say(t, {{QStringLiteral("thing"), &thing}}, &thing)});
    }
    groups << whatIsThis;

    Group shapeColor{QStringLiteral("Shape and color: shapecolor-<color>-<shape>; colors 1 red, 2 "
                                    "blue, 3 black,\n4 green, 5 fuchsia, 6 olive, 7 yellow; shapes "
                                    "1 triangle, 2 square,\n3 rectangle, 4 circle, 5 oval"),
                     {}};
    const TableRow& find = templateFor("shapecolor");
    // The color comes first in the key, but the shape is the noun: shapecolor-4-2 asks for color 4
    // and shape 2, with choices made by the class of shape 2.
    for (const TableRow& c : colors)
        for (const TableRow& s : shapes)
            shapeColor.phrases.append(
                {QStringLiteral("shapecolor-%1-%2").arg(c.key, s.key),
                 say(find, {{QStringLiteral("shape"), &s}, {QStringLiteral("color"), &c}}, &s)});
    groups << shapeColor;

    Group whatSound{QStringLiteral("What sound: keys as in the ws table, the word alone"), {}};
    for (const TableRow& r : sounds)
        whatSound.phrases.append(
            {QStringLiteral("whatsound-") + r.key, plain(r, QStringLiteral("said"))});
    groups << whatSound;

    Group praise{QStringLiteral("Praise"), {}};
    for (const TableRow& r : section(QStringLiteral("praise")).rows)
        praise.phrases.append(
            {QStringLiteral("praise-") + r.key, plain(r, QStringLiteral("said"))});
    groups << praise;

    Group easier{QStringLiteral("Shape and color, the easier levels: shapecolor-color-<color> asks "
                                "for a colour\nalone, shapecolor-shape-<shape> for a shape alone"),
                 {}};
    // A color alone has no class, so the null noun makes any choice in the text an error. If the
    // color column used with shapes holds a choice, this template has to name another column
    // without one.
    const TableRow& findColor = templateFor("shapecolor-color");
    for (const TableRow& c : colors)
        easier.phrases.append({QStringLiteral("shapecolor-color-") + c.key,
                               say(findColor, {{QStringLiteral("color"), &c}}, nullptr)});
    const TableRow& findShape = templateFor("shapecolor-shape");
    for (const TableRow& s : shapes)
        easier.phrases.append({QStringLiteral("shapecolor-shape-") + s.key,
                               say(findShape, {{QStringLiteral("shape"), &s}}, &s)});
    groups << easier;

    Group wrong{QStringLiteral("After a wrong choice, kind words that name what the child chose: "
                               "the number,\nthe thing (keys as in the wit table), the figure, "
                               "its colour alone or its shape\nalone, the sound (keys as in the ws "
                               "table)"),
                {}};
    // As with a color alone, a number has no class to agree with, so this template and the number
    // cells it reads must be free of choices.
    const TableRow& wrongNumber = templateFor("feedback-howmany");
    for (const TableRow& n : numbers)
        wrong.phrases.append({QStringLiteral("feedback-howmany-") + n.key,
                              say(wrongNumber, {{QStringLiteral("number"), &n}}, nullptr)});
    const TableRow& wrongThing = templateFor("feedback-whatisthis");
    for (const TableRow& t : things)
        wrong.phrases.append({QStringLiteral("feedback-whatisthis-") + t.key,
                              say(wrongThing, {{QStringLiteral("thing"), &t}}, &t)});
    const TableRow& wrongFigure = templateFor("feedback-shapecolor");
    for (const TableRow& c : colors)
        for (const TableRow& s : shapes)
            wrong.phrases.append(
                {QStringLiteral("feedback-shapecolor-%1-%2").arg(c.key, s.key),
                 say(wrongFigure, {{QStringLiteral("shape"), &s}, {QStringLiteral("color"), &c}},
                     &s)});
    const TableRow& wrongColor = templateFor("feedback-color");
    for (const TableRow& c : colors)
        wrong.phrases.append({QStringLiteral("feedback-color-") + c.key,
                              say(wrongColor, {{QStringLiteral("color"), &c}}, nullptr)});
    const TableRow& wrongShape = templateFor("feedback-shape");
    for (const TableRow& s : shapes)
        wrong.phrases.append({QStringLiteral("feedback-shape-") + s.key,
                              say(wrongShape, {{QStringLiteral("shape"), &s}}, &s)});
    // A sound agrees by its own class here, while the whatsound phrases above take its said cell
    // as it stands.
    const TableRow& wrongSound = templateFor("feedback-whatsound");
    for (const TableRow& r : sounds)
        wrong.phrases.append({QStringLiteral("feedback-whatsound-") + r.key,
                              say(wrongSound, {{QStringLiteral("sound"), &r}}, &r)});
    groups << wrong;

    // Holds addresses of the entries in respellings_, which stay put because this method doesn't
    // change the list; the loop below compares the same addresses.
    QSet<const Respelling*> used;
    for (Group& g : groups)
        for (Phrase& p : g.phrases) {
            // Works on the finished phrase, after cells and choices are joined, so an entry can
            // match words that came from different cells.
            p.spoken = respell(p.words);
            eachWord(p.words, [&](qsizetype, qsizetype, const Respelling* r) { used.insert(r); });
        }
    // A respelling no phrase says is a word misspelt in one place or the other.
    for (const Respelling& r : respellings_)
        if (!used.contains(&r))
            throw TableError(where(r.line) +
                             QStringLiteral("no phrase says %1 as a word of its own").arg(r.word));
    return groups;
}

// Gives, for each SQL table, its words by number, for checkScreenWords() in main.cpp to compare
// with the phrases. Lines starting with "--" are dropped first, as the patterns run over the whole
// text and would find statements in them too.
QHash<QString, QMap<int, QString>> readScreenWords(const QString& path) {
    QString sql;
    // Comments may quote words of their own.
    for (const QString& line : readText(path).split(u'\n'))
        if (!line.trimmed().startsWith(QLatin1String("--")))
            sql += line + u'\n';
    static const QRegularExpression insert(
        QStringLiteral(R"(insert\s+into\s+(\w+)\s*\([^)]*\)\s*values(.*?);)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Fits rows of exactly a number and a quoted text, where '' stands for one quote: (12,
    // 'l''œuf') gives 12 and l'œuf once the quotes are undoubled below.
    static const QRegularExpression value(
        QStringLiteral(R"(\(\s*(\d+)\s*,\s*'((?:[^']|'')*)'\s*\))"));
    QHash<QString, QMap<int, QString>> words;
    for (auto it = insert.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        // A reference, so several insert statements for one table add to the same map; a number
        // given again replaces the earlier word. Table names are kept as written, and the lookups
        // of wit and ws need that exact case.
        QMap<int, QString>& table = words[m.captured(1)];
        for (auto v = value.globalMatch(m.captured(2)); v.hasNext();) {
            const auto row = v.next();
            table.insert(row.captured(1).toInt(),
                         row.captured(2).replace(QStringLiteral("''"), QStringLiteral("'")));
        }
    }
    // Without this, a file in which nothing matched would give checkScreenWords() no words to look
    // for, and missing phrases would go unreported.
    if (words.value(QStringLiteral("wit")).isEmpty() || words.value(QStringLiteral("ws")).isEmpty())
        throw TableError(path + QStringLiteral(": no words for the wit and ws tables"));
    return words;
}

// Whether the phrase ends with the screen word, as a word of its own. The word may start
// with a capital where it opens the phrase ("Chien" for chien).
bool endsWithWord(const QString& phrase, const QString& word) {
    // For "C'est un chien." and "chien", the text without its full stop has 14 characters, so the
    // last word would start at 9; the character before is a space and the rest equals the word.
    const QString said = withoutClosing(phrase);
    if (word.isEmpty() || said.size() < word.size())
        return false;
    const qsizetype at = said.size() - word.size();
    // Refuses a match inside a longer word, such as "main" in "demain". An apostrophe is no
    // letter, so "l'œuf" does end with "œuf".
    if (at > 0 && said.at(at - 1).isLetterOrNumber())
        return false;
    const QString tail = said.mid(at);
    if (tail == word)
        return true;
    // Only punctuation or spaces may come before the word for a capital to be accepted: "« Chien
    // »" passes for chien, "un Chien" does not. Beyond the first letter the spelling must be the
    // same.
    const bool opens = withoutClosing(said.left(at)).isEmpty();
    return opens && tail.at(0) == word.at(0).toUpper() && tail.mid(1) == word.mid(1);
}
