// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr uint32_t kClear = 0; // marks a transparent pixel; opaque colours carry alpha 0xff

// One distinct opaque colour and how many pixels have it, over all frames.
struct Entry {
    uint32_t colour; // 0xffRRGGBB
    uint32_t count;
};

int channel(uint32_t c, int ch) {
    // ch 0 is red (shift 16), 1 green (shift 8), 2 blue (shift 0).
    return int((c >> (16 - 8 * ch)) & 0xff);
}

// Distance weighted roughly as the eye weighs red, green and blue.
int distance(uint32_t a, uint32_t b) {
    // A difference of 10 counts 300 in red, 400 in green and 200 in blue. The largest sum, 9 * 255
    // * 255 = 585225, fits an int easily.
    constexpr std::array<int, 3> weight{3, 4, 2};
    int d = 0;
    for (int ch = 0; ch < 3; ++ch) {
        const int diff = channel(a, ch) - channel(b, ch);
        d += weight[ch] * diff * diff;
    }
    return d;
}

// A run of histogram entries that will become one palette colour.
struct Box {
    // Half open: `end` is one past the last entry. The boxes together cover the histogram without
    // overlapping, so sorting inside one box leaves the others alone.
    size_t begin, end;
    double error = 0; // summed squared distance from the mean, in the widest channel
    int widest = 0;
};

// Finds the error from sums alone, as the sum of squares minus the squared sum divided by the
// count. Values 10 and 20, one pixel each, give 500 - 30 * 30 / 2 = 50, which is 25 + 25 around
// the mean of 15.
void measure(const std::vector<Entry>& hist, Box& box) {
    std::array<double, 3> sum{}, sum2{};
    double n = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            const double v = channel(hist[i].colour, ch);
            sum[ch] += v * hist[i].count;
            sum2[ch] += v * v * hist[i].count;
        }
        n += hist[i].count;
    }
    box.error = -1;
    for (int ch = 0; ch < 3; ++ch) {
        const double e = sum2[ch] - sum[ch] * sum[ch] / n;
        if (e > box.error) {
            box.error = e;
            box.widest = ch;
        }
    }
    // A single colour can't be split, and rounding must not leave it a tiny error that gets it
    // chosen.
    if (box.end - box.begin < 2)
        box.error = 0;
}

// The mean weighted by pixels and rounded: value 10 three times and 20 once gives 50 / 4 = 12.5,
// so 13.
uint32_t mean(const std::vector<Entry>& hist, size_t begin, size_t end) {
    std::array<double, 3> sum{};
    double n = 0;
    for (size_t i = begin; i < end; ++i) {
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += double(channel(hist[i].colour, ch)) * hist[i].count;
        n += hist[i].count;
    }
    uint32_t c = 0xff000000u;
    for (int ch = 0; ch < 3; ++ch)
        c |= uint32_t(std::clamp(int(sum[ch] / n + 0.5), 0, 255)) << (16 - 8 * ch);
    return c;
}

// Median cut by variance: split the box with the largest error at its weighted median.
std::vector<uint32_t> medianCut(std::vector<Entry>& hist, size_t colours) {
    std::vector<Box> boxes{Box{0, hist.size()}};
    measure(hist, boxes[0]);
    while (boxes.size() < colours) {
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        // No box has anything left to split, so the palette comes out smaller than asked for.
        if (worst->error <= 0)
            break;
        Box box = *worst;
        const int ch = box.widest;
        // Puts the box in order along its widest channel. Equal values are ordered by the whole
        // colour, so the same picture gives the same palette on every run.
        std::sort(hist.begin() + long(box.begin), hist.begin() + long(box.end),
                  [ch](const Entry& a, const Entry& b) {
                      return channel(a.colour, ch) != channel(b.colour, ch)
                                 ? channel(a.colour, ch) < channel(b.colour, ch)
                                 : a.colour < b.colour;
                  });
        uint64_t total = 0;
        for (size_t i = box.begin; i < box.end; ++i)
            total += hist[i].count;
        uint64_t run = 0;
        size_t cut = box.begin;
        // Moves on while the entries taken hold at most half the pixels. Counts 1, 1, 1, 1 cut
        // after the second entry; counts 5, 1, 1, 1 stop before the first.
        while (cut < box.end - 1 && (run + hist[cut].count) * 2 <= total)
            run += hist[cut++].count;
        // Keeps one entry or more on both sides, as in the second case above, where the cut moves
        // behind the first entry. A box with an error has at least two entries, so the range is
        // never empty.
        cut = std::clamp(cut, box.begin + 1, box.end - 1);
        Box low{box.begin, cut}, high{cut, box.end};
        measure(hist, low);
        measure(hist, high);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<uint32_t> palette;
    for (const Box& box : boxes)
        palette.push_back(mean(hist, box.begin, box.end));
    return palette;
}

// Tries every colour; of two equally near ones the first wins.
size_t nearest(const std::vector<uint32_t>& palette, uint32_t c) {
    size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < palette.size(); ++i) {
        const int d = distance(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

// Works in four steps: flatten the pixels, count the colours, choose the palette, then replace
// each pixel by its index. Counting over all frames at once is what lets one palette serve them
// all.
IndexedFrames quantize(const QList<QImage>& frames, bool transparent, QRgb matte,
                       const QList<QRgb>& exact) {
    if (frames.isEmpty())
        throw std::runtime_error("a picture without frames");
    const QSize size = frames.front().size();

    // Flatten every frame to opaque colours (or the transparent mark).
    std::vector<std::vector<uint32_t>> flat;
    for (const QImage& frame : frames) {
        if (frame.size() != size)
            throw std::runtime_error("frames of different sizes");
        // In premultiplied form the colour is already multiplied by its alpha, so laying it over
        // the matte only means adding the matte's share.
        const QImage pm = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        std::vector<uint32_t> pixels;
        pixels.reserve(size_t(size.width()) * size_t(size.height()));
        for (int y = 0; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(pm.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = line[x];
                const int a = qAlpha(p);
                if (transparent && a < 128) {
                    pixels.push_back(kClear);
                    continue;
                }
                auto over = [&](int c, int m) {
                    // Half-transparent black (a = 128) over white gives (255 * 127 + 127) / 255 =
                    // 127. The 127 added before dividing rounds to the nearest value.
                    return std::min(255, c + (m * (255 - a) + 127) / 255);
                };
                pixels.push_back(qRgb(over(qRed(p), qRed(matte)), over(qGreen(p), qGreen(matte)),
                                      over(qBlue(p), qBlue(matte))));
            }
        }
        flat.push_back(std::move(pixels));
    }

    std::unordered_map<uint32_t, uint32_t> counts;
    for (const auto& pixels : flat)
        for (uint32_t p : pixels)
            if (p != kClear)
                ++counts[p];
    // The exact colours have their places already and must not use up a free one.
    for (QRgb c : exact)
        counts.erase(0xff000000u | c);
    std::vector<Entry> hist;
    for (const auto& [colour, count] : counts)
        hist.push_back({colour, count});
    // The hash map has no fixed order; sorting keeps the result the same from run to run.
    std::sort(hist.begin(), hist.end(),
              [](const Entry& a, const Entry& b) { return a.colour < b.colour; });

    // With transparency and no exact colours, 255 places are left for the picture.
    const size_t reserved = (transparent ? 1 : 0) + size_t(exact.size());
    const size_t room = 256 - reserved;
    std::vector<uint32_t> free; // the colours chosen for the picture, refined below
    // Few enough colours are all kept unchanged; averaging starts only beyond that.
    if (hist.size() <= room) {
        for (const Entry& e : hist)
            free.push_back(e.colour);
    } else {
        free = medianCut(hist, room);
        // A few rounds of k-means tighten the colours around what the picture really uses.
        for (int round = 0; round < 4; ++round) {
            // For each palette colour, the sums of red, green and blue, then the pixel count.
            std::vector<std::array<double, 4>> sums(free.size());
            for (const Entry& e : hist) {
                auto& s = sums[nearest(free, e.colour)];
                for (int ch = 0; ch < 3; ++ch)
                    s[size_t(ch)] += double(channel(e.colour, ch)) * e.count;
                s[3] += e.count;
            }
            for (size_t i = 0; i < free.size(); ++i) {
                // No colour of the picture is nearest to this one: it stays as it is, and the
                // division by zero is avoided.
                if (sums[i][3] == 0)
                    continue;
                uint32_t c = 0xff000000u;
                for (int ch = 0; ch < 3; ++ch)
                    c |= uint32_t(std::clamp(int(sums[i][size_t(ch)] / sums[i][3] + 0.5), 0, 255))
                         << (16 - 8 * ch);
                free[i] = c;
            }
        }
    }

    IndexedFrames out;
    std::vector<uint32_t> palette;
    if (transparent) {
        out.transparentIndex = 0;
        // Place 0 stands for transparent pixels; its colour shows only where a reader ignores
        // transparency.
        palette.push_back(0xff000000u | (matte & 0xffffffu));
    }
    for (QRgb c : exact)
        palette.push_back(0xff000000u | c);
    // An opaque pixel must never find place 0, or it would turn transparent. With a white matte,
    // opaque white would match it exactly.
    const size_t firstSearchable = transparent ? 1 : 0;
    palette.insert(palette.end(), free.begin(), free.end());

    std::vector<uint32_t> searchable(palette.begin() + long(firstSearchable), palette.end());
    // Remembers the answer for each colour, so the slow search runs once per colour and a colour
    // has the same index in all frames.
    std::unordered_map<uint32_t, uint8_t> index;
    for (const auto& pixels : flat) {
        std::vector<uint8_t> indices;
        indices.reserve(pixels.size());
        for (uint32_t p : pixels) {
            if (p == kClear) {
                indices.push_back(0);
                continue;
            }
            auto it = index.find(p);
            if (it == index.end())
                it = index.emplace(p, uint8_t(firstSearchable + nearest(searchable, p))).first;
            indices.push_back(it->second);
        }
        out.frames.push_back(std::move(indices));
    }

    // Pads with black to the next power of two, as GIF needs: 5 colours become 8 entries.
    // `searchable` was copied before this, so no pixel gets a padding entry.
    size_t entries = 2;
    while (entries < palette.size())
        entries *= 2;
    palette.resize(entries, 0xff000000u);
    for (uint32_t c : palette)
        out.palette.push_back(c);
    return out;
}
