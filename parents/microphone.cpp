// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "microphone.h"

#include "recording.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>

namespace {
void captured(void* self, Uint8* stream, int bytes) {
    static_cast<Microphone*>(self)->take(reinterpret_cast<const qint16*>(stream),
                                         bytes / int(sizeof(qint16)));
}

QString sdlError() {
    return QString::fromUtf8(SDL_GetError());
}
} // namespace

Microphone::Microphone(QObject* parent) : QObject(parent) {
    // Often enough for a meter that follows the voice.
    poll_.setInterval(50);
    connect(&poll_, &QTimer::timeout, this, &Microphone::poll);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason_ = tr("The computer's sound cannot be used (%1).").arg(sdlError());
        return;
    }
    // -1 is a driver that cannot list its devices: opening one may still work.
    const int devices = SDL_GetNumAudioDevices(1);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (devices == 0) {
        reason_ = tr("No microphone was found.");
        return;
    }
    available_ = true;
}

Microphone::~Microphone() {
    close();
}

bool Microphone::start() {
    if (isRecording())
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        available_ = false;
        reason_ = tr("The computer's sound cannot be used (%1).").arg(sdlError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = recording::rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = captured;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The samples always as 16 bits; the rate and the channels as the device has them.
    device_ =
        SDL_OpenAudioDevice(nullptr, 1, &want, &got,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        available_ = false;
        reason_ = tr("The microphone cannot be opened (%1).").arg(sdlError());
        close();
        return false;
    }
    channels_ = std::max<int>(1, got.channels);
    rate_ = got.freq;
    limit_ = qsizetype(recording::longestSeconds) * rate_ * channels_;
    samples_.clear();
    samples_.reserve(limit_);
    {
        QMutexLocker lock(&mutex_);
        incoming_.clear();
        taken_ = 0;
    }
    SDL_PauseAudioDevice(device_, 0);
    poll_.start();
    emit recordingChanged(true);
    return true;
}

void Microphone::take(const qint16* samples, int count) {
    QMutexLocker lock(&mutex_);
    // Nothing past the longest recording is kept; poll() then ends it.
    const qsizetype kept = std::min<qsizetype>(limit_ - taken_, count);
    if (kept > 0) {
        incoming_.append(QList<qint16>(samples, samples + kept));
        taken_ += kept;
    }
}

void Microphone::poll() {
    QList<qint16> fresh;
    {
        QMutexLocker lock(&mutex_);
        fresh.swap(incoming_);
    }
    samples_.append(fresh);
    // The peak of the last 50 ms.
    const qsizetype recent = std::max<qsizetype>(1, qsizetype(rate_) * channels_ / 20);
    int peak = 0;
    for (qsizetype i = std::max<qsizetype>(0, samples_.size() - recent); i < samples_.size(); ++i)
        peak = std::max(peak, std::abs(int(samples_[i])));
    emit level(std::min(1.0, peak / 32767.0));
    if (samples_.size() >= limit_)
        stop();
}

void Microphone::stop() {
    if (!isRecording())
        return;
    // Closing waits for SDL's thread, so every sample it took is in.
    close();
    poll_.stop();
    {
        QMutexLocker lock(&mutex_);
        samples_.append(incoming_);
        incoming_.clear();
    }
    samples_.resize(std::min(samples_.size(), limit_));
    const recording::Result result = recording::finish(samples_, channels_, rate_);
    samples_.clear();
    emit level(0);
    emit recordingChanged(false);
    emit finished(result.wave, result.problem);
}

void Microphone::toggle() {
    if (isRecording())
        stop();
    else
        start();
}

void Microphone::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}
