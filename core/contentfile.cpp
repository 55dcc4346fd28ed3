// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentfile.h"

#include "placement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {
QString tooLarge(qint64 limit) {
    return limit >= 1024 * 1024
               ? QCoreApplication::translate("ContentFile", "the file is larger than %1 MB")
                     .arg(limit / (1024 * 1024))
               : QCoreApplication::translate("ContentFile", "the file is larger than %1 KB")
                     .arg(limit / 1024);
}
} // namespace

QString contentFileProblem(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("ContentFile", "no such file");
    // Links are followed: what counts is what they lead to.
    if (!info.isFile())
        return QCoreApplication::translate("ContentFile", "it is not a file");
    if (!info.isReadable())
        return QCoreApplication::translate("ContentFile", "the file cannot be read");
    if (info.size() > limit)
        return tooLarge(limit);
    return {};
}

QByteArray readContentFile(const QString& path, qint64 limit, QString* why) {
    QString problem = contentFileProblem(path, limit);
    QByteArray bytes;
    if (problem.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            problem = QCoreApplication::translate("ContentFile", "the file cannot be read");
        else
            // Asked for what the file holds (a read allocates what it is asked for), and
            // one byte more, which tells a file that grew past the limit since.
            bytes = file.read(std::min(limit, file.size()) + 1);
        if (bytes.size() > limit) {
            problem = tooLarge(limit);
            bytes.clear();
        }
    }
    if (why)
        *why = problem;
    return bytes;
}

QString atResolution(const QString& path, qreal* ratio) {
    *ratio = 1;
    if (screenRatio() <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= path.lastIndexOf(u'/'))
        return path;
    const QString twice = path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
    if (!QFileInfo(twice).isFile())
        return path;
    *ratio = 2;
    return twice;
}
