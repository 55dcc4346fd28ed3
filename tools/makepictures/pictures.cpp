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
    font.setPixelSize(int(std::lround(pixels)));
    return font;
}

// Text with its horizontal middle at `centre.x()` and its baseline at `centre.y()`.
QPainterPath placed(const QString& text, const QFont& font, QPointF centre) {
    const QPainterPath path = textPath(text, font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    return path.translated(centre.x() - width / 2, centre.y());
}

// Each character's outline, set close together by their visible shapes, `gap` apart (numbers).
QList<QPainterPath> tightGlyphs(const QString& text, const QFont& font, qreal gap) {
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

QPainterPath tight(const QString& text, const QFont& font, qreal gap) {
    QPainterPath all;
    for (const QPainterPath& glyph : tightGlyphs(text, font, gap))
        all.addPath(glyph);
    return all;
}

QLinearGradient shine(const QRectF& r, QColor colour) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    return g;
}

// ---- menu -----------------------------------------------------------------------------------

QImage banner(Fonts& fonts, int frame, int scale) {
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
    const std::array<std::array<int, 3>, 3> balloons{{{22, 0, 0}, {54, 205, 1}, {86, 48, 0}}};
    for (const auto& [x, hue, bob] : balloons) {
        const QImage b = hueTurned(fonts.emoji.fitted(balloon, QSizeF(40, 48), scale), hue);
        const int lift = frame > 0 && (frame + bob) % 2 == 0 ? 3 : 0;
        // Centred in whole pixels of the canvas, whatever its pixel ratio.
        p.drawImage(QPointF(qreal(x * scale - b.width() / 2) / scale, 6 - lift), b);
    }

    // Stars at the right, twinkling by turns.
    const std::array<QPointF, 5> stars{{{386, 18}, {414, 40}, {446, 16}, {440, 46}, {372, 44}}};
    for (size_t i = 0; i < stars.size(); ++i) {
        const bool big = frame > 0 ? (frame + int(i)) % 2 == 0 : i % 2 == 0;
        drawStar(p, stars[i], big ? 9 : 6);
    }

    // The title; after the first frame one letter after another hops up.
    const QString title = QStringLiteral("Vellorin");
    const std::array<QColor, 8> colours{QColor(0xe53935), QColor(0xfb8c00), QColor(0xfdd835),
                                        QColor(0x43a047), QColor(0x1e88e5), QColor(0x5e35b1),
                                        QColor(0xd81b60), QColor(0x00897b)};
    const QFont font = sized(fonts.text, 44);
    const QFontMetricsF metrics(font);
    const qreal spacing = 2;
    qreal width = 0;
    for (QChar ch : title)
        width += metrics.horizontalAdvance(ch) + spacing;
    width -= spacing;
    const qreal baseline = 50;
    qreal x = 234 - width / 2;
    const int hopping = frame - 1;
    QList<QPainterPath> letters;
    for (int i = 0; i < title.size(); ++i) {
        QPainterPath letter = textPath(title.mid(i, 1), font);
        const qreal advance = metrics.horizontalAdvance(title[i]);
        const int distance = std::abs(i - hopping);
        const qreal lift = hopping < 0 ? 0 : distance == 0 ? 8 : distance == 1 ? 3 : 0;
        const qreal grow = hopping >= 0 && distance == 0 ? 1.1 : 1.0;
        QTransform t;
        t.translate(x + advance / 2, baseline - lift);
        t.scale(grow, grow);
        t.translate(-advance / 2, 0);
        letters.push_back(t.map(letter));
        x += advance + spacing;
    }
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
    for (const QPainterPath& digit : digits)
        bounds |= digit.boundingRect();
    const QTransform fit = fitTransform(bounds, QRectF(0.5, 5, 31, 22), 0.8);
    for (QPainterPath& digit : digits)
        digit = fit.map(digit);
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
    const QPainterPath mark =
        fitPath(textPath(QStringLiteral("?"), sized(fonts.text, 40)), QRectF(19, 0.5, 12, 19));
    drawOutlined(p, mark, QColor(0x1565c0), Qt::white, 3);
    return img;
}

QImage glyphShapeColour(Fonts&, int, int scale) {
    QImage img = canvas(QSize(32, 32), scale);
    QPainter p(&img);
    prepare(p);
    auto draw = [&](const QPainterPath& shape, QColor colour) {
        p.setPen(QPen(colour.darker(170), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shine(shape.boundingRect(), colour));
        p.drawPath(shape);
    };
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
    p.setBrush(Qt::NoBrush);
    for (const auto& [r, width] : {std::pair{6.0, 2.6}, std::pair{11.5, 2.6}}) {
        const QRectF around(17 - r, 16 - r, 2 * r, 2 * r);
        p.setPen(QPen(Qt::white, width + 1.6, Qt::SolidLine, Qt::RoundCap));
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
    QRadialGradient red(QPointF(12, 10), 20);
    red.setColorAt(0, QColor(0xff8a80));
    red.setColorAt(0.5, QColor(0xe53935));
    red.setColorAt(1, QColor(0xb71c1c));
    p.setPen(QPen(QColor(0x7f0000), 1.2));
    p.setBrush(red);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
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
    drawSun(p, QPointF(size / 2.0, size / 2.0), size / 2.0 - size / 96.0, 0);
    return img;
}

QImage sun(Fonts&, int frame, int scale) {
    QImage img = canvas(QSize(100, 100), scale);
    QPainter p(&img);
    prepare(p);
    drawSun(p, QPointF(50, 50), 48, frame);
    return img;
}

QImage cloud(Fonts&, int, int scale) {
    QImage img = canvas(QSize(200, 100), scale);
    QPainter p(&img);
    prepare(p);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(14, 52, 172, 40), 20, 20);
    const std::array<std::array<qreal, 3>, 5> puffs{
        {{48, 58, 26}, {84, 42, 32}, {124, 38, 30}, {156, 56, 24}, {104, 60, 26}}};
    for (const auto& [x, y, r] : puffs) {
        QPainterPath puff;
        puff.addEllipse(QPointF(x, y), r, r);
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
    const QPainterPath word = fitPath(textPath(QStringLiteral("Vellorin"), sized(fonts.text, 60)),
                                      QRectF(5, 17, 146, 34));
    QPainterPath swoosh;
    swoosh.moveTo(8, 58);
    swoosh.quadTo(90, 66, 168, 52);
    p.setPen(QPen(QColor(0xff9800), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swoosh);
    // A hard pale shadow (a soft one would vanish in the GIF's one-bit transparency).
    drawOutlined(p, word.translated(1.5, 2), QColor(0xb3c7f7), QColor(0xb3c7f7), 2.5);
    QLinearGradient ink(word.boundingRect().topLeft(), word.boundingRect().topRight());
    ink.setColorAt(0, QColor(0x6a1b9a));
    ink.setColorAt(1, QColor(0x1565c0));
    drawOutlined(p, word, ink, QColor(0x311b92), 1.2);

    const QPointF star(161, 21);
    if (frame == 0) {
        drawStar(p, star, 9);
    } else {
        p.setPen(QPen(QColor(0xffb300), 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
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
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe2e2e2)); // opaque: a faint shadow would vanish in the GIF
    p.drawEllipse(QPointF(94, 292), 82, 6);

    const QPen rim(QColor(0x7f0000), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPolygonF top{{QPointF(18, 196), QPointF(142, 196), QPointF(164, 180), QPointF(40, 180)}};
    if (open) {
        // The lid, swung back on its hinge.
        const QPolygonF lid{
            {QPointF(38, 181), QPointF(166, 181), QPointF(176, 138), QPointF(50, 138)}};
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
    if (frame != 1)
        return img;

    // The spring, from inside the box up to the dog's chin.
    QPainterPath spring;
    spring.moveTo(92, 192);
    const int turns = 7;
    for (int i = 1; i <= 2 * turns; ++i) {
        const qreal y = 192 - i * (192.0 - 116.0) / (2 * turns);
        spring.lineTo(i % 2 ? 74 : 110, y);
    }
    spring.lineTo(92, 112);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x37474f), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    p.setPen(QPen(QColor(0xcfd8dc), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring);
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spring.translated(-1, -1));

    // Bounce marks beside the spring.
    p.setPen(QPen(QColor(0xff6f00), 3, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            const qreal x = 92 + side * (34 + 10 * k);
            QPainterPath mark;
            mark.moveTo(x, 120 + 5 * k);
            mark.quadTo(x + side * 6, 133, x, 146 - 5 * k);
            p.drawPath(mark);
        }
    }

    // The dog, tilted a little for joy, with sparkles around.
    p.save();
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
    const QRectF face(4, 4, 70, 70);
    QPainterPath round;
    round.addEllipse(face);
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
    QImage img = canvas(QSize(107, 70), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    const QRectF face(3, 3, 100, 62);
    QPainterPath rounded;
    rounded.addRoundedRect(face, 14, 14);
    p.drawImage(0, 0, shadow(rounded.translated(1.5, 2), img, QColor(0, 0, 0, 90), 2));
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
        const qreal r = 13;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60);
        arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 60, -300);
        const qreal end = qDegreesToRadians(120.0);
        const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
        const QPointF along(std::sin(end), std::cos(end)); // clockwise direction at the end
        const QPointF out(std::cos(end), -std::sin(end));
        QPolygonF head{{tip + along * 9, tip + out * 8, tip - out * 8}};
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
    const QColor colour = colours[size_t(n - 1)];
    QImage img = canvas(QSize(50, 63), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    const QPainterPath digits =
        fitPath(tight(QString::number(n), sized(fonts.text, 100), 4), QRectF(4, 6, 42, 49), 0.7);
    p.drawImage(0, 0, shadow(digits.translated(1.5, 2.5), img, QColor(0, 0, 0, 80), 2));
    drawOutlined(p, digits, shine(digits.boundingRect(), colour), colour.darker(160), 3);
    return img;
}

QImage objects(Fonts& fonts, int frame, int scale) {
    static const std::array<const char32_t*, 4> things{U"\U0001F34E", U"\u2615", U"\U0001F41F",
                                                       U"\U0001F337"};
    QImage img = canvas(QSize(80, 107), scale);
    QPainter p(&img);
    prepare(p);
    fonts.emoji.draw(p, u32(things[size_t(frame)]), QRectF(4, 17.5, 72, 72));
    return img;
}

// ---- What sound -----------------------------------------------------------------------------

void drawCone(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(QColor(0x1c262b), 1.5));
    p.setBrush(QColor(0x263238));
    p.drawEllipse(c, r, r);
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
    const QRectF body(left, 36, 92, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(body.center().x(), 199), 50, 5);
    QLinearGradient wood(body.topLeft(), body.topRight());
    wood.setColorAt(0, side < 0 ? QColor(0x7e57c2) : QColor(0x5e35b1));
    wood.setColorAt(1, side < 0 ? QColor(0x5e35b1) : QColor(0x7e57c2));
    p.setPen(QPen(QColor(0x311b92), 2.5));
    p.setBrush(wood);
    p.drawRoundedRect(body, 14, 14);
    const qreal cx = body.center().x();
    drawCone(p, QPointF(cx, 72), 15);
    drawCone(p, QPointF(cx, 142), frame % 2 ? 37 : 34);
    // Sound waves from the inner side.
    const QPointF from(side < 0 ? body.right() : body.left(), 128);
    p.setPen(QPen(QColor(0x7e57c2), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const qreal start = side < 0 ? -30 : 150;
    for (qreal r : frame % 2 ? std::array<qreal, 2>{16, 30} : std::array<qreal, 2>{10, 24})
        p.drawArc(QRectF(from.x() - r, from.y() - r, 2 * r, 2 * r), int(start * 16), 60 * 16);
}

QImage speakers(Fonts& fonts, int frame, int scale) {
    QImage img = canvas(QSize(378, 209), scale, Qt::white);
    QPainter p(&img);
    prepare(p);
    drawSpeaker(p, 12, frame, -1);
    drawSpeaker(p, 274, frame, 1);
    // Notes fly up from each speaker towards the middle; each frame moves them a quarter on.
    const std::array<QColor, 6> colours{QColor(0xe53935), QColor(0x43a047), QColor(0x1e88e5),
                                        QColor(0xfb8c00), QColor(0xd81b60), QColor(0x00897b)};
    for (int side : {-1, 1}) {
        for (int j = 0; j < 3; ++j) {
            const qreal t = std::fmod(frame / 4.0 + j / 3.0, 1.0);
            const QPointF a(116, 100), ctrl(150, -30), b(176, 150);
            QPointF at = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * ctrl + t * t * b;
            if (side > 0)
                at.setX(378 - at.x());
            const int which = (side > 0 ? 3 : 0) + j;
            drawNote(p, fonts.text, j % 2 ? U'\u266B' : U'\u266A', at, 24 + 28 * t,
                     side * (12 - 24 * t), colours[size_t(which)]);
        }
    }
    return img;
}

// ---- What is this ---------------------------------------------------------------------------

struct Thing {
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
    drawCentred(p, fonts.emoji.fitted(u32(kThings[size_t(key - 1)].emoji), QSizeF(88, 84), scale),
                QPointF(50, 50));
    return img;
}

} // namespace

QString atScale(const QString& path, int scale) {
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf('.');
    return path.left(dot) + QString("@%1x").arg(scale) + path.mid(dot);
}

QList<int> delaysOf(const Picture& picture) {
    return picture.delays.isEmpty() ? QList<int>(picture.frames, 50) : picture.delays;
}

QList<Picture> allPictures() {
    using B = Backdrop;
    QList<Picture> all;
    auto add = [&](QString path, QSize size, int frames, Backdrop backdrop,
                   std::function<QImage(Fonts&, int, int)> draw, QString about) {
        all.push_back(Picture{
            std::move(path), size, frames, backdrop, std::move(draw), {}, std::move(about)});
    };

    add("resources/menu/banner.gif", {468, 60}, 9, B::Painted, banner,
        "title, letters hopping in turn");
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
    for (int size : {48, 128, 256})
        add(
            QString("resources/icons/vellorin-%1.png").arg(size), {size, size}, 1, B::Transparent,
            [size](Fonts&, int, int scale) { return icon(size, scale); }, "smiling sun");

    add("resources/frame/sun.gif", {100, 100}, 2, B::Transparent, sun, "smiling sun, twinkling");
    add("resources/frame/cloud.gif", {200, 100}, 1, B::Transparent, cloud, "cloud");
    add("resources/frame/logo.gif", {177, 65}, 2, B::Transparent, logo, "Vellorin, star");
    add("resources/frame/box.gif", {180, 300}, 3, B::Transparent, box,
        "closed box; dog U+1F436 on a spring; open box");
    // The words on exit and again in each language, English at the top of the folder.
    struct ButtonWords {
        const char* folder;
        const char* exit;
        const char* again;
    };
    for (const ButtonWords& w :
         {ButtonWords{"", "exit", "again"}, ButtonWords{"fr/", "quitter", "encore"},
          ButtonWords{"de/", "beenden", "noch einmal"}, ButtonWords{"es/", "salir", "otra vez"}}) {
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

    for (int n = 1; n <= 10; ++n)
        add(
            QString("resources/howmany/n%1.jpg").arg(n), {50, 63}, 1, B::White,
            [n](Fonts& f, int, int scale) { return number(f, n, scale); }, QString::number(n));
    add("resources/howmany/objects.gif", {80, 107}, 4, B::Transparent, objects,
        "apple U+1F34E, mug U+2615, fish U+1F41F, tulip U+1F337");

    add("resources/whatsound/speakers.gif", {378, 209}, 4, B::White, speakers,
        "two speakers, notes flying");

    for (int key = 1; key <= int(kThings.size()); ++key) {
        const Thing& t = kThings[size_t(key - 1)];
        QString about = QString::fromLatin1(t.word);
        for (char32_t c : std::u32string_view(t.emoji))
            if (c != 0xFE0F)
                about += " U+" + QString::number(uint(c), 16).toUpper().rightJustified(4, '0');
        add(
            QString("assets/images/wit/%1.gif").arg(key), {100, 100}, 1, B::White,
            [key](Fonts& f, int, int scale) { return thing(f, key, scale); }, about);
    }

    // Each picture again at twice the pixels, beside it, for windows drawn at a pixel ratio of 2.
    QList<Picture> withLarger;
    for (const Picture& picture : all) {
        withLarger.push_back(picture);
        Picture larger = picture;
        larger.scale = 2;
        larger.path = atScale(picture.path, larger.scale);
        withLarger.push_back(std::move(larger));
    }
    return withLarger;
}
