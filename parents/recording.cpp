// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording.h"

#include "soundchannel.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace recording {
namespace {
// A little air before and after the word, so its first and last sounds are not cut.
constexpr double marginSeconds = 0.05;
const double loudest = std::pow(10.0, -1.0 / 20); // -1 dBFS

void put16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

QByteArray wave(const QList<qint16>& mono) {
    QByteArray b;
    const quint32 data = quint32(mono.size()) * 2;
    b.append("RIFF");
    put32(b, 36 + data);
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1);
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b.append("data");
    put32(b, data);
    for (qint16 s : mono)
        put16(b, quint16(s));
    return b;
}
} // namespace

Result finish(const QList<qint16>& samples, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < 4000)
        return {{}, QCoreApplication::translate("Recording", "The sound has no usable format.")};
    // One channel, and no more than the longest a phrase may be.
    const qsizetype frames =
        std::min<qsizetype>(samples.size() / channels, qsizetype(sampleRate) * longestSeconds);
    std::vector<double> mono(size_t(frames), 0.0);
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * channels + c];
        mono[size_t(f)] = sum / channels / 32768.0;
    }
    // The word, without the silence around it.
    const auto loud = [](double v) { return std::abs(v) >= silence; };
    const auto first = std::find_if(mono.begin(), mono.end(), loud);
    if (first == mono.end())
        return {{},
                QCoreApplication::translate("Recording", "Only silence was heard: speak closer "
                                                         "to the microphone and try again.")};
    const auto last = std::find_if(mono.rbegin(), mono.rend(), loud);
    const qsizetype margin = qsizetype(marginSeconds * sampleRate);
    const qsizetype from = std::max<qsizetype>(0, (first - mono.begin()) - margin);
    const qsizetype to = std::min<qsizetype>(qsizetype(mono.size()), (mono.rend() - last) + margin);
    // To the game's rate, by straight lines between the samples: speech has little above
    // what 22,050 Hz keeps.
    const qsizetype out = qsizetype(double(to - from) * rate / sampleRate);
    std::vector<double> resampled(size_t(std::max<qsizetype>(out, 1)));
    for (qsizetype i = 0; i < qsizetype(resampled.size()); ++i) {
        const double at = from + double(i) * sampleRate / rate;
        const qsizetype a = std::min<qsizetype>(qsizetype(at), to - 1);
        const qsizetype b = std::min<qsizetype>(a + 1, to - 1);
        const double t = at - double(a);
        resampled[size_t(i)] = mono[size_t(a)] * (1 - t) + mono[size_t(b)] * t;
    }
    double peak = 0;
    for (double v : resampled)
        peak = std::max(peak, std::abs(v));
    const double gain = peak > 0 ? loudest / peak : 1;
    QList<qint16> result;
    result.reserve(qsizetype(resampled.size()));
    for (double v : resampled)
        result << qint16(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
    Result r{wave(result), {}};
    if (const QString wrong = waveProblem(r.wave); !wrong.isEmpty())
        return {{}, wrong};
    return r;
}

bool readWave(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* sampleRate,
              QString* why) {
    const QString notOne = QCoreApplication::translate(
        "Recording", "This is not a wave file of 16-bit sound the program can read.");
    if (!waveProblem(bytes).isEmpty() || bytes.size() < 12) {
        *why = notOne;
        return false;
    }
    const auto le16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto le32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    qsizetype at = 12, format = -1, data = -1;
    quint32 dataLength = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 length = le32(at + 4);
        if (bytes.mid(at, 4) == "fmt " && length >= 16)
            format = at + 8;
        else if (bytes.mid(at, 4) == "data") {
            data = at + 8;
            dataLength = length;
        }
        at += 8 + qsizetype(length) + (length & 1);
    }
    if (format < 0 || data < 0 || le16(format) != 1 || le16(format + 14) != 16) {
        *why = notOne;
        return false;
    }
    *channels = le16(format + 2);
    *sampleRate = int(le32(format + 4));
    samples->clear();
    samples->reserve(qsizetype(dataLength / 2));
    for (quint32 i = 0; i + 1 < dataLength; i += 2)
        *samples << qint16(le16(data + i));
    return true;
}
} // namespace recording
