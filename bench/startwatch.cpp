// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program and prints the milliseconds from its exec to the mapping of its
// first window with the given title, then ends it.
// Usage: startwatch TITLE PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Starts a program and polls the X server for a newly mapped window whose title equals the wanted
// one, timing it on the steady clock. main subscribes to the root window's events, forks the
// child, then checks mapped windows with titleOf for up to 20 seconds. The name Xlib hands out is
// copied and released with XFree; a window without one gives an empty title.
std::string titleOf(Display* d, Window w) {
    char* name = nullptr;
    std::string t;
    if (XFetchName(d, w, &name) && name) {
        t = name;
        XFree(name);
    }
    return t;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const std::string wanted = argv[1];
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    // The server must have the event mask before the child runs, or an early window could be
    // mapped unseen.
    XSync(d, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        // Reached only if execvp fails; _exit leaves the parent's buffered output and exit
        // handlers alone.
        _exit(127);
    }
    // Negative means not seen yet and, after the loop, that the time ran out.
    double ms = -1;
    const auto deadline = start + std::chrono::seconds(20);
    while (ms < 0 && std::chrono::steady_clock::now() < deadline) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && titleOf(d, e.xmap.window) == wanted) {
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               start)
                         .count();
                break;
            }
        }
        if (ms < 0)
            usleep(200);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(d);
    if (ms < 0) {
        std::fprintf(stderr, "startwatch: no window \"%s\" within 20 s\n", wanted.c_str());
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
