// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "art.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

// What lies behind a picture's drawing.
enum class Backdrop {
    Transparent, // clear; GIF edges are laid over white, the colour of the game windows
    White,       // opaque white
    Painted,     // the drawing covers every pixel itself
};

// One picture file: its place in the repository, size, frames and how each frame is drawn.
// The file name's ending picks the format (.gif, .png or .jpg).
struct Picture {
    QString path;
    QSize size; // in logical pixels; the file holds `scale` times as many each way
    int frames = 1;
    Backdrop backdrop = Backdrop::Transparent;
    // Draws a frame on a canvas of pixel ratio `scale`.
    std::function<QImage(Fonts&, int frame, int scale)> draw;
    QList<int> delays; // hundredths of a second per frame; empty: 50 each
    QString about;     // what it shows, for the contact sheet
    int scale = 1;     // 2: the same picture at twice the pixels, named X@2x as Qt looks for it

    QSize pixels() const { return size * scale; }
};

// Every picture the game shows, each followed by its @2x file.
QList<Picture> allPictures();

// The file of `path` at `scale` by Qt's naming: "sun.gif", "sun@2x.gif".
QString atScale(const QString& path, int scale);

// The delays a GIF picture is written with.
QList<int> delaysOf(const Picture& picture);
