// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentroot.h"

#include "language.h"
#include "pack.h"
#include "voicecatalogue.h"

#include "platformerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
QString& overriddenRoot() {
    static QString r;
    return r;
}

struct ProgramFolder {
    QString path;  // what the program opens
    QString shown; // what a report names
};

// The executable's folder. Its name may not be text in the locale's encoding (a folder
// copied from an old disk): Qt cannot name it then, so it is opened by its bytes and
// reached through the descriptor, and reports show it as near as text can.
ProgramFolder programFolder() {
#ifdef Q_OS_LINUX
    static const ProgramFolder folder = [] {
        QByteArray exe(4096, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", exe.data(), size_t(exe.size()));
        if (n <= 0 || n >= exe.size())
            return ProgramFolder{QCoreApplication::applicationDirPath(),
                                 QCoreApplication::applicationDirPath()};
        exe.truncate(n);
        QByteArray dir = exe.left(exe.lastIndexOf('/'));
        if (dir.isEmpty())
            dir = "/";
        const QString named = QFile::decodeName(dir);
        if (QFile::encodeName(named) == dir)
            return ProgramFolder{named, named};
        const QString shown = QString::fromUtf8(dir);
        const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return ProgramFolder{shown, shown};
        return ProgramFolder{QStringLiteral("/proc/self/fd/%1").arg(fd), shown};
    }();
    return folder;
#else
    const QString path = QCoreApplication::applicationDirPath();
    return {path, path};
#endif
}
} // namespace

QString contentRoot() {
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    return programFolder().path;
}

void setContentRoot(const QString& folder) {
    overriddenRoot() = folder;
}

bool enterContentRoot() {
    return QDir::setCurrent(contentRoot());
}

void SetHomeDirectory() {
    if (!enterContentRoot())
        throw PlatformError(
            QCoreApplication::translate("ContentRoot", "Cannot enter the game folder %1")
                .arg(overriddenRoot().isEmpty() ? programFolder().shown : overriddenRoot()));
}

namespace contentpath {
QString music(int piece) {
    return QStringLiteral("sound/%1.mid").arg(piece);
}
QString rewardSound() {
    return QStringLiteral("sound/howmany/dog_yes.wav");
}
QString whatSound(int key) {
    if (key > voicekey::ownBase)
        return packSound(key - voicekey::ownBase);
    return QStringLiteral("sound/whatsound/%1.wav").arg(key);
}
QString witPicture(const QString& key) {
    return QStringLiteral("images/wit/") + key + QStringLiteral(".gif");
}
QString whatSoundPicture(int key) {
    // A pack's sound has no picture: its word is shown alone.
    if (key > voicekey::ownBase)
        return QString();
    return QStringLiteral("images/ws/%1.gif").arg(key);
}
QString voice(const QString& language, const QString& phrase) {
    return QStringLiteral("voice/") + language + u'/' + phrase + QStringLiteral(".wav");
}
QString voice(const QString& phrase) {
    // A family's own recording, where their pack has one.
    if (const QString own = packVoice(phrase); !own.isEmpty())
        return own;
    return voice(language::current(), phrase);
}
QString words() {
    const QString code = language::current();
    if (code == QLatin1String(language::english))
        return QLatin1String(database);
    return QStringLiteral("lang/") + code + u'/' + QLatin1String(database);
}
} // namespace contentpath
