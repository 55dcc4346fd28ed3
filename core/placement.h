// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Device pixels per pixel on the main screen: the desktop's scaling times the game's.
inline qreal screenRatio() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

// Centres a window on its screen's free area, and never past its edges: a window
// larger than the area keeps its top-left corner, and so its title bar, on screen.
inline void centreOnScreen(QWidget* window) {
    const QScreen* s = window->screen();
    // Moving a full-screen window would take it out of full screen.
    if (!s || window->isFullScreen())
        return;
    const QRect area = s->availableGeometry();
    QRect r(QPoint(), window->frameGeometry().size().expandedTo(window->size()));
    r.moveCenter(area.center());
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() + 1 - r.width())));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() + 1 - r.height())));
    window->move(r.topLeft());
}
