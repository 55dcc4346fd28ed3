// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QRect>

// What a screen reader (Orca, through the desktop's accessibility bus) sees of a control
// the child chooses: a push button with its name, whose Press action chooses it exactly
// as a click on it would, through the click rule's one entry. The action answers at once
// and the choice runs next, so a choice that opens a game does not hold the screen
// reader's call for as long as the game is open. The control the keyboard or switch ring
// is on is the focus. Every place is in screen pixels, at every size the game is drawn.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget* w);

    // Makes w a push button to a screen reader. Any time before it is shown.
    static void makePressable(QWidget* w);
    // Makes a window report its place in screen pixels, as its controls do.
    static void makeWindow(QWidget* window);
    // The ring is on w (null: on nothing): w is the focus, and the screen reader is told.
    static void setFocus(QWidget* w);
    static QWidget* focus();
    // Where w is, in the screen's own pixels: drawn larger by Qt's factor, or smaller
    // through a view, as the child sees it.
    static QRect screenRect(const QWidget* w);
    // The window w is shown in: its own, or the one whose view draws it smaller.
    static QWidget* shownIn(QWidget* w);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};
