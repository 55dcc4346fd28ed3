// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturemaker.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace picturemaker {
namespace {
using Colour = std::array<int, 3>;

Colour channels(QRgb c) {
    return {qRed(c), qGreen(c), qBlue(c)};
}

// A box of the colour space over some of the picture's pixels.
struct Box {
    // A half-open range into the colours of medianCut: `begin` belongs to the box, `end` does not.
    // The boxes cover the whole list without overlapping, so reordering inside one never disturbs
    // another.
    qsizetype begin = 0, end = 0;
    int widest = 0; // the channel along which the colours spread most
    int spread = 0;
};

// Scans the range for the lowest and highest value of each channel. The colours (10, 0, 5) and
// (30, 90, 5) spread 20, 90 and 0, so `widest` is 1 and `spread` 90. On a tie the earlier channel
// stays, and an empty range has a spread of 0.
Box measured(const std::vector<Colour>& colours, qsizetype begin, qsizetype end) {
    Colour low{255, 255, 255}, high{0, 0, 0};
    for (qsizetype i = begin; i < end; ++i)
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], colours[size_t(i)][c]);
            high[c] = std::max(high[c], colours[size_t(i)][c]);
        }
    Box b{begin, end, 0, 0};
    for (int c = 0; c < 3; ++c)
        if (high[c] - low[c] > b.spread) {
            b.spread = high[c] - low[c];
            b.widest = c;
        }
    return b;
}

// Starts with one box of all the pixels and halves the worst until there are 256 or none has any
// spread; each box then gives its mean colour. The pixels lose their places on the way, so reduce
// looks up each one again with nearest.
QList<QRgb> medianCut(const QImage& picture) {
    std::vector<Colour> colours;
    colours.reserve(size_t(picture.width()) * size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        // The cast takes four bytes a pixel, so the picture must already be in a 32-bit format;
        // reduce converts it first.
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            colours.push_back(channels(line[x]));
    }
    std::vector<Box> boxes{measured(colours, 0, qsizetype(colours.size()))};
    // A pixel's index is stored in a single byte, so there can be no more colours than this.
    while (boxes.size() < 256) {
        // The box whose pixels are worst served by one colour: wide and well filled.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return double(a.spread) * double(a.end - a.begin) <
                   double(b.spread) * double(b.end - b.begin);
        });
        // When even the highest score has no spread, each box holds a single colour and its mean
        // is exact. One colour may still fill several boxes, so the palette can repeat itself.
        if (worst->spread == 0 || worst->end - worst->begin < 2)
            break;
        // A copy, because the first half overwrites `*worst` while the second still needs the old
        // end, and push_back may move the boxes.
        const Box box = *worst;
        // With two pixels or more the middle lies strictly inside, so neither half is empty.
        const qsizetype middle = box.begin + (box.end - box.begin) / 2;
        const int c = box.widest;
        // Only the split matters, not a full sort: afterwards nothing before `middle` is greater
        // in channel `c` than anything after it.
        std::nth_element(colours.begin() + box.begin, colours.begin() + middle,
                         colours.begin() + box.end,
                         [c](const Colour& a, const Colour& b) { return a[c] < b[c]; });
        *worst = measured(colours, box.begin, middle);
        boxes.push_back(measured(colours, middle, box.end));
    }
    QList<QRgb> palette;
    for (const Box& b : boxes) {
        std::array<qint64, 3> sum{0, 0, 0};
        for (qsizetype i = b.begin; i < b.end; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] += colours[size_t(i)][c];
        // At least 1, so an empty picture gives black instead of a division by zero. Adding n / 2
        // rounds to the nearest: a sum of 8 over 3 pixels gives 3, not 2.
        const qint64 n = std::max<qint64>(1, b.end - b.begin);
        palette << qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n),
                        int((sum[2] + n / 2) / n));
    }
    return palette;
}

// Tries the whole palette by weighted squared distance. A red off by 10 costs 200 and a green off
// by 8 costs 256, so the red is taken. Of equal colours the first wins.
int nearest(const QList<QRgb>& palette, const std::array<float, 3>& c) {
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < int(palette.size()); ++i) {
        const float r = c[0] - float(qRed(palette[i]));
        const float g = c[1] - float(qGreen(palette[i]));
        const float b = c[2] - float(qBlue(palette[i]));
        // The eye weighs green most and blue least.
        const float d = 2 * r * r + 4 * g * g + 3 * b * b;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Closes the file when gif gives up early; the error that matters has been reported by then, so
// this one is dropped.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

// giflib's write callback: UserData is the byte array gif passed to EGifOpen. Returning less than
// `length` would count as a failed write.
int append(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

QImage overWhite(const QImage& image, const QRect& square, int pixels) {
    // A file named like "photo@2x.png" is read at twice the density; its pixels are what
    // counts here, or it would be drawn into a quarter of the square.
    QImage source = image.copy(square);
    source.setDevicePixelRatio(1);
    // Premultiplied, so the hidden colour of transparent pixels does not bleed into the edges as
    // they are averaged.
    const QImage scaled =
        source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage out(pixels, pixels, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the transparent parts let this fill show through.
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, scaled);
    p.end();
    return out;
}
} // namespace

QSize readSize(const QSize& photo) {
    if (photo.isEmpty() || std::min(photo.width(), photo.height()) <= readSide)
        return photo;
    // Expanding brings the shorter side to `readSide`: 4000x2000 becomes 1600x800.
    return photo.scaled(readSide, readSide, Qt::KeepAspectRatioByExpanding);
}

// Normalized, so a square dragged backwards works too. On a 300x200 image, a 100x100 square at
// (250, 50) is cut to 50x100, and the 50x50 at (250, 75) is kept.
QRect keptSquare(const QSize& image, const QRect& square) {
    const QRect on = square.normalized().intersected(QRect(QPoint(0, 0), image));
    if (on.isEmpty())
        return {};
    const int s = std::min(on.width(), on.height());
    return QRect(on.x() + (on.width() - s) / 2, on.y() + (on.height() - s) / 2, s, s);
}

Indexed reduce(const QImage& source) {
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    Indexed out;
    out.size = picture.size();
    out.palette = medianCut(picture);
    const int w = picture.width();
    out.pixels.resize(qsizetype(w) * picture.height());
    // The error of this row and the next, each with a pixel of room on both sides.
    std::vector<std::array<float, 3>> here(size_t(w) + 2, {0, 0, 0}), next = here;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // After the swap this still holds the errors of a row already done.
        std::fill(next.begin(), next.end(), std::array<float, 3>{0, 0, 0});
        // Back and forth, so the error does not drift to one side.
        const bool forth = y % 2 == 0;
        for (int i = 0; i < w; ++i) {
            const int x = forth ? i : w - 1 - i;
            const int step = forth ? 1 : -1;
            const Colour wanted = channels(line[x]);
            std::array<float, 3> c;
            for (int k = 0; k < 3; ++k)
                c[k] = std::clamp(float(wanted[k]) + here[size_t(x + 1)][k], 0.0f, 255.0f);
            const int index = nearest(out.palette, c);
            out.pixels[qsizetype(y) * w + x] = char(index);
            const Colour got = channels(out.palette[index]);
            for (int k = 0; k < 3; ++k) {
                // Measured from the clamped colour, so what no palette colour could make up does
                // not pile up. An error of 16 gives 7 to the next pixel in the direction of travel
                // and 3, 5 and 1 to the row below.
                const float e = c[k] - float(got[k]);
                here[size_t(x + 1 + step)][k] += e * 7 / 16;
                next[size_t(x + 1 - step)][k] += e * 3 / 16;
                next[size_t(x + 1)][k] += e * 5 / 16;
                next[size_t(x + 1 + step)][k] += e * 1 / 16;
            }
        }
        std::swap(here, next);
    }
    return out;
}

QByteArray gif(const Indexed& picture, QString* why) {
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> file(EGifOpen(&bytes, &append, &error));
    const auto failed = [&](int code) {
        *why = QCoreApplication::translate("PictureMaker", "The picture cannot be made: %1")
                   .arg(QString::fromUtf8(GifErrorString(code)));
        return QByteArray();
    };
    if (!file)
        return failed(error);
    // A GIF's palette has a power of two entries.
    int bits = 1;
    while ((1 << bits) < picture.palette.size())
        ++bits;
    std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < picture.palette.size(); ++i)
        colours[size_t(i)] = {GifByteType(qRed(picture.palette[i])),
                              GifByteType(qGreen(picture.palette[i])),
                              GifByteType(qBlue(picture.palette[i]))};
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(1 << bits, colours.data()), &GifFreeMapObject);
    const int w = picture.size.width(), h = picture.size.height();
    if (!map)
        return failed(E_GIF_ERR_NOT_ENOUGH_MEM);
    if (EGifPutScreenDesc(file.get(), w, h, bits, 0, map.get()) != GIF_OK ||
        EGifPutImageDesc(file.get(), 0, 0, w, h, false, nullptr) != GIF_OK)
        return failed(file->Error);
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const GifPixelType*>(picture.pixels.constData()) + qsizetype(y) * w;
        // EGifPutLine takes a line it may write to, so it gets a copy and `picture` stays as it
        // is.
        std::copy(row, row + w, line.begin());
        if (EGifPutLine(file.get(), line.data(), w) != GIF_OK)
            return failed(file->Error);
    }
    // Released first, or GifCloser would close it a second time. Closing writes the GIF's last
    // byte, so the bytes are complete only after it succeeds.
    if (EGifCloseFile(file.release(), &error) != GIF_OK)
        return failed(error);
    return bytes;
}

// Both GIFs are made from the same kept square, each scaled and given its palette separately. When
// the large one fails, `small` is already filled, so use neither unless this returns true.
bool make(const QImage& image, const QRect& square, QByteArray* small, QByteArray* large,
          QString* why) {
    const QRect kept = image.isNull() ? QRect() : keptSquare(image.size(), square);
    if (kept.isEmpty()) {
        *why = QCoreApplication::translate("PictureMaker", "Choose a part of the picture to keep.");
        return false;
    }
    *small = gif(reduce(overWhite(image, kept, side)), why);
    if (small->isEmpty())
        return false;
    *large = gif(reduce(overWhite(image, kept, 2 * side)), why);
    return !large->isEmpty();
}
} // namespace picturemaker
