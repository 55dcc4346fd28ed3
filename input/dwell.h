// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "countdown.h"
#include "keyring.h"

#include <QPointer>
#include <QWidget>

// For a child who points with eye gaze or a head mouse: the pointer resting on one of a
// window's controls for a while chooses it, exactly as a click would. A ring inside the
// control fills as the time passes; moving off cancels. One rest, one choice: the pointer
// must leave and come back to choose again.
class Dwell : public QObject {
    Q_OBJECT
public:
    // The controls that may be chosen so, as the keyboard ring lists them.
    Dwell(QWidget* window, KeyRing::Items items, int ms);

    // The control the pointer rests on, or null.
    QWidget* resting() const { return resting_; }
    // How far the rest has gone, from 0 to 1 (0 once it has chosen).
    double fraction() const { return countdown_->fraction(); }
    // The dwell clock, for tests that stop the clocks.
    void advance(int ms) { countdown_->advance(ms); }
    // Follows the controls listed now; a window calls it again once it has them all.
    void watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(QWidget* w);
    void cancel();

    class Ring;
    KeyRing::Items items_;
    const int ms_;
    Countdown* const countdown_;
    QPointer<QWidget> resting_;
    QPointer<Ring> ring_;
};
