// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "options.h"
#include "screenpolicy.h"
#include "soundserver.h"

#include <QApplication>
#include <QFileInfo>
#include <optional>
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/stat.h>
#include <unistd.h>
#define VELLORIN_XDG 1
#endif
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
    // The window system's own complaints before that are said better by the line above;
    // the runtime folder Qt may not make is not missed.
    if ((context.category && qstrncmp(context.category, "qt.qpa.", 7) == 0) ||
        message.startsWith(u"QStandardPaths:"))
        return;
    qtHandler(type, context, message);
}

// Qt's other platforms put the game where no child sees it (offscreen, minimal), take
// over a console (linuxfb) or listen on the network for anyone (vnc). The name of the
// first one asked for that is not a desktop's, or empty.
QString notADesktop() {
    static const QStringList desktops = {QStringLiteral("xcb"), QStringLiteral("wayland"),
                                         QStringLiteral("wayland-egl"), QStringLiteral("windows"),
                                         QStringLiteral("cocoa")};
    const QStringList asked =
        qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : asked) {
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (!desktops.contains(name))
            return name.isEmpty() ? entry : name;
    }
    return {};
}

// The game needs no bus. A bus that runs is kept (screen readers come through it), but
// an "autolaunch:" address, or none, would start one through dbus-launch: a daemon
// that outlives the game and writes under the home folder.
void keepToRunningBus() {
    QList<QByteArray> kept;
    for (const QByteArray& entry : qgetenv("DBUS_SESSION_BUS_ADDRESS").split(';'))
        if (!entry.trimmed().isEmpty() && !entry.trimmed().startsWith("autolaunch:"))
            kept << entry;
    qputenv("DBUS_SESSION_BUS_ADDRESS", kept.isEmpty() ? QByteArray("disabled:") : kept.join(';'));
}
#if VELLORIN_XDG
// A runtime folder as the session makes one: the user's own, for no one else.
bool runtimeFolderUsable() {
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    struct stat st;
    return !dir.isEmpty() && ::stat(dir.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

// Where the session has no sound server, its client library makes the folders a server
// would have made: pulse/ in the runtime folder, or one in the temporary folder linked
// from ~/.config/pulse. Then only a system-wide server is asked for, which makes nothing.
void askOnlyForRunningSoundServer() {
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return;
    const QByteArray run = qgetenv("XDG_RUNTIME_DIR");
    if (!run.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(run + "/pulse/native")))
        return;
    qputenv("PULSE_SERVER", "unix:/run/pulse/native");
}

// Without a usable runtime folder (su, sudo, some kiosks) Qt makes one in the temporary
// folder as it starts. While it starts, the temporary folder is one where nothing can
// be made (a device, not a folder); both are given back after.
class NoRuntimeFolderMade {
public:
    NoRuntimeFolderMade() {
        if (runtimeFolderUsable())
            return;
        for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"})
            saved_.push_back({name, qEnvironmentVariableIsSet(name)
                                        ? std::optional<QByteArray>(qgetenv(name))
                                        : std::nullopt});
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", "/dev/null");
    }
    ~NoRuntimeFolderMade() {
        for (const auto& [name, value] : saved_)
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};
#endif
} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help and the version need no desktop.
    if (const QString info = informationAskedFor(arguments); !info.isEmpty()) {
        std::fputs(info.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (const QString platform = notADesktop(); !platform.isEmpty()) {
        std::fprintf(stderr,
                     "Vellorin needs a graphical desktop (X11 or Wayland), and QT_QPA_PLATFORM "
                     "asks for \"%s\".\n",
                     platform.toLocal8Bit().constData());
        return 1;
    }
    // Scaling that would make windows larger than any screen is set aside before Qt
    // reads it, and said once the game's language is known.
    const auto unusedScaling = screenscale::setAsideScaling();
    keepToRunningBus();
    qtHandler = qInstallMessageHandler(startupMessage);
    // Qt sees none of the arguments: the game takes only its own (a style sheet, a window
    // geometry or a mirrored layout from the command line are not the family's game).
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
#if VELLORIN_XDG
    askOnlyForRunningSoundServer();
    sendEmptyCookieWhereNoneIs();
    std::optional<NoRuntimeFolderMade> noRuntimeFolder(std::in_place);
#endif
    QApplication app(qtArgc, qtArgv);
#if VELLORIN_XDG
    noRuntimeFolder.reset();
#endif
    qInstallMessageHandler(qtHandler);
    return runApplication(arguments,
                          [unusedScaling] { return screenscale::unusedScaling(unusedScaling); });
}
