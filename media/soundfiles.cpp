// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfiles.h"

#include <QCoreApplication>

namespace {
quint32 be32(const QByteArray& bytes, qsizetype at) {
    return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16 |
           quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
}

// Longer than any sound of the game by far; the mixer holds a sound whole, converted
// to its own format, so a long one costs memory in proportion.
constexpr qint64 longestWaveSeconds = 600;

} // namespace

// Why a wave cannot be played, or empty text: its chunks, the sound data among them,
// must all be there (SDL plays the part of a cut file it finds), and its format must be
// one real sounds have: a rate of a few Hz would take SDL seconds and gigabytes to
// convert.
QString waveProblem(const QByteArray& bytes) {
    const QString notWave =
        QCoreApplication::translate("SoundChannel", "it is not a wave file that can be played");
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return notWave;
    auto le16 = [&](qsizetype at) {
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8;
    };
    auto le32 = [&](qsizetype at) { return le16(at) | le16(at + 2) << 16; };
    qsizetype format = -1;
    quint32 dataLength = 0;
    bool data = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = le32(at + 4);
        if (length > quint32(bytes.size() - at - 8))
            return notWave;
        if (id == "fmt " && length >= 16)
            format = at + 8;
        if (id == "data") {
            data = true;
            dataLength = length;
        }
        at += 8 + length + (length & 1);
    }
    if (format < 0 || !data)
        return notWave;
    const quint32 channels = le16(format + 2);
    const quint32 rate = le32(format + 4);
    const quint32 bits = le16(format + 14);
    if (channels < 1 || channels > 8 || rate < 4000 || rate > 192000 ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return QCoreApplication::translate(
                   "SoundChannel", "its format is not one the game plays (%1 Hz, %2 channels, %3 "
                                   "bits)")
            .arg(rate)
            .arg(channels)
            .arg(bits);
    if (qint64(dataLength) / (channels * bits / 8) / rate > longestWaveSeconds)
        return QCoreApplication::translate("SoundChannel", "the sound is longer than %1 minutes")
            .arg(longestWaveSeconds / 60);
    return {};
}

std::optional<QList<MidiTrack>> midiTracks(const QByteArray& midi) {
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return std::nullopt;
    QList<MidiTrack> tracks;
    qsizetype at = 8 + qsizetype(be32(midi, 4));
    while (at + 8 <= midi.size()) {
        const qsizetype length = qsizetype(be32(midi, at + 4));
        if (length > midi.size() - at - 8)
            return std::nullopt;
        if (midi.mid(at, 4) == "MTrk")
            tracks.append({at + 8, at + 8 + length});
        at += 8 + length;
    }
    return tracks;
}

bool looksLikeMidi(const QByteArray& midi) {
    if (midi.size() < 14 || be32(midi, 4) < 6)
        return false;
    const std::optional<QList<MidiTrack>> tracks = midiTracks(midi);
    const int announced = quint8(midi[10]) << 8 | quint8(midi[11]);
    return tracks && announced > 0 && tracks->size() >= announced;
}

std::optional<QSet<int>> programsOf(const QByteArray& midi) {
    const std::optional<QList<MidiTrack>> tracks = midiTracks(midi);
    if (!tracks)
        return std::nullopt;
    QSet<int> programs{0};
    auto byte = [&](qsizetype at) { return quint8(midi[at]); };
    for (const MidiTrack& track : *tracks) {
        qsizetype p = track.at;
        const qsizetype end = track.end;
        auto number = [&](qsizetype& q) -> std::optional<quint32> {
            quint32 v = 0;
            for (int i = 0; i < 4; ++i) {
                if (q >= end)
                    return std::nullopt;
                const quint8 c = byte(q++);
                v = v << 7 | (c & 0x7f);
                if (!(c & 0x80))
                    return v;
            }
            return std::nullopt;
        };
        quint8 status = 0;
        while (p < end) {
            if (!number(p) || p >= end) // the event's delta time
                return std::nullopt;
            if (byte(p) & 0x80)
                status = byte(p++);
            else if (!status)
                return std::nullopt;
            if (status == 0xff || status == 0xf0 || status == 0xf7) {
                if (status == 0xff && p++ >= end)
                    return std::nullopt;
                const auto skip = number(p);
                if (!skip || *skip > quint32(end - p))
                    return std::nullopt;
                p += qsizetype(*skip);
                if (status != 0xff)
                    status = 0; // system messages cancel the running status
                continue;
            }
            const int data = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (data > end - p)
                return std::nullopt;
            if ((status & 0xf0) == 0xc0)
                programs.insert(byte(p) & 0x7f);
            p += data;
        }
    }
    return programs;
}
