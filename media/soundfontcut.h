// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>

class QIODevice;

// A General MIDI soundfont holds some 130 instruments, and FluidSynth keeps about 2 kB
// for each of their zones: several megabytes, while a piece plays a handful. These
// functions cut a soundfont's preset data down to the instruments a piece uses; the
// sample data stays where it is in the file.

// The first usable font SDL_SOUNDFONTS lists, else the system's General MIDI soundfont
// from the data folders and the system's own; when none is usable, the first font named
// (so a report can name it), or empty.
QString generalMidiFont();

// The program numbers a MIDI piece chooses, 0 (every channel's first) among them;
// nothing when the piece cannot be read to its end.
std::optional<QSet<int>> programsOf(const QByteArray& midi);

// A soundfont file as FluidSynth is shown it: the real file up to its preset data, then
// preset data keeping only the presets of the given program numbers (in every bank,
// so FluidSynth's fallbacks find what they would in the whole font).
struct SoundFontCut {
    qint64 presetsAt = 0; // where the real file's preset data starts
    QByteArray presets;   // the cut preset data, a whole LIST chunk
    quint32 riffSize = 0; // the RIFF chunk's size with the cut data

    qint64 size() const { return presetsAt + presets.size(); }
    // Up to count bytes at offset, the real file's where they are the same.
    qint64 read(QIODevice& real, qint64 offset, char* to, qint64 count) const;
};

// Nothing when the file is not a soundfont laid out as usual (preset data last), its
// preset data is inconsistent, or none of its presets has those numbers: the caller then
// loads the file whole.
std::optional<SoundFontCut> cutSoundFont(QIODevice& file, const QSet<int>& programs);
