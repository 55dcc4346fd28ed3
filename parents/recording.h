// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a parent records or imports becomes a phrase the game can say: trimmed of the
// silence around it, at most ten seconds, its loudest point at -1 dBFS, and written as
// a 22,050 Hz mono 16-bit wave that passes the game's own wave rules.
namespace recording {
inline constexpr int rate = 22050;
inline constexpr int longestSeconds = 10;
// Below this the sound counts as silence: a room's hum, a microphone's hiss.
inline constexpr double silence = 0.02;

struct Result {
    QByteArray wave; // empty when it cannot be used
    QString problem; // why, for the parent; empty when fine
};

// From 16-bit samples, interleaved when there are several channels.
Result finish(const QList<qint16>& samples, int channels, int sampleRate);

// A 16-bit PCM wave file's samples, for an imported file; false (and `why`) when it is
// not one.
bool readWave(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* sampleRate,
              QString* why);
} // namespace recording
