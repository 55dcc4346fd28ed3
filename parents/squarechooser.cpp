// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "squarechooser.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// The smallest square kept: a picture of the game is 100 pixels wide.
constexpr int smallest = 16;
// In the widget's pixels, so the handle stays the same size however far the picture is scaled.
constexpr qreal handleSize = 14;
} // namespace

SquareChooser::SquareChooser(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // over the handle or the square.
    setMouseTracking(true);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("The part of the picture kept"));
    setAccessibleDescription(tr("The arrow keys move the square, + and - make it larger or "
                                "smaller."));
}

// The square is kept in the full picture's pixels; the preview serves only for painting. The start
// is the largest square, centred: a 1600 by 1200 picture gives side 1200 at (200, 0).
void SquareChooser::setImage(const QImage& image) {
    image_ = image;
    preview_ = image.width() > 1200 || image.height() > 1200
                   ? image.scaled(1200, 1200, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                   : image;
    const int side = std::min(image.width(), image.height());
    setSquare(QRect((image.width() - side) / 2, (image.height() - side) / 2, side, side));
    // Needed even after setSquare, which returns without repainting when the new picture gives the
    // same square as the old.
    update();
}

// Every change of the square passes through here, so it stays square and inside the picture. The
// side is settled first, as the room for x and y depends on it: in an 800 by 600 picture, 700 by
// 700 at (300, -20) becomes side 600 at (200, 0).
void SquareChooser::setSquare(const QRect& wanted) {
    const int most = std::min(image_.width(), image_.height());
    // The lower bound gives way for a picture under 16 pixels, since std::clamp needs its bounds
    // in order.
    const int side =
        std::clamp(std::max(wanted.width(), wanted.height()), std::min(smallest, most), most);
    const int x = std::clamp(wanted.x(), 0, image_.width() - side);
    const int y = std::clamp(wanted.y(), 0, image_.height() - side);
    const QRect square(x, y, side, side);
    // An unchanged square sends no signal, so a listener that sets the same square again does not
    // loop.
    if (square == square_)
        return;
    square_ = square;
    setAccessibleDescription(tr("A square of %1 pixels, %2 from the left and %3 from the top. "
                                "The arrow keys move it, + and - make it larger or smaller.")
                                 .arg(side)
                                 .arg(x)
                                 .arg(y));
    update();
    emit squareChanged(square_);
}

// Fits the whole picture into the widget and centres it: 800 by 600 in a 400 by 400 widget is
// scaled by 0.5 and drawn 400 by 300 at (0, 50).
QRectF SquareChooser::shown() const {
    if (image_.isNull())
        return {};
    const qreal scale =
        std::min(qreal(width()) / image_.width(), qreal(height()) / image_.height());
    const QSizeF size(image_.width() * scale, image_.height() * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

// The way back from shown(): in that example the point (200, 200) becomes (400, 300). Points
// beside the picture give coordinates outside it, which setSquare later limits.
QPointF SquareChooser::toImage(const QPointF& p) const {
    const QRectF r = shown();
    if (r.isEmpty())
        return {};
    return (p - r.topLeft()) * (image_.width() / r.width());
}

QRectF SquareChooser::squareShown() const {
    const QRectF r = shown();
    if (r.isEmpty())
        return {};
    const qreal scale = r.width() / image_.width();
    // Built from corner and size, because QRect::bottomRight() lies one pixel short of the true
    // edge.
    return {r.topLeft() + QPointF(square_.topLeft()) * scale, QSizeF(square_.size()) * scale};
}

QRectF SquareChooser::handle() const {
    const QRectF s = squareShown();
    return {s.bottomRight() - QPointF(handleSize, handleSize), QSizeF(handleSize, handleSize)};
}

void SquareChooser::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (image_.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(shown(), preview_);
    // What is left out, darkened.
    const QRectF s = squareShown();
    // The path's default odd-even fill leaves the inner rectangle unfilled, so only the
    // surroundings darken.
    QPainterPath outside;
    outside.addRect(shown());
    outside.addRect(s);
    p.fillPath(outside, QColor(0, 0, 0, 140));
    p.setPen(QPen(Qt::white, 2));
    // Drawn one pixel in, so that the two-pixel line stays within the square.
    p.drawRect(s.adjusted(1, 1, -1, -1));
    p.fillRect(handle(), Qt::white);
}

void SquareChooser::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || image_.isNull())
        return;
    const QPointF at = e->position();
    // Tested before the square, which the handle overlaps; otherwise a press there would move
    // instead of resize.
    if (handle().adjusted(-4, -4, 4, 4).contains(at))
        drag_ = Drag::Resize;
    else if (squareShown().contains(at))
        drag_ = Drag::Move;
    else
        return;
    // Each move is reckoned from this start, not from the last move, so rounding does not add up
    // and a square held at an edge follows the pointer again when it returns.
    from_ = toImage(at);
    startSquare_ = square_;
}

void SquareChooser::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = e->position();
    if (drag_ == Drag::None) {
        setCursor(handle().adjusted(-4, -4, 4, 4).contains(at) ? Qt::SizeFDiagCursor
                  : squareShown().contains(at)                 ? Qt::SizeAllCursor
                                                               : Qt::ArrowCursor);
        return;
    }
    const QPointF by = toImage(at) - from_;
    if (drag_ == Drag::Move) {
        setSquare(startSquare_.translated(qRound(by.x()), qRound(by.y())));
    } else {
        // The top left corner stays; the square grows no further than the picture.
        const int side = startSquare_.width() + qRound(std::max(by.x(), by.y()));
        const int room =
            std::min(image_.width() - startSquare_.x(), image_.height() - startSquare_.y());
        // Without this limit setSquare would shift the corner to fit a larger side. In an 800 by
        // 600 picture, a square of 200 at (500, 300) has room for 300, so dragging by 400 stops at
        // 300.
        const int s = std::clamp(side, 1, room);
        setSquare(QRect(startSquare_.topLeft(), QSize(s, s)));
    }
}

void SquareChooser::mouseReleaseEvent(QMouseEvent*) {
    drag_ = Drag::None;
}

void SquareChooser::wheelEvent(QWheelEvent* e) {
    if (image_.isNull())
        return;
    // An ordinary wheel notch is 120 units, so finer wheels and touchpads give fractions of a
    // step.
    grow(e->angleDelta().y() / 120.0);
    e->accept();
}

// Each step is a tenth: a side of 200 becomes 220, or 182 for a step of -1. The middle is kept as
// near as whole pixels allow, until setSquare pushes the square back from an edge.
void SquareChooser::grow(qreal steps) {
    const int side = std::max(1, qRound(square_.width() * std::pow(1.1, steps)));
    const QPoint middle = square_.center();
    setSquare(QRect(middle.x() - side / 2, middle.y() - side / 2, side, side));
}

void SquareChooser::keyPressEvent(QKeyEvent* e) {
    if (image_.isNull()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // A fiftieth of the picture a step, or a pixel with Shift.
    const int step = e->modifiers() & Qt::ShiftModifier
                         ? 1
                         : std::max(1, std::min(image_.width(), image_.height()) / 50);
    switch (e->key()) {
    case Qt::Key_Left:
        setSquare(square_.translated(-step, 0));
        break;
    case Qt::Key_Right:
        setSquare(square_.translated(step, 0));
        break;
    case Qt::Key_Up:
        setSquare(square_.translated(0, -step));
        break;
    case Qt::Key_Down:
        setSquare(square_.translated(0, step));
        break;
    case Qt::Key_Plus:
    // On many keyboards plus shares its key with the equals sign, so it works without Shift too.
    case Qt::Key_Equal:
        grow(1);
        break;
    case Qt::Key_Minus:
        grow(-1);
        break;
    default:
        // The base class leaves the key unaccepted, so the parent widget can still use it.
        QWidget::keyPressEvent(e);
        return;
    }
    e->accept();
}
