// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "capture.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// A parent's microphone: start on one press, stop on the next or after
// recording::longestSeconds, and the samples become a phrase (recording::finish).
class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QObject* parent = nullptr);

    // Whether a capture device was found; when not, why, for the parent.
    bool available() const { return available_; }
    QString reason() const { return reason_; }
    bool isRecording() const { return capture_.isOpen(); }
    // How long the recording is so far.
    double seconds() const { return capture_.seconds(); }

    // False, and reason(), when the microphone cannot be opened.
    bool start();
    // Ends the recording: finished() says what became of it.
    void stop();
    void toggle();

signals:
    // The loudest point of the last moment, 0 to 1, for a meter.
    void level(double peak);
    void recordingChanged(bool recording);
    // The finished phrase, or an empty wave and the reason it cannot be used.
    void finished(const QByteArray& wave, const QString& problem);

private:
    bool available_ = false;
    QString reason_;
    Capture capture_;
};
