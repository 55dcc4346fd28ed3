// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// The parent's sign while the way out of a locked game is held: a small ring in the
// window's bottom right corner that fills over the hold. It makes no sound, takes neither
// the pointer nor the keyboard, and a child playing never sees it.
class ChordSign : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 28;
    static constexpr int margin = 10;

    explicit ChordSign(QWidget* window);
    // Shows the ring empty, to fill over `ms`.
    void start(int ms);
    void stop();
    // How much of the hold has passed, 0 to 1.
    double filled() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QElapsedTimer since_;
    int ms_ = 1;
    QTimer frame_;
};
