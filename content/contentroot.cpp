// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentroot.h"

#include "language.h"

#include "platformerror.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overriddenRoot() {
    static QString r;
    return r;
}
} // namespace

QString contentRoot() {
    if (!overriddenRoot().isEmpty())
        return overriddenRoot();
    return QCoreApplication::applicationDirPath();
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
                .arg(contentRoot()));
}

namespace contentpath {
QString music(int piece) {
    return QStringLiteral("sound/%1.mid").arg(piece);
}
QString rewardSound() {
    return QStringLiteral("sound/howmany/dog_yes.wav");
}
QString whatSound(int key) {
    return QStringLiteral("sound/whatsound/%1.wav").arg(key);
}
QString witPicture(const QString& key) {
    return QStringLiteral("images/wit/") + key + QStringLiteral(".gif");
}
QString voice(const QString& language, const QString& phrase) {
    return QStringLiteral("voice/") + language + u'/' + phrase + QStringLiteral(".wav");
}
QString voice(const QString& phrase) {
    return voice(language::current(), phrase);
}
QString words() {
    const QString code = language::current();
    if (code == QLatin1String(language::english))
        return QLatin1String(database);
    return QStringLiteral("lang/") + code + u'/' + QLatin1String(database);
}
} // namespace contentpath
