// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "packwriter.h"

#include "language.h"
#include "pack.h"
#include "soundchannel.h"
#include "voicecatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace packwriter {
namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("PackWriter", text);
}

// Names that lead only where they should: a pack's folder name, a shipped language, one
// of the game's phrases.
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

// Not built yet.
bool pictures(const QString&, QList<Thing>*, QString* why) {
    *why = tr("Not built yet.");
    return false;
}
bool sounds(const QString&, QList<Thing>*, QString* why) {
    *why = tr("Not built yet.");
    return false;
}
int addPicture(const QString&, const QString&, const QImage&, const QRect&, const QString&,
               const QByteArray&, const QByteArray&, QString* why) {
    *why = tr("Not built yet.");
    return 0;
}
int addSound(const QString&, const QString&, const QByteArray&, const QString&, const QByteArray&,
             QString* why) {
    *why = tr("Not built yet.");
    return 0;
}
bool removePicture(const QString&, int, QString* why) {
    *why = tr("Not built yet.");
    return false;
}
bool removeSound(const QString&, int, QString* why) {
    *why = tr("Not built yet.");
    return false;
}
} // namespace packwriter
