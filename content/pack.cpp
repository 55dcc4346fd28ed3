// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack.h"

#include "contentfile.h"
#include "contentroot.h"
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// Starts with an empty folder, which packVoice() reads as no pack. setCurrentPack() changes this
// and the serial together.
Pack current;
int serial = 0;

// Where packs are looked for, the user's first, then every user's; last the program's own
// folder, where a build keeps the sample pack (an installed copy has none there).
QStringList packPlaces() {
    QStringList places;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        places << dir + QStringLiteral("/vellorin/packs");
    const QString own = contentRoot() + QStringLiteral("/packs");
    // The own folder is added only when it exists and is not already listed, so it is not searched
    // twice.
    if (QFileInfo(own).isDir() && !places.contains(own))
        places << own;
    return places;
}

// pack.ini: [pack] name=..., language=... . Small, and read with the settings' limit.
// Why it cannot be read, when it is there but cannot.
QString readPackIni(Pack& pack) {
    QString why;
    const QString path = pack.folder + QStringLiteral("/pack.ini");
    const QByteArray bytes = readContentFile(path, contentlimit::settings, &why);
    // A pack.ini that is simply absent is no problem and gives an empty reason. exists() follows
    // links, so isSymLink() is needed for a dangling link to be reported too.
    if (!why.isEmpty())
        return QFileInfo(path).exists() || QFileInfo(path).isSymLink()
                   ? QCoreApplication::translate("Pack",
                                                 "Cannot read %1: %2; the pack's recordings are "
                                                 "not used, as its language is not known")
                         .arg(path, why)
                   : QString();
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Trimming also drops the '\r' of Windows line ends, which would otherwise stop a header
        // from ending in ']'.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        // Only the first '=' splits the line, so "name=a=b" gives "a=b". Lines with no '=' or
        // nothing before it are skipped, as is everything outside [pack].
        const qsizetype eq = line.indexOf(u'=');
        if (section != u"pack" || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        // An empty name leaves the title untouched; a long one is cut to 80 characters.
        if (key == u"name" && !value.isEmpty())
            pack.title = value.left(80);
        else if (key == u"language")
            pack.language = language::fromSettingName(value);
    }
    return {};
}
} // namespace

bool isPackName(const QString& name) {
    // The first character cannot be a dot, which rules out "." and "..", and no slash is accepted,
    // so a name cannot climb out of the packs folder.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}$"));
    return plain.match(name).hasMatch();
}

// `why` must not be null. Failure shows as a pack with an empty folder, not as a filled `why`: a
// pack whose pack.ini cannot be read is still returned, with the reason beside it.
Pack findPack(const QString& name, QString* why) {
    const QStringList places = packPlaces();
    if (isPackName(name)) {
        for (const QString& place : std::as_const(places)) {
            const QFileInfo info(place + u'/' + name);
            // A dangling link does not "exist", yet it must not be skipped here, so that the check
            // below reports it.
            if (!info.exists() && !info.isSymLink())
                continue;
            // A pack is a folder of its own: a link could lead anywhere, / included.
            if (info.isSymLink() || !info.isDir()) {
                *why = QCoreApplication::translate("Pack",
                                                   "The pack %1 is not a folder; the game's own "
                                                   "pictures, sounds and voice are used")
                           .arg(info.filePath());
                return {};
            }
            Pack pack{info.absoluteFilePath(), name, {}};
            *why = readPackIni(pack);
            return pack;
        }
    }
    *why = QCoreApplication::translate("Pack", "There is no pack \"%1\" in %2; the game's own "
                                               "pictures, sounds and voice are used")
               .arg(name, places.join(QStringLiteral(", ")));
    return {};
}

QList<Pack> availablePacks() {
    QList<Pack> packs;
    QStringList names;
    for (const QString& dir : packPlaces()) {
        const QDir place(dir);
        for (const QFileInfo& info :
             place.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            // Places come in order of precedence, so the first pack of a name hides later ones, as
            // in findPack().
            if (info.isSymLink() || !isPackName(info.fileName()) || names.contains(info.fileName()))
                continue;
            Pack pack{info.absoluteFilePath(), info.fileName(), {}};
            // The reason is dropped: an unreadable pack.ini does not keep the pack off the list.
            readPackIni(pack);
            packs << pack;
            names << info.fileName();
        }
    }
    return packs;
}

void setCurrentPack(const Pack& pack) {
    current = pack;
    // Goes up even when the same pack is set again, so a serial that differs from a remembered one
    // means setCurrentPack() has run since.
    ++serial;
}

int currentPackSerial() {
    return serial;
}

// The reference is to the shared pack, so its contents change at the next setCurrentPack(); copy
// it to keep the old one.
const Pack& currentPack() {
    return current;
}

QString packWords() {
    return current.folder + QStringLiteral("/data.mdb");
}

QString packPicture(int packKey) {
    // arg() applies to the literal before the folder is joined on, so a "%1" in the folder's path
    // is left alone. Key 12 gives "/images/wit/12.gif" under the folder.
    return current.folder + QStringLiteral("/images/wit/%1.gif").arg(packKey);
}

QString packSound(int packKey) {
    return current.folder + QStringLiteral("/sound/whatsound/%1.wav").arg(packKey);
}

QString packVoice(const QString& phrase) {
    // Recordings in another language than the game's current one are passed over as a whole.
    if (current.folder.isEmpty() || current.language != language::current())
        return {};
    const QString path =
        current.folder + QStringLiteral("/voice/") + current.language + u'/' + phrase + ".wav";
    // An empty problem means the file passed the check; otherwise the caller gets an empty path,
    // the same answer as for no pack.
    return contentFileProblem(path, contentlimit::sound).isEmpty() ? path : QString();
}
