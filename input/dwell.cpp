// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dwell.h"

#include <QEvent>
#include <QPainter>

// Drawn in the middle of the control it fills for, and only there.
class Dwell::Ring : public QWidget {
public:
    Ring(QWidget* control, const Dwell* dwell) : QWidget(control), dwell_(dwell) {
        setObjectName(QStringLiteral("dwellRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(control->rect());
        show();
        raise();
    }
    static QColor colour() { return {30, 110, 240}; }

protected:
    void paintEvent(QPaintEvent*) override {
        const int side = std::min({width(), height(), 56}) - 8;
        if (side < 8)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        const double pen = std::max(3.0, side / 8.0);
        const QRectF arc = r.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        QColor track = colour();
        track.setAlpha(70);
        p.setPen(QPen(track, pen));
        p.drawEllipse(arc);
        p.setPen(QPen(colour(), pen, Qt::SolidLine, Qt::RoundCap));
        // Clockwise from the top, as a clock's hand goes.
        p.drawArc(arc, 90 * 16, -int(360 * 16 * dwell_->fraction()));
    }

private:
    const Dwell* const dwell_;
};

Dwell::Dwell(QWidget* window, KeyRing::Items items, int ms)
    : QObject(window), items_(std::move(items)), ms_(ms), countdown_(new Countdown(this, [this] {
          QPointer<QWidget> chosen = resting_;
          delete ring_;
          if (chosen)
              chooseControl(chosen);
      })) {
    connect(countdown_, &Countdown::moved, this, [this] {
        if (ring_)
            ring_->update();
    });
    watch();
}

void Dwell::watch() {
    for (QWidget* w : items_()) {
        // Installing again moves the filter to the front, and it stays one.
        w->installEventFilter(this);
    }
}

void Dwell::begin(QWidget* w) {
    cancel();
    resting_ = w;
    ring_ = new Ring(w, this);
    countdown_->start(ms_);
}

void Dwell::cancel() {
    countdown_->stop();
    delete ring_;
    resting_ = nullptr;
}

bool Dwell::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (w->isEnabled())
            begin(w);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::MouseButtonPress:
        // A press chooses by itself; the rest must not choose a second time.
        if (w == resting_)
            cancel();
        break;
    default:
        break;
    }
    return false;
}
