// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording.h"

#include "soundchannel.h"

#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>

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

// The sound in moments of ten milliseconds: how loud on the whole, and at its peak.
constexpr double momentSeconds = 0.01;
struct Moment {
    qsizetype from, to;
    double rms, peak;
};
std::vector<Moment> momentsOf(const std::vector<double>& mono, int sampleRate) {
    const qsizetype length = std::max<qsizetype>(1, qsizetype(momentSeconds * sampleRate));
    std::vector<Moment> moments;
    for (qsizetype at = 0; at < qsizetype(mono.size()); at += length) {
        Moment m{at, std::min<qsizetype>(qsizetype(mono.size()), at + length), 0, 0};
        double sum = 0;
        for (qsizetype i = m.from; i < m.to; ++i) {
            sum += mono[size_t(i)] * mono[size_t(i)];
            m.peak = std::max(m.peak, std::abs(mono[size_t(i)]));
        }
        m.rms = std::sqrt(sum / double(m.to - m.from));
        moments.push_back(m);
    }
    return moments;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    const auto at = values.begin() + qsizetype(q * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The noise is measured in the quietest tenth of the recording; no floor is lower than
// this, so a digital silence is not taken for a microphone of no noise at all.
constexpr double noiseQuantile = 0.1;
constexpr double quietest = 0.0005;
// A voice is this many times louder than the noise (12 dB), for a syllable at least.
constexpr double aboveNoise = 4;
constexpr double syllableSeconds = 0.06;
// The trim keeps what is twice the noise (6 dB), or louder than a hundredth of the
// loudest moment.
constexpr double trimAboveNoise = 2;
constexpr double trimBelowLoudest = 0.01;
// A click lasts a moment or two: the level is the third loudest moment's.
constexpr size_t clickMoments = 2;

// Whether a steady sound repeats itself, as a tone or a hum does and hiss or crackle does
// not: its changes from sample to sample (so a rumble counts for nothing) come back
// within 2 to 20 ms, from the middle of the sound.
bool repeats(const std::vector<double>& mono, int sampleRate) {
    const qsizetype shortest = qsizetype(0.002 * sampleRate),
                    longest = qsizetype(0.02 * sampleRate);
    const qsizetype window = qsizetype(0.04 * sampleRate);
    const qsizetype length = window + longest + 1;
    if (qsizetype(mono.size()) < length + 1)
        return false;
    const qsizetype at = (qsizetype(mono.size()) - length) / 2;
    std::vector<double> change(static_cast<size_t>(length));
    for (qsizetype i = 0; i < length; ++i)
        change[size_t(i)] = mono[size_t(at + i + 1)] - mono[size_t(at + i)];
    for (qsizetype lag = shortest; lag <= longest; ++lag) {
        double both = 0, a = 0, b = 0;
        for (qsizetype i = 0; i < window; ++i) {
            both += change[size_t(i)] * change[size_t(i + lag)];
            a += change[size_t(i)] * change[size_t(i)];
            b += change[size_t(i + lag)] * change[size_t(i + lag)];
        }
        if (a > 0 && b > 0 && both / std::sqrt(a * b) > 0.5)
            return true;
    }
    return false;
}
} // namespace

std::vector<double> resample(const std::vector<double>& in, int from, int to) {
    if (from == to || in.empty() || from <= 0 || to <= 0)
        return in;
    // Source samples an output sample moves on, and the pass band as a share of the
    // source's half rate: a little under the lower half rate, for the window's slope.
    const double step = double(from) / to;
    const double cutoff = std::min(1.0, double(to) / from) * 0.9;
    constexpr int lobes = 24; // of the sinc, on each side
    const double half = lobes / cutoff;
    // The kernel at fine steps, read between them in a straight line.
    constexpr int phases = 512;
    std::vector<double> kernel(size_t(std::ceil(half * phases)) + 2, 0.0);
    for (size_t k = 0; k < kernel.size(); ++k) {
        const double d = double(k) / phases;
        if (d >= half)
            break;
        const double x = M_PI * cutoff * d;
        const double sinc = k == 0 ? 1.0 : std::sin(x) / x;
        const double u = d / half; // Blackman's window, 1 in the middle, 0 at the ends
        const double window = 0.42 + 0.5 * std::cos(M_PI * u) + 0.08 * std::cos(2 * M_PI * u);
        kernel[k] = cutoff * sinc * window;
    }
    const qsizetype n = qsizetype(in.size());
    std::vector<double> out(size_t(std::max<qsizetype>(1, qsizetype(double(n) / step))));
    for (qsizetype i = 0; i < qsizetype(out.size()); ++i) {
        const double t = double(i) * step;
        const qsizetype lo = std::max<qsizetype>(0, qsizetype(std::ceil(t - half)));
        const qsizetype hi = std::min<qsizetype>(n - 1, qsizetype(std::floor(t + half)));
        double sum = 0;
        for (qsizetype j = lo; j <= hi; ++j) {
            const double d = std::abs(t - double(j)) * phases;
            const size_t k = size_t(d);
            if (k + 1 >= kernel.size())
                continue;
            const double h = kernel[k] + (kernel[k + 1] - kernel[k]) * (d - double(k));
            sum += in[size_t(j)] * h;
        }
        out[size_t(i)] = sum;
    }
    return out;
}

Result finish(const QList<qint16>& samples, int channels, int sampleRate, Kind kind) {
    const QString onlySilence = QCoreApplication::translate(
        "Recording", "Only silence was heard: speak closer to the microphone and try again.");
    if (channels < 1 || sampleRate < 4000)
        return {{}, QCoreApplication::translate("Recording", "The sound has no usable format.")};
    // One channel, and no more than the longest a phrase may be.
    const qsizetype frames =
        std::min<qsizetype>(samples.size() / channels, qsizetype(sampleRate) * longestSeconds);
    std::vector<double> mono(size_t(frames), 0.0);
    double mean = 0;
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += samples[f * channels + c];
        mono[size_t(f)] = sum / channels / 32768.0;
        mean += mono[size_t(f)];
    }
    // A microphone's offset from zero is no sound.
    if (frames > 0)
        mean /= double(frames);
    for (double& v : mono)
        v -= mean;

    const std::vector<Moment> moments = momentsOf(mono, sampleRate);
    double loudestPeak = 0, loudestRms = 0;
    for (const Moment& m : moments) {
        loudestPeak = std::max(loudestPeak, m.peak);
        loudestRms = std::max(loudestRms, m.rms);
    }
    if (loudestPeak < silence)
        return {{}, onlySilence};
    std::vector<double> levels;
    levels.reserve(moments.size());
    for (const Moment& m : moments)
        levels.push_back(m.rms);
    // The quietest moments are the room and the microphone.
    const double noise = std::max(quietest, quantile(levels, noiseQuantile));
    const bool steady = loudestRms < noise * aboveNoise;

    double trim = std::max(noise * trimAboveNoise, loudestRms * trimBelowLoudest);
    if (steady) {
        // Nothing stands out of the noise: a tone or a hum is kept whole, noise alone is
        // no word.
        if (kind == Kind::Speech && !repeats(mono, sampleRate))
            return {{},
                    QCoreApplication::translate(
                        "Recording", "Only noise was heard, no voice: record again in a "
                                     "quieter place, a little closer to the microphone.")};
        trim = 0;
    } else if (kind == Kind::Speech) {
        // A voice stays above the noise for a syllable at least; a click or a knock does not.
        const qsizetype wanted = qsizetype(std::ceil(syllableSeconds / momentSeconds));
        qsizetype run = 0, longest = 0;
        for (const Moment& m : moments) {
            run = m.rms >= noise * aboveNoise && m.peak >= silence ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < wanted)
            return {{},
                    QCoreApplication::translate(
                        "Recording", "Only a click or a knock was heard, no voice: speak "
                                     "a little closer to the microphone and try again.")};
    }
    // The word, without the quiet around it, to the sample.
    const auto heard = [&](const Moment& m) { return m.rms >= trim && m.peak >= silence; };
    const auto first = std::find_if(moments.begin(), moments.end(), heard);
    if (first == moments.end())
        return {{}, onlySilence};
    const auto last = std::find_if(moments.rbegin(), moments.rend(), heard);
    qsizetype start = first->from, end = last->to;
    while (start < end && std::abs(mono[size_t(start)]) < std::max(trim, silence / 2))
        ++start;
    while (end > start && std::abs(mono[size_t(end - 1)]) < std::max(trim, silence / 2))
        --end;
    const qsizetype margin = qsizetype(marginSeconds * sampleRate);
    const qsizetype from = std::max<qsizetype>(0, start - margin);
    const qsizetype to = std::min<qsizetype>(qsizetype(mono.size()), end + margin);
    const std::vector<double> resampled =
        resample(std::vector<double>(mono.begin() + from, mono.begin() + to), sampleRate, rate);

    // The level is the loudest a few moments reach, so one click does not set it; what
    // rises above it is held at -1 dBFS.
    std::vector<double> peaks;
    for (const Moment& m : momentsOf(resampled, rate))
        peaks.push_back(m.peak);
    std::sort(peaks.begin(), peaks.end(), std::greater<>());
    const double reference = peaks.empty() ? 0 : peaks[std::min(peaks.size() - 1, clickMoments)];
    const double gain = reference > 0 ? loudest / reference : 1;
    QList<qint16> result;
    result.reserve(qsizetype(resampled.size()));
    for (double v : resampled)
        result << qint16(std::lround(std::clamp(v * gain, -loudest, loudest) * 32767));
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
