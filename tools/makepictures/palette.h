// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <vector>

// Frames reduced to one shared palette of at most 256 colours, without dithering.
struct IndexedFrames {
    QList<QRgb> palette;                      // a power of two entries, 2 to 256
    int transparentIndex = -1;                // -1: every pixel is opaque
    std::vector<std::vector<uint8_t>> frames; // one index per pixel, row by row
};

// Reduces the frames (all of one size) to a palette chosen for them together.
// With `transparent`, pixels less than half opaque become index 0 (the transparent one) and the
// rest are laid over `matte`; without it every pixel is laid over `matte`. The colours in `exact`
// are kept exactly as they are (white on a white picture stays pure white).
IndexedFrames quantize(const QList<QImage>& frames, bool transparent, QRgb matte,
                       const QList<QRgb>& exact);
