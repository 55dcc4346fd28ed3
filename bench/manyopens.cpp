// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memory over many opens: the menu opens each of the four games and leaves it by its exit
// control, as a child does, again and again; resident memory is printed after the first
// ten times round and at the end.
// Usage: manyopens [times, default 400]
#include "application.h"
#include "contentroot.h"
#include "gameform.h"
#include "mainform.h"
#include "soundchannel.h"
#include "voicechannel.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

namespace {
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int times = argc > 1 ? std::max(20, std::atoi(argv[1])) : 400;
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    prepareApplication();
    Windows w;
    auto menu = createWindows(w);
    menu->show();
    menu->runCreationHandler();
    if (qEnvironmentVariableIsSet("MANYOPENS_EACH"))
        std::printf("menu: %ld kB\n", residentKb());
    QToolButton* const buttons[] = {menu->button_g1, menu->button_g2, menu->button_g3,
                                    menu->button_g4};
    long warm = 0;
    for (int t = 1; t <= times; ++t) {
        for (int g = 0; g < 4; ++g) {
            GameForm* game = w.game(g);
            // The game is modal: its exit is clicked from inside its own loop, once the
            // round is on screen and its events have run.
            QTimer::singleShot(20, game, [game] { emit game->button_exit->clicked(); });
            buttons[g]->click();
        }
        if (qEnvironmentVariableIsSet("MANYOPENS_EACH") && t <= 10)
            std::printf("after %d: %ld kB\n", t, residentKb());
        if (t == 10) {
            warm = residentKb();
            std::printf("resident after 10 opens of each game: %ld kB\n", warm);
        }
    }
    QCoreApplication::processEvents();
    const long last = residentKb();
    std::printf("resident after %d opens of each game: %ld kB, growth after the first ten: "
                "%ld kB (%.1f kB an open)\n",
                times, last, last - warm, double(last - warm) / ((times - 10) * 4));
    // Left standing for a heap profiler, so what the windows hold shows as not freed.
    if (qEnvironmentVariableIsSet("MANYOPENS_KEEP"))
        std::exit(0);
    menu.reset();
    VoiceChannel::release();
    SoundChannel::stopAudio();
    return 0;
}
