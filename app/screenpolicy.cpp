// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenpolicy.h"

#include "placement.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <cmath>

namespace screenscale {
namespace {
bool fits(double factor, QSize available, double share) {
    return largestWindow.width() * factor <= available.width() * share &&
           largestWindow.height() * factor <= available.height() * share;
}
} // namespace

double choose(double requested, QSize available) {
    double f = requested > 0 ? requested : 4.0;
    const double share = requested > 0 ? 1.0 : 0.85;
    while (f > 0.5 && !fits(f, available, share))
        f -= 0.25;
    return f;
}

double fitting(QSize available) {
    return std::max(0.5, std::min(double(available.width()) / largestWindow.width(),
                                  double(available.height()) / largestWindow.height()));
}

void apply(double factor) {
    // Qt's own factor, the one QT_SCALE_FACTOR sets: fonts, pictures at their
    // resolution, painting and input all follow it. It can only be set from inside
    // the program through this private call, and only while no window exists. It
    // replaces a QT_SCALE_FACTOR given by the user, whose screen sizes the game's factor
    // was chosen in, so that one stays on top.
    bool given = false;
    const double user = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    QHighDpiScaling::setGlobalFactor(given && user > 0 ? user * factor : factor);
}
} // namespace screenscale

namespace {
const char* const stageName = "stage";

bool isChord(const QKeyEvent* k) {
    return k->key() == Qt::Key_Q && (k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) ==
                                        (Qt::ControlModifier | Qt::ShiftModifier);
}
} // namespace

WindowKeeper::WindowKeeper(bool fullScreen, bool lock, QObject* parent)
    : QObject(parent), fullScreen_(fullScreen || lock), locked_(lock) {
    hold_.setSingleShot(true);
    hold_.setInterval(unlockHoldMs);
    connect(&hold_, &QTimer::timeout, this, [this] {
        locked_ = false;
        emit unlocked();
    });
    qApp->installEventFilter(this);
}

WindowKeeper::~WindowKeeper() {
    qApp->removeEventFilter(this);
}

QWidget* WindowKeeper::stageOf(QWidget* window) {
    return window->findChild<QWidget*>(QLatin1String(stageName), Qt::FindDirectChildrenOnly);
}

void WindowKeeper::manage(QWidget* window) {
    auto* stage = new QWidget(window);
    stage->setObjectName(QLatin1String(stageName));
    stage->setBackgroundRole(window->backgroundRole());
    stage->setGeometry(QRect(QPoint(), window->size()));
    const QObjectList children = window->children(); // a copy: moving a child changes it
    for (QObject* o : children) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child == stage || child->isWindow())
            continue;
        // A new parent hides a child: keep what was shown.
        const bool hidden = child->isHidden();
        const QRect place = child->geometry();
        child->setParent(stage);
        child->setGeometry(place);
        child->setVisible(!hidden);
    }
    windows_ << window;
    window->installEventFilter(this);
    arrange(window);
}

void WindowKeeper::setFullScreen(bool on) {
    if (locked_)
        on = true;
    fullScreen_ = on;
    for (QWidget* w : windows_)
        if (w)
            arrange(w);
}

void WindowKeeper::arrange(QWidget* window) {
    QWidget* stage = stageOf(window);
    const QSize size = stage->size();
    if (fullScreen_) {
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The screen's size first, for a desktop without a window manager to do it; set
        // later, it would take the window out of full screen.
        if (!window->isFullScreen())
            if (const QScreen* s = window->screen())
                window->setGeometry(s->geometry());
        window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    } else {
        window->setWindowState(window->windowState() & ~Qt::WindowFullScreen);
        window->setFixedSize(size);
        stage->move(0, 0);
        if (window->isVisible())
            centreOnScreen(window);
    }
}

bool WindowKeeper::managed(QObject* o) const {
    for (const QWidget* w : windows_)
        if (w == o)
            return true;
    return false;
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (isChord(k)) {
            if (!k->isAutoRepeat())
                hold_.start();
            return locked_;
        }
        if (k->key() == Qt::Key_F11 && !k->isAutoRepeat()) {
            setFullScreen(!fullScreen_);
            return true;
        }
        // Escape closes a game window; locked, it does nothing.
        return locked_ && k->key() == Qt::Key_Escape;
    }
    case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (!k->isAutoRepeat() &&
            (k->key() == Qt::Key_Q || k->key() == Qt::Key_Control || k->key() == Qt::Key_Shift))
            hold_.stop();
        return false;
    }
    case QEvent::Close:
        // The menu's close ends the program; a game's only returns to the menu.
        if (locked_ && managed(watched) && !qobject_cast<QDialog*>(watched)) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::WindowStateChange:
        // Locked, a window manager's way out of full screen is taken back.
        if (locked_ && managed(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (!(w->windowState() & Qt::WindowFullScreen))
                QTimer::singleShot(0, w, [this, w] { arrange(w); });
        }
        return false;
    case QEvent::Resize:
        if (managed(watched)) {
            auto* w = static_cast<QWidget*>(watched);
            if (QWidget* stage = stageOf(w))
                stage->move((w->width() - stage->width()) / 2, (w->height() - stage->height()) / 2);
        }
        return false;
    default:
        return false;
    }
}
