// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickablelabel.h"

#include "contentfile.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

// Loads a label's picture on its first show and turns a left press and release into clicked(). A
// non-empty path means the picture is still to be loaded; the pressed flag links the two mouse
// events.
ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

ClickableLabel::ClickableLabel(const QString& picture, QWidget* parent)
    : QLabel(parent), picture_(picture) {}

void ClickableLabel::showEvent(QShowEvent* event) {
    if (!picture_.isEmpty()) {
        qreal ratio = 1;
        QPixmap pixmap(atResolution(picture_, &ratio));
        if (pixmap.isNull() && ratio > 1) {
            ratio = 1;
            pixmap = QPixmap(picture_);
        }
        pixmap.setDevicePixelRatio(ratio);
        setPixmap(pixmap);
        // Later shows skip the loading, and picture() is empty from here on.
        picture_.clear();
    }
    QLabel::showEvent(event);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Any button's release ends the press, so the flag is read into click first.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
