// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "art.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRawFont>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

// Noto Color Emoji carries its bitmaps for 109 px (136x128 pixels); drawing at that size copies
// them without any scaling of Qt's own.
constexpr int kEmojiPixels = 109;

} // namespace

// The caller's font size does not matter: it is replaced here, so glyph() measures and draws at
// the one size the bitmaps have.
EmojiFont::EmojiFont(const QFont& font) : font_(font) {
    font_.setPixelSize(kEmojiPixels);
}

// Draws an emoji on the first request and answers later ones from cache_. The reference points
// into the hash, where a later insertion can move the entries, so use it before asking for another
// emoji.
const QImage& EmojiFont::glyph(const QString& emoji) {
    auto it = cache_.find(emoji);
    if (it != cache_.end())
        return *it;
    const QRawFont raw = QRawFont::fromFont(font_);
    // Every code point must be in the font, or a substitute glyph could end up in the picture
    // unnoticed. U+FE0F only selects the emoji form of the character before it and needs no glyph
    // of its own.
    for (char32_t c : emoji.toUcs4())
        if (c != 0xFE0F && !raw.supportsCharacter(c))
            throw std::runtime_error("the emoji font has no U+" +
                                     QString::number(uint(c), 16).toUpper().toStdString());
    // A clear square of 327 pixels, three times the font size, leaves room around the centred
    // glyph so that its edges are not cut off before trimming.
    QImage big = canvas(QSize(3 * kEmojiPixels, 3 * kEmojiPixels), 1);
    {
        // The inner block ends the painter before the pixels are read below.
        QPainter p(&big);
        prepare(p);
        p.setFont(font_);
        p.drawText(big.rect(), Qt::AlignCenter, emoji);
    }
    // Grows from an empty rectangle to the bounds of the pixels with alpha above 8; fainter ones
    // do not count, so a barely visible fringe cannot widen the trim.
    QRect visible;
    for (int y = 0; y < big.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x)
            if (qAlpha(line[x]) > 8)
                visible |= QRect(x, y, 1, 1);
    }
    // An emoji that leaves nothing visible still gives a 1x1 image, so fitted() never divides by a
    // width or height of zero.
    if (visible.isEmpty())
        visible = QRect(0, 0, 1, 1);
    return *cache_.insert(emoji, big.copy(visible));
}

// The smaller of the two scales keeps the whole emoji inside the box. A 120x100 glyph for a 60x60
// box at ratio 2 gets min(120/120, 120/100) = 1, so it stays 120x100 pixels and measures 60x50
// logical pixels.
QImage EmojiFont::fitted(const QString& emoji, QSizeF box, qreal ratio) {
    const QImage& g = glyph(emoji);
    // Straight from the font's bitmap to the canvas's pixels: scaling a smaller copy up would blur.
    const qreal scale =
        std::min(box.width() * ratio / g.width(), box.height() * ratio / g.height());
    // A very thin emoji could round to zero pixels, which would give a null image, so each side
    // keeps at least one.
    const int w = std::max(1, int(std::lround(g.width() * scale)));
    const int h = std::max(1, int(std::lround(g.height() * scale)));
    QImage img = g.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Set after scaling, because w and h count real pixels; from here on the image measures itself
    // in logical ones.
    img.setDevicePixelRatio(ratio);
    return img;
}

void EmojiFont::draw(QPainter& p, const QString& emoji, const QRectF& box) {
    drawCentred(p, fitted(emoji, box.size(), p.device()->devicePixelRatio()), box.center());
}

QString u32(const char32_t* text) {
    return QString::fromUcs4(text);
}

QImage canvas(QSize size, qreal ratio, QColor fill) {
    QImage img(size * ratio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(fill);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QPainterPath textPath(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

// Height decides when the width has room to spare. Otherwise the width is squeezed first, and the
// height follows only once sx/sy would fall below `narrowest`. Bounds of 200x100 in a 100x100 box
// with 0.8 start at sx 0.5 and sy 1; sy becomes 0.625, giving 100x62.5. The bounds need a width
// and height above zero.
QTransform fitTransform(const QRectF& bounds, const QRectF& box, qreal narrowest) {
    qreal sy = box.height() / bounds.height();
    qreal sx = box.width() / bounds.width();
    if (sx >= sy)
        sx = sy;
    else if (sx < sy * narrowest)
        sy = sx / narrowest;
    // The calls act on a point in reverse order: the centre of the bounds goes to the origin, is
    // scaled there, then moves to the centre of the box.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(sx, sy);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t;
}

QPainterPath fitPath(const QPainterPath& path, const QRectF& box, qreal narrowest) {
    return fitTransform(path.boundingRect(), box, narrowest).map(path);
}

void drawCentred(QPainter& p, const QImage& image, QPointF centre) {
    const qreal ratio = p.device()->devicePixelRatio();
    const QSizeF size = image.deviceIndependentSize();
    // Gives the left or top edge, rounded to a canvas pixel. For a middle of 10, a length of 5.5
    // and ratio 2, (10 - 2.75) * 2 = 14.5 rounds to 15, so the edge is at 7.5. This assumes the
    // painter itself is not scaled or shifted by part of a pixel.
    auto edge = [ratio](qreal middle, qreal length) {
        return qreal(std::lround((middle - length / 2.0) * ratio)) / ratio;
    };
    p.drawImage(QPointF(edge(centre.x(), size.width()), edge(centre.y(), size.height())), image);
}

// The pen straddles the path's edge and the fill then covers its inner half, so only half of
// outlineWidth shows outside the shape. A width of zero or less draws the fill alone.
void drawOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  qreal outlineWidth) {
    p.save();
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The inside takes the outline colour too, so a partly transparent fill has that colour
        // beneath it.
        p.setBrush(outline);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

QImage shadow(const QPainterPath& path, const QImage& target, QColor colour, int radius) {
    // target.size() already counts real pixels, so it is not multiplied by the ratio as canvas()
    // would do.
    QImage img(target.size(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(target.devicePixelRatio());
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        prepare(p);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }
    // blur() works in real pixels: a radius of 4 at ratio 2 becomes 8.
    blur(img, int(std::lround(radius * img.devicePixelRatio())));
    return img;
}

void blur(QImage& image, int radius) {
    if (radius <= 0)
        return;
    // Averaging needs premultiplied colours, where clear pixels add nothing; otherwise their
    // hidden colour would bleed into the edges.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    std::vector<QRgb> line;
    // Blurs one row or column in place. It reads from a copy in `line`, since pixels already
    // written would otherwise enter the averages of their neighbours.
    auto pass = [&](int count, int stride, QRgb* first) {
        line.resize(size_t(count));
        for (int i = 0; i < count; ++i)
            line[size_t(i)] = first[i * stride];
        for (int i = 0; i < count; ++i) {
            int sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int k = std::max(0, i - radius); k <= std::min(count - 1, i + radius); ++k, ++n) {
                const QRgb c = line[size_t(k)];
                sum[0] += qAlpha(c);
                sum[1] += qRed(c);
                sum[2] += qGreen(c);
                sum[3] += qBlue(c);
            }
            // Pixels past the edge count as clear.
            n = 2 * radius + 1;
            // Dividing by the full window even at the ends fades the border: with radius 1, a row
            // of 90, 90, 90 becomes 60, 90, 60. All four channels share the divisor, so no colour
            // can exceed its alpha.
            first[i * stride] = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
        }
    };
    // Each round reaches `radius` pixels further, so the shape spreads by up to three times the
    // radius.
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y)
            pass(w, 1, reinterpret_cast<QRgb*>(image.scanLine(y)));
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        // The step from one row to the next, counted in pixels of four bytes, lets the same pass
        // walk down a column.
        const int stride = int(image.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x)
            pass(h, stride, bits + x);
    }
}

QImage hueTurned(const QImage& image, int degrees) {
    // Hue is worked out on plain colours, so the premultiplication is undone first and restored on
    // return.
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            int h, s, v, a;
            c.getHsv(&h, &s, &v, &a);
            // Qt reports a hue of -1 for greys, which have none to turn.
            if (h < 0)
                continue;
            // Adding 360 keeps the remainder from going negative for turns down to -360: hue 10
            // turned by -30 gives 340.
            c.setHsv((h + degrees + 360) % 360, s, v, a);
            line[x] = c.rgba();
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points) {
    QPainterPath path;
    // Tips and notches alternate, so there are two corners per point. With five points they are 36
    // degrees apart, starting at -90, which is up because y grows downwards.
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF pt = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawStar(QPainter& p, QPointF centre, qreal outer) {
    const QPainterPath star = starPath(centre, outer, outer * 0.48);
    QRadialGradient gold(centre - QPointF(outer * 0.2, outer * 0.3), outer * 1.2);
    gold.setColorAt(0, QColor(0xfff9c4));
    gold.setColorAt(0.45, QColor(0xffeb3b));
    gold.setColorAt(1, QColor(0xffb300));
    p.save();
    // The pen is centred on the edge, so the rim reaches 0.07 of `outer` beyond the tips: 3.5 for
    // an `outer` of 50.
    p.setPen(QPen(QColor(0xef6c00), std::max(1.0, outer * 0.14), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    p.restore();
}

void drawSun(QPainter& p, QPointF c, qreal r, int phase) {
    p.save();
    const qreal rim = std::max(1.0, r * 0.035);
    // Rays: twelve triangles, long and short by turns.
    for (int i = 0; i < 12; ++i) {
        // Twelve is even, so long and short rays still alternate where the circle closes, in
        // either phase.
        const bool longRay = (i + phase) % 2 == 0;
        const qreal angle = qDegreesToRadians(i * 30.0 - 90.0);
        const qreal half = qDegreesToRadians(longRay ? 11.0 : 10.0);
        // The bases start at 0.55 r, inside the disc of 0.62 r drawn later, which hides them. The
        // long tips stop at 0.97 r to leave room for half the rim.
        const qreal base = r * 0.55, tip = longRay ? r * 0.97 : r * 0.80;
        QPainterPath ray;
        ray.moveTo(c + base * QPointF(std::cos(angle - half), std::sin(angle - half)));
        ray.lineTo(c + tip * QPointF(std::cos(angle), std::sin(angle)));
        ray.lineTo(c + base * QPointF(std::cos(angle + half), std::sin(angle + half)));
        ray.closeSubpath();
        p.setPen(QPen(QColor(0xef6c00), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(longRay ? QColor(0xffa000) : QColor(0xffc400));
        p.drawPath(ray);
    }
    // The face.
    const qreal disc = r * 0.62;
    QRadialGradient yellow(c - QPointF(disc * 0.3, disc * 0.35), disc * 1.35);
    yellow.setColorAt(0, QColor(0xfffde7));
    yellow.setColorAt(0.35, QColor(0xffee58));
    yellow.setColorAt(1, QColor(0xfbc02d));
    p.setPen(QPen(QColor(0xf57f17), rim * 1.2));
    p.setBrush(yellow);
    p.drawEllipse(c, disc, disc);

    const QColor brown(0x5d4037);
    // Without this the rim pen of the disc would also outline the cheeks and eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 112, 112, 150));
    for (int side : {-1, 1})
        p.drawEllipse(c + QPointF(side * disc * 0.56, disc * 0.18), disc * 0.16, disc * 0.10);
    for (int side : {-1, 1}) {
        const QPointF eye = c + QPointF(side * disc * 0.32, -disc * 0.16);
        p.setBrush(brown);
        p.drawEllipse(eye, disc * 0.11, disc * 0.16);
        p.setBrush(Qt::white);
        p.drawEllipse(eye + QPointF(disc * 0.04, -disc * 0.06), disc * 0.045, disc * 0.045);
    }
    QPainterPath smile;
    smile.moveTo(c + QPointF(-disc * 0.38, disc * 0.16));
    // The curve goes only halfway to its control point: the middle of the mouth lies 0.44 disc
    // below the centre, not 0.72.
    smile.quadTo(c + QPointF(0, disc * 0.72), c + QPointF(disc * 0.38, disc * 0.16));
    p.setPen(QPen(brown, std::max(1.2, disc * 0.1), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
    p.restore();
}

void drawNote(QPainter& p, const QFont& font, char32_t note, QPointF centre, qreal height,
              qreal degrees, QColor colour) {
    const QPainterPath glyph = textPath(QString::fromUcs4(&note, 1), font);
    // The box is twice as wide as tall, so the height sets the scale for any glyph up to that
    // shape.
    QPainterPath path =
        fitPath(glyph, QRectF(centre.x() - height, centre.y() - height / 2, 2 * height, height));
    // Turns the fitted note about its own centre, so `height` is its height before the tilt.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    path = t.map(path);
    drawOutlined(p, path, colour, Qt::white, std::max(2.0, height * 0.12));
    p.save();
    // A thin darker line over the same edge separates the note from its white surround.
    p.setPen(QPen(colour.darker(140), std::max(1.0, height * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}
