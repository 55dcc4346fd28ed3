// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QLabel;

// A family's word may be long ("Grandma's red fire engine"): it is shown whole in its
// place. At the label's own size when it fits on one line; else wrapped at its spaces;
// else smaller, a pixel at a time; small, broken between letters (its text then holds
// zero-width spaces, and its accessible name is the word). Sets the label's font, wrapping
// and text, and returns the size the text takes; the caller places the label.
QSize fitWord(QLabel* label, int pixelSize, const QSize& room);
