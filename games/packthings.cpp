// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "packthings.h"

#include "contentfile.h"
#include "pack.h"
#include "platformerror.h"
#include "random.h"
#include "soundchannel.h"
#include "tanigif.h"
#include "voicecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <filesystem>
#include <system_error>

namespace {
// A pack may hold thousands of things and a round shows three: its words are read when it
// is first played, and a thing's file is checked only when a round draws it.
struct Catalogue {
    QString folder;
    int serial = -1;
    QHash<int, QString> words; // by item: things with a word and a file of their name
    QList<int> items;
    QHash<int, bool> usable; // the things checked so far
    QStringList problems;    // what was left out as the pack was read
    int damagedNamed = 0;    // damaged files found as things were drawn, said by name
    int damagedUnsaid = 0;   // and found since, beyond those: said as a count
    bool databaseRead = false;
    bool told = false;
};

// Rows left out of a pack are named one by one up to this many; more are counted.
constexpr int namedRows = 3;

// Read through the same bounded readers as the game's own content; a picture only as far
// as its size and frames: it is decoded once, when it is shown.
QString fileProblem(ContentTable table, int key) {
    if (table == ContentTable::wit)
        return TAniGIF::pictureProblem(packPicture(key), false);
    QString why;
    const QString path = packSound(key);
    const QByteArray bytes = readContentFile(path, contentlimit::sound, &why);
    if (why.isEmpty())
        why = waveProblem(bytes);
    return why.isEmpty() ? QString()
                         : QCoreApplication::translate("Pack", "Cannot open %1: %2").arg(path, why);
}

QString pathOf(ContentTable table, int key) {
    return table == ContentTable::wit ? packPicture(key) : packSound(key);
}

// The keys of the table's files in its folder ("12.gif" is 12), read once: a listing costs
// far less than looking for each file, and the standard library's less than Qt's.
QSet<int> filesIn(ContentTable table) {
    const QString path = pathOf(table, 1);
    const QString folder = QFileInfo(path).path();
    const QString suffix = u'.' + QFileInfo(path).suffix();
    QSet<int> keys;
    std::error_code error;
    std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const QString name = QString::fromStdU16String(it->path().filename().u16string());
        if (!name.endsWith(suffix))
            continue;
        bool number = false;
        const int key = QStringView(name).chopped(suffix.size()).toInt(&number);
        if (number && QString::number(key) + suffix == name)
            keys.insert(key);
    }
    return keys;
}

// Many rows with one fault are one line, naming the first few.
void leftOut(Catalogue& c, ContentTable table, const QList<int>& keys, bool noWord) {
    if (keys.size() <= namedRows) {
        for (int key : keys)
            c.problems << (noWord ? QCoreApplication::translate(
                                        "Pack", "%1 has no word for its thing %2; it is left out")
                                        .arg(packWords())
                                        .arg(key)
                                  : fileProblem(table, key));
        return;
    }
    QStringList named;
    for (int k = 0; k < namedRows; ++k)
        named << (noWord ? QString::number(keys.at(k)) : pathOf(table, keys.at(k)));
    const int n = int(keys.size());
    c.problems << (noWord ? QCoreApplication::translate(
                                "Pack",
                                "%1 has no word for %n of its things (%2 and others); "
                                "they are left out",
                                nullptr, n)
                                .arg(packWords(), named.join(QStringLiteral(", ")))
                          : QCoreApplication::translate(
                                "Pack",
                                "%n of the pack's files are missing (%1 and others); "
                                "their things are left out",
                                nullptr, n)
                                .arg(named.join(QStringLiteral(", "))));
}

Catalogue read(ContentTable table) {
    Catalogue c;
    c.folder = currentPack().folder;
    c.serial = currentPackSerial();
    // A pack of recordings alone has no database, and needs none.
    const QDir folder(c.folder);
    if (!QFileInfo::exists(packWords()) && !folder.exists(QStringLiteral("images")) &&
        !folder.exists(QStringLiteral("sound"))) {
        c.databaseRead = true;
        return c;
    }
    try {
        TADODataSet set;
        set.setDatabase(packWords());
        const QList<std::pair<int, QString>> rows = set.rows(table);
        const QSet<int> files = filesIn(table);
        QList<int> noWord;
        QList<int> noFile;
        c.items.reserve(rows.size());
        c.words.reserve(rows.size());
        for (const auto& [key, word] : rows) {
            if (key < 1 || key > 999999)
                continue;
            if (word.trimmed().isEmpty()) {
                noWord << key;
                continue;
            }
            if (!files.contains(key)) {
                noFile << key;
                continue;
            }
            const int item = voicekey::ownThing(key);
            c.items << item;
            c.words.insert(item, word);
        }
        leftOut(c, table, noWord, true);
        leftOut(c, table, noFile, false);
        c.databaseRead = true;
    } catch (const PlatformError& e) {
        c.problems << e.message();
    }
    return c;
}

Catalogue& catalogue(ContentTable table) {
    static Catalogue pictures;
    static Catalogue sounds;
    Catalogue& c = table == ContentTable::wit ? pictures : sounds;
    if (c.folder != currentPack().folder || c.serial != currentPackSerial())
        c = currentPack().folder.isEmpty() ? Catalogue() : read(table);
    return c;
}

void tellOnce(QStringList* problems, const QString& problem) {
    static QSet<QString> told;
    if (!told.contains(problem)) {
        told.insert(problem);
        *problems << problem;
    }
}
} // namespace

ThingPool::ThingPool(ContentTable table, int builtin, int shown, QStringList* problems)
    : table_(table), builtin_(builtin), problems_(problems) {
    if (currentPack().folder.isEmpty())
        return;
    Catalogue& c = catalogue(table);
    if (!c.told) {
        c.told = true;
        for (const QString& p : std::as_const(c.problems))
            tellOnce(problems, p);
    }
    builtinToo_ = currentPack().withBuiltin;
    own_ = c.items;
    // Played alone, the pack must fill a round: its things are checked until it does.
    int n = 0;
    if (!builtinToo_)
        for (qsizetype i = 0; i < own_.size() && n < shown; ++i)
            n += usable(own_.at(i)) ? 1 : 0;
    if (c.damagedUnsaid > 0) {
        *problems << QCoreApplication::translate(
            "Pack", "%n more of the pack's files cannot be used; their things are left out",
            nullptr, c.damagedUnsaid);
        c.damagedUnsaid = 0;
    }
    // A pack whose database cannot be read is said as that alone.
    if (!builtinToo_ && n < shown && !c.databaseRead) {
        own_.clear();
        builtinToo_ = true;
    } else if (!builtinToo_ && n < shown) {
        const bool wit = table == ContentTable::wit;
        const QString game =
            QCoreApplication::translate("GameForm", wit ? "What is this" : "What sound");
        const QString has =
            wit ? (n == 1 ? QCoreApplication::translate("Pack", "1 picture")
                          : QCoreApplication::translate("Pack", "%1 pictures").arg(n))
                : (n == 1 ? QCoreApplication::translate("Pack", "1 sound")
                          : QCoreApplication::translate("Pack", "%1 sounds").arg(n));
        tellOnce(problems, QCoreApplication::translate("Pack", "The pack %1 has %2; %3 needs %4")
                               .arg(currentPack().title, has, game)
                               .arg(shown));
        own_.clear();
        builtinToo_ = true;
    }
}

bool ThingPool::usable(int item) const {
    Catalogue& c = catalogue(table_);
    const auto found = c.usable.constFind(item);
    if (found != c.usable.constEnd())
        return *found;
    const QString problem = fileProblem(table_, item - voicekey::ownBase);
    // A few are named; a pack mostly damaged is counted, at the next round.
    if (!problem.isEmpty() && c.damagedNamed < namedRows) {
        ++c.damagedNamed;
        tellOnce(problems_, problem);
    } else if (!problem.isEmpty()) {
        ++c.damagedUnsaid;
    }
    c.usable.insert(item, problem.isEmpty());
    return problem.isEmpty();
}

int ThingPool::draw(const QList<int>& excluded, bool named) const {
    if (own_.isEmpty()) {
        int k;
        do
            k = random(builtin_) + 1;
        while (excluded.contains(k));
        return k;
    }
    QList<int> own;
    for (int item : own_)
        if (!excluded.contains(item))
            own << item;
    QList<int> all;
    if (builtinToo_)
        for (int k = 1; k <= builtin_; ++k)
            if (!excluded.contains(k))
                all << k;
    // A thing of the pack whose file cannot be used is put aside, and another drawn.
    if (named && !all.isEmpty() && !own.isEmpty() && random(2) == 0) {
        // A few tries: a pack mostly damaged is not searched through for its good things.
        for (int tries = 0; tries < 4 && !own.isEmpty(); ++tries) {
            const qsizetype i = random(int(own.size()));
            if (usable(own.at(i)))
                return own.at(i);
            own.removeAt(i);
        }
    }
    const qsizetype builtins = all.size();
    all << own;
    while (!all.isEmpty()) {
        const qsizetype i = random(int(all.size()));
        if (i < builtins || usable(all.at(i)))
            return all.at(i);
        all.removeAt(i);
    }
    return 0;
}

void ThingPool::openEarly() {
    const QString words = packWords();
    if (currentPack().folder.isEmpty() || !QFileInfo::exists(words))
        return;
    // Anything wrong is said by the first round, which reads it again.
    QThreadPool::globalInstance()->start([words] {
        try {
            TADODataSet set;
            set.setDatabase(words);
            set.rows(ContentTable::wit);
        } catch (...) {
        }
    });
}

QString ThingPool::ownWord(ContentTable table, int item) {
    return catalogue(table).words.value(item);
}
