// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "countdown.h"

#include <algorithm>

namespace {
bool clocksRunning = true;
// Often enough for a ring that fills smoothly.
constexpr int tickMs = 40;
} // namespace

void Countdown::setClocksRunning(bool running) {
    clocksRunning = running;
}

Countdown::Countdown(QObject* parent, std::function<void()> due, std::function<bool()> busy)
    : QObject(parent), due_(std::move(due)), busy_(std::move(busy)), clockRunning_(clocksRunning) {
    tick_.setInterval(tickMs);
    connect(&tick_, &QTimer::timeout, this, [this] {
        // The time that really passed: a loaded machine's late ticks are not lost.
        advance(int(since_.restart()));
    });
}

void Countdown::start(int ms) {
    total_ = std::max(1, ms);
    elapsed_ = 0;
    if (clockRunning_) {
        since_.start();
        tick_.start();
    }
    emit moved();
}

void Countdown::stop() {
    if (total_ == 0)
        return;
    total_ = 0;
    elapsed_ = 0;
    tick_.stop();
    emit moved();
}

void Countdown::advance(int ms) {
    if (total_ == 0 || ms <= 0 || (busy_ && busy_()))
        return;
    elapsed_ = std::min(total_, elapsed_ + ms);
    if (elapsed_ < total_) {
        emit moved();
        return;
    }
    stop();
    due_();
}
