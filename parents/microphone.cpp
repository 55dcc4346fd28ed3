// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "microphone.h"

#include "recording.h"

// Turns a press to start and a press to stop into one finished phrase: samples go from the capture
// through recording::finish to finished(), and a full buffer ends the recording through the same
// stop() as a press.
Microphone::Microphone(QObject* parent) : QObject(parent) {
    connect(&capture_, &Capture::level, this, &Microphone::level);
    connect(&capture_, &Capture::full, this, &Microphone::stop);
    reason_ = Capture::probe();
    available_ = reason_.isEmpty();
}

bool Microphone::start() {
    if (isRecording())
        return true;
    // The limit is a count of samples, seconds times rate, widened to qsizetype before the
    // multiplication.
    if (!capture_.start(recording::rate, qsizetype(recording::longestSeconds) * recording::rate)) {
        available_ = false;
        reason_ = capture_.reason();
        return false;
    }
    emit recordingChanged(true);
    return true;
}

void Microphone::stop() {
    if (!isRecording())
        return;
    const QList<qint16> samples = capture_.stop();
    const recording::Result result = recording::finish(samples, 1, recording::rate);
    emit recordingChanged(false);
    emit finished(result.wave, result.problem);
}

void Microphone::toggle() {
    if (isRecording())
        stop();
    else
        start();
}
