// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "restwatcher.h"

#include <QEvent>
#include <QTimer>

namespace {
// Runs a callback once the pointer has stayed on a widget for the delay, by turning the widget's
// filtered events into starts and stops of a one-shot timer. The watcher is the widget's child, so
// it goes with the widget and speakRestHook can find it there.
class RestWatcher : public QObject {
public:
    RestWatcher(QWidget* widget, std::function<void()> rested)
        : QObject(widget), rested_(std::move(rested)) {
        timer_.setSingleShot(true);
        timer_.setInterval(restDelayMs);
        connect(&timer_, &QTimer::timeout, this, [this] { rested_(); });
        widget->installEventFilter(this);
    }
    void restNow() { rested_(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Enter:
            // Moving within the widget does not restart the wait; after a press, the pointer must
            // enter again.
            timer_.start();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
            timer_.stop();
            break;
        default:
            break;
        }
        // Only observes: the widget still gets the event.
        return false;
    }

private:
    std::function<void()> rested_;
    QTimer timer_{this}; // a child, so it is known as part of its window
};
} // namespace

void onRest(QWidget* widget, std::function<void()> rested) {
    new RestWatcher(widget, std::move(rested));
}

bool speakRestHook(QWidget* widget) {
    // Stops at the first watcher among the direct children, so a second onRest on one widget is
    // not run here.
    for (QObject* o : widget->children())
        if (auto* w = dynamic_cast<RestWatcher*>(o)) {
            w->restNow();
            return true;
        }
    return false;
}
