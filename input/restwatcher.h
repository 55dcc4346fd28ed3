// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>

// How long the pointer rests on a control before its word is spoken.
inline constexpr int restDelayMs = 500;

// Calls `rested` when the pointer has rested on the widget for restDelayMs; moving
// off, pressing or hiding it cancels.
void onRest(QWidget* widget, std::function<void()> rested);
// Runs the rest hook of the widget now, as when the pointer rests on it; false when it
// has none.
bool speakRestHook(QWidget* widget);
