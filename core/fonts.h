// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The classic 8 pt window face, sized in pixels (8 pt at 96 dpi is 11 px) so the
// fixed layouts hold on any screen. Bigger sizes are the games' words.
inline QFont windowFont(int pixelSize = 11, bool bold = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Away from Windows and macOS the layouts are made with Liberation Sans, which the
    // package brings: named before the old name, for which a system may hold another
    // face (Wine's).
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
#endif
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}
