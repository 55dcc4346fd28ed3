// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recording.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A sound file a parent chose (an animal's call, a bell) made into a sound the game plays:
// read whole, decoded, and finished as a recording is (recording::finish).
namespace soundimport {
// No sound worth ten seconds is larger: a longer file is refused before it is read.
inline constexpr qint64 largestFile = 16 * 1024 * 1024;

// The samples of a wave file of 8, 16, 24 or 32-bit integer or 32-bit float PCM, as
// 16-bit, interleaved; false, and `why`, when it is none of these.
bool readWave(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* sampleRate,
              QString* why);

// The file at `path` as a finished 22,050 Hz mono wave: a wave file read here, any other
// kind (OGG, FLAC, MP3) through the sound library. The problem says why not.
recording::Result importSound(const QString& path);
} // namespace soundimport
