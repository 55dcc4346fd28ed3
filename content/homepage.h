// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The publisher's home page from the settings. Only http and https addresses and
// pages inside the content root are opened, so a changed setting cannot launch a
// program. Throws PlatformError when refused or when the system cannot open it.
void openHomePage();

// The address as it will be opened, or PlatformError when it is refused.
QUrl checkedHomePage(const QString& setting);

// While the game is locked nothing may open over it: the page is then not opened, and
// nothing is said.
void setHomePageBlocked(bool blocked);

// Tests replace the system's URL handler.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);
