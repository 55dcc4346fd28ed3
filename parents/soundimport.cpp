// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundimport.h"

#include "contentfile.h"
#include "soundchannel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace soundimport {
namespace {
// Tags as the first two bytes of a "fmt " chunk give them; the last says that the real tag stands
// further on, in the sub-format.
constexpr quint16 pcm = 1;
constexpr quint16 floatingPoint = 3;
constexpr quint16 extensible = 0xFFFE;
} // namespace

// Finds the two chunks it needs first, then checks the format, then converts. The channels and
// rate are written only on success and `why` only on failure. Every refusal comes before the first
// sample is added, so importSound can hand the same empty list to decodeSound.
bool readWave(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* sampleRate,
              QString* why) {
    const QString notOne = QCoreApplication::translate(
        "SoundImport", "This is not a wave file of a kind the program can read.");
    samples->clear();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        *why = notOne;
        return false;
    }
    const char* b = bytes.constData();
    qsizetype at = 12, format = -1, data = -1, dataLength = 0, formatLength = 0;
    // The walk ends at the data chunk, so a "fmt " chunk that comes after it is not found and the
    // file is refused.
    while (at + 8 <= bytes.size()) {
        const qsizetype length = qFromLittleEndian<quint32>(b + at + 4);
        if (std::memcmp(b + at, "fmt ", 4) == 0 && length >= 16 &&
            at + 8 + length <= bytes.size()) {
            format = at + 8;
            formatLength = length;
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            data = at + 8;
            // A recorder stopped early leaves a length past the end: keep what is there.
            dataLength = std::min(length, bytes.size() - data);
            break;
        }
        // Chunks are padded to an even length, which the length itself leaves out: from 12, a
        // chunk of 5 bytes leads to 12 + 8 + 5 + 1 = 26.
        at += 8 + length + (length & 1);
    }
    if (format < 0 || data < 0) {
        *why = notOne;
        return false;
    }
    quint16 tag = qFromLittleEndian<quint16>(b + format);
    const int count = qFromLittleEndian<quint16>(b + format + 2);
    const int rate = int(qFromLittleEndian<quint32>(b + format + 4));
    const int bits = qFromLittleEndian<quint16>(b + format + 14);
    if (tag == extensible && formatLength >= 26)
        tag = qFromLittleEndian<quint16>(b + format + 24); // the sub-format's first two bytes
    const bool integer = tag == pcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = tag == floatingPoint && bits == 32;
    // A rate too large for an int turns negative and is refused here as too low.
    if ((!integer && !real) || count < 1 || count > 8 || rate < 4000 || rate > 192000) {
        *why = notOne;
        return false;
    }
    const int width = bits / 8;
    // Only what a phrase may hold is kept.
    const qsizetype wanted = qsizetype(rate) * recording::longestSeconds * count;
    // Counts single values, not frames, and drops a value cut short: 7 bytes of 16-bit data give
    // 3. An empty data chunk gives 0 and still counts as read.
    const qsizetype n = std::min(dataLength / width, wanted);
    samples->reserve(n);
    const char* s = b + data;
    for (qsizetype i = 0; i < n; ++i, s += width) {
        qint16 v = 0;
        if (real) {
            float f;
            std::memcpy(&f, s, 4);
            // Clamped before scaling, as a float beyond full scale would not fit in 16 bits; 1.0
            // becomes 32767 and -1.0 becomes -32767.
            v = qint16(std::lround(std::clamp(double(qFromLittleEndian(f)), -1.0, 1.0) * 32767));
        } else if (width == 1)
            v = qint16((int(quint8(*s)) - 128) << 8); // 8-bit samples are unsigned
        else
            v = qFromLittleEndian<qint16>(s + width - 2); // the top sixteen bits
        *samples << v;
    }
    *channels = count;
    *sampleRate = rate;
    return true;
}

recording::Result importSound(const QString& path) {
    QString why;
    const QByteArray bytes = readContentFile(path, largestFile, &why);
    if (!why.isEmpty())
        return {{},
                QCoreApplication::translate("SoundImport", "%1 cannot be used: %2")
                    .arg(QFileInfo(path).fileName(), why)};
    QList<qint16> samples;
    int channels = 0, rate = 0;
    // The reason readWave gives is not shown; if decodeSound fails too, its problem is the one
    // reported.
    if (!readWave(bytes, &samples, &channels, &rate, &why)) {
        // Not a wave this program reads: perhaps one the sound library does.
        const QString problem = decodeSound(bytes, &samples, &channels, &rate);
        if (!problem.isEmpty())
            return {{},
                    QCoreApplication::translate(
                        "SoundImport",
                        "%1 is not a sound the program can read: choose another file. (%2)")
                        .arg(QFileInfo(path).fileName(), problem)};
    }
    // A family's chosen sound may be steady noise (rain, the sea): only silence is refused.
    return recording::finish(samples, channels, rate, recording::Kind::Sound);
}
} // namespace soundimport
