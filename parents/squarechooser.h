// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The part of a picture a parent keeps: a square over the picture, dragged to move it,
// resized by its corner's handle or the mouse wheel, always inside the picture; the arrow
// keys move it and + and - resize it. It starts as the largest square in the middle.
class SquareChooser : public QWidget {
    Q_OBJECT
public:
    explicit SquareChooser(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // In the picture's own pixels.
    QRect square() const { return square_; }
    void setSquare(const QRect& square);
    // Where the picture is drawn in the widget, and a point of it in the picture's pixels.
    QRectF shown() const;
    QPointF toImage(const QPointF& p) const;

    QSize sizeHint() const override { return {320, 240}; }

signals:
    void squareChanged(const QRect& square);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRectF squareShown() const;
    QRectF handle() const;
    // A tenth larger or smaller for each step, about the square's middle.
    void grow(qreal steps);

    QImage image_;
    QImage preview_; // no larger than the screen shows it, so drawing stays quick
    QRect square_;
    enum class Drag { None, Move, Resize } drag_ = Drag::None;
    QPointF from_; // where the drag started, in the picture's pixels
    QRect startSquare_;
};
