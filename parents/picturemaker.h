// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A parent's photo made into a picture for What is this: the square they chose, scaled
// smoothly, with a palette of its own and error diffusion, so faces and skies keep their
// shades in a GIF's 256 colours.
namespace picturemaker {
// The picture's side at the game's own scale; the sharp one (@2x) is twice that.
inline constexpr int side = 100;

// The largest the game draws a pack's picture is its sharp one, twice `side` a side, at
// scale 2 and above (scale 4 draws that one larger). A photo is read with its shorter side
// at most four times that, so a square of a quarter of it still fills the sharp picture,
// and a photo of millions of pixels is never held whole.
inline constexpr int readSide = 4 * 2 * side;
// The size a photo of `photo` pixels is read at: its own, or scaled down to `readSide`.
QSize readSize(const QSize& photo);

// The part of the image kept: `square` clamped to the image, and of what is left the
// largest square about its centre. Empty when nothing of it is on the image.
QRect keptSquare(const QSize& image, const QRect& square);

// At most 256 colours and, for each pixel, the colour it takes, row by row.
struct Indexed {
    QSize size;
    QList<QRgb> palette;
    QByteArray pixels;
};
// The colours chosen for this picture (median cut), each pixel dithered to them
// (Floyd-Steinberg). A picture of few colours keeps them exactly.
Indexed reduce(const QImage& picture);
// A single-frame GIF of it; empty, and `why`, when giflib fails.
QByteArray gif(const Indexed& picture, QString* why);

// The two GIFs of the square of `image`: `side` and twice `side` pixels a side,
// transparent parts over white. False, and `why`, when the square is empty or the
// image null.
bool make(const QImage& image, const QRect& square, QByteArray* small, QByteArray* large,
          QString* why);
} // namespace picturemaker
