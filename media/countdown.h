// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

// A wait of some seconds that calls `due` once at its end: the pause before a hint, the
// rest of the pointer before a dwell chooses. Time stands still while `busy` (the voice or
// a sound playing), so nothing is said over them. Driven by a timer; with the clocks
// stopped (tests), only advance() moves it.
class Countdown : public QObject {
    Q_OBJECT
public:
    Countdown(QObject* parent, std::function<void()> due, std::function<bool()> busy = {});

    void start(int ms);
    void stop();
    bool isActive() const { return total_ > 0; }
    // How far the wait has gone, from 0 to 1.
    double fraction() const { return total_ > 0 ? double(elapsed_) / total_ : 0; }
    void advance(int ms);

    // For the countdowns made after this call: whether their timers run.
    static void setClocksRunning(bool running);

signals:
    // Each step of a running wait, for what draws its progress.
    void moved();

private:
    std::function<void()> due_;
    std::function<bool()> busy_;
    QTimer tick_{this}; // a child, so it is known as part of its window
    QElapsedTimer since_;
    int total_ = 0;
    int elapsed_ = 0;
    const bool clockRunning_;
};
