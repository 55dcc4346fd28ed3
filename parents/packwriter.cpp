// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "packwriter.h"

#include "language.h"
#include "pack.h"
#include "packdatabase.h"
#include "picturemaker.h"
#include "settings.h"
#include "soundchannel.h"
#include "voicecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace packwriter {
namespace {
// The context lupdate gives the texts of this namespace.
QString tr(const char* text) {
    return QCoreApplication::translate("packwriter", text);
}

// What is at `path`, when the writer goes into it (a folder) or writes or takes away a
// file there: nothing yet, a real folder or a plain file. A link, even one leading nowhere,
// could lead the writing out of the pack; a pipe or a device is no file of a pack's.
bool plainAt(const QString& path, const QString& shown, bool isFolder, QString* why) {
    const QFileInfo at(path);
    if (at.isSymLink() || at.isJunction())
        *why = tr("%1 in the pack is a link; it is left alone.").arg(shown);
    else if (!at.exists())
        return true;
    else if (isFolder && !at.isDir())
        *why = tr("%1 in the pack is not a folder; it is left alone.").arg(shown);
    else if (!isFolder && !at.isFile())
        *why = tr("%1 in the pack is not a plain file; it is left alone.").arg(shown);
    else
        return true;
    return false;
}

// A pack's folder name that leads only to its own folder, which is no link.
bool packChecked(const QString& pack, QString* why) {
    if (!isPackName(pack)) {
        *why = tr("A pack's name may hold letters, digits, dashes, underscores and dots.");
        return false;
    }
    if (QFileInfo(folder(pack)).isSymLink()) {
        *why = tr("The pack's folder is a link; it is left alone.");
        return false;
    }
    return plainAt(folder(pack), pack, true, why);
}

// Every step from the pack's folder to `relative` (a file, or a folder when it ends in
// '/'): each a real folder, the last a plain file, or not there yet.
bool pathChecked(const QString& pack, const QString& relative, QString* why) {
    const QStringList steps = relative.split(u'/', Qt::SkipEmptyParts);
    QString path = folder(pack);
    QString shown;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        path += u'/' + steps[i];
        shown += (i > 0 ? QStringLiteral("/") : QString()) + steps[i];
        const bool isFolder = i + 1 < steps.size() || relative.endsWith(u'/');
        if (!plainAt(path, shown, isFolder, why))
            return false;
    }
    return true;
}

bool pathsChecked(const QString& pack, const QStringList& relatives, QString* why) {
    return std::all_of(relatives.begin(), relatives.end(),
                       [&](const QString& r) { return pathChecked(pack, r, why); });
}

// The same, and a shipped language.
bool namesChecked(const QString& pack, const QString& language, QString* why) {
    if (!packChecked(pack, why))
        return false;
    if (!language::isShipped(language)) {
        *why = tr("The game has no such language.");
        return false;
    }
    return true;
}

QString phrasePath(const QString& language, const QString& phrase) {
    return QStringLiteral("voice/%1/%2.wav").arg(language, phrase);
}

// The same, and one of the game's phrases, whose file and folders are no links.
bool checked(const QString& pack, const QString& language, const QString& phrase, QString* why) {
    if (!isPackName(pack))
        *why = tr("A pack's name may hold letters, digits, dashes, underscores and dots.");
    else if (!language::isShipped(language))
        *why = tr("The game has no such language.");
    else if (!voicekey::all().contains(phrase) && !voicekey::isOwnPhrase(phrase))
        *why = tr("The game says no such phrase.");
    else
        return packChecked(pack, why) && pathChecked(pack, phrasePath(language, phrase), why);
    return false;
}

// Makes the folders on the way to `relative` one by one, each checked to be a real folder
// once it is there.
bool makeFolders(const QString& pack, const QString& relative, QString* why) {
    if (!QDir().mkpath(folder(pack))) {
        *why = tr("The folder %1 cannot be made.").arg(folder(pack));
        return false;
    }
    const QStringList steps = relative.split(u'/', Qt::SkipEmptyParts);
    QString path = folder(pack);
    QString shown;
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        path += u'/' + steps[i];
        shown += (i > 0 ? QStringLiteral("/") : QString()) + steps[i];
        if (!plainAt(path, shown, true, why))
            return false;
        if (!QFileInfo(path).isDir() && !QDir().mkdir(path)) {
            *why = tr("The folder %1 cannot be made.").arg(path);
            return false;
        }
        if (!plainAt(path, shown, true, why))
            return false;
    }
    return true;
}

// Writes the pack's file at `relative` whole, flushed to the disk before it takes the old
// one's place. The save file follows a link found when it opens, so the way is checked
// before and again once it is open; a link put there after that is replaced by the rename.
bool writeWhole(const QString& pack, const QString& relative, const QByteArray& bytes,
                QString* why) {
    if (!packChecked(pack, why) || !pathChecked(pack, relative, why) ||
        !makeFolders(pack, relative, why))
        return false;
    const QString path = folder(pack) + u'/' + relative;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = tr("%1 cannot be written: %2").arg(path, f.errorString());
        return false;
    }
    if (!packChecked(pack, why) || !pathChecked(pack, relative, why)) {
        f.cancelWriting();
        return false;
    }
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        *why = tr("%1 cannot be written: %2").arg(path, f.errorString());
        return false;
    }
    return true;
}
} // namespace

QString folder(const QString& pack) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vellorin/packs/") + pack;
}

bool savePhrase(const QString& pack, const QString& language, const QString& phrase,
                const QByteArray& wave, QString* why) {
    if (!checked(pack, language, phrase, why))
        return false;
    if (const QString wrong = waveProblem(wave); !wrong.isEmpty()) {
        *why = wrong;
        return false;
    }
    const QString ini = QStringLiteral("pack.ini");
    if (!pathChecked(pack, ini, why))
        return false;
    if (!QFileInfo::exists(folder(pack) + u'/' + ini) &&
        !writeWhole(pack, ini,
                    QStringLiteral("; A family's own pack, made by Vellorin for parents.\n"
                                   "[pack]\nname=%1\nlanguage=%2\n")
                        .arg(pack, language)
                        .toUtf8(),
                    why))
        return false;
    return writeWhole(pack, phrasePath(language, phrase), wave, why);
}

bool removePhrase(const QString& pack, const QString& language, const QString& phrase,
                  QString* why) {
    if (!checked(pack, language, phrase, why))
        return false;
    const QString path = folder(pack) + u'/' + phrasePath(language, phrase);
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
        *why = tr("%1 cannot be taken away.").arg(path);
        return false;
    }
    return true;
}

namespace {
// A word the child reads on a button: one line, not empty, at most this long.
constexpr int longestWord = 40;

bool wordChecked(const QString& word, QString* why) {
    const QString w = word.trimmed();
    const bool oneLine = std::none_of(w.begin(), w.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    if (w.isEmpty())
        *why = tr("Write the word the child will read.");
    else if (w.size() > longestWord)
        *why = tr("The word may be at most %1 letters long.").arg(longestWord);
    else if (!oneLine)
        *why = tr("The word must fit on one line.");
    else
        return true;
    return false;
}

QStringList thingFiles(bool picture, int key) {
    const QString k = QString::number(key);
    if (picture)
        return {QStringLiteral("images/wit/") + k + QStringLiteral(".gif"),
                QStringLiteral("images/wit/") + k + QStringLiteral("@2x.gif")};
    return {QStringLiteral("sound/whatsound/") + k + QStringLiteral(".wav")};
}

QStringList thingPhrases(bool picture, int key) {
    const int item = voicekey::ownThing(key);
    if (picture)
        return {voicekey::whatIsThisQuestion(item), voicekey::whatIsThisYes(item),
                voicekey::wrongThing(item)};
    return {voicekey::whatSound(item), voicekey::wrongSound(item)};
}

// Everything a thing has, or will have, below the pack: its files, and its phrases in
// `languages`.
QStringList thingPaths(bool picture, int key, const QStringList& languages) {
    QStringList paths = thingFiles(picture, key);
    for (const QString& language : languages)
        for (const QString& phrase : thingPhrases(picture, key))
            paths << phrasePath(language, phrase);
    return paths;
}

QString password(QString* why) {
    QString problem;
    const QString p = readSettings(&problem).databasePassword;
    if (p.isEmpty())
        *why = problem.isEmpty() ? tr("The game's settings give no database password.") : problem;
    return p;
}

QString database(const QString& pack) {
    return folder(pack) + QStringLiteral("/data.mdb");
}

bool readTables(const QString& pack, packdatabase::Tables* tables, QString* why) {
    if (!packChecked(pack, why) || !pathChecked(pack, QStringLiteral("data.mdb"), why))
        return false;
    const QString secret = password(why);
    return !secret.isEmpty() && packdatabase::read(database(pack), secret, tables, why);
}

QList<Thing> things(const QList<packdatabase::Row>& rows) {
    QList<Thing> list;
    for (const packdatabase::Row& r : rows)
        list << Thing{r.key, r.word};
    return list;
}

int nextKey(const QList<packdatabase::Row>& rows) {
    int key = 0;
    for (const packdatabase::Row& r : rows)
        key = std::max(key, r.key);
    return key + 1;
}

// Takes away what a thing left: its files and its phrases in every language. True when
// nothing of it is left.
bool removeFiles(const QString& pack, const QStringList& files, const QStringList& phrases,
                 QString* why) {
    bool all = true;
    for (const QString& relative : files) {
        const QString f = folder(pack) + u'/' + relative;
        if (!pathChecked(pack, relative, why)) {
            all = false;
        } else if (QFileInfo::exists(f) && !QFile::remove(f)) {
            *why = tr("%1 cannot be taken away.").arg(f);
            all = false;
        }
    }
    for (const QString& language : language::shipped())
        for (const QString& phrase : phrases) {
            QString problem;
            if (!removePhrase(pack, language, phrase, &problem)) {
                *why = problem;
                all = false;
            }
        }
    return all;
}

// The files first, each whole; the row last, so the game never lists a thing whose files
// are not all there. Whatever was written is taken away again when a step fails.
// `contents` are the thing's files in the order thingFiles names them, `waves` the
// recordings of thingPhrases.
int add(const QString& pack, const QString& language, bool picture, const QString& word,
        const QList<QByteArray>& contents, const QList<QByteArray>& waves, QString* why) {
    packdatabase::Tables tables;
    if (!namesChecked(pack, language, why) || !wordChecked(word, why) ||
        !readTables(pack, &tables, why))
        return 0;
    const QString secret = password(why);
    if (secret.isEmpty())
        return 0;
    QList<packdatabase::Row>& rows = picture ? tables.wit : tables.ws;
    const int next = nextKey(rows);
    const QStringList files = thingFiles(picture, next);
    const QStringList phrases = thingPhrases(picture, next);
    // Nothing is written unless every file of it can be: checked before the first. A
    // failed add takes its phrases away in every language.
    if (!pathsChecked(pack, thingPaths(picture, next, language::shipped()), why))
        return 0;
    for (const QByteArray& wave : waves)
        if (const QString wrong = waveProblem(wave); !wrong.isEmpty()) {
            *why = tr("The recording of the word cannot be used: %1").arg(wrong);
            return 0;
        }
    const auto failed = [&] {
        QString ignored;
        removeFiles(pack, files, phrases, &ignored);
        return 0;
    };
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!writeWhole(pack, files[i], contents[i], why))
            return failed();
    for (qsizetype i = 0; i < phrases.size(); ++i)
        if (!savePhrase(pack, language, phrases[i], waves[i], why))
            return failed();
    rows << packdatabase::Row{next, word.trimmed()};
    if (!packdatabase::write(database(pack), secret, tables, why))
        return failed();
    return next;
}

bool remove(const QString& pack, bool picture, int key, QString* why) {
    packdatabase::Tables tables;
    if (!readTables(pack, &tables, why) ||
        !pathsChecked(pack, thingPaths(picture, key, language::shipped()), why))
        return false;
    const QString secret = password(why);
    if (secret.isEmpty())
        return false;
    QList<packdatabase::Row>& rows = picture ? tables.wit : tables.ws;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [key](const packdatabase::Row& r) { return r.key == key; });
    if (found == rows.end()) {
        *why = tr("The pack has no such thing.");
        return false;
    }
    rows.erase(found);
    if (!packdatabase::write(database(pack), secret, tables, why))
        return false;
    // The row is gone, so the game no longer asks for these files.
    return removeFiles(pack, thingFiles(picture, key), thingPhrases(picture, key), why);
}
} // namespace

bool pictures(const QString& pack, QList<Thing>* list, QString* why) {
    packdatabase::Tables tables;
    list->clear();
    if (!readTables(pack, &tables, why))
        return false;
    *list = things(tables.wit);
    return true;
}

bool sounds(const QString& pack, QList<Thing>* list, QString* why) {
    packdatabase::Tables tables;
    list->clear();
    if (!readTables(pack, &tables, why))
        return false;
    *list = things(tables.ws);
    return true;
}

int addPicture(const QString& pack, const QString& language, const QImage& image,
               const QRect& square, const QString& word, const QByteArray& wordWave,
               const QByteArray& questionWave, QString* why) {
    QByteArray small, large;
    if (!namesChecked(pack, language, why) || !wordChecked(word, why) ||
        !picturemaker::make(image, square, &small, &large, why))
        return 0;
    // The question, the yes, and the kind word after a wrong choice.
    return add(pack, language, true, word, {small, large},
               {questionWave.isEmpty() ? wordWave : questionWave, wordWave, wordWave}, why);
}

int addSound(const QString& pack, const QString& language, const QByteArray& soundWave,
             const QString& word, const QByteArray& wordWave, QString* why) {
    if (const QString wrong = waveProblem(soundWave); !wrong.isEmpty()) {
        *why = tr("The sound cannot be used: %1").arg(wrong);
        return 0;
    }
    // The word asked for, and the kind word after a wrong choice.
    return add(pack, language, false, word, {soundWave}, {wordWave, wordWave}, why);
}

bool removePicture(const QString& pack, int key, QString* why) {
    return remove(pack, true, key, why);
}

bool removeSound(const QString& pack, int key, QString* why) {
    return remove(pack, false, key, why);
}

namespace {
int recordings(const QString& pack, bool picture, int key) {
    int n = 0;
    for (const QString& language : language::shipped())
        for (const QString& phrase : thingPhrases(picture, key))
            n += QFileInfo(folder(pack) + u'/' + phrasePath(language, phrase)).isFile() ? 1 : 0;
    return n;
}
} // namespace

int pictureRecordings(const QString& pack, int key) {
    return recordings(pack, true, key);
}

int soundRecordings(const QString& pack, int key) {
    return recordings(pack, false, key);
}
} // namespace packwriter
