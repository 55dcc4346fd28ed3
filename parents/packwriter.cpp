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

// A pack's folder name that leads only to its own folder, which is no link.
bool packChecked(const QString& pack, QString* why) {
    if (!isPackName(pack))
        *why = tr("A pack's name may hold letters, digits, dashes, underscores and dots.");
    else if (QFileInfo(folder(pack)).isSymLink())
        *why = tr("The pack's folder is a link; it is left alone.");
    else
        return true;
    return false;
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

// The same, and one of the game's phrases.
bool checked(const QString& pack, const QString& language, const QString& phrase, QString* why) {
    if (!isPackName(pack))
        *why = tr("A pack's name may hold letters, digits, dashes, underscores and dots.");
    else if (!language::isShipped(language))
        *why = tr("The game has no such language.");
    else if (!voicekey::all().contains(phrase) && !voicekey::isOwnPhrase(phrase))
        *why = tr("The game says no such phrase.");
    else if (QFileInfo(folder(pack)).isSymLink())
        *why = tr("The pack's folder is a link; it is left alone.");
    else
        return true;
    return false;
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* why) {
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *why = tr("The folder %1 cannot be made.").arg(QFileInfo(path).path());
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() ||
        !f.commit()) {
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
    const QString ini = folder(pack) + QStringLiteral("/pack.ini");
    if (!QFileInfo::exists(ini) &&
        !writeWhole(ini,
                    QStringLiteral("; A family's own pack, made by Vellorin for parents.\n"
                                   "[pack]\nname=%1\nlanguage=%2\n")
                        .arg(pack, language)
                        .toUtf8(),
                    why))
        return false;
    return writeWhole(folder(pack) + QStringLiteral("/voice/%1/%2.wav").arg(language, phrase), wave,
                      why);
}

bool removePhrase(const QString& pack, const QString& language, const QString& phrase,
                  QString* why) {
    if (!checked(pack, language, phrase, why))
        return false;
    const QString path = folder(pack) + QStringLiteral("/voice/%1/%2.wav").arg(language, phrase);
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

// The pack's folders a thing's files go into, none of which may be a link: a link would
// lead the writing out of the pack.
bool noLinks(const QString& pack, const QStringList& folders, QString* why) {
    for (const QString& f : folders) {
        const QString path = folder(pack) + u'/' + f;
        if (QFileInfo(path).isSymLink()) {
            *why = tr("%1 in the pack is a link; it is left alone.").arg(f);
            return false;
        }
    }
    return true;
}

QStringList thingFolders(bool picture) {
    QStringList folders{QStringLiteral("voice")};
    for (const QString& language : language::shipped())
        folders << QStringLiteral("voice/") + language;
    folders << (picture ? QStringList{QStringLiteral("images"), QStringLiteral("images/wit")}
                        : QStringList{QStringLiteral("sound"), QStringLiteral("sound/whatsound")});
    return folders;
}

// Checks the names, and that nothing on the way to a thing's files is a link.
bool thingChecked(const QString& pack, const QString& language, bool picture, QString* why) {
    return namesChecked(pack, language, why) && noLinks(pack, thingFolders(picture), why);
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
    if (!packChecked(pack, why))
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

QStringList thingFiles(const QString& pack, bool picture, int key) {
    const QString k = QString::number(key);
    if (picture)
        return {folder(pack) + QStringLiteral("/images/wit/") + k + QStringLiteral(".gif"),
                folder(pack) + QStringLiteral("/images/wit/") + k + QStringLiteral("@2x.gif")};
    return {folder(pack) + QStringLiteral("/sound/whatsound/") + k + QStringLiteral(".wav")};
}

QStringList thingPhrases(bool picture, int key) {
    const int item = voicekey::ownThing(key);
    if (picture)
        return {voicekey::whatIsThisQuestion(item), voicekey::whatIsThisYes(item),
                voicekey::wrongThing(item)};
    return {voicekey::whatSound(item), voicekey::wrongSound(item)};
}

// Takes away what a thing left: its files and its phrases in every language. True when
// nothing of it is left.
bool removeFiles(const QString& pack, const QStringList& files, const QStringList& phrases,
                 QString* why) {
    bool all = true;
    for (const QString& f : files)
        if (QFileInfo(f).exists() || QFileInfo(f).isSymLink())
            if (!QFile::remove(f)) {
                *why = tr("%1 cannot be taken away.").arg(f);
                all = false;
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
    if (!thingChecked(pack, language, picture, why) || !wordChecked(word, why) ||
        !readTables(pack, &tables, why))
        return 0;
    const QString secret = password(why);
    if (secret.isEmpty())
        return 0;
    QList<packdatabase::Row>& rows = picture ? tables.wit : tables.ws;
    const int next = nextKey(rows);
    const QStringList files = thingFiles(pack, picture, next);
    const QStringList phrases = thingPhrases(picture, next);
    for (const QByteArray& wave : waves)
        if (const QString wrong = waveProblem(wave); !wrong.isEmpty()) {
            *why = tr("The recording of the word cannot be used: %1").arg(wrong);
            return 0;
        }
    for (const QString& f : files)
        if (QFileInfo(f).isSymLink()) {
            *why = tr("%1 is a link; it is left alone.").arg(f);
            return 0;
        }
    const auto failed = [&] {
        QString ignored;
        removeFiles(pack, files, phrases, &ignored);
        return 0;
    };
    for (qsizetype i = 0; i < files.size(); ++i)
        if (!writeWhole(files[i], contents[i], why))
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
    if (!readTables(pack, &tables, why) || !noLinks(pack, thingFolders(picture), why))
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
    return removeFiles(pack, thingFiles(pack, picture, key), thingPhrases(picture, key), why);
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
    if (!thingChecked(pack, language, true, why) || !wordChecked(word, why) ||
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
} // namespace packwriter
