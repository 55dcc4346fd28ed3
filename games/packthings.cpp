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

namespace {
// What the pack holds for one game, every file checked once, when it is first played.
struct Catalogue {
    QString folder;
    QHash<int, QString> words; // by item, only things whose files can be used
    QList<int> items;
    QStringList problems;
    bool databaseRead = false;
    bool told = false;
};

// Read through the same bounded readers as the game's own content.
QString fileProblem(ContentTable table, int key) {
    if (table == ContentTable::wit)
        return TAniGIF::pictureProblem(packPicture(key));
    QString why;
    const QString path = packSound(key);
    const QByteArray bytes = readContentFile(path, contentlimit::sound, &why);
    if (why.isEmpty())
        why = waveProblem(bytes);
    return why.isEmpty() ? QString()
                         : QCoreApplication::translate("Pack", "Cannot open %1: %2").arg(path, why);
}

Catalogue read(ContentTable table) {
    Catalogue c;
    c.folder = currentPack().folder;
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
        for (const auto& [key, word] : set.rows(table)) {
            if (key < 1 || key > 999999)
                continue;
            if (word.trimmed().isEmpty()) {
                c.problems << QCoreApplication::translate(
                                  "Pack", "%1 has no word for its thing %2; it is left out")
                                  .arg(packWords())
                                  .arg(key);
                continue;
            }
            if (const QString problem = fileProblem(table, key); !problem.isEmpty()) {
                c.problems << problem;
                continue;
            }
            const int item = voicekey::ownThing(key);
            c.items << item;
            c.words.insert(item, word);
        }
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
    if (c.folder != currentPack().folder)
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
    : table_(table), builtin_(builtin) {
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
    // A pack whose database cannot be read is said as that alone.
    if (!builtinToo_ && own_.size() < shown && !c.databaseRead) {
        own_.clear();
        builtinToo_ = true;
    } else if (!builtinToo_ && own_.size() < shown) {
        const bool wit = table == ContentTable::wit;
        const QString game =
            QCoreApplication::translate("GameForm", wit ? "What is this" : "What sound");
        const int n = int(own_.size());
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
    if (named && !all.isEmpty() && !own.isEmpty() && random(2) == 0)
        return own.at(random(int(own.size())));
    all << own;
    return all.isEmpty() ? 0 : all.at(random(int(all.size())));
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
