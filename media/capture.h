// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

// The microphone, through SDL's capture: opened mono and 16-bit at the rate asked for
// when start() is called, and closed by stop(). Nothing is captured between the two, and
// the samples live only in memory until the caller takes them. SDL's audio is the whole
// program's: only what this opens is closed again, so the game's sound plays beside it.
class Capture : public QObject {
    Q_OBJECT
public:
    explicit Capture(QObject* parent = nullptr);
    ~Capture() override;

    // Empty when a capture device may be there; otherwise why not, in plain words. Opens
    // nothing.
    static QString probe();
    // How many captures are open in the whole program, for the tests that check the
    // microphone is closed between presses.
    static int openCount();

    // Opens the device: mono, 16-bit, `rate` samples a second, at most `limit` samples
    // kept (full() then says so). False, and reason(), when it cannot be opened.
    bool start(int rate, qsizetype limit);
    // Closes the device and hands over every sample taken.
    QList<qint16> stop();
    bool isOpen() const { return device_ != 0; }
    QString reason() const { return reason_; }
    int rate() const { return rate_; }
    // What was taken so far, as of the last poll.
    const QList<qint16>& samples() const { return samples_; }
    double seconds() const { return rate_ > 0 ? double(samples_.size()) / rate_ : 0; }

    // Called on SDL's audio thread.
    void take(const qint16* samples, int count);

signals:
    // The loudest point of the last moment, 0 to 1, for a meter.
    void level(double peak);
    // New samples are in samples().
    void arrived(qsizetype from);
    // The limit was reached; the device is still open until stop().
    void full();

private:
    void poll();
    void close();

    QString reason_;
    quint32 device_ = 0;
    bool subsystem_ = false; // this object's hold on SDL's audio
    int rate_ = 0;
    qsizetype limit_ = 0;
    bool fullSaid_ = false;
    QTimer poll_;
    QMutex mutex_;
    QList<qint16> incoming_; // filled by SDL's thread, emptied by poll()
    qsizetype taken_ = 0;    // samples SDL's thread has given since the start
    QList<qint16> samples_;
};
