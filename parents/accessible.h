// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// What a screen reader needs of the parents' window beyond what the widgets tell it.
namespace accessible {
// A part of the window (a form, a note) read as such: a plain frame is told as a window
// of its own, which a screen reader takes for an inactive one and reads nothing of.
void plainContainer(QWidget* container);

// A program's window told as one, with its title, though it is a plain widget.
void mainWindow(QWidget* window);

// A widget's description is its value, its help and a note (why it is locked), in that
// order, each set on its own.
void setHelp(QWidget* w, const QString& help);
void setNote(QWidget* w, const QString& note);
// The value shown, kept in the description as it changes: screen readers say nothing of
// a drop-down's value, and a number box's is its number ("4"), not what it shows ("Off").
void speakValue(QComboBox* box);
void speakValue(QSpinBox* box);
// For a drop-down changed while its signals were blocked.
void updateValue(QComboBox* box);

// A status line, told to a screen reader each time it says something new. Call
// `announce` after its text is set and before it is shown.
void announced(QLabel* label);
void announce(QLabel* label);

// A button named for what it does ("Record the word"), and for what it does while its
// text says "Stop".
void nameButton(QPushButton* button, const QString& name, const QString& busyName = {});
void setBusy(QPushButton* button, bool busy);

// A ring of the house's colours, black outside and yellow inside, around the widget
// that has the keyboard's focus in `window`.
void drawFocus(QWidget* window);
// Its width in pixels, all round the focused widget.
inline constexpr int focusRingWidth = 3;
} // namespace accessible
