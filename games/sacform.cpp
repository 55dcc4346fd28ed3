// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sacform.h"

#include "contentroot.h"
#include "fonts.h"
#include "placement.h"
#include "random.h"
#include "restwatcher.h"
#include "speech.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

// Shown through the translation of the language in use.
const std::array<const char*, 8> color_names = {"0",
                                                QT_TRANSLATE_NOOP("Tform_sac", "Red"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Blue"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Black"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Green"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Fuchsia"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Olive"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Yellow")};
const std::array<const char*, 6> shape_names = {"0",
                                                QT_TRANSLATE_NOOP("Tform_sac", "Triangle"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Square"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Rectangle"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "Circle"),
                                                QT_TRANSLATE_NOOP("Tform_sac", "elliptoid")};

QColor colorValue(int color) {
    static const std::array<QColor, 8> values = {
        QColor(255, 255, 255), QColor(255, 0, 0),   QColor(0, 0, 255),   QColor(0, 0, 0),
        QColor(0, 128, 0),     QColor(255, 0, 255), QColor(128, 128, 0), QColor(255, 255, 0)};
    return values.at(static_cast<std::size_t>(color));
}

void DrawFigure(QPixmap& image, int color, int shape) {
    // In the picture's own pixels; a larger screen gives it more of them per pixel.
    const int w = qRound(image.deviceIndependentSize().width());
    const int h = qRound(image.deviceIndependentSize().height());
    QPainter p(&image);
    // No antialiasing: the child sees exactly the named colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, w, h, Qt::white);
    const QBrush brush(colorValue(color));
    const QPen outline(Qt::black, 1);
    switch (shape) {
    case 1: {
        // Fixed points, made for the 145 px picture.
        const QPoint points[] = {{73, 0}, {145, 145}, {0, 145}, {72, 0}};
        p.setPen(outline);
        p.setBrush(brush);
        p.drawPolygon(points, 4);
        break;
    }
    case 2:
        p.fillRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)), brush);
        break;
    case 3:
        p.fillRect(QRect(QPoint(0, 30), QPoint(w - 1, h - 31)), brush);
        break;
    case 4:
        p.setPen(outline);
        p.setBrush(brush);
        p.drawEllipse(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
        break;
    case 5:
        p.setPen(outline);
        p.setBrush(brush);
        p.drawEllipse(QRect(QPoint(0, 30), QPoint(w - 2, h - 32)));
        break;
    default:
        break;
    }
}

PaintedImage::PaintedImage(QWidget* parent, int width, int height)
    : ClickableLabel(parent), canvas_(QSize(width, height) * screenRatio()) {
    // Drawn at the screen's resolution, so the figures stay sharp at any scale.
    canvas_.setDevicePixelRatio(screenRatio());
    canvas_.fill(Qt::white);
    resize(width, height);
    refresh();
}

namespace {
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(windowFont(32, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->move(x, y);
    l->adjustSize();
    return l;
}

const QColor teal(0, 128, 128);
const QColor fuchsia(255, 0, 255);
} // namespace

Tform_sac::Tform_sac(QWidget* parent)
    : GameForm({QT_TRANSLATE_NOOP("GameForm", "Shape and Color"), QColor(Qt::white),
                QT_TRANSLATE_NOOP("GameForm", "Vellorin . Shape and Color 1.0"),
                QRect(544, 432, 229, 13)},
               parent),
      label_color(makeLabel(this, tr("Color  :"), 280, 152, teal)),
      label_shape(makeLabel(this, tr("Shape :"), 280, 200, teal)),
      label_color1(makeLabel(this, QStringLiteral("label_color1"), 408, 152, fuchsia)),
      label_shape1(makeLabel(this, QStringLiteral("label_shape1"), 408, 200, fuchsia)),
      panel_sac(new QFrame(this)), mplay_sac(soundChannel()),
      // Colours come before shapes, and both last.
      level_(
          [] {
              QList<int> steps;
              for (int find = 0; find <= Levels::current().shapeColorFind; ++find)
                  steps << find;
              return steps;
          }(),
          Levels::current().autoLevel) {
    // A caption longer than the English one moves its value along by the difference.
    const QFontMetrics fm(label_color->font());
    const int longer = std::max({0,
                                 fm.horizontalAdvance(label_color->text()) -
                                     fm.horizontalAdvance(QStringLiteral("Color  :")),
                                 fm.horizontalAdvance(label_shape->text()) -
                                     fm.horizontalAdvance(QStringLiteral("Shape :"))});
    label_color1->move(label_color1->x() + longer, label_color1->y());
    label_shape1->move(label_shape1->x() + longer, label_shape1->y());
    panel_sac->setGeometry(192, 248, 465, 169);
    panel_sac->setFrameShape(QFrame::NoFrame);
    QPalette pal = panel_sac->palette();
    pal.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Light));
    panel_sac->setPalette(pal);
    panel_sac->setAutoFillBackground(true);
    const int lefts[] = {8, 160, 312};
    for (int k = 0; k < 3; ++k) {
        auto* image = new PaintedImage(panel_sac, 145, 145);
        image->move(lefts[k], 16);
        image->setCursor(Qt::PointingHandCursor);
        image_sac[k] = addChoice(image);
    }
    for (QLabel* l : {label_color, label_shape, label_color1, label_shape1})
        onRest(l, [this] { speakPrompt(); });
    connectFrame();
}

void Tform_sac::StartRound() {
    Randomize();
    colors_[0] = random(7) + 1;
    do
        colors_[1] = random(7) + 1;
    while (colors_[1] == colors_[0]);
    do
        colors_[2] = random(7) + 1;
    while (colors_[2] == colors_[0] || colors_[2] == colors_[1]);
    shapes_[0] = random(5) + 1;
    do
        shapes_[1] = random(5) + 1;
    while (shapes_[1] == shapes_[0]);
    do
        shapes_[2] = random(5) + 1;
    while (shapes_[2] == shapes_[0] || shapes_[2] == shapes_[1]);
    // An easier round asks for one thing: the figures then differ only in it.
    const int find = finds();
    if (find == 0)
        shapes_.fill(shapes_[0]);
    else if (find == 1)
        colors_.fill(colors_[0]);
    label_color->setVisible(find != 1);
    label_color1->setVisible(find != 1);
    label_shape->setVisible(find != 0);
    label_shape1->setVisible(find != 0);
    for (int k = 0; k < 3; ++k) {
        DrawFigure(image_sac[k]->canvas(), colors_[k], shapes_[k]);
        image_sac[k]->refresh();
        // For a screen reader, in the words of the labels: "Color  : Red Shape : Triangle".
        image_sac[k]->setAccessibleName(label_color->text() + u' ' + tr(color_names[colors_[k]]) +
                                        u' ' + label_shape->text() + u' ' +
                                        tr(shape_names[shapes_[k]]));
    }
    answer_ = random(3) + 1;
    target_color_ = colors_[answer_ - 1];
    target_shape_ = shapes_[answer_ - 1];
    label_color1->setText(tr(color_names[target_color_]));
    label_color1->adjustSize();
    label_shape1->setText(tr(shape_names[target_shape_]));
    label_shape1->adjustSize();
    // Written as shown: only what the round asks for.
    QStringList question;
    if (find != 1)
        question << label_color->text() + u' ' + label_color1->text();
    if (find != 0)
        question << label_shape->text() + u' ' + label_shape1->text();
    setQuestion(question.join(u' '));
    setPrompt(find == 0   ? voicekey::findColor(target_color_)
              : find == 1 ? voicekey::findShape(target_shape_)
                          : voicekey::shapeColor(target_color_, target_shape_));
}

// In the words of the round: only the colour or the shape when only it is asked for.
QString Tform_sac::wrongPhrase(int k) const {
    const int color = colors_[k - 1];
    const int shape = shapes_[k - 1];
    return finds() == 0   ? voicekey::wrongColor(color)
           : finds() == 1 ? voicekey::wrongShape(shape)
                          : voicekey::wrongFigure(color, shape);
}

// A new round; the sound channel is left alone, so a reward still playing plays on.
void Tform_sac::button_againClick() {
    ResetRound();
    StartRound();
}

// The game folder is entered first, as everywhere; leaving never fails for want of it.
void Tform_sac::button_exitClick() {
    enterContentRoot();
    GameForm::button_exitClick();
}

QStringList Tform_sac::voiceWords(int k) const {
    // As the voice says them, in English, the one language that listens; only what the
    // round asks for.
    static const char* const colors[] = {"",      "red",     "blue",        "black",
                                         "green", "fuchsia", "olive green", "yellow"};
    static const char* const shapes[] = {"", "triangle", "square", "rectangle", "circle", "oval"};
    const int find = finds();
    const int c = colors_[k - 1];
    const int s = shapes_[k - 1];
    QStringList words;
    if (find != 1 && c >= 1 && c <= 7)
        words << QLatin1String(colors[c]);
    if (find != 0 && s >= 1 && s <= 5)
        words << QLatin1String(shapes[s]);
    return words;
}
