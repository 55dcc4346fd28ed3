// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

// A parent's microphone, through SDL's capture: start on one press, stop on the next or
// after recording::longestSeconds, and the samples become a phrase (recording::finish).
// SDL's audio is the whole program's: only what this opens is closed again, so the
// game's sound channel may play beside it.
class Microphone : public QObject {
    Q_OBJECT
public:
    explicit Microphone(QObject* parent = nullptr);
    ~Microphone() override;

    // Whether a capture device was found; when not, why, for the parent.
    bool available() const { return available_; }
    QString reason() const { return reason_; }
    bool isRecording() const { return device_ != 0; }
    // How long the recording is so far.
    double seconds() const { return rate_ > 0 ? double(samples_.size()) / (rate_ * channels_) : 0; }

    // False, and reason(), when the microphone cannot be opened.
    bool start();
    // Ends the recording: finished() says what became of it.
    void stop();
    void toggle();

    // Called on SDL's audio thread.
    void take(const qint16* samples, int count);

signals:
    // The loudest point of the last moment, 0 to 1, for a meter.
    void level(double peak);
    void recordingChanged(bool recording);
    // The finished phrase, or an empty wave and the reason it cannot be used.
    void finished(const QByteArray& wave, const QString& problem);

private:
    void poll();
    void close();

    bool available_ = false;
    QString reason_;
    quint32 device_ = 0;
    bool subsystem_ = false; // this object's hold on SDL's audio
    int channels_ = 1;
    int rate_ = 0;
    qsizetype limit_ = 0; // samples in the longest recording
    QTimer poll_;
    QMutex mutex_;
    QList<qint16> incoming_; // filled by SDL's thread, emptied by poll()
    qsizetype taken_ = 0;    // samples SDL's thread has given since the start
    QList<qint16> samples_;
};
