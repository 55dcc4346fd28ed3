// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// makepictures: draws every picture the game shows and writes it into the repository.
// Run by hand (tools/make-pictures); needs the fonts Noto Color Emoji and DejaVu Sans.

#include "art.h"
#include "check.h"
#include "gifwriter.h"
#include "palette.h"
#include "pictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

// Takes a font file or the name of an installed family; empty text means the fallback. A file is
// loaded for this program only, and its first family name then goes through the same checks as an
// installed one.
QFont findFont(const QString& wanted, const QString& fallbackFamily, bool bold) {
    QString family = wanted.isEmpty() ? fallbackFamily : wanted;
    if (QFileInfo(family).isFile()) {
        const int id = QFontDatabase::addApplicationFont(family);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty())
            throw std::runtime_error("cannot load the font file " + family.toStdString());
        family = families.front();
    }
    if (!QFontDatabase::families().contains(family))
        throw std::runtime_error("the font \"" + family.toStdString() + "\" is not installed");
    QFont font(family);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging); // never borrow glyphs from another font
    // Qt quietly puts another font in place of one it can't use. QFontInfo tells which one was
    // really picked, so a substitute stops the run instead of changing the pictures.
    if (QFontInfo(font).family() != family)
        throw std::runtime_error("the font \"" + family.toStdString() + "\" cannot be used");
    return font;
}

// The ending of the path chooses the format. Only a GIF takes all frames; PNG and JPEG store the
// first one.
void write(const QDir& root, const Picture& picture, const QList<QImage>& frames) {
    const QString path = root.filePath(picture.path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw std::runtime_error("cannot make the folder for " + path.toStdString());
    bool saved = true;
    if (path.endsWith(".gif")) {
        const bool clear = picture.backdrop == Backdrop::Transparent;
        // On a white backdrop pure white gets a palette place of its own. Otherwise it could be
        // averaged with nearly white edge pixels, and the background would no longer be exactly
        // white.
        const QList<QRgb> exact =
            picture.backdrop == Backdrop::White ? QList<QRgb>{qRgb(255, 255, 255)} : QList<QRgb>{};
        writeGif(path, picture.pixels(), quantize(frames, clear, qRgb(255, 255, 255), exact),
                 delaysOf(picture));
    } else if (path.endsWith(".png")) {
        saved = frames.front().convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
    } else if (path.endsWith(".jpg")) {
        QImage flat(picture.pixels(), QImage::Format_RGB32);
        // The painter then counts in the picture's own units: at scale 2, a 107 by 70 button fills
        // 214 by 140 pixels.
        flat.setDevicePixelRatio(picture.scale);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, frames.front());
        // JPEG's blocks can tint a white corner beside a coloured edge; where they do, a little
        // more quality keeps the backdrop white.
        int quality = 92;
        // Each try is read back from disk, because the tint comes from the compression and can't
        // be seen in `flat`. If quality 100 doesn't help either, the last file stays, and
        // checkPictures() looks at it once more.
        saved = flat.save(path, "JPEG", quality);
        while (saved && quality < 100 &&
               !backgroundProblem(QImage(path), picture.backdrop).isEmpty())
            saved = flat.save(path, "JPEG", ++quality);
    } else {
        throw std::runtime_error("no format for " + path.toStdString());
    }
    if (!saved)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Draws unless --check is given, then checks the chosen pictures in either case. Returns 0 when
// all are right and 1 when the check finds something wrong; failures that stop the work are
// thrown.
int run(const QCommandLineParser& args) {
    const QDir root(args.value("root"));
    // Looks for a file of the repository itself, so that a run from some other folder doesn't
    // scatter pictures there.
    if (!root.exists("tools/makepictures/CMakeLists.txt"))
        throw std::runtime_error(QDir::toNativeSeparators(root.absolutePath()).toStdString() +
                                 " is not the repository's top folder (give --root)");

    QList<Picture> pictures;
    // Without --only the text is empty, and every path contains that, so all pictures stay. The
    // choice holds for drawing, checking and contact sheets alike.
    for (const Picture& picture : allPictures())
        if (picture.path.contains(args.value("only")))
            pictures.push_back(picture);

    if (!args.isSet("check")) {
        // The fonts are looked up only when something is drawn, so --check also works where they
        // aren't installed.
        Fonts fonts{EmojiFont(findFont(args.value("font"), "Noto Color Emoji", false)),
                    findFont({}, "DejaVu Sans", true)};
        for (const Picture& picture : pictures) {
            // All frames are kept until write(), because a GIF's palette is chosen from all of
            // them together.
            QList<QImage> frames;
            for (int i = 0; i < picture.frames; ++i) {
                frames.push_back(picture.draw(fonts, i, picture.scale));
                if (frames.back().size() != picture.pixels())
                    throw std::runtime_error("a frame of the wrong size: " +
                                             picture.path.toStdString());
            }
            write(root, picture, frames);
        }
    }
    const bool right = checkPictures(root, pictures);
    if (args.isSet("sheet"))
        writeSheets(root, pictures, args.value("sheet"), args.value("sheet-scale").toInt());
    return right ? 0 : 1;
}

} // namespace

// The application object comes first, since Qt's fonts and text drawing need it.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("makepictures");
    QCommandLineParser args;
    args.setApplicationDescription(
        "Draws the game's pictures (Noto Color Emoji, DejaVu Sans Bold) and writes them into\n"
        "the repository, each also at twice the pixels (X@2x), then reads each back and checks\n"
        "size, frames and background, and that the @2x file shows what the other one does.");
    args.addHelpOption();
    args.addOptions({
        {"root", "The repository's top folder (default: the current folder).", "folder", "."},
        {"font", "The emoji font: an installed family or a font file (default: Noto Color Emoji).",
         "font"},
        {"check", "Only read back and check the pictures already written."},
        {"only", "Only the pictures whose path holds this text.", "text"},
        {"sheet", "Also write contact sheets of all frames into this folder.", "folder"},
        {"sheet-scale", "Enlarge the contact sheets this many times (default 1).", "n", "1"},
    });
    // Ends the program by itself after --help or an unknown option.
    args.process(app);
    try {
        // The exit status is 0 or 1 from run(), or 2 when an exception ended the work early.
        return run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "makepictures: %s\n", e.what());
        return 2;
    }
}
