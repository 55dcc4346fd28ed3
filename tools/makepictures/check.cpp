// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "check.h"

#include <gif_lib.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QMap>
#include <QMovie>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// The most a block of an @2x frame may differ from the 1x frame (see difference): the pictures as
// drawn stay below 30, a part at the wrong size or in the wrong place goes far above.
constexpr int kLargestDifference = 48;

// The frames pixel for pixel (the reader gives an @2x file the pixel ratio 2).
QList<QImage> readFrames(const QString& path) {
    // A file that cannot be read gives an empty list, and a broken frame ends the list early;
    // checkPictures() notices either by the number of frames.
    QList<QImage> frames;
    QImageReader reader(path);
    QImage frame;
    while (reader.read(&frame)) {
        // With a ratio of 2 left in place, difference() would paint the frame at half its size.
        frame.setDevicePixelRatio(1);
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    }
    return frames;
}

// How far a larger frame (whole times the size of `small`) is from it: the largest difference of
// one colour channel (0 to 255) between their average colours over white in any block of 8x8 pixels
// of `small`. Drawing with more pixels moves edges by a fraction of a pixel and barely changes the
// blocks; a part in the wrong place or at the wrong size changes some of them a lot.
int difference(const QImage& small, const QImage& large) {
    constexpr int block = 8;
    // `large` must be this many times `small` in both directions, because the block index below is
    // found by dividing its coordinates by the factor.
    const int factor = large.width() / small.width();
    // Rounded up, so a width of 20 gives three blocks, the last only 4 pixels wide.
    const int across = (small.width() + block - 1) / block;
    const int down = (small.height() + block - 1) / block;
    // Per block: red, green and blue summed in `small`, the same in `large`, and its pixels in
    // `small`.
    std::vector<std::array<qint64, 7>> sums(size_t(across) * size_t(down));
    // Adds one frame into the blocks, with `first` choosing its three sums. In a frame twice the
    // size, pixel 17 belongs to 17 / 2 / 8 = block 1, the same as pixel 8 of the small one.
    auto add = [&](const QImage& frame, int step, size_t first) {
        QImage flat(frame.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        // The unnamed painter is gone at the end of the statement, before the pixels are read.
        QPainter(&flat).drawImage(0, 0, frame);
        for (int y = 0; y < flat.height(); ++y) {
            for (int x = 0; x < flat.width(); ++x) {
                const QRgb c = flat.pixel(x, y);
                auto& sum = sums[size_t(y / step / block * across + x / step / block)];
                sum[first] += qRed(c);
                sum[first + 1] += qGreen(c);
                sum[first + 2] += qBlue(c);
                // Only the small frame, added with step 1, is counted, so partial blocks at the
                // edges are averaged over their true size.
                sum[6] += step == 1;
            }
        }
    };
    add(small, 1, 0);
    add(large, factor, 3);
    // Each small pixel stands for `area` large ones, so the small sums are multiplied by it before
    // comparing. In a full block at factor 2, averages of 100 and 110 give |25600 - 28160| / 256 =
    // 10.
    const qint64 area = qint64(factor) * factor;
    qint64 worst = 0;
    for (const auto& sum : sums)
        for (size_t ch = 0; ch < 3; ++ch)
            worst = std::max(worst, std::abs(sum[ch] * area - sum[ch + 3]) / (sum[6] * area));
    return int(worst);
}

// The frame delays as the file holds them (Qt's reader reports a delay of 0 as 100 ms).
QList<int> gifDelays(const QString& path) {
    QList<int> delays;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    // A file that cannot be opened, or decoded below, gives an empty list, which does not match
    // the delays of a picture with frames.
    if (!gif)
        return delays;
    if (DGifSlurp(gif) == GIF_OK) {
        for (int i = 0; i < gif->ImageCount; ++i) {
            // Cleared first, so a frame without a graphics control block counts as a delay of 0.
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            // GIF stores delays in hundredths of a second, and they are passed on in that unit.
            delays.push_back(control.DelayTime);
        }
    }
    DGifCloseFile(gif, &error);
    return delays;
}

} // namespace

// Returns the first problem found, or an empty string when the frame suits its backdrop. The frame
// must have at least one pixel, since the corners are read directly.
QString backgroundProblem(const QImage& frame, Backdrop backdrop) {
    const QList<QPoint> corners{{0, 0},
                                {frame.width() - 1, 0},
                                {0, frame.height() - 1},
                                {frame.width() - 1, frame.height() - 1}};
    for (const QPoint& at : corners) {
        const QRgb c = frame.pixel(at);
        switch (backdrop) {
        case Backdrop::Transparent:
            if (qAlpha(c) != 0)
                return "a corner is not transparent";
            break;
        case Backdrop::White:
            // Slightly off-white is accepted: 245 in every channel passes, 244 in one of them
            // fails.
            if (qAlpha(c) != 255 || qRed(c) < 245 || qGreen(c) < 245 || qBlue(c) < 245)
                return "a corner is not white";
            break;
        case Backdrop::Painted:
            if (qAlpha(c) != 255)
                return "a corner is not opaque";
            break;
        }
    }
    // White and painted backdrops must be opaque throughout, so every pixel is looked at; for a
    // transparent one the corners are enough.
    if (backdrop != Backdrop::Transparent) {
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (qAlpha(frame.pixel(x, y)) != 255)
                    return "it has transparent pixels";
    }
    return {};
}

namespace {

// Which sheet a picture goes on.
QString sheetOf(const QString& path) {
    if (path.startsWith("resources/menu/") || path.startsWith("resources/icons/"))
        return "1-menu";
    if (path.startsWith("resources/frame/"))
        return "2-frame";
    // Must come before the test for "assets/", which would match these paths as well.
    if (path.startsWith("assets/images/ws/"))
        return "5-ws";
    if (path.startsWith("assets/"))
        return "4-wit";
    return "3-games";
}

void chequer(QPainter& p, const QRect& r) {
    p.save();
    // The cells at the right and bottom may run past the rectangle, so they are clipped to it.
    p.setClipRect(r);
    const int cell = 8;
    for (int y = r.top(); y <= r.bottom(); y += cell)
        for (int x = r.left(); x <= r.right(); x += cell)
            p.fillRect(QRect(x, y, cell, cell), ((x - r.left()) / cell + (y - r.top()) / cell) % 2
                                                    ? QColor(0xdddddd)
                                                    : QColor(0xffffff));
    p.restore();
}

} // namespace

// Reads every file back from disk and prints a line for each. A faulty picture does not stop the
// loop, so one run lists them all, and the result is true only if none had a problem.
bool checkPictures(const QDir& root, const QList<Picture>& pictures) {
    QTextStream out(stdout);
    bool allRight = true;
    qint64 total = 0;
    for (const Picture& picture : pictures) {
        const QString path = root.filePath(picture.path);
        QStringList problems;
        const QList<QImage> frames = readFrames(path);
        if (frames.size() != picture.frames)
            problems << QString("%1 frames, not %2").arg(frames.size()).arg(picture.frames);
        for (const QImage& frame : frames) {
            // Size comes before background, and the first bad frame ends the loop, so a long
            // animation with the same fault in every frame reports it once.
            if (frame.size() != picture.pixels()) {
                problems << QString("a frame of %1x%2").arg(frame.width()).arg(frame.height());
                break;
            }
            const QString background = backgroundProblem(frame, picture.backdrop);
            if (!background.isEmpty()) {
                problems << background;
                break;
            }
        }
        if (picture.path.endsWith(".gif")) {
            // Animations are read in three ways: by QMovie, by giflib for the stored delays, and
            // by QImageReader for the loop count.
            QMovie movie(path);
            if (!movie.isValid() || movie.frameCount() != picture.frames)
                problems << QString("QMovie sees %1 frames").arg(movie.frameCount());
            if (gifDelays(path) != delaysOf(picture))
                problems << "other frame delays";
            QImageReader reader(path);
            // Qt gives a loop count of -1 for an animation that repeats forever.
            if (reader.imageCount() != picture.frames || reader.loopCount() != -1)
                problems << QString("reader: %1 frames, loop count %2 (not forever)")
                                .arg(reader.imageCount())
                                .arg(reader.loopCount());
        }
        // Runs only when nothing is wrong so far, because difference() needs a finer frame of the
        // expected size.
        if (picture.scale > 1 && problems.isEmpty()) {
            // The same picture as the 1x file, only finer.
            const QString base =
                QString(picture.path).replace(QString("@%1x.").arg(picture.scale), ".");
            const QList<QImage> smaller = readFrames(root.filePath(base));
            if (smaller.size() != frames.size())
                problems << QString("%1 has %2 frames").arg(base).arg(smaller.size());
            // Stops at the shorter list, as a differing count has been noted but does not end the
            // check.
            for (int i = 0; i < int(smaller.size()) && i < int(frames.size()); ++i) {
                const int off = difference(smaller[i], frames[i]);
                if (off > kLargestDifference) {
                    problems << QString("frame %1 differs from %2 by %3").arg(i).arg(base).arg(off);
                    break;
                }
            }
        }
        // A missing file has size 0 here; its line still appears, marked wrong for its frames.
        const qint64 bytes = QFileInfo(path).size();
        total += bytes;
        // Adding 512 before dividing rounds to the nearest KB: 1535 bytes show as 1, 1536 as 2.
        out << (problems.isEmpty() ? "ok    " : "WRONG ") << picture.path << "  "
            << picture.pixels().width() << "x" << picture.pixels().height() << "  " << frames.size()
            << (frames.size() == 1 ? " frame  " : " frames  ") << (bytes + 512) / 1024 << " KB";
        if (!problems.isEmpty())
            out << "  (" << problems.join("; ") << ")";
        out << "\n";
        allRight = allRight && problems.isEmpty();
    }
    out << pictures.size() << " pictures, " << (total + 512) / 1024 << " KB in all\n";
    return allRight;
}

void writeSheets(const QDir& root, const QList<Picture>& pictures, const QString& folder,
                 int scale) {
    // Holds pointers into `pictures`, which must stay unchanged until the sheets are written.
    // Scales above 1 get sheets of their own, such as "3-games@2x".
    QMap<QString, QList<const Picture*>> sheets;
    for (const Picture& picture : pictures)
        sheets[sheetOf(picture.path) +
               (picture.scale > 1 ? QString("@%1x").arg(picture.scale) : QString())]
            .push_back(&picture);

    QFont label = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Fixed in pixels, so the metrics used for the layout match the text painted later.
    label.setPixelSize(11);
    const QFontMetrics metrics(label);
    const int gap = 8, maxWidth = 1400;
    QDir().mkpath(folder);

    for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
        // Lay the pictures out as blocks that flow left to right: a label, then the frames.
        struct Placed {
            QRect frame;
            QImage image;
            Backdrop backdrop;
        };
        QList<Placed> placed;
        QList<std::pair<QPoint, QString>> labels;
        // x and y are the top left corner of the next block, rowHeight the tallest block in this
        // row, and width the furthest right any row has reached.
        int x = gap, y = gap, rowHeight = 0, width = 0;
        for (const Picture* picture : *it) {
            const QList<QImage> frames = readFrames(root.filePath(picture->path));
            const QString text = QFileInfo(picture->path).fileName() + "  " + picture->about;
            const QSize one = picture->pixels() * scale;
            // As many frames side by side as fit, but at least one. Frames 100 wide give (1400 -
            // 8) / 108 = 12 to a row, so 20 of them take two rows.
            const int framesWide = std::max(
                1, std::min<int>(int(frames.size()), (maxWidth - gap) / (one.width() + gap)));
            // A long label can be wider than its frames; taking the larger keeps it clear of the
            // next block.
            const int blockWidth =
                std::max(metrics.horizontalAdvance(text), framesWide * (one.width() + gap) - gap);
            const int rows = (int(frames.size()) + framesWide - 1) / framesWide;
            const int blockHeight = metrics.height() + 2 + rows * (one.height() + gap) - gap;
            // A block already at the left edge is never moved down, so one wider than the sheet
            // does not leave an empty row above it.
            if (x > gap && x + blockWidth > maxWidth) {
                x = gap;
                y += rowHeight + 2 * gap;
                rowHeight = 0;
            }
            // drawText() takes the baseline, so the ascent is added to put the top of the label at
            // y.
            labels.push_back({QPoint(x, y + metrics.ascent()), text});
            for (int i = 0; i < int(frames.size()); ++i) {
                const QPoint at(x + (i % framesWide) * (one.width() + gap),
                                y + metrics.height() + 2 + (i / framesWide) * (one.height() + gap));
                // Fast scaling repeats pixels instead of smoothing them, so flaws stay visible
                // when the sheet is enlarged.
                placed.push_back(
                    {QRect(at, one),
                     frames[i].scaled(one, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                     picture->backdrop});
            }
            x += blockWidth + 2 * gap;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, blockHeight);
        }
        // Created only now, because its size is known once everything is placed. The last row has
        // not been added to y yet, hence rowHeight.
        QImage sheet(QSize(width, y + rowHeight + gap), QImage::Format_RGB32);
        sheet.fill(QColor(0xf0f0f0));
        QPainter p(&sheet);
        p.setFont(label);
        p.setPen(Qt::black);
        for (const auto& [at, text] : labels)
            p.drawText(at, text);
        for (const Placed& one : placed) {
            // The chequers go beneath the picture, so they show through wherever it is
            // transparent.
            if (one.backdrop == Backdrop::Transparent)
                chequer(p, one.frame);
            p.drawImage(one.frame.topLeft(), one.image);
        }
        // Painting has to be finished before the sheet is saved.
        p.end();
        sheet.save(QDir(folder).filePath("sheet-" + it.key() + ".png"));
    }
}
