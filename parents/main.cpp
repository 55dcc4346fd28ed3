// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vellorin-settings: the parents' window for the game's settings, beside the game.
#include "settingswindow.h"
#include "soundchannel.h"
#include "soundserver.h"
#include "startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    sendEmptyCookieWhereNoneIs();
    QApplication app(argc, argv);
    prepareApplication();
    QApplication::setApplicationName(QStringLiteral("vellorin-settings"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vellorin-settings"));
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vellorin-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // The desktop's language, not the game's setting: the parent reads this window.
    useLanguage({});
    int code = 0;
    {
        SettingsWindow window;
        window.show();
        code = QApplication::exec();
    }
    // Listening opened the sound output: closed once the window's channel is.
    SoundChannel::stopAudio();
    return code;
}
