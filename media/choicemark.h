// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// A soft glow drawn by us inside a control's own rectangle: the right choice after a long
// pause, each thing as it is counted aloud. It moves nothing, covers no neighbour, takes
// no click, and goes with the control when it hides.
class ChoiceMark : public QWidget {
    Q_OBJECT
public:
    // Marks the control; a mark that was fading shows fully again.
    static ChoiceMark* mark(QWidget* control);
    // The control's mark fades away, and is gone.
    static void fade(QWidget* control);
    // The control's mark is gone at once.
    static void remove(QWidget* control);
    // The control's mark, or null.
    static ChoiceMark* of(const QWidget* control);

    bool isFading() const { return fading_; }

    // The glow's colour at its strongest, at the control's edge.
    static QColor colour() { return {255, 140, 0}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChoiceMark(QWidget* control);

    QTimer fadeStep_{this}; // a child, so it is known as part of its window
    double opacity_ = 1;
    bool fading_ = false;
};
