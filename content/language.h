// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The one language of the screen texts, the words and the voice, as a code ("en",
// "fr"). It is chosen once at start; games never see it, they ask content/ for words and
// phrases.
namespace language {
inline constexpr char english[] = "en";

// English, and every language whose screen texts are built into the program, sorted.
QStringList shipped();
bool isShipped(const QString& code);

// The language a locale name asks for: "fr_FR.UTF-8" and "fr" give "fr"; empty when it
// names none that is shipped.
QString fromLocaleName(const QString& name);
// The shipped language a setting names, as a code ("fr") or as a whole locale name
// ("fr_FR", "fr-CA", "fr_FR.UTF-8@euro"); empty for anything else.
QString fromSettingName(const QString& name);
// The language the system's locale asks for: the first of LANGUAGE (a list such as
// "de:fr", its first shipped entry), LC_ALL, LC_MESSAGES and LANG that is set decides;
// English when it names none that is shipped. `variable` reads the environment.
QString fromLocale(const std::function<QString(const char*)>& variable);
QString fromLocale();

// The language in use; English until it is set.
QString current();
void setCurrent(const QString& code);
} // namespace language
