// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "choicemark.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The glow's width inside the control's edge, and how it fades: a quarter of a second.
constexpr int glowWidth = 10;
constexpr int fadeSteps = 6;
constexpr int fadeStepMs = 40;
} // namespace

ChoiceMark::ChoiceMark(QWidget* control) : QWidget(control) {
    setObjectName(QStringLiteral("choiceMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(control->rect());
    // A child is not told when its parent resizes, so the mark watches the control's events to
    // keep covering it.
    control->installEventFilter(this);
    fadeStep_.setInterval(fadeStepMs);
    connect(&fadeStep_, &QTimer::timeout, this, [this] {
        opacity_ -= 1.0 / fadeSteps;
        // Six steps of 1/6 can leave a rounding remainder just above zero; the small threshold
        // still ends the fade on the sixth tick, about 240 ms in.
        if (opacity_ <= 0.01) {
            fadeStep_.stop();
            deleteLater();
            hide();
            return;
        }
        update();
    });
}

ChoiceMark* ChoiceMark::of(const QWidget* control) {
    if (!control)
        return nullptr;
    // A hidden mark is already waiting for deleteLater(), so it is passed over and mark() makes a
    // new one instead of reviving it.
    for (QObject* o : control->children())
        if (auto* m = qobject_cast<ChoiceMark*>(o); m && !m->isHidden())
            return m;
    return nullptr;
}

ChoiceMark* ChoiceMark::mark(QWidget* control) {
    if (!control)
        return nullptr;
    ChoiceMark* m = of(control);
    if (!m)
        m = new ChoiceMark(control);
    m->fadeStep_.stop();
    m->fading_ = false;
    m->opacity_ = 1;
    m->raise();
    m->show();
    m->update();
    return m;
}

void ChoiceMark::fade(QWidget* control) {
    // A repeated call must not restart the timer, or calls closer than 40 ms apart would keep the
    // fade from moving.
    if (ChoiceMark* m = of(control); m && !m->fading_) {
        m->fading_ = true;
        m->fadeStep_.start();
    }
}

void ChoiceMark::remove(QWidget* control) {
    if (ChoiceMark* m = of(control)) {
        m->hide();
        m->deleteLater();
    }
}

bool ChoiceMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void ChoiceMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(opacity_);
    // Bands from the edge inwards, each fainter: a glow, not a frame, and the picture
    // inside stays clear.
    const int bands = std::min(glowWidth, std::min(width(), height()) / 4);
    // A 100 by 20 control gets min(10, 20 / 4) = 5 bands, at alpha 0.85, 0.68, 0.51, 0.34 and
    // 0.17. Below 4 pixels there are none, so the division by bands is never reached.
    for (int i = 0; i < bands; ++i) {
        QColor c = colour();
        c.setAlphaF(0.85 * (1.0 - double(i) / bands));
        p.setPen(QPen(c, 1));
        const QRectF r = QRectF(rect()).adjusted(i + 0.5, i + 0.5, -i - 0.5, -i - 0.5);
        p.drawRoundedRect(r, 8, 8);
    }
}
