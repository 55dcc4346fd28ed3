// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// What a parent records or imports becomes a phrase the game can say: trimmed of the
// silence around it (measured against the microphone's own noise), at most ten seconds,
// its loudest point at -1 dBFS (a click does not set it), filtered down to 22,050 Hz and
// written as a mono 16-bit wave that passes the game's own wave rules.
namespace recording {
inline constexpr int rate = 22050;
inline constexpr int longestSeconds = 10;
// A peak below this counts as silence, however quiet the microphone.
inline constexpr double silence = 0.02;

// A voice must stand out of the noise around it for a syllable at least; a sound a
// family chose (rain, a purr) may be steady noise, and only silence is refused.
enum class Kind { Speech, Sound };

struct Result {
    QByteArray wave; // empty when it cannot be used
    QString problem; // why, for the parent; empty when fine
};

// From 16-bit samples, interleaved when there are several channels.
Result finish(const QList<qint16>& samples, int channels, int sampleRate, Kind kind = Kind::Speech);

// Mono samples (-1 to 1) at `from` Hz made `to` Hz, through a windowed-sinc low-pass
// below the lower rate's half, so nothing above it folds back as a whistle.
std::vector<double> resample(const std::vector<double>& mono, int from, int to);

// A 16-bit PCM wave file's samples, for an imported file; false (and `why`) when it is
// not one.
bool readWave(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* sampleRate,
              QString* why);
} // namespace recording
