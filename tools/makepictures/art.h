// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

class QPainter;

// Emoji from a colour bitmap font. Each is drawn once at the font's own bitmap size, trimmed to
// its visible pixels and then scaled smoothly to the pixels a picture needs. The font has bitmaps
// of one size only, so drawing it larger would only enlarge that bitmap the same way.
class EmojiFont {
public:
    explicit EmojiFont(const QFont& font);
    // The emoji trimmed to its visible pixels, at the font's own size.
    const QImage& glyph(const QString& emoji);
    // The emoji scaled to fit inside `box` (logical pixels), keeping its shape, for a canvas of
    // pixel ratio `ratio`: the image has `ratio` times the pixels and that device pixel ratio.
    QImage fitted(const QString& emoji, QSizeF box, qreal ratio);
    // Draws the emoji fitted into `box`, centred on it, at the pixel ratio of the painter's canvas.
    void draw(QPainter& p, const QString& emoji, const QRectF& box);

private:
    QFont font_;
    QHash<QString, QImage> cache_;
};

// The two fonts the pictures use.
struct Fonts {
    EmojiFont emoji;
    QFont text; // bold, rounded and friendly
};

// A QString from UTF-32 text, so emoji can be written as U"\U0001F34E".
QString u32(const char32_t* text);

// A transparent (or filled) ARGB32 premultiplied image of `size` logical pixels at pixel ratio
// `ratio`: it has `ratio` times the pixels each way and a painter on it draws in logical pixels.
QImage canvas(QSize size, qreal ratio, QColor fill = Qt::transparent);
// Starts a painter with antialiasing and smooth image scaling.
void prepare(QPainter& p);

// Text as an outline, with its origin on the baseline at the left.
QPainterPath textPath(const QString& text, const QFont& font);
// The scaling and move that set `bounds` centred in `box`; see fitPath.
QTransform fitTransform(const QRectF& bounds, const QRectF& box, qreal narrowest = 1.0);
// `path` scaled and moved to sit centred in `box`. When the path is too wide it is first narrowed,
// down to `narrowest` times its width, before it shrinks as a whole.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box, qreal narrowest = 1.0);
// Fills `path` over an outline drawn `outlineWidth` wide (round joins) in `outline`.
void drawOutlined(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  qreal outlineWidth);
// A soft shadow of `path`: the shape filled with `colour` and blurred by `blur` logical pixels, in
// an image of the size and pixel ratio of `target`.
QImage shadow(const QPainterPath& path, const QImage& target, QColor colour, int blur);
// Draws `image` centred on `centre`, on whole pixels of the painter's canvas so that it stays
// sharp. Both images are taken at their device pixel ratios.
void drawCentred(QPainter& p, const QImage& image, QPointF centre);
// Box blur of a premultiplied image, three passes (close to a Gaussian); `radius` in pixels.
void blur(QImage& image, int radius);
// The image with every hue turned by `degrees` (greys stay grey).
QImage hueTurned(const QImage& image, int degrees);

// A star with `points` points, the first pointing up.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5);
// A golden star with an orange rim.
void drawStar(QPainter& p, QPointF centre, qreal outer);
// A smiling sun filling a circle of `radius` around `centre`; `phase` 0 or 1 swaps the long and
// short rays, so two frames make the rays twinkle.
void drawSun(QPainter& p, QPointF centre, qreal radius, int phase);
// A music note from the text font (U+266A or U+266B), `height` tall, centred on `centre`.
void drawNote(QPainter& p, const QFont& font, char32_t note, QPointF centre, qreal height,
              qreal degrees, QColor colour);
