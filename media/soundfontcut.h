// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include "soundfiles.h"
#include <optional>
#include <vector>

class QIODevice;

// A General MIDI soundfont holds some 130 instruments, and FluidSynth keeps about 2 kB
// for each of their zones: several megabytes, while a piece plays a handful. These
// functions cut a soundfont down to the instruments a piece uses, their samples with them,
// so the synthesiser can read all it needs when a piece is opened and nothing while it
// plays.

// The first usable font SDL_SOUNDFONTS lists, else the system's General MIDI soundfont
// from the data folders and the system's own; when none is usable, the first font named
// (so a report can name it), or empty.
QString generalMidiFont();

// A soundfont file as FluidSynth is shown it: the real file's header, then only the
// samples and presets of the given program numbers (in every bank, so FluidSynth's
// fallbacks find what they would in the whole font). The samples are the real file's bytes,
// read where they are; only the headers and tables are held.
struct SoundFontCut {
    // A stretch of the file shown: the real file's bytes from `from`, or `bytes`.
    struct Piece {
        qint64 at = 0;
        qint64 length = 0;
        qint64 from = -1;
        QByteArray bytes;
    };
    std::vector<Piece> pieces;
    qint64 presetBytes = 0; // the cut preset data
    qint64 sampleBytes = 0; // the samples kept

    qint64 size() const { return pieces.empty() ? 0 : pieces.back().at + pieces.back().length; }
    // Up to count bytes at offset; -1 when the real file cannot be read.
    qint64 read(QIODevice& real, qint64 offset, char* to, qint64 count) const;
};

// Nothing when the file is not a soundfont laid out as usual (16-bit samples, then the
// preset data last), its tables are inconsistent or point past the samples, or none of its
// presets has those numbers: the caller then loads the file whole.
std::optional<SoundFontCut> cutSoundFont(QIODevice& file, const QSet<int>& programs);
