// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// The message as the report shows it: a full stop is added when the text is not
// empty and its last character sorts after '.'.
QString withFullStop(const QString& message);

// The standard error report: a critical message box captioned with the title. One too
// long for the screen shows its first lines, and the whole in a list that scrolls.
void reportError(const QString& message);

// Tests record reports instead of showing a modal box; an empty function restores the box.
using ErrorReporter = std::function<void(const QString& shownText)>;
void setErrorReporter(ErrorReporter reporter);
