// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The checks every sound file passes before the sound library sees it.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// Why a wave file's bytes cannot be played, or empty text: the rules every wave the game
// opens must pass (its chunks whole, a format real sounds have).
QString waveProblem(const QByteArray& bytes);

// A MIDI file's tracks, where each one's events start and end in the file: nothing when
// the file does not start with a header, or a chunk runs past its end.
struct MidiTrack {
    qsizetype at = 0;
    qsizetype end = 0;
};
std::optional<QList<MidiTrack>> midiTracks(const QByteArray& midi);

// SDL's MIDI readers accept almost anything and fail later, or play garbage: a header,
// then as many whole tracks as it announces.
bool looksLikeMidi(const QByteArray& midi);

// The program numbers a MIDI piece chooses, 0 (every channel's first) among them;
// nothing when the piece cannot be read to its end.
std::optional<QSet<int>> programsOf(const QByteArray& midi);
