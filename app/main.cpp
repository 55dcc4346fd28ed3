// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
QtMessageHandler qtHandler = nullptr;

// While the application object is made, Qt's only fatal error is a window system it
// cannot reach; it would abort (a core dump) and advise reinstalling. Say what is
// wrong instead, and end plainly.
void startupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        if (display.isEmpty() && wayland.isEmpty())
            std::fputs("Vellorin needs a graphical desktop, and no display was found "
                       "(DISPLAY is not set). Start it from the desktop.\n",
                       stderr);
        else
            std::fprintf(stderr,
                         "Vellorin needs a graphical desktop, and the display \"%s\" could not "
                         "be opened.\n",
                         (display.isEmpty() ? wayland : display).constData());
        std::_Exit(1);
    }
    // The window system's own complaints before that are said better by the line above.
    if (context.category && qstrncmp(context.category, "qt.qpa.", 7) == 0)
        return;
    qtHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    // With no session bus, the first D-Bus client would start one through dbus-launch,
    // a daemon that outlives the game and writes under the home folder. The game needs
    // no bus; an address no bus answers keeps anything from being started.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qtHandler = qInstallMessageHandler(startupMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    return runApplication();
}
