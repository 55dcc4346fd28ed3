// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture.h"

#include "soundlibraries.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

using soundengine::sdl;

namespace {
std::atomic<int> openCaptures{0};

void captured(void* self, Uint8* stream, int bytes) {
    static_cast<Capture*>(self)->take(reinterpret_cast<const qint16*>(stream),
                                      bytes / int(sizeof(qint16)));
}

QString lastError() {
    return QString::fromUtf8(sdl().SDL_GetError());
}

// SDL's audio, held by the caller until it quits it again; the reason when it cannot be.
QString holdAudio() {
    if (const QString missing = soundengine::loadSoundLibraries(); !missing.isEmpty())
        return Capture::tr("The computer's sound cannot be used (%1).").arg(missing);
    // SDL would otherwise take SIGINT and SIGTERM for itself.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Capture::tr("The computer's sound cannot be used (%1).").arg(lastError());
    return {};
}
} // namespace

Capture::Capture(QObject* parent) : QObject(parent) {
    // Often enough for a meter that follows the voice.
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, &Capture::poll);
}

Capture::~Capture() {
    close();
}

QString Capture::probe() {
    if (const QString why = holdAudio(); !why.isEmpty())
        return why;
    // -1 is a driver that cannot list its devices: opening one may still work.
    const int devices = sdl().SDL_GetNumAudioDevices(1);
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return devices == 0 ? tr("No microphone was found.") : QString();
}

int Capture::openCount() {
    return openCaptures.load();
}

bool Capture::start(int rate, qsizetype limit) {
    if (isOpen())
        return true;
    if (const QString why = holdAudio(); !why.isEmpty()) {
        reason_ = why;
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = captured;
    want.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts whatever the device has to what was asked.
    device_ = sdl().SDL_OpenAudioDevice(nullptr, 1, &want, &got, 0);
    if (device_ == 0) {
        reason_ = tr("The microphone cannot be opened (%1).").arg(lastError());
        close();
        return false;
    }
    ++openCaptures;
    rate_ = rate;
    limit_ = limit;
    fullSaid_ = false;
    samples_.clear();
    samples_.reserve(limit_);
    {
        QMutexLocker lock(&mutex_);
        incoming_.clear();
        taken_ = 0;
    }
    sdl().SDL_PauseAudioDevice(device_, 0);
    poll_.start();
    return true;
}

void Capture::take(const qint16* samples, int count) {
    QMutexLocker lock(&mutex_);
    // Nothing past the limit is kept.
    const qsizetype kept = std::min<qsizetype>(limit_ - taken_, count);
    if (kept > 0) {
        incoming_.append(QList<qint16>(samples, samples + kept));
        taken_ += kept;
    }
}

void Capture::poll() {
    QList<qint16> fresh;
    {
        QMutexLocker lock(&mutex_);
        fresh.swap(incoming_);
    }
    const qsizetype from = samples_.size();
    samples_.append(fresh);
    // The peak of the last 50 ms.
    const qsizetype recent = std::max<qsizetype>(1, qsizetype(rate_) / 20);
    int peak = 0;
    for (qsizetype i = std::max<qsizetype>(0, samples_.size() - recent); i < samples_.size(); ++i)
        peak = std::max(peak, std::abs(int(samples_[i])));
    emit level(std::min(1.0, peak / 32767.0));
    if (samples_.size() > from)
        emit arrived(from);
    if (isOpen() && samples_.size() >= limit_ && !fullSaid_) {
        fullSaid_ = true;
        emit full();
    }
}

QList<qint16> Capture::stop() {
    if (!isOpen())
        return {};
    // Closing waits for SDL's thread, so every sample it took is in.
    close();
    poll_.stop();
    {
        QMutexLocker lock(&mutex_);
        samples_.append(incoming_);
        incoming_.clear();
    }
    samples_.resize(std::min(samples_.size(), limit_));
    QList<qint16> all;
    all.swap(samples_);
    emit level(0);
    return all;
}

void Capture::close() {
    if (device_ != 0) {
        sdl().SDL_CloseAudioDevice(device_);
        device_ = 0;
        --openCaptures;
    }
    if (subsystem_) {
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}
