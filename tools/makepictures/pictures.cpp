// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// ---- shared pieces ------------------------------------------------------------------------

QFont sized(QFont font, qreal pixels) {
    // The font comes in by value, so the caller's font keeps its size. Qt takes whole pixels here,
    // hence the rounding.
    font.setPixelSize(int(std::lround(pixels)));
    return font;
}

// Text with its horizontal middle at `centre.x()` and its baseline at `centre.y()`.
QPainterPath placed(const QString& text, const QFont& font, QPointF centre) {
    // Centres by the advance width, which includes the font's own space beside the letters, not by
    // the visible outline.
    const QPainterPath path = textPath(text, font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    return path.translated(centre.x() - width / 2, centre.y());
}

// Each character's outline, set close together by their visible shapes, `gap` apart (numbers).
QList<QPainterPath> tightGlyphs(const QString& text, const QFont& font, qreal gap) {
    // `x` is where the next visible shape begins. With a gap of 3, shapes 20 and 24 wide start at
    // 0 and 23. The text is walked in UTF-16 units, which is enough for digits but would tear an
    // emoji apart.
    QList<QPainterPath> glyphs;
    qreal x = 0;
    for (QChar ch : text) {
        const QPainterPath glyph = textPath(QString(ch), font);
        const QRectF r = glyph.boundingRect();
        glyphs.push_back(glyph.translated(x - r.left(), 0));
        x += r.width() + gap;
    }
    return glyphs;
}

// The same glyphs as one path, for callers that fit and colour them as a whole.
QPainterPath tight(const QString& text, const QFont& font, qreal gap) {
    QPainterPath all;
    for (const QPainterPath& glyph : tightGlyphs(text, font, gap))
        all.addPath(glyph);
    return all;
}

// Lighter at the top edge of `r` and the plain colour at the bottom. The gradient is tied to this
// rectangle, so each shape needs one made from its own bounds.
QLinearGradient shine(const QRectF& r, QColor colour) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    return g;
}

// ---- menu -----------------------------------------------------------------------------------

QImage banner(Fonts& fonts, int frame, int scale) {
    // Paints from back to front: sky, clouds, balloons, stars, title. Frame 0 is the picture at
    // rest; frames 1 to 8 each let one letter hop while the balloons and stars take turns.
    QImage img = canvas(QSize(468, 60), scale);
    QPainter p(&img);
    prepare(p);
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(0x29b6f6));
    sky.setColorAt(1, QColor(0xd4f1ff));
    p.fillRect(QRect(0, 0, 468, 60), sky);

    // Soft clouds along the bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    // Centre x and y, then the two radii. The centres lie on or below the bottom edge at 60, so
    // only the tops of the clouds show.
    const std::array<std::array<qreal, 4>, 7> puffs{{{118, 60, 30, 12},
                                                     {150, 62, 26, 10},
                                                     {236, 63, 40, 9},
                                                     {320, 61, 30, 11},
                                                     {352, 63, 24, 9},
                                                     {6, 62, 26, 10},
                                                     {466, 62, 30, 11}}};
    for (const auto& c : puffs)
        p.drawEllipse(QPointF(c[0], c[1]), c[2], c[3]);

    // Three balloons at the left, bobbing by turns.
    const QString balloon = u32(U"\U0001F388");
    // Place from the left, turn of the hue in degrees, and whose turn it is to rise.
    const std::array<std::array<int, 3>, 3> balloons{{{22, 0, 0}, {54, 205, 1}, {86, 48, 0}}};
    for (const auto& [x, hue, bob] : balloons) {
        const QImage b = hueTurned(fonts.emoji.fitted(balloon, QSizeF(40, 48), scale), hue);
        // On odd frames the middle balloon (bob 1) rises by 3, on even ones the outer two; on
        // frame 0 none does.
        const int lift = frame > 0 && (frame + bob) % 2 == 0 ? 3 : 0;
        // Centred in whole pixels of the canvas, whatever its pixel ratio.
        p.drawImage(QPointF(qreal(x * scale - b.width() / 2) / scale, 6 - lift), b);
    }

    // Stars at the right, twinkling by turns.
    const std::array<QPointF, 5> stars{{{386, 18}, {414, 40}, {446, 16}, {440, 46}, {372, 44}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        // At rest stars 0, 2 and 4 are big. From frame 1 on the big ones swap each time: 1 and 3
        // first, then 0, 2 and 4 again.
        const bool big = frame > 0 ? (frame + int(i)) % 2 == 0 : i % 2 == 0;
        drawStar(p, stars[i], big ? 9 : 6);
    }

    // The title; after the first frame one letter after another hops up.
    const QString title = QStringLiteral("Vellorin");
    // One colour for each of the title's eight letters. The drawing loop indexes this by letter,
    // so a longer title needs more colours here.
    const std::array<QColor, 8> colours{QColor(0xe53935), QColor(0xfb8c00), QColor(0xfdd835),
                                        QColor(0x43a047), QColor(0x1e88e5), QColor(0x5e35b1),
                                        QColor(0xd81b60), QColor(0x00897b)};
    const QFont font = sized(fonts.text, 44);
    const QFontMetricsF metrics(font);
    const qreal spacing = 2;
    qreal width = 0;
    for (QChar ch : title)
        width += metrics.horizontalAdvance(ch) + spacing;
    // The loop added spacing after every letter; the last one must go, or the title would sit a
    // little left of the middle.
    width -= spacing;
    const qreal baseline = 50;
    // 234 is the middle of the 468 wide banner.
    qreal x = 234 - width / 2;
    // The letter that hops: -1 on frame 0 (none), then 0 to 7 on frames 1 to 8.
    const int hopping = frame - 1;
    QList<QPainterPath> letters;
    for (int i = 0; i < title.size(); ++i) {
        QPainterPath letter = textPath(title.mid(i, 1), font);
        const qreal advance = metrics.horizontalAdvance(title[i]);
        const int distance = std::abs(i - hopping);
        // On frame 3 letter 2 rises by 8 and its neighbours 1 and 3 by 3. The test for a negative
        // `hopping` must come first, because letter 0 is at distance 1 from -1 and would rise on
        // the resting frame.
        const qreal lift = hopping < 0 ? 0 : distance == 0 ? 8 : distance == 1 ? 3 : 0;
        const qreal grow = hopping >= 0 && distance == 0 ? 1.1 : 1.0;
        // The steps apply to the letter from last to first: its middle is moved to the origin, it
        // grows there, then it goes to its place. So a hopping letter grows evenly to both sides
        // and upwards from its baseline.
        QTransform t;
        t.translate(x + advance / 2, baseline - lift);
        t.scale(grow, grow);
        t.translate(-advance / 2, 0);
        letters.push_back(t.map(letter));
        x += advance + spacing;
    }
    // One shadow for the whole title, painted before any letter. Shadows made letter by letter
    // would fall on the neighbour already drawn.
    QPainterPath all;
    for (const QPainterPath& letter : letters)
        all.addPath(letter);
    p.drawImage(0, 0, shadow(all.translated(1.5, 2.5), img, QColor(13, 71, 161, 150), 2));
    for (int i = 0; i < int(letters.size()); ++i)
        drawOutlined(p, letters[i], shine(letters[i].boundingRect(), colours[size_t(i)]), Qt::white,
                     4.5);
    return img;
}

QImage glyphHowMany(Fonts& fonts, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    const QFont font = sized(fonts.text, 40);
    QList<QPainterPath> digits = tightGlyphs(QStringLiteral("123"), font, 3);
    QRectF bounds;
    // The bounds of all three digits together, so that a single transform fits them and their gaps
    // stay in proportion.
    for (const QPainterPath& digit : digits)
        bounds |= digit.boundingRect();
    const QTransform fit = fitTransform(bounds, QRectF(0.5, 5, 31, 22), 0.8);
    for (QPainterPath& digit : digits)
        digit = fit.map(digit);
    // All white edges come first and the colours after them. In one loop the wide white edge of
    // each digit would cover part of the digit before it.
    for (const QPainterPath& digit : digits)
        drawOutlined(p, digit, Qt::white, Qt::white, 2.6);
    const std::array<QColor, 3> colours{QColor(0xe53935), QColor(0x2e9d32), QColor(0x1e6fe5)};
    for (size_t i = 0; i < colours.size(); ++i)
        drawOutlined(p, digits[qsizetype(i)], colours[i], colours[i].darker(150), 0.8);
    return img;
}

QImage glyphWhatIsThis(Fonts& fonts, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    fonts.emoji.draw(p, u32(U"\U0001F34E"), QRectF(0, 6, 25, 26));
    // The question mark's box overlaps the apple's upper right corner, so it is drawn second, and
    // its white outline sets it off from the apple.
    const QPainterPath mark =
        fitPath(textPath(QStringLiteral("?"), sized(fonts.text, 40)), QRectF(19, 0.5, 12, 19));
    drawOutlined(p, mark, QColor(0x1565c0), Qt::white, 3);
    return img;
}

QImage glyphShapeColour(Fonts&, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    // Fills a shape with a shine from its own bounds and edges it in a darker shade of the same
    // colour.
    auto draw = [&](const QPainterPath& shape, QColor colour) {
        p.setPen(QPen(colour.darker(170), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shine(shape.boundingRect(), colour));
        p.drawPath(shape);
    };
    // The triangle stands above the middle, and the circle and square share the row below it.
    QPainterPath triangle;
    triangle.moveTo(16, 1.5);
    triangle.lineTo(24.5, 15);
    triangle.lineTo(7.5, 15);
    triangle.closeSubpath();
    draw(triangle, QColor(0xfbc02d));
    QPainterPath circle;
    circle.addEllipse(QPointF(8.5, 23.5), 7, 7);
    draw(circle, QColor(0xe53935));
    QPainterPath square;
    square.addRoundedRect(QRectF(17.5, 17, 13, 13), 1.5, 1.5);
    draw(square, QColor(0x1e88e5));
    return img;
}

QImage glyphWhatSound(Fonts& fonts, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    // The speaker without its pale waves, and bold blue waves drawn instead, so that they show
    // on a grey button.
    fonts.emoji.draw(p, u32(U"\U0001F508"), QRectF(0, 4, 21, 24));
    // Only lines are wanted from here on; the arcs are drawn with the pen alone.
    p.setBrush(Qt::NoBrush);
    // Radius and pen width of each wave. Both waves are centred on (17, 16), near the right side
    // of the speaker.
    for (const auto& [r, width] : {std::pair{6.0, 2.6}, std::pair{11.5, 2.6}}) {
        const QRectF around(17 - r, 16 - r, 2 * r, 2 * r);
        // The white pen is 1.6 wider, which leaves an edge of 0.8 on both sides of the blue one
        // drawn over it.
        p.setPen(QPen(Qt::white, width + 1.6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree from three o'clock, counterclockwise. This one
        // runs from -50 to +50 degrees, so it opens to the right.
        p.drawArc(around, -50 * 16, 100 * 16);
        p.setPen(QPen(QColor(0x1565c0), width, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(around, -50 * 16, 100 * 16);
    }
    return img;
}

QImage glyphClose(Fonts&, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    // The gradient's middle lies up and to the left of the circle's middle at (16, 16), so the
    // button looks lit from there.
    QRadialGradient red(QPointF(12, 10), 20);
    red.setColorAt(0, QColor(0xff8a80));
    red.setColorAt(0.5, QColor(0xe53935));
    red.setColorAt(1, QColor(0xb71c1c));
    p.setPen(QPen(QColor(0x7f0000), 1.2));
    p.setBrush(red);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    // Both strokes run from 10.5 to 21.5, which puts their crossing at the circle's middle.
    p.setPen(QPen(Qt::white, 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return img;
}

// ---- the icon and the game window frame ----------------------------------------------------

QImage icon(int size, int scale) {
    QImage img = canvas(QSize(size, size), scale);
    QPainter p(&img);
    prepare(p);
    // The radius leaves a margin that grows with the icon: size 48 gives 24 - 0.5 = 23.5.
    drawSun(p, QPointF(size / 2.0, size / 2.0), size / 2.0 - size / 96.0, 0);
    return img;
}

// The parents' program: the game's sun, smaller, and a grey gear in front of it, lower
// right, so the two icons are told apart at a glance in a menu.
QImage settingsIcon(int size, int scale) {
    QImage img = canvas(QSize(size, size), scale);
    QPainter p(&img);
    prepare(p);
    // All measures are shares of `size`, so the icon looks alike at 48, 128 and 256. The sun
    // reaches from 0.02 to 0.78 of the width and the gear from 0.41 to 0.99, so they overlap and
    // the gear must come second.
    drawSun(p, QPointF(size * 0.40, size * 0.40), size * 0.38, 0);
    const QPointF c(size * 0.70, size * 0.70);
    const qreal outer = size * 0.29, inner = size * 0.22, hole = size * 0.09;
    QPainterPath gear;
    constexpr int teeth = 8;
    // Four points for each of the 8 teeth, 32 in all and 11.25 degrees apart. Starting half a step
    // back puts points 0 and 1 at -5.6 and +5.6 degrees, so the first tooth points straight right.
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: two points out, two in.
        const qreal a = (i - 0.5) * M_PI * 2 / (teeth * 4);
        const qreal r = (i % 4 < 2) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath middle;
    middle.addEllipse(c, hole, hole);
    // The hole is cut out of the shape and not painted over it, so the sun behind shows through.
    gear = gear.subtracted(middle);
    QLinearGradient steel(c - QPointF(outer, outer), c + QPointF(outer, outer));
    steel.setColorAt(0, QColor(0xc9d1db));
    steel.setColorAt(1, QColor(0x6b7886));
    // The outline is 4 wide at size 256 and 2 at 128. At 48 it would be only 0.75, so it is held
    // at 1.
    p.setPen(QPen(QColor(0x3e4854), std::max(1.0, size / 64.0), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(gear);
    return img;
}

QImage sun(Fonts&, int frame, int scale) {
    QImage img = canvas(QSize(100, 100), scale);
    QPainter p(&img);
    prepare(p);
    // The frame number goes on to drawSun(), which makes the difference between the two frames;
    // everything else here stays the same.
    drawSun(p, QPointF(50, 50), 48, frame);
    return img;
}

QImage cloud(Fonts&, int, int scale) {
    QImage img = canvas(QSize(200, 100), scale);
    QPainter p(&img);
    prepare(p);
    QPainterPath shape;
    // A flat base; the puffs below are added on top of it.
    shape.addRoundedRect(QRectF(14, 52, 172, 40), 20, 20);
    const std::array<std::array<qreal, 3>, 5> puffs{
        {{48, 58, 26}, {84, 42, 32}, {124, 38, 30}, {156, 56, 24}, {104, 60, 26}}};
    for (const auto& [x, y, r] : puffs) {
        QPainterPath puff;
        puff.addEllipse(QPointF(x, y), r, r);
        // Uniting the puffs removes the lines inside the cloud, so the pen follows only its outer
        // edge. Added as separate circles, each would show its full outline.
        shape = shape.united(puff);
    }
    QLinearGradient soft(0, 10, 0, 92);
    soft.setColorAt(0, Qt::white);
    soft.setColorAt(0.55, QColor(0xf7f9fc));
    soft.setColorAt(1, QColor(0xd5dde8));
    p.setPen(QPen(QColor(0x8ea3bd), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(soft);
    p.drawPath(shape);
    return img;
}

QImage logo(Fonts& fonts, int frame, int scale) {
    QImage img = canvas(QSize(177, 65), scale);
    QPainter p(&img);
    prepare(p);
    // The word is fitted to a box that ends at x = 151, which keeps the right side free for the
    // star.
    const QPainterPath word = fitPath(textPath(QStringLiteral("Vellorin"), sized(fonts.text, 60)),
                                      QRectF(5, 17, 146, 34));
    QPainterPath swoosh;
    // The swoosh is painted before the word, so any letter part that reaches it lies on top.
    swoosh.moveTo(8, 58);
    swoosh.quadTo(90, 66, 168, 52);
    p.setPen(QPen(QColor(0xff9800), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swoosh);
    // A hard pale shadow (a soft one would vanish in the GIF's one-bit transparency).
    drawOutlined(p, word.translated(1.5, 2), QColor(0xb3c7f7), QColor(0xb3c7f7), 2.5);
    // Runs from left to right across the word, from purple to blue, unlike shine(), which runs
    // downwards.
    QLinearGradient ink(word.boundingRect().topLeft(), word.boundingRect().topRight());
    ink.setColorAt(0, QColor(0x6a1b9a));
    ink.setColorAt(1, QColor(0x1565c0));
    drawOutlined(p, word, ink, QColor(0x311b92), 1.2);

    const QPointF star(161, 21);
    // Frame 0 has the small star alone. The other frame has a larger one with eight rays around
    // it, so the two in turn look like a twinkle.
    if (frame == 0) {
        drawStar(p, star, 9);
    } else {
        p.setPen(QPen(QColor(0xffb300), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            // The rays stand 45 degrees apart, turned by half a step. Even ones reach out to 19
            // and odd ones to 16.5, so long and short take turns.
            const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
            const qreal from = 14.5, to = i % 2 ? 16.5 : 19;
            p.drawLine(star + from * QPointF(std::cos(a), std::sin(a)),
                       star + to * QPointF(std::cos(a), std::sin(a)));
        }
        drawStar(p, star, 12.5);
    }
    return img;
}

// The toy box: a red box with yellow trim and a crank on its side.
void drawToyBox(QPainter& p, bool open) {
    // Paints from back to front, because every part hides some of the one before: open lid,
    // inside, front and side, trim, crank, and the shut lid last. Pen and brush are put back at
    // the end, since box() goes on with the same painter.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe2e2e2)); // opaque: a faint shadow would vanish in the GIF
    p.drawEllipse(QPointF(94, 292), 82, 6);

    const QPen rim(QColor(0x7f0000), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The opening seen from above at a slant: its back edge is 22 further right and 16 higher than
    // its front edge. The side wall uses the same shift, so the edges meet.
    const QPolygonF top{{QPointF(18, 196), QPointF(142, 196), QPointF(164, 180), QPointF(40, 180)}};
    if (open) {
        // The lid, swung back on its hinge.
        const QPolygonF lid{
            {QPointF(38, 181), QPointF(166, 181), QPointF(176, 138), QPointF(50, 138)}};
        // The lid and the dark inside come before the front wall, whose rim then covers their
        // lower edge.
        p.setPen(QPen(QColor(0xe65100), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QLinearGradient under(0, 138, 0, 181);
        under.setColorAt(0, QColor(0xffe082));
        under.setColorAt(1, QColor(0xffb300));
        p.setBrush(under);
        p.drawPolygon(lid);
        // The inside.
        p.setPen(rim);
        p.setBrush(QColor(0x4a0e0e));
        p.drawPolygon(top);
    }
    // Front and side.
    QLinearGradient front(0, 196, 0, 292);
    front.setColorAt(0, QColor(0xef5350));
    front.setColorAt(1, QColor(0xc62828));
    p.setPen(rim);
    p.setBrush(front);
    // The front ends at x = 142, where the side wall begins.
    p.drawRect(QRectF(18, 196, 124, 96));
    p.setBrush(QColor(0xa31515));
    p.drawPolygon(
        QPolygonF{{QPointF(142, 196), QPointF(164, 180), QPointF(164, 276), QPointF(142, 292)}});
    // Trim and decoration.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xffca28));
    p.drawRect(QRectF(19, 280, 122, 11));
    p.setBrush(QColor(0x42a5f5));
    for (const QPointF& dot : {QPointF(34, 212), QPointF(126, 214), QPointF(30, 266),
                               QPointF(128, 262), QPointF(80, 212)})
        p.drawEllipse(dot, 5, 5);
    drawStar(p, QPointF(56, 244), 17);
    drawStar(p, QPointF(106, 246), 14);
    // The crank.
    p.setPen(QPen(QColor(0x455a64), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(153, 236), QPointF(172, 232));
    p.drawLine(QPointF(172, 232), QPointF(172, 218));
    p.setPen(QPen(QColor(0x263238), 1.2));
    p.setBrush(QColor(0x90a4ae));
    p.drawEllipse(QPointF(153, 236), 5, 5);
    p.setBrush(QColor(0x42a5f5));
    p.drawRoundedRect(QRectF(168, 208, 8, 12), 3, 3);

    // The shut lid is painted after the walls, since it stands out 5 beyond the front on both
    // sides and hangs down over its upper edge (201 against 196).
    if (!open) {
        // The lid, shut.
        QLinearGradient lidFront(0, 184, 0, 202);
        lidFront.setColorAt(0, QColor(0xffd54f));
        lidFront.setColorAt(1, QColor(0xffa000));
        p.setPen(QPen(QColor(0xe65100), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xffe082));
        p.drawPolygon(
            QPolygonF{{QPointF(13, 186), QPointF(147, 186), QPointF(171, 168), QPointF(37, 168)}});
        p.setBrush(QColor(0xf57c00));
        p.drawPolygon(QPolygonF{
            {QPointF(147, 186), QPointF(171, 168), QPointF(171, 182), QPointF(147, 201)}});
        p.setBrush(lidFront);
        p.drawRect(QRectF(13, 186, 134, 15));
        p.setBrush(QColor(0x42a5f5));
        p.setPen(QPen(QColor(0x0d47a1), 1.5));
        p.drawEllipse(QPointF(92, 177), 7, 4);
    }
    p.restore();
}

QImage box(Fonts& fonts, int frame, int scale) {
    QImage img = canvas(QSize(180, 300), scale);
    QPainter p(&img);
    prepare(p);
    drawToyBox(p, frame != 0);
    // Frame 0 is the shut box and frame 2 the open, empty one; both are finished here. Only frame
    // 1 gets the dog and its spring.
    if (frame != 1)
        return img;

    // The spring, from inside the box up to the dog's chin.
    QPainterPath spring;
    spring.moveTo(92, 192);
    // Seven turns make 14 corners going left and right by turns. Each is 76 / 14, about 5.4,
    // higher than the last: the first at (74, 186.6), the last at (110, 116). One more line then
    // leads back to the middle.
    const int turns = 7;
    for (int i = 1; i <= 2 * turns; ++i) {
        const qreal y = 192 - i * (192.0 - 116.0) / (2 * turns);
        spring.lineTo(i % 2 ? 74 : 110, y);
    }
    spring.lineTo(92, 112);
    p.setBrush(Qt::NoBrush);
    // The same path three times: a wide dark line, a narrower light one and a thin white one moved
    // up and left. Together they look like round, shining wire.
    p.setPen(QPen(QColor(0x37474f), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    p.setPen(QPen(QColor(0xcfd8dc), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring.translated(-1, -1));

    // Bounce marks beside the spring.
    p.setPen(QPen(QColor(0xff6f00), 3, Qt::SolidLine, Qt::RoundCap));
    // The sign mirrors the marks around x = 92, the middle line of the spring.
    for (int side : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            // The inner mark stands 34 from the middle and the outer one 44. The outer one is
            // shorter, from 125 to 141 instead of 120 to 146, as if it were fading.
            const qreal x = 92 + side * (34 + 10 * k);
            QPainterPath mark;
            mark.moveTo(x, 120 + 5 * k);
            mark.quadTo(x + side * 6, 133, x, 146 - 5 * k);
            p.drawPath(mark);
        }
    }

    // The dog, tilted a little for joy, with sparkles around.
    p.save();
    // The origin moves to the dog's middle before turning, so the dog tilts on the spot. Turning
    // first would swing it around the picture's corner.
    p.translate(92, 64);
    p.rotate(-7);
    drawCentred(p, fonts.emoji.fitted(u32(U"\U0001F436"), QSizeF(120, 112), scale), QPointF(0, 0));
    p.restore();
    drawStar(p, QPointF(18, 22), 10);
    drawStar(p, QPointF(164, 30), 12);
    drawStar(p, QPointF(160, 112), 7);
    drawStar(p, QPointF(20, 112), 8);
    return img;
}

// The hear-again control: a loudspeaker on a round, warm face, like a big button.
QImage hearAgain(Fonts& fonts, int, int scale) {
    QImage img = canvas(QSize(80, 80), scale);
    QPainter p(&img);
    prepare(p);
    // The face ends at 74 of 80, which leaves more room at the right and bottom than at the left
    // and top; that is where the shadow falls.
    const QRectF face(4, 4, 70, 70);
    QPainterPath round;
    round.addEllipse(face);
    // The shadow goes first, so that the face covers all of it but the edge that sticks out.
    p.drawImage(0, 0, shadow(round.translated(1.5, 2), img, QColor(0, 0, 0, 90), 2));
    QRadialGradient fill(face.center() - QPointF(10, 12), 60);
    fill.setColorAt(0, QColor(0xfffde7));
    fill.setColorAt(1, QColor(0xffd54f));
    p.setPen(QPen(QColor(0xf9a825), 2));
    p.setBrush(fill);
    p.drawPath(round);
    fonts.emoji.draw(p, u32(U"\U0001F50A"), QRectF(16, 17, 46, 44));
    return img;
}

QImage button(Fonts& fonts, int kind, const QString& label, int scale) {
    // White instead of clear, because the buttons are stored as JPEG, which has no transparency.
    QImage img = canvas(QSize(107, 70), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    const QRectF face(3, 3, 100, 62);
    QPainterPath rounded;
    rounded.addRoundedRect(face, 14, 14);
    p.drawImage(0, 0, shadow(rounded.translated(1.5, 2), img, QColor(0, 0, 0, 90), 2));
    // Kind 0 is exit, with blue colours and a door; any other kind is again, with orange colours
    // and an arrow.
    const bool exit = kind == 0;
    const QColor light = exit ? QColor(0xe3f2fd) : QColor(0xfff8e1);
    const QColor deep = exit ? QColor(0x90caf9) : QColor(0xffcc80);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, light);
    fill.setColorAt(1, deep);
    p.setPen(QPen(exit ? QColor(0x1e88e5) : QColor(0xef6c00), 2));
    p.setBrush(fill);
    p.drawPath(rounded);

    const QRectF picture(32, 6, 42, 36);
    if (exit) {
        fonts.emoji.draw(p, u32(U"\U0001F6AA"), picture);
    } else {
        // A green circular arrow, turning clockwise.
        const QPointF c = picture.center() + QPointF(0, 1);
        // The circle's radius; arc, tip and head are all worked out from it and from `c`.
        const qreal r = 13;
        QPainterPath arc;
        // Moves to the start of the arc first. Without it arcTo() would draw a line from the
        // path's origin to the arc.
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60);
        // A negative sweep goes clockwise: from 60 degrees by 300 to -240, the same as 120. That
        // leaves a gap of 60 degrees at the top for the arrow head.
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60, -300);
        const qreal end = qDegreesToRadians(120.0);
        // The end of the arc. The sine is taken off because y grows downwards on the canvas while
        // the angle counts upwards.
        const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
        const QPointF along(std::sin(end), std::cos(end)); // clockwise direction at the end
        const QPointF out(std::cos(end), -std::sin(end));
        // The point lies 9 ahead of the arc's end in the direction of travel, and the base reaches
        // 8 to the inside and the outside of the circle.
        QPolygonF head{{tip + along * 9, tip + out * 8, tip - out * 8}};
        // Dark green first, then light green 3 narrower over it, which leaves a dark edge all
        // round. The flat cap keeps the arc from bulging out where it meets the head.
        for (const auto& [colour, width] :
             {std::pair{QColor(0x1b5e20), 9.0}, std::pair{QColor(0x43a047), 6.0}}) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(arc);
            p.setPen(QPen(colour, width - 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(colour);
            p.drawPolygon(head);
        }
    }
    // A longer word in another language is set smaller, to stay inside the face.
    QFont font = sized(fonts.text, 18);
    // Takes one pixel off at a time until the word is at most 90 wide, which leaves 5 at each side
    // of the 100 wide face. It stops at 11 pixels even if the word is still wider.
    while (font.pixelSize() > 11 && QFontMetricsF(font).horizontalAdvance(label) > 90)
        font.setPixelSize(font.pixelSize() - 1);
    const QPainterPath word = placed(label, font, QPointF(53, 57));
    drawOutlined(p, word, exit ? QColor(0x0d47a1) : QColor(0x1b5e20), Qt::white, 3);
    return img;
}

// ---- How many -------------------------------------------------------------------------------

QImage number(Fonts& fonts, int n, int scale) {
    static const std::array<QColor, 10> colours{
        QColor(0xe53935), QColor(0xfb8c00), QColor(0xfdd835), QColor(0x43a047), QColor(0x00acc1),
        QColor(0x1e88e5), QColor(0x8e24aa), QColor(0xec407a), QColor(0x7cb342), QColor(0x3949ab)};
    // n runs from 1 to 10, so 10 takes the last colour.
    const QColor colour = colours[size_t(n - 1)];
    QImage img = canvas(QSize(50, 63), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    // Ten is the only number with two digits. tight() sets them 4 apart before fitPath() scales
    // the whole, so the 10 fills the same box as a single digit.
    const QPainterPath digits =
        fitPath(tight(QString::number(n), sized(fonts.text, 100), 4), QRectF(4, 6, 42, 49), 0.7);
    p.drawImage(0, 0, shadow(digits.translated(1.5, 2.5), img, QColor(0, 0, 0, 80), 2));
    drawOutlined(p, digits, shine(digits.boundingRect(), colour), colour.darker(160), 3);
    return img;
}

QImage objects(Fonts& fonts, int frame, int scale) {
    // Chosen by the frame number: this animation is four still pictures, one per frame, and the
    // list must hold as many as allPictures() gives for objects.gif.
    static const std::array<const char32_t*, 4> things{U"\U0001F34E", U"\u2615", U"\U0001F41F",
                                                       U"\U0001F337"};
    QImage img = canvas(QSize(80, 107), scale);
    QPainter p(&img);
    prepare(p);
    // The 72 wide square is centred on the canvas: 17.5 above and below in a height of 107.
    fonts.emoji.draw(p, u32(things[size_t(frame)]), QRectF(4, 17.5, 72, 72));
    return img;
}

// ---- What sound -----------------------------------------------------------------------------

void drawCone(QPainter& p, QPointF c, qreal r) {
    // Three discs, one on another: the dark ring at full size, the cone at 0.82 and the cap at 0.3
    // of `r`. All sizes follow `r`, so a slightly larger radius makes the whole cone seem to push
    // forward.
    p.setPen(QPen(QColor(0x1c262b), 1.5));
    p.setBrush(QColor(0x263238));
    p.drawEllipse(c, r, r);
    // Centred up and to the left, so that the light seems to come from there.
    QRadialGradient cone(c - QPointF(r * 0.25, r * 0.3), r);
    cone.setColorAt(0, QColor(0xeceff1));
    cone.setColorAt(0.6, QColor(0x90a4ae));
    cone.setColorAt(1, QColor(0x546e7a));
    p.setPen(Qt::NoPen);
    p.setBrush(cone);
    p.drawEllipse(c, r * 0.82, r * 0.82);
    QRadialGradient cap(c - QPointF(r * 0.1, r * 0.12), r * 0.3);
    cap.setColorAt(0, QColor(0x78909c));
    cap.setColorAt(1, QColor(0x263238));
    p.setBrush(cap);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

void drawSpeaker(QPainter& p, qreal left, int frame, int side) {
    // `side` is -1 for the left speaker and 1 for the right one. It mirrors the wood's shading and
    // the sound waves; the place comes from `left` alone.
    const QRectF body(left, 36, 92, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(body.center().x(), 199), 50, 5);
    QLinearGradient wood(body.topLeft(), body.topRight());
    // The darker end is on the inner side of both speakers.
    wood.setColorAt(0, side < 0 ? QColor(0x7e57c2) : QColor(0x5e35b1));
    wood.setColorAt(1, side < 0 ? QColor(0x5e35b1) : QColor(0x7e57c2));
    p.setPen(QPen(QColor(0x311b92), 2.5));
    p.setBrush(wood);
    p.drawRoundedRect(body, 14, 14);
    const qreal cx = body.center().x();
    drawCone(p, QPointF(cx, 72), 15);
    // The large cone is 34 on even frames and 37 on odd ones, so it beats; the small one above it
    // stays still.
    drawCone(p, QPointF(cx, 142), frame % 2 ? 37 : 34);
    // Sound waves from the inner side.
    const QPointF from(side < 0 ? body.right() : body.left(), 128);
    p.setPen(QPen(QColor(0x7e57c2), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc covers 60 degrees: from -30 to 30 at the left speaker, which opens to the right, and
    // from 150 to 210 at the right one, which opens to the left.
    const qreal start = side < 0 ? -30 : 150;
    // The two waves move out by 6 on odd frames, in step with the cone.
    for (qreal r : frame % 2 ? std::array<qreal, 2>{16, 30} : std::array<qreal, 2>{10, 24})
        p.drawArc(QRectF(from.x() - r, from.y() - r, 2 * r, 2 * r), int(start * 16), 60 * 16);
}

QImage speakers(Fonts& fonts, int frame, int scale) {
    QImage img = canvas(QSize(378, 209), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    drawSpeaker(p, 12, frame, -1);
    // The mirror image of the first place: 378 - 92 - 12 = 274.
    drawSpeaker(p, 274, frame, 1);
    // Notes fly up from each speaker towards the middle; each frame moves them a quarter on.
    const std::array<QColor, 6> colours{QColor(0xe53935), QColor(0x43a047), QColor(0x1e88e5),
                                        QColor(0xfb8c00), QColor(0xd81b60), QColor(0x00897b)};
    for (int side : {-1, 1}) {
        for (int j = 0; j < 3; ++j) {
            // How far the note has flown, from 0 to 1. The three notes are a third apart, and the
            // remainder brings a note that passes 1 back to the start: frame 3, j = 2 gives 1.417,
            // so 0.417. After four frames all are where they began, so the loop has no jump.
            const qreal t = std::fmod(frame / 4.0 + j / 3.0, 1.0);
            const QPointF a(116, 100), ctrl(150, -30), b(176, 150);
            // A point on the quadratic curve from `a` to `b`, pulled upwards by `ctrl`. Halfway,
            // at t = 0.5, it is (148, 47.5).
            QPointF at = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * ctrl + t * t * b;
            if (side > 0)
                at.setX(378 - at.x());
            // Colours 0 to 2 belong to the left speaker's notes and 3 to 5 to the right one's.
            const int which = (side > 0 ? 3 : 0) + j;
            // On its way a note grows from 24 to 52 and its tilt goes from 12 to -12, with the
            // sign turned round at the right speaker.
            drawNote(p, fonts.text, j % 2 ? U'\u266B' : U'\u266A', at, 24 + 28 * t,
                     side * (12 - 24 * t), colours[size_t(which)]);
        }
    }
    return img;
}

// ---- What is this ---------------------------------------------------------------------------

struct Thing {
    // The word serves only to describe the picture in allPictures(); what is drawn is the emoji.
    const char* word;
    const char32_t* emoji;
};

// Key = place in this list, from 1.
const std::array<Thing, 50> kThings{{
    {"apple", U"\U0001F34E"},      {"banana", U"\U0001F34C"},
    {"pear", U"\U0001F350"},       {"grapes", U"\U0001F347"},
    {"strawberry", U"\U0001F353"}, {"cherry", U"\U0001F352"},
    {"carrot", U"\U0001F955"},     {"bread", U"\U0001F35E"},
    {"cheese", U"\U0001F9C0"},     {"egg", U"\U0001F95A"},
    {"cake", U"\U0001F382"},       {"milk", U"\U0001F95B"},
    {"cat", U"\U0001F408"},        {"dog", U"\U0001F415"},
    {"fish", U"\U0001F41F"},       {"bird", U"\U0001F426"},
    {"horse", U"\U0001F40E"},      {"cow", U"\U0001F404"},
    {"pig", U"\U0001F416"},        {"rabbit", U"\U0001F407"},
    {"duck", U"\U0001F986"},       {"butterfly", U"\U0001F98B"},
    {"car", U"\U0001F697"},        {"bus", U"\U0001F68C"},
    {"bicycle", U"\U0001F6B2"},    {"train", U"\U0001F682"},
    {"airplane", U"\u2708\uFE0F"}, {"boat", U"\u26F5"},
    {"house", U"\U0001F3E0"},      {"tree", U"\U0001F333"},
    {"flower", U"\U0001F337"},     {"moon", U"\U0001F319"},
    {"star", U"\u2B50"},           {"umbrella", U"\u2602\uFE0F"},
    {"ball", U"\u26BD"},           {"teddy bear", U"\U0001F9F8"},
    {"book", U"\U0001F4D6"},       {"pencil", U"\u270F\uFE0F"},
    {"scissors", U"\u2702\uFE0F"}, {"clock", U"\u23F0"},
    {"key", U"\U0001F511"},        {"chair", U"\U0001FA91"},
    {"bed", U"\U0001F6CF\uFE0F"},  {"cup", U"\u2615"},
    {"spoon", U"\U0001F944"},      {"shoe", U"\U0001F45F"},
    {"hat", U"\U0001F452"},        {"glasses", U"\U0001F453"},
    {"balloon", U"\U0001F388"},    {"guitar", U"\U0001F3B8"},
}};

// The things stand still, so each is one frame.
QImage thing(Fonts& fonts, int key, int scale) {
    QImage img = canvas(QSize(100, 100), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    // Keys count from 1 and the array from 0. A key outside the list would read past its ends.
    drawCentred(p, fonts.emoji.fitted(u32(kThings[size_t(key - 1)].emoji), QSizeF(88, 84), scale),
                QPointF(50, 50));
    return img;
}

// ---- What sound: the thing that makes each sound -------------------------------------------

// The pen for the outlines of the drawn things: a darker shade of the part's own colour.
QPen rimOf(QColor colour, qreal width = 1.4) {
    // Round caps and joins, so that thin outlines meet without spikes at sharp corners.
    return QPen(colour.darker(160), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A cuckoo clock: a wooden house with the bird at its door, a clock face, pendulum and weights.
void drawCuckooClock(QPainter& p, Fonts& fonts) {
    // Paints from back to front: the weights and the pendulum first, so that the house covers
    // their upper ends, then house, roof, door, bird and face.
    const QColor wood(0x8d6e63), dark(0x4e342e), brass(0xffb300);
    // Chains, weights and pendulum below the house.
    p.setPen(QPen(QColor(0x8d8d8d), 1.2));
    p.drawLine(QPointF(28, 62), QPointF(28, 68));
    p.drawLine(QPointF(52, 62), QPointF(52, 64));
    // The centres of the two weights. Each reaches 5.5 up from there, to 67 and 63, which is 1
    // above the end of its chain, so no gap shows.
    for (const QPointF& cone : {QPointF(28, 72.5), QPointF(52, 68.5)}) {
        p.setPen(rimOf(dark, 1));
        p.setBrush(QColor(0x6d4c41));
        p.drawEllipse(cone, 3, 5.5);
    }
    p.setPen(QPen(QColor(0xc49000), 1.6));
    // Starts at 60, behind the wall that ends at 62, so the rod seems to come out of the house.
    p.drawLine(QPointF(40, 60), QPointF(40, 70));
    p.setPen(rimOf(brass, 1));
    p.setBrush(brass);
    p.drawEllipse(QPointF(40, 72.5), 4, 4);

    // The house.
    const QPolygonF house{
        {QPointF(18, 30), QPointF(40, 11), QPointF(62, 30), QPointF(62, 62), QPointF(18, 62)}};
    QLinearGradient planks(18, 0, 62, 0);
    planks.setColorAt(0, wood.lighter(115));
    planks.setColorAt(1, wood.darker(115));
    p.setPen(rimOf(wood, 1.6));
    p.setBrush(planks);
    p.drawPolygon(house);
    // The roof, reaching out past the walls.
    p.setPen(QPen(dark, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // An open line, not a polygon, so that only the two slopes are drawn. The second, lighter
    // stroke lies 1 higher and leaves more of the dark one showing below.
    const QPolygonF roof{{QPointF(10, 35), QPointF(40, 9), QPointF(70, 35)}};
    p.drawPolyline(roof);
    p.setPen(QPen(QColor(0x795548), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(roof.translated(0, -1));

    // The little door, open, and the bird calling out of it.
    p.setPen(rimOf(dark, 1));
    p.setBrush(QColor(0x3e2723));
    p.drawRoundedRect(QRectF(34, 20, 12, 12), 2, 2);
    p.setBrush(QColor(0xa1887f));
    // The door's leaf, turned outwards: its left edge is the right edge of the opening, at x = 46.
    p.drawPolygon(
        QPolygonF{{QPointF(46, 20), QPointF(51, 18.5), QPointF(51, 33.5), QPointF(46, 32)}});
    fonts.emoji.draw(p, u32(U"\U0001F426"), QRectF(22, 13, 26, 22));

    // The clock face at ten past ten.
    const QPointF c(40, 47);
    p.setPen(rimOf(brass, 1.6));
    p.setBrush(QColor(0xfff8e1));
    p.drawEllipse(c, 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // Sine for x and minus cosine for y count the angle clockwise from twelve o'clock. Every third
    // dot is larger: 12, 3, 6 and 9.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        p.drawEllipse(c + 8.6 * QPointF(std::sin(a), -std::cos(a)), i % 3 ? 0.6 : 1.0,
                      i % 3 ? 0.6 : 1.0);
    }
    p.setPen(QPen(dark, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Angle and length of the hands. The short one at -60 degrees points to the ten and the long
    // one at 60 degrees to the two, which is ten minutes past.
    for (const auto& [degrees, length] : {std::pair{-60.0, 5.5}, std::pair{60.0, 7.5}}) {
        const qreal a = qDegreesToRadians(degrees);
        p.drawLine(c, c + length * QPointF(std::sin(a), -std::cos(a)));
    }
}

// A seagull gliding over the waves, wings raised.
void drawSeagull(QPainter& p, Fonts&) {
    // Paints from back to front: waves, far wing, body, head, near wing. The wings come from one
    // lambda, so they differ only in their points and colour.
    p.setBrush(Qt::NoBrush);
    for (const auto& [y, from, to] :
         {std::array<qreal, 3>{66, 8, 72}, std::array<qreal, 3>{73, 18, 62}}) {
        QPainterPath wave;
        wave.moveTo(from, y);
        // Each step adds one arc 8 wide, its middle pulled upwards; from 8 to 72 that makes eight.
        for (qreal x = from; x < to - 1; x += 8)
            wave.quadTo(x + 4, y - 4, x + 8, y);
        p.setPen(QPen(QColor(0x29b6f6), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(wave);
    }

    const QColor grey(0x90a4ae), ink(0x37474f);
    // A wing from its root on the body (`back` to `front`) up to the bend at `wrist`, then swept
    // back to its black tip.
    auto wing = [&](QPointF back, QPointF front, QPointF wrist, QPointF tip, QColor colour) {
        // From the bend to the tip. The curves, the size of the black part and the white spot are
        // all measured by it, so they fit both wings.
        const QPointF hand = tip - wrist;
        QPainterPath blade;
        // Goes up the front edge to the bend, on to the tip, and back along the rear edge to the
        // root.
        blade.moveTo(front);
        blade.quadTo(QPointF(front.x() + 2, (front.y() + wrist.y()) / 2), wrist);
        blade.quadTo(wrist + hand * 0.5 + QPointF(0, -4), tip);
        blade.quadTo(wrist + hand * 0.45 + QPointF(2, 10), wrist + QPointF(-8, 12));
        blade.quadTo(QPointF(back.x() - 1, (back.y() + wrist.y()) / 2 + 4), back);
        blade.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(shine(blade.boundingRect(), colour));
        p.drawPath(blade);
        p.save();
        // Keeps the black disc at the tip inside the wing. The restore below lifts the clip again;
        // with it still set, the outer half of the rim would be cut off.
        p.setClipPath(blade);
        p.setBrush(QColor(0x263238));
        const qreal length = std::hypot(hand.x(), hand.y());
        p.drawEllipse(tip, length * 0.55, length * 0.55);
        p.setBrush(Qt::white);
        // The white spot lies 16 percent of the way back from the tip towards the bend.
        p.drawEllipse(tip - hand * 0.16 + QPointF(0, 1.5), 1.3, 1.3);
        p.restore();
        // The rim last, over the edge of the tip.
        p.setPen(rimOf(colour, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(blade);
    };
    // The far wing is a shade darker and comes before the body, which then hides its root.
    wing(QPointF(28, 45), QPointF(42, 42), QPointF(36, 20), QPointF(6, 14), grey.darker(115));

    // The body: white, from the tail at the left to the head at the right.
    QPainterPath body;
    body.moveTo(12, 45);
    body.quadTo(30, 40, 48, 38);
    body.quadTo(54, 30, 61, 32);
    body.quadTo(67, 34, 66, 40);
    body.quadTo(62, 52, 40, 53);
    body.quadTo(24, 53, 12, 49);
    body.closeSubpath();
    QLinearGradient white(0, 32, 0, 53);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(0xe3eaee));
    p.setPen(rimOf(QColor(0xb0bec5), 1.3));
    p.setBrush(white);
    p.drawPath(body);

    // The yellow beak with its red spot, and the eye.
    QPainterPath beak;
    beak.moveTo(65, 36);
    beak.quadTo(71, 36.5, 76, 39);
    beak.quadTo(71, 41.5, 65, 41);
    beak.closeSubpath();
    p.setPen(rimOf(QColor(0xfbc02d), 1));
    p.setBrush(QColor(0xffd54f));
    p.drawPath(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe53935));
    p.drawEllipse(QPointF(71.5, 40.3), 1.2, 1);
    p.setBrush(ink);
    p.drawEllipse(QPointF(60.5, 35.5), 1.8, 1.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(61.1, 34.9), 0.6, 0.6);

    // The near wing is last, so that its root lies over the body.
    wing(QPointF(34, 47), QPointF(52, 42), QPointF(48, 14), QPointF(20, 4), grey);
}

// A crash cymbal on its stand, a stick striking its rim.
void drawCymbal(QPainter& p, Fonts&) {
    const QColor steel(0x78909c);
    // The stand: a pole on three legs.
    p.setBrush(Qt::NoBrush);
    // All four lines in the dark colour first, then all in the light one. Done line by line, the
    // dark edge of one leg would cross the light middle of another.
    for (const auto& [colour, width] :
         {std::pair{steel.darker(150), 3.6}, std::pair{QColor(0xcfd8dc), 1.6}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(41, 34), QPointF(41, 66));
        p.drawLine(QPointF(41, 62), QPointF(25, 75));
        p.drawLine(QPointF(41, 62), QPointF(57, 75));
        p.drawLine(QPointF(41, 62), QPointF(41, 75));
    }

    // The cymbal, seen a little from above, with the rings of its turning.
    p.save();
    // Moves the origin to the cymbal's middle and tilts it by 8 degrees, right side up. Everything
    // until the restore is measured from there.
    p.translate(41, 32);
    p.rotate(-8);
    QRadialGradient gold(QPointF(-8, -4), 36);
    gold.setColorAt(0, QColor(0xfff59d));
    gold.setColorAt(0.5, QColor(0xfdd835));
    gold.setColorAt(1, QColor(0xe0a800));
    p.setPen(QPen(QColor(0x8d6e00), 1.6));
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, 0), 30, 11);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 0, 150), 0.8));
    // 11 / 30 is the flatness of the cymbal itself, so the rings look tilted by the same amount:
    // radius 19.5 gets a height of 7.15.
    for (qreal r : {25.0, 19.5, 14.0})
        p.drawEllipse(QPointF(0, 0), r, r * 11 / 30);
    // The bell in the middle and the nut holding it.
    p.setPen(QPen(QColor(0x8d6e00), 1.2));
    p.setBrush(QColor(0xffee58));
    p.drawEllipse(QPointF(0, -1.5), 8, 4.5);
    p.setBrush(QColor(0x455a64));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(-2.5, -6.5, 5, 4), 1, 1);
    p.restore();

    // The stick, coming down on the rim at the right.
    const QPointF head(66, 27), end(75, 4);
    p.setPen(QPen(QColor(0xa1662f), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, end);
    p.setPen(QPen(QColor(0xffcc80), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head, end);
    p.setPen(rimOf(QColor(0xffcc80), 1));
    p.setBrush(QColor(0xffcc80));
    p.drawEllipse(head, 2.6, 2.6);

    // It rings: arcs off its left rim.
    p.setPen(QPen(QColor(0xfb8c00), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arcs from 120 to 210 degrees around (11, 35), close to where the tilt puts the left end of
    // the rim, so they open away from the cymbal.
    for (qreal r : {4.5, 8.5})
        p.drawArc(QRectF(11 - r, 35 - r, 2 * r, 2 * r), 120 * 16, 90 * 16);
}

// A vacuum cleaner: the red body on wheels, its hose and tube, and the nozzle on the floor.
void drawVacuum(QPainter& p, Fonts&) {
    // The order hides the joints: the handle covers the upper ends of the tube and the hose, and
    // the body covers the hose's lower end.
    const QColor red(0xe53935), grey(0x546e7a);
    // The tube, from the handle down to the nozzle.
    for (const auto& [colour, width] :
         {std::pair{QColor(0x607d8b), 5.0}, std::pair{QColor(0xcfd8dc), 2.6}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(55, 22), QPointF(66, 64));
    }
    // The nozzle.
    QPainterPath nozzle;
    nozzle.addRoundedRect(QRectF(54, 63, 24, 9), 3.5, 3.5);
    p.setPen(rimOf(grey, 1.3));
    p.setBrush(shine(nozzle.boundingRect(), grey));
    p.drawPath(nozzle);
    p.setPen(QPen(QColor(0x263238), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(57, 72.5), QPointF(75, 72.5));

    // The ribbed hose, from the body up round to the handle.
    QPainterPath hose;
    hose.moveTo(38, 50);
    // Leaves the body to the right, swings up and ends beside the top of the tube, where the
    // handle is painted over both.
    hose.cubicTo(48, 48, 40, 16, 54, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x37474f), 6.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    p.setPen(QPen(QColor(0x78909c), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hose);
    p.setPen(QPen(QColor(0x37474f), 0.9));
    // Eleven ribs, at 1/12 to 11/12 of the hose, so that none falls on its ends.
    for (int i = 1; i < 12; ++i) {
        const qreal t = i / 12.0;
        const QPointF at = hose.pointAtPercent(t);
        // The direction of the hose at this point, turned by 90 degrees, so that the rib lies
        // straight across it.
        const qreal a = qDegreesToRadians(hose.angleAtPercent(t) + 90);
        // Half a rib. Qt's angle counts counterclockwise while y grows downwards, hence the minus.
        // At 4.4 in all, a rib spans the light part of the hose, which is 4 wide, and ends inside
        // the dark edge.
        const QPointF across(2.2 * std::cos(a), -2.2 * std::sin(a));
        p.drawLine(at - across, at + across);
    }
    // The handle.
    p.setPen(QPen(red.darker(140), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 19.5), QPointF(60, 21.5));
    p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(52, 19.5), QPointF(60, 21.5));

    // The body, with its carrying grip and the wheels.
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 42, 38, 26), 12, 12);
    p.setPen(rimOf(red, 1.6));
    p.setBrush(shine(body.boundingRect(), red));
    p.drawPath(body);
    p.setPen(QPen(red.darker(150), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The upper part of an ellipse, from 20 to 160 degrees, which stands out above the body as a
    // grip.
    p.drawArc(QRectF(12, 36, 18, 14), 20 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(10, 45, 18, 4), 2, 2);
    p.setPen(rimOf(grey, 1.2));
    p.setBrush(QColor(0xcfd8dc));
    // The socket, painted over the body near the place where the hose goes in.
    p.drawEllipse(QPointF(40, 52), 4, 4);
    // Centre and radius: a large wheel at the back and a small one in front, each with a hub 0.45
    // as wide.
    for (const auto& [at, r] : {std::pair{QPointF(14, 68), 7.0}, std::pair{QPointF(36, 71), 3.5}}) {
        p.setPen(rimOf(QColor(0x37474f), 1.2));
        p.setBrush(QColor(0x37474f));
        p.drawEllipse(at, r, r);
        p.setBrush(QColor(0xb0bec5));
        p.setPen(Qt::NoPen);
        p.drawEllipse(at, r * 0.45, r * 0.45);
    }
}

// A dark storm cloud with lightning coming out of it.
void drawThunder(QPainter& p, Fonts& fonts) {
    // The bolt first, so that it comes out from behind the cloud.
    fonts.emoji.draw(p, u32(U"\u26A1"), QRectF(24, 32, 34, 46));
    // The cloud is built as in cloud(): a base united with round puffs, so that only the outer
    // edge is outlined.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(6, 25, 68, 21), 10.5, 10.5);
    const std::array<std::array<qreal, 3>, 4> puffs{
        {{22, 27, 12}, {40, 19, 15}, {57, 25, 12}, {46, 32, 12}}};
    for (const auto& [x, y, r] : puffs) {
        QPainterPath puff;
        puff.addEllipse(QPointF(x, y), r, r);
        shape = shape.united(puff);
    }
    // Spans the cloud from the top of its highest puff, 19 - 15 = 4, to the bottom of the base at
    // 46.
    QLinearGradient storm(0, 4, 0, 46);
    storm.setColorAt(0, QColor(0xb0bec5));
    storm.setColorAt(1, QColor(0x607d8b));
    p.setPen(QPen(QColor(0x37474f), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(storm);
    p.drawPath(shape);
}

// An entry has either an emoji or both `draw` and `drawn`. soundMaker() and allPictures() look
// only at whether `emoji` is null, so an entry without one must have the other two.
struct SoundMaker {
    const char* word;
    const char32_t* emoji; // null: drawn by `draw`
    void (*draw)(QPainter&, Fonts&) = nullptr;
    const char* drawn = nullptr; // what the drawing shows, for the contact sheet
};

// Key = place in this list, from 1, as in the ws table. Where no emoji shows the thing a child
// would name, it is drawn.
const std::array<SoundMaker, 37> kSoundMakers{{
    {"dog", U"\U0001F415"},
    {"cat", U"\U0001F408"},
    {"cow", U"\U0001F404"},
    {"sheep", U"\U0001F411"},
    {"pig", U"\U0001F416"},
    {"horse", U"\U0001F40E"},
    {"donkey", U"\U0001FACF"},
    {"goat", U"\U0001F410"},
    {"duck", U"\U0001F986"},
    {"hen", U"\U0001F414"},
    {"rooster", U"\U0001F413"},
    {"owl", U"\U0001F989"},
    {"cuckoo", nullptr, drawCuckooClock, "drawn clock, bird U+1F426"},
    {"frog", U"\U0001F438"},
    {"bee", U"\U0001F41D"},
    {"mosquito", U"\U0001F99F"},
    {"cricket", U"\U0001F997"},
    {"lion", U"\U0001F981"},
    {"elephant", U"\U0001F418"},
    {"monkey", U"\U0001F412"},
    {"bear", U"\U0001F43B"},
    {"seagull", nullptr, drawSeagull, "drawn, over the waves"},
    {"turkey", U"\U0001F983"},
    {"crow", U"\U0001F426\u200D\u2B1B"},
    {"dolphin", U"\U0001F42C"},
    {"whale", U"\U0001F433"},
    {"mouse", U"\U0001F401"},
    {"drum", U"\U0001F941"},
    {"cymbal", nullptr, drawCymbal, "drawn on its stand, with a stick"},
    {"violin", U"\U0001F3BB"},
    {"vacuum", nullptr, drawVacuum, "drawn vacuum cleaner"},
    {"toilet", U"\U0001F6BD"},
    {"hammer", U"\U0001F528"},
    {"saw", U"\U0001FA9A"},
    {"camera", U"\U0001F4F7"},
    {"thunder", nullptr, drawThunder, "drawn storm cloud, lightning U+26A1"},
    {"siren", U"\U0001F6A8"},
}};

// One frame, like the What is this pictures, a little smaller beside the answer words.
QImage soundMaker(Fonts& fonts, int key, int scale) {
    // The key counts from 1, as in thing().
    const SoundMaker& maker = kSoundMakers[size_t(key - 1)];
    QImage img = canvas(QSize(80, 80), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    // A drawing places itself within the 80 by 80 canvas, while an emoji is fitted and centred
    // here.
    if (maker.emoji)
        drawCentred(p, fonts.emoji.fitted(u32(maker.emoji), QSizeF(70, 67), scale),
                    QPointF(40, 40));
    else
        maker.draw(p, fonts);
    return img;
}

// " U+1F415" for each code point of an emoji, leaving out the variation selector.
QString codePoints(const char32_t* emoji) {
    QString text;
    // Goes through whole code points up to the closing zero. U+2708 with its selector gives "
    // U+2708", while the joiner in the crow's emoji stays: " U+1F426 U+200D U+2B1B".
    for (char32_t c : std::u32string_view(emoji))
        if (c != 0xFE0F)
            text += " U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, '0');
    return text;
}

} // namespace

QString atScale(const QString& path, int scale) {
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf('.');
    return path.left(dot) + QString("@%1x").arg(scale) + path.mid(dot);
}

QList<int> delaysOf(const Picture& picture) {
    // Without delays of its own, a picture shows each frame for 50 hundredths, half a second.
    // Delays that are given must be as many as the frames, or writeGif() refuses them.
    return picture.delays.isEmpty() ? QList<int>(picture.frames, 50) : picture.delays;
}

// The one list that drawing, checking and contact sheets work from. It first gathers every picture
// at its normal size and then puts the larger twin behind each.
QList<Picture> allPictures() {
    using B = Backdrop;
    QList<Picture> all;
    // Leaves the delays empty, so delaysOf() supplies them; a picture with its own timing gets it
    // after the call.
    auto add = [&](QString path, QSize size, int frames, Backdrop backdrop,
                   std::function<QImage(Fonts&, int, int)> draw, QString about) {
        all.push_back(Picture{
            std::move(path), size, frames, backdrop, std::move(draw), {}, std::move(about)});
    };

    add("resources/menu/banner.gif", {468, 60}, 9, B::Painted, banner,
        "title, letters hopping in turn");
    // Nine values for nine frames: none for the picture at rest, then half a second for each
    // hopping letter. This must directly follow the banner's add(), since it changes the last
    // picture in the list.
    all.back().delays = {0, 50, 50, 50, 50, 50, 50, 50, 50};
    add("resources/menu/glyph_howmany.png", {32, 32}, 1, B::Transparent, glyphHowMany, "123");
    add("resources/menu/glyph_whatisthis.png", {32, 32}, 1, B::Transparent, glyphWhatIsThis,
        "apple U+1F34E and ?");
    add("resources/menu/glyph_shapecolor.png", {32, 32}, 1, B::Transparent, glyphShapeColour,
        "triangle, circle, square");
    add("resources/menu/glyph_whatsound.png", {32, 32}, 1, B::Transparent, glyphWhatSound,
        "speaker U+1F508, waves drawn");
    add("resources/menu/glyph_close.png", {32, 32}, 1, B::Transparent, glyphClose,
        "red circle, white cross");
    // The lambdas take `size` by value, because they are called long after this loop has ended.
    for (int size : {48, 128, 256})
        add(
            QString("resources/icons/vellorin-%1.png").arg(size), {size, size}, 1, B::Transparent,
            [size](Fonts&, int, int scale) { return icon(size, scale); }, "smiling sun");
    for (int size : {48, 128, 256})
        add(
            QString("resources/icons/vellorin-settings-%1.png").arg(size), {size, size}, 1,
            B::Transparent, [size](Fonts&, int, int scale) { return settingsIcon(size, scale); },
            "smiling sun and a gear");

    add("resources/frame/sun.gif", {100, 100}, 2, B::Transparent, sun, "smiling sun, twinkling");
    add("resources/frame/cloud.gif", {200, 100}, 1, B::Transparent, cloud, "cloud");
    add("resources/frame/logo.gif", {177, 65}, 2, B::Transparent, logo, "Vellorin, star");
    add("resources/frame/box.gif", {180, 300}, 3, B::Transparent, box,
        "closed box; dog U+1F436 on a spring; open box");
    // The words on exit and again in each language, English at the top of the folder.
    struct ButtonWords {
        // With its closing slash, or empty for English, so that it can go straight in front of the
        // file name.
        const char* folder;
        const char* exit;
        const char* again;
    };
    for (const ButtonWords& w :
         {ButtonWords{"", "exit", "again"}, ButtonWords{"fr/", "quitter", "encore"},
          ButtonWords{"de/", "beenden", "noch einmal"}, ButtonWords{"es/", "salir", "otra vez"}}) {
        // Made into text of its own here, which the lambda copies and keeps for the time of
        // drawing.
        const QString exitWord = QString::fromUtf8(w.exit);
        const QString againWord = QString::fromUtf8(w.again);
        add(
            QString("resources/frame/%1exit.jpg").arg(w.folder), {107, 70}, 1, B::White,
            [exitWord](Fonts& f, int, int scale) { return button(f, 0, exitWord, scale); },
            "door U+1F6AA, " + exitWord);
        add(
            QString("resources/frame/%1again.jpg").arg(w.folder), {107, 70}, 1, B::White,
            [againWord](Fonts& f, int, int scale) { return button(f, 1, againWord, scale); },
            "green arrow, " + againWord);
    }
    add("resources/frame/hear.png", {80, 80}, 1, B::Transparent, hearAgain,
        "speaker U+1F50A, hear again");

    // `n` is the file's number and also the number drawn, so n10.jpg shows a 10.
    for (int n = 1; n <= 10; ++n)
        add(
            QString("resources/howmany/n%1.jpg").arg(n), {50, 63}, 1, B::White,
            [n](Fonts& f, int, int scale) { return number(f, n, scale); }, QString::number(n));
    add("resources/howmany/objects.gif", {80, 107}, 4, B::Transparent, objects,
        "apple U+1F34E, mug U+2615, fish U+1F41F, tulip U+1F337");

    add("resources/whatsound/speakers.gif", {378, 209}, 4, B::White, speakers,
        "two speakers, notes flying");

    // The key becomes the file name, so new things belong at the end of the list: one put in the
    // middle would renumber all the files after it.
    for (int key = 1; key <= int(kThings.size()); ++key) {
        const Thing& t = kThings[size_t(key - 1)];
        add(
            QString("assets/images/wit/%1.gif").arg(key), {100, 100}, 1, B::White,
            [key](Fonts& f, int, int scale) { return thing(f, key, scale); },
            QString::fromLatin1(t.word) + codePoints(t.emoji));
    }
    for (int key = 1; key <= int(kSoundMakers.size()); ++key) {
        // The description shows how the picture was made: "dog U+1F415" for an emoji, "cuckoo:
        // drawn clock, bird U+1F426" for a drawing.
        const SoundMaker& m = kSoundMakers[size_t(key - 1)];
        add(
            QString("assets/images/ws/%1.gif").arg(key), {80, 80}, 1, B::White,
            [key](Fonts& f, int, int scale) { return soundMaker(f, key, scale); },
            QString::fromLatin1(m.word) +
                (m.emoji ? codePoints(m.emoji) : ": " + QString::fromLatin1(m.drawn)));
    }

    // Each picture again at twice the pixels, beside it, for windows drawn at a pixel ratio of 2.
    QList<Picture> withLarger;
    for (const Picture& picture : all) {
        withLarger.push_back(picture);
        // A full copy, so delays, frame count and draw function stay the same. Only scale and path
        // change, and the scale reaches the draw function when the picture is made.
        Picture larger = picture;
        larger.scale = 2;
        larger.path = atScale(picture.path, larger.scale);
        withLarger.push_back(std::move(larger));
    }
    return withLarger;
}
