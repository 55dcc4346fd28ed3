// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyring.h"

#include "accessiblecontrol.h"
#include "clickablelabel.h"

#include "restwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int clockStepMs = 100;
}

KeyRing::KeyRing(QWidget* window, Items items)
    : QWidget(window), items_(std::move(items)), window_(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    clock_.setInterval(clockStepMs);
    connect(&clock_, &QTimer::timeout, this, [this] { advance(clockStepMs); });
    window->installEventFilter(this);
}

QList<QWidget*> KeyRing::visibleItems() const {
    QList<QWidget*> list;
    for (QWidget* w : items_())
        if (w && w->isVisibleTo(window_) && w->isEnabled())
            list << w;
    return list;
}

QWidget* KeyRing::current() const {
    return isVisible() ? current_.data() : nullptr;
}

void KeyRing::ringOn(QWidget* w, bool speak) {
    if (current_)
        current_->removeEventFilter(this);
    current_ = w;
    // A screen reader says what the ring is on, as it would of Qt's focus.
    AccessibleControl::setFocus(w);
    if (!w) {
        hide();
        return;
    }
    w->installEventFilter(this);
    place();
    show();
    raise();
    // The child hears what the ring is on: the word or number its pointer-rest says.
    if (speak)
        speakRestHook(w);
}

void KeyRing::place() {
    if (!current_)
        return;
    setGeometry(QRect(current_->mapTo(parentWidget(), QPoint(0, 0)), current_->size()));
    update();
}

void KeyRing::step(int by) {
    const QList<QWidget*> list = visibleItems();
    if (list.isEmpty()) {
        ringOn(nullptr);
        return;
    }
    qsizetype at = list.indexOf(current_.data());
    if (!isVisible() && at >= 0)
        by = 0; // the first key shows the ring where it was
    else if (at < 0)
        at = by > 0 ? -1 : 0;
    const qsizetype n = list.size();
    ringOn(list.at(((at + by) % n + n) % n));
}

void KeyRing::moveOnFrom(QWidget* gone) {
    // The next in ring order after the one that went, not the first of those left.
    const QList<QWidget*> all = items_();
    const QList<QWidget*> list = visibleItems();
    if (list.isEmpty()) {
        ringOn(nullptr);
        return;
    }
    const qsizetype from = all.indexOf(gone);
    for (qsizetype i = 1; from >= 0 && i <= all.size(); ++i) {
        QWidget* w = all.at((from + i) % all.size());
        if (list.contains(w)) {
            ringOn(w);
            return;
        }
    }
    ringOn(list.first());
}

void KeyRing::restart() {
    elapsed_ = 0;
    const QList<QWidget*> list = visibleItems();
    if (list.isEmpty())
        return;
    // Silent: the round's prompt is what the child hears first.
    if (isVisible() || isScanning())
        ringOn(list.first(), false);
    else
        current_ = list.first();
}

void KeyRing::choose() {
    QWidget* w = current();
    if (!w)
        return;
    elapsed_ = 0;
    chooseControl(w);
}

void chooseControl(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else if (auto* l = qobject_cast<ClickableLabel*>(w))
        emit l->clicked();
}

bool KeyRing::handleKey(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (isScanning()) {
        // One switch: whatever it sends chooses; Escape keeps its own meaning, and a
        // modifier alone (a parent reaching for a chord) is not a choice.
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return false;
        default:
            break;
        }
        if (event->isAutoRepeat())
            return true;
        if (!current())
            step(0);
        else
            choose();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Tab:
        step(1);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Backtab:
        step(-1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            return true; // a key held down chooses once
        if (current())
            choose();
        else
            step(0);
        return true;
    default:
        return false;
    }
}

void KeyRing::setScanning(int periodMs, std::function<bool()> busy) {
    period_ = periodMs;
    busy_ = std::move(busy);
    elapsed_ = 0;
    // A click anywhere in the window chooses what the ring is on.
    if (isScanning() && !clicks_) {
        clicks_ = new ClickAnywhere(this);
        qApp->installEventFilter(clicks_);
    }
}

bool KeyRing::ClickAnywhere::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseButtonDblClick))
        return false;
    auto* ring = static_cast<KeyRing*>(parent());
    // Drawn smaller, the window shows its controls through a view: they are then in a
    // window of their own, the stage the ring is in.
    const QWidget* in = static_cast<QWidget*>(watched)->window();
    if (!ring->isScanning() || (in != ring->window_ && in != ring->window()) ||
        !ring->window_->isVisible())
        return false;
    if (type == QEvent::MouseButtonPress) {
        if (!ring->current())
            ring->step(0);
        else
            ring->choose();
    }
    return true;
}

void KeyRing::setClockRunning(bool running) {
    if (running && isScanning())
        clock_.start();
    else
        clock_.stop();
}

void KeyRing::advance(int ms) {
    if (!isScanning())
        return;
    // Under a game's window the menu waits. The ring's own window is the one it was made
    // for: drawn smaller, the ring is inside a stage that is a window only to Qt.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_)
        return;
    if (busy_ && busy_()) {
        // The child listens: the next step waits a whole period after the sound.
        elapsed_ = 0;
        return;
    }
    if (!current()) {
        restart();
        return;
    }
    elapsed_ += ms;
    if (elapsed_ >= period_) {
        elapsed_ = 0;
        step(1);
    }
}

bool KeyRing::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == current_) {
        switch (type) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Hide:
            // A wrong choice left the ring: it goes on to the next one, unless the ring
            // has been put elsewhere meanwhile (a new round hides again and starts at
            // the first choice, whose prompt must not be cut).
            if (isVisible()) {
                const QPointer<QWidget> gone = current_.data();
                QMetaObject::invokeMethod(
                    this,
                    [this, gone] {
                        if (gone && current_ == gone && !gone->isVisibleTo(window_))
                            moveOnFrom(gone);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    } else if (watched == window_) {
        if (type == QEvent::Show)
            setClockRunning(true);
        else if (type == QEvent::Hide)
            setClockRunning(false);
        // Before the window's own handling: Tab would move Qt's focus, Escape and Enter
        // close a dialog. Keys the ring does not use go on to the window.
        else if (type == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent*>(event));
    }
    return false;
}

void KeyRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Black outside, yellow inside: seen on the white games and the grey menu alike.
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(r);
    p.setPen(QPen(QColor(255, 200, 0), thickness - 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal in = 2 + (thickness - 2) / 2.0;
    p.drawRect(QRectF(rect()).adjusted(in, in, -in, -in));
}
