// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a click to its sound: the mouse release reaching the program, to the first sample
// of the sound in a buffer the mixer hands to the device, plus that buffer's length (the
// time the device takes to reach the buffer's end at the latest). Three paths: the
// reward of a right answer in How many, What sound's replay, and a spoken word. Each is
// timed many times at a random moment of the mixer's cycle; median, 90th percentile and
// worst are printed.
//   build/dev/bench/clicktosound [trials, default 60]
// Run with the sound device the game would use, or SDL_AUDIODRIVER=dummy (it keeps the
// device's pace). The music is off and nothing else plays, so the first buffer a channel
// plays into holds the sound's first sample.
#include "contentroot.h"
#include "howmanyform.h"
#include "soundchannel.h"
#include "speech.h"
#include "voicechannel.h"
#include "wsform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QThread>

#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
std::atomic<bool> armed{false};
std::atomic<Clock::rep> heard{0};
std::atomic<int> bufferFrames{0};

// On the audio thread, after the mix: the first buffer a channel played into (a phrase's
// file begins with a short silence of its own, which counts as sound leaving).
void postMix(void*, Uint8*, int len) {
    bufferFrames = len / 4; // 16-bit stereo
    if (armed && Mix_Playing(-1) > 0) {
        heard = Clock::now().time_since_epoch().count();
        armed = false;
    }
}

void release(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

// One timing: `act` at a random point of the mixer's cycle; milliseconds, or -1.
double time(const std::function<void()>& act) {
    QThread::usleep(QRandomGenerator::global()->bounded(60000));
    heard = 0;
    armed = true;
    const auto start = Clock::now().time_since_epoch().count();
    act();
    for (int i = 0; i < 500 && armed; ++i) {
        QCoreApplication::processEvents();
        QThread::usleep(1000);
    }
    if (armed) {
        armed = false;
        return -1;
    }
    const double ms = double(heard - start) / 1e6;
    return ms + 1000.0 * bufferFrames / 22050;
}

void report(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty() || v.front() < 0) {
        std::printf("%-26s no sound heard\n", what);
        return;
    }
    std::printf("%-26s median %5.1f ms   90%% %5.1f ms   worst %5.1f ms   (%zu trials)\n", what,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size());
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int trials = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    SetHomeDirectory();
    if (const QString problem = SoundChannel::startAudio(); !problem.isEmpty()) {
        std::fprintf(stderr, "clicktosound: %s\n", qPrintable(problem));
        return 1;
    }
    Mix_SetPostMix(postMix, nullptr);

    Tform_howmany howmany;
    Tform_ws ws;
    VoiceChannel::instance().setEnabled(false);
    howmany.show();
    std::vector<double> reward;
    for (int i = 0; i < trials; ++i) {
        howmany.button_againClick();
        QThread::msleep(50); // the last sound's tail leaves the mixer
        reward.push_back(time([&] { release(howmany.choice(howmany.answer())); }));
    }
    howmany.hide();
    std::printf("mixer buffer %d frames at 22050 Hz: %.1f ms\n", bufferFrames.load(),
                1000.0 * bufferFrames / 22050);
    report("right answer to reward", reward);

    ws.show();
    std::vector<double> replay;
    for (int i = 0; i < trials; ++i) {
        ws.mplay_ws->Stop();
        QThread::msleep(50);
        replay.push_back(time([&] { release(ws.gif_yx); }));
    }
    ws.hide();
    report("loudspeakers to sound", replay);

    VoiceChannel::instance().setEnabled(true);
    std::vector<double> word;
    for (int i = 0; i < trials; ++i) {
        hush();
        QThread::msleep(50);
        word.push_back(time([] { speak({voicekey::number(5)}); }));
    }
    hush();
    report("a word to its voice", word);
    VoiceChannel::release();
    SoundChannel::stopAudio();
    return 0;
}
