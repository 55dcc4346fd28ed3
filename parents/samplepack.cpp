// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// makesamplepack <content root> <data folder>: makes the sample pack shipped to show families
// what a pack is, with the parents' program's own pack writer: six farm animals, each a
// picture for What is this and its call for What sound, with its word said in the game's
// voice.
#include "contentroot.h"
#include "packwriter.h"
#include "recording.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makesamplepack <content root> <data folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", argv[2]);
    QGuiApplication app(argc, argv);
    const QString root = QFile::decodeName(argv[1]);
    setContentRoot(root);
    const QString pack = QStringLiteral("sample");
    // Made afresh each time: the writer adds, it never replaces.
    QDir(packwriter::folder(pack)).removeRecursively();
    if (!QDir().mkpath(packwriter::folder(pack))) {
        std::fprintf(stderr, "makesamplepack: cannot make %s\n",
                     qPrintable(packwriter::folder(pack)));
        return 1;
    }
    QFile ini(packwriter::folder(pack) + QStringLiteral("/pack.ini"));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write("; A sample of a family's own pack, made by Vellorin for parents.\n"
                  "[pack]\nname=Sample: farm animals\nlanguage=en\n") < 0)
        return 1;
    ini.close();
    // The What sound key of each animal, and its word.
    const struct {
        int key;
        const char* word;
    } animals[] = {{1, "dog"}, {2, "cat"}, {3, "cow"}, {4, "sheep"}, {9, "duck"}, {14, "frog"}};
    for (const auto& a : animals) {
        const QImage picture(root + QStringLiteral("/images/ws/%1@2x.gif").arg(a.key));
        const QByteArray said =
            fileBytes(root + QStringLiteral("/voice/en/whatsound-%1.wav").arg(a.key));
        QString why;
        if (picture.isNull() || said.isEmpty() ||
            packwriter::addPicture(pack, QStringLiteral("en"), picture, picture.rect(),
                                   QString::fromLatin1(a.word), said, QByteArray(), &why) == 0) {
            std::fprintf(
                stderr, "makesamplepack: %s: %s\n", a.word,
                qPrintable(why.isEmpty() ? QStringLiteral("its picture or word is missing") : why));
            return 1;
        }
    }
    // Their calls, so the pack alone plays What sound too.
    for (const auto& a : animals) {
        const QByteArray call = fileBytes(root + u'/' + contentpath::whatSound(a.key));
        const QByteArray said =
            fileBytes(root + QStringLiteral("/voice/en/whatsound-%1.wav").arg(a.key));
        QString why;
        if (call.isEmpty() || said.isEmpty() ||
            packwriter::addSound(pack, QStringLiteral("en"), call, QString::fromLatin1(a.word),
                                 said, &why) == 0) {
            std::fprintf(
                stderr, "makesamplepack: %s: %s\n", a.word,
                qPrintable(why.isEmpty() ? QStringLiteral("its sound or word is missing") : why));
            return 1;
        }
    }
    return 0;
}
