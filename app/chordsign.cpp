// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "chordsign.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

// Paints a ring that fills with elapsed time. start sets the length, starts the clock and repaints
// every 40 ms; each paint asks filled for the fraction, so a late tick cannot slow the ring. stop
// invalidates the clock, after which filled gives 0. An event filter on the window keeps the ring
// in its corner.
ChordSign::ChordSign(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("chordsign"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(side, side);
    hide();
    frame_.setInterval(40);
    connect(&frame_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    window->installEventFilter(this);
}

void ChordSign::start(int ms) {
    // At least 1, because filled divides by it.
    ms_ = std::max(1, ms);
    since_.start();
    place();
    raise();
    show();
    frame_.start();
}

void ChordSign::stop() {
    frame_.stop();
    since_.invalidate();
    hide();
}

double ChordSign::filled() const {
    return since_.isValid() ? std::clamp(double(since_.elapsed()) / ms_, 0.0, 1.0) : 0.0;
}

void ChordSign::place() {
    const QWidget* window = parentWidget();
    // In a window 468 wide and 339 high this gives 430, 301.
    move(window->width() - side - margin, window->height() - side - margin);
}

bool ChordSign::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        place();
    // False lets the window handle the event too.
    return false;
}

void ChordSign::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Grey on the grey menu and on the white games alike; a dark arc fills it clockwise
    // from the top.
    constexpr qreal pen = 4;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    p.setPen(QPen(QColor(160, 160, 160), pen));
    p.drawEllipse(ring);
    p.setPen(QPen(QColor(64, 64, 64), pen, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in sixteenths of a degree, negative for clockwise: half full is -2880.
    p.drawArc(ring, 90 * 16, -int(filled() * 360 * 16));
}
