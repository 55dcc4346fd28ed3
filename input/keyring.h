// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class QKeyEvent;

// Chooses a control exactly as a click on it would: the keyboard ring, the switch and a
// resting pointer all come here.
void chooseControl(QWidget* w);

// Play without a mouse: a thick ring over one of a window's controls, moved by the arrow
// keys and Tab, or stepping by itself for a one-switch player; Space or Enter (any key or
// click while scanning) chooses the ringed control exactly as a click on it would. The
// ring shows only once a key is used (or scanning is on), so mouse play looks as always.
// It is drawn by us inside the control's own rectangle: it moves nothing, never covers a
// neighbour, and no dialog can take it away as it could Qt's focus.
class KeyRing : public QWidget {
    Q_OBJECT
public:
    // The controls in ring order; hidden or disabled ones are passed over.
    using Items = std::function<QList<QWidget*>()>;
    KeyRing(QWidget* window, Items items);

    // Handles a key of the ring; false for any other key. The window's key presses come
    // here first.
    bool handleKey(const QKeyEvent* event);
    // Moves the ring that many controls on (back when negative); 0 rings the first.
    void step(int by);
    // Chooses the ringed control, as a click on it.
    void choose();
    // Back to the first control, as at a new round.
    void restart();
    QWidget* current() const;

    // One-switch scanning: a step every `periodMs`, paused while `busy` (a sound or the
    // voice playing). Off when the period is 0.
    void setScanning(int periodMs, std::function<bool()> busy);
    bool isScanning() const { return period_ > 0; }
    // The scanning clock, driven by a timer; tests call it with no timer running.
    void advance(int ms);
    void setClockRunning(bool running);

    // The ring as drawn: its thickness inside the control's edge.
    static constexpr int thickness = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> visibleItems() const;
    void ringOn(QWidget* w, bool speak = true);
    void moveOnFrom(QWidget* gone);
    void place();

    // While scanning, takes every click in the window as the switch.
    class ClickAnywhere : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    Items items_;
    // The window whose keys the ring takes; the ring itself may be moved into a stage
    // inside it (full screen), and drawn there.
    QWidget* const window_;
    ClickAnywhere* clicks_ = nullptr;
    QPointer<QWidget> current_;
    int period_ = 0;
    int elapsed_ = 0;
    std::function<bool()> busy_;
    QTimer clock_{this}; // a child, so it is known as part of its window
};
