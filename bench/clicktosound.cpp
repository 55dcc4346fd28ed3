// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a click to its sound: the mouse release reaching the program, to the first sample
// of the sound in a buffer the mixer hands to the device, plus that buffer's length (the
// time the device takes to reach the buffer's end at the latest). Four paths: the
// reward of a right answer in How many, a wrong number there to the voice naming it
// (feedback on), What sound's replay, and a spoken word; and a word once the mixer's
// output has rested (closed after a quiet while, so it opens again for the word). Each is
// timed many times at a random moment of the mixer's cycle; median, 90th percentile and
// worst are printed.
//   build/dev/bench/clicktosound [trials, default 60]
// Run with the sound device the game would use, or SDL_AUDIODRIVER=dummy (it keeps the
// device's pace). The music plays, on its own output where the system gives one; no other
// sound plays, so the first buffer a channel plays into holds the sound's first sample.
//   build/dev/bench/clicktosound --soak [minutes, default 10]
// Plays the music with rewards, replays and words over it, and times every mixer
// callback from the gap between one and the next (the driver sleeps one buffer after
// each): a callback longer than its buffer would leave a real device without sound.
#include "contentroot.h"
#include "howmanyform.h"
#include "level.h"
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
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
std::atomic<bool> armed{false};
std::atomic<Clock::rep> heard{0};
std::atomic<Clock::rep> audible{0};
// Each timing's first buffer with sound in it, in the same order as what time() returns.
std::vector<double> audibleMs;
std::atomic<int> bufferFrames{0};
// The soak's record of the gaps between callbacks, in microseconds (audio thread only).
std::atomic<bool> soaking{false};
std::vector<int> gaps;
Clock::time_point lastMix;

// On the audio thread, after the mix: the first buffer a channel played into (a phrase's
// file begins with a short silence of its own, which counts as sound leaving).
void postMix(const qint16* samples, int frames, int channels) {
    bufferFrames = frames;
    if (soaking) {
        const Clock::time_point now = Clock::now();
        if (lastMix != Clock::time_point())
            gaps.push_back(
                int(std::chrono::duration_cast<std::chrono::microseconds>(now - lastMix).count()));
        lastMix = now;
    }
    if (armed && Mix_Playing(-1) > 0) {
        const auto now = Clock::now().time_since_epoch().count();
        if (heard == 0)
            heard = now;
        // The first buffer with sound in it: past any silence the voice waits in while the
        // music on its own output steps aside (and past a file's own first silence).
        for (int i = 0; i < frames * channels; ++i) {
            if (std::abs(int(samples[i])) > 64) {
                audible = now;
                armed = false;
                break;
            }
        }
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
    audible = 0;
    armed = true;
    const auto start = Clock::now().time_since_epoch().count();
    act();
    for (int i = 0; i < 500 && armed; ++i) {
        QCoreApplication::processEvents();
        QThread::usleep(1000);
    }
    if (armed) {
        armed = false;
        audibleMs.push_back(-1);
        return heard == 0 ? -1 : double(heard - start) / 1e6 + 1000.0 * bufferFrames / 22050;
    }
    const double buffer = 1000.0 * bufferFrames / 22050;
    audibleMs.push_back(double(audible - start) / 1e6 + buffer);
    return double(heard - start) / 1e6 + buffer;
}

void report(const char* what, std::vector<double> v) {
    const auto missed = std::count_if(v.begin(), v.end(), [](double ms) { return ms < 0; });
    v.erase(std::remove_if(v.begin(), v.end(), [](double ms) { return ms < 0; }), v.end());
    std::sort(v.begin(), v.end());
    if (v.empty()) {
        std::printf("%-26s no sound heard\n", what);
        return;
    }
    std::printf("%-26s median %5.1f ms   90%% %5.1f ms   worst %5.1f ms   (%zu trials", what,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size());
    if (missed > 0)
        std::printf("; %lld more not heard within 0.5 s", (long long)missed);
    std::printf(")\n");
}
// The path's sound reaching the mixer, then its first buffer with sound in it.
void reportBoth(const char* what, std::vector<double> v) {
    report(what, std::move(v));
    report("  its first sound", audibleMs);
    audibleMs.clear();
}
} // namespace

// Music with the game's sounds over it for some minutes; the callbacks' times.
int soak(int minutes) {
    SoundChannel music;
    music.setFileName(QStringLiteral("sound/1.mid"));
    music.Open();
    QObject::connect(&music, &SoundChannel::finished, [&] { music.Play(); });
    music.Play();
    Tform_howmany howmany;
    Tform_ws ws;
    howmany.show();
    ws.show();
    gaps.reserve(size_t(minutes) * 60 * 100);
    soaking = true;
    const auto end = Clock::now() + std::chrono::minutes(minutes);
    for (int step = 0; Clock::now() < end; ++step) {
        if (step % 4 == 0) {
            howmany.button_againClick();
            release(howmany.choice(howmany.answer()));
        } else if (step % 4 == 1) {
            release(ws.gif_yx);
        } else {
            speak({voicekey::number(1 + step % 10)});
        }
        const auto next = Clock::now() + std::chrono::milliseconds(1500);
        while (Clock::now() < next) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
    }
    soaking = false;
    hush();
    QThread::msleep(100);
    const double period = 1e6 * bufferFrames / 22050;
    const int sleep = 1000 * (bufferFrames * 1000 / 22050); // the dummy driver's own pause
    std::vector<int> v = gaps;
    std::sort(v.begin(), v.end());
    const auto late = std::count_if(v.begin(), v.end(), [&](int g) { return g - sleep > period; });
    std::printf("%d minutes, %zu callbacks of %d frames (%.1f ms): gap median %.1f ms, 99.9%% "
                "%.1f ms, longest %.1f ms; callbacks longer than their buffer: %lld\n",
                minutes, v.size(), bufferFrames.load(), period / 1000, v[v.size() / 2] / 1000.0,
                v[v.size() * 999 / 1000] / 1000.0, v.back() / 1000.0, (long long)late);
    for (size_t i = 0; i < gaps.size(); ++i)
        if (gaps[i] - sleep > period)
            std::printf("  at %.1f s: %.1f ms\n", double(i) * period / 1e6, gaps[i] / 1000.0);
    return late == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool soakRun = argc > 1 && std::string_view(argv[1]) == "--soak";
    const int trials = argc > 1 && !soakRun ? std::max(5, std::atoi(argv[1])) : 60;
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    SetHomeDirectory();
    if (const QString problem = SoundChannel::startAudio(); !problem.isEmpty()) {
        std::fprintf(stderr, "clicktosound: %s\n", qPrintable(problem));
        return 1;
    }
    SoundChannel::setMixWatcher(postMix);
    if (soakRun) {
        const int result = soak(argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
        VoiceChannel::release();
        SoundChannel::stopAudio();
        return result;
    }

    SoundChannel music;
    music.setFileName(QStringLiteral("sound/1.mid"));
    music.Open();
    QObject::connect(&music, &SoundChannel::finished, [&] { music.Play(); });
    music.Play();
    std::printf("the music on %s\n",
                SoundChannel::outputs().musicOwn ? "its own output" : "the mixer's output");

    Levels levels;
    levels.feedback = true; // what a wrong choice says is one of the paths
    Levels::set(levels);
    Tform_howmany howmany;
    Tform_ws ws;
    VoiceChannel::instance().setEnabled(false);
    howmany.show();
    std::vector<double> reward;
    audibleMs.clear();
    for (int i = 0; i < trials; ++i) {
        howmany.button_againClick();
        QThread::msleep(50); // the last sound's tail leaves the mixer
        reward.push_back(time([&] { release(howmany.choice(howmany.answer())); }));
    }
    std::printf("mixer buffer %d frames at 22050 Hz: %.1f ms\n", bufferFrames.load(),
                1000.0 * bufferFrames / 22050);
    reportBoth("right answer to reward", reward);

    // A new round hushes the voice; the click's phrase is the first sound after it, and
    // it must be the one naming the number clicked.
    VoiceChannel::instance().setEnabled(true);
    std::vector<double> wrong;
    for (int i = 0; i < trials; ++i) {
        howmany.button_againClick();
        QThread::msleep(50);
        const int k = howmany.answer() == 1 ? 2 : 1;
        const double ms = time([&] { release(howmany.choice(k)); });
        const bool named =
            VoiceChannel::instance().speaking() == contentpath::voice(voicekey::wrongNumber(k));
        wrong.push_back(named ? ms : -1);
    }
    hush();
    VoiceChannel::instance().setEnabled(false);
    howmany.hide();
    reportBoth("wrong choice to its phrase", wrong);

    ws.show();
    std::vector<double> replay;
    for (int i = 0; i < trials; ++i) {
        ws.mplay_ws->Stop();
        QThread::msleep(50);
        replay.push_back(time([&] { release(ws.gif_yx); }));
    }
    ws.hide();
    reportBoth("loudspeakers to sound", replay);

    VoiceChannel::instance().setEnabled(true);
    std::vector<double> word;
    for (int i = 0; i < trials; ++i) {
        hush();
        QThread::msleep(50);
        word.push_back(time([] { speak({voicekey::number(5)}); }));
    }
    hush();
    reportBoth("a word to its voice", word);

    std::vector<double> rested;
    for (int i = 0; i < std::max(5, trials / 6); ++i) {
        for (int j = 0; j < 1000 && SoundChannel::outputs().effectsOpen; ++j) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        if (SoundChannel::outputs().effectsOpen)
            break; // this output does not rest (the disk driver)
        rested.push_back(time([] { speak({voicekey::number(5)}); }));
        hush();
    }
    if (!rested.empty())
        reportBoth("a word, the output rested", rested);
    music.Close();
    VoiceChannel::release();
    SoundChannel::stopAudio();
    return 0;
}
