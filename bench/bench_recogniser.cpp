// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own Recogniser over the stand-ins that bench/voice-standins makes: each answer
// clip is a round of three (the answer and two others of its kind, the answer at a random
// place), clean and with the game's music or pink noise mixed under it at 20, 10 and 5 dB;
// each non-answer is a round of every kind. Prints, per kind of round and per half of the
// voices, right, wrong and refused answers and non-answers taken; decode time; memory.
// The thresholds that would meet the goals on the tuning half are printed too.
//
//   bench_recogniser <standins folder>
//   bench_recogniser --music <piece.mid> <out.raw> <seconds>   (renders the game's music)
#include "answergrammar.h"
#include "contentroot.h"
#include "recogniser.h"
#include "soundfontcut.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fluidsynth.h>
#include <random>

using recogniser::RoundKind;

namespace {

// Renders the piece offline: the player is clocked by the synth, so each block written moves the
// music on by 1024 frames with no audio device. The output is raw mono 16-bit samples in the
// machine's byte order, the form readRaw takes back.
int renderMusic(const QString& piece, const QString& out, int seconds) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", recogniser::rate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    if (fluid_synth_sfload(synth, QFile::encodeName(generalMidiFont()).constData(), 1) ==
            FLUID_FAILED ||
        fluid_player_add(player, QFile::encodeName(piece).constData()) == FLUID_FAILED) {
        std::fprintf(stderr, "bench_recogniser: no soundfont or piece\n");
        return 1;
    }
    // Repeats the piece without end, so that the requested seconds alone decide the length and a
    // short piece does not leave silence behind it.
    fluid_player_set_loop(player, -1);
    fluid_player_play(player);
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    std::vector<float> left(1024), right(1024);
    std::vector<qint16> mono(1024);
    // Whole blocks are written, so the file runs up to 1023 samples over. At 16000 samples a
    // second, one second takes 16 blocks, 16384 samples.
    for (int done = 0; done < seconds * recogniser::rate; done += 1024) {
        fluid_synth_write_float(synth, 1024, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < 1024; ++i)
            mono[size_t(i)] = qint16(
                std::clamp((left[size_t(i)] + right[size_t(i)]) * 16000.0f, -32000.f, 32000.f));
        file.write(reinterpret_cast<const char*>(mono.data()), qint64(mono.size() * 2));
    }
    // The player holds on to the synth and the synth to the settings, so they are deleted in this
    // order.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return 0;
}

// An unreadable file and an empty one both give an empty list, which main takes as a clip to skip
// or, for the music, as a reason to stop. An odd last byte is dropped by the division.
QList<qint16> readRaw(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The root mean square of samples from `from` up to but not including `to`. The sum is a double
// because the squares of a long clip would overflow an int; an empty range gives 0, not a division
// by zero.
double rms(const QList<qint16>& s, qsizetype from, qsizetype to) {
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / std::max<qsizetype>(1, to - from));
}

// The speech's own level: the loudest half of its 20 ms frames.
double speechLevel(const QList<qint16>& s) {
    // Averaging over the whole clip would let its pauses lower the level, and the noise mixed in
    // would then be too weak. A tail shorter than 320 samples is left out, so a clip shorter than
    // one frame has level 0.
    QList<double> frames;
    for (qsizetype i = 0; i + 320 <= s.size(); i += 320)
        frames << rms(s, i, i + 320);
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    qsizetype n = 0;
    // Sorted upwards, the upper half starts at size / 2: of five frames, the loudest three count.
    // The squares are averaged, not the levels, so the result is again a root mean square.
    for (qsizetype i = frames.size() / 2; i < frames.size(); ++i, ++n)
        sum += frames[i] * frames[i];
    return n ? std::sqrt(sum / n) : 0;
}

// White noise goes through three leaky sums with long, middling and short memory, and a little of
// it is added directly. Together they approximate a spectrum that falls as the frequency rises.
// The scale of 3000 hardly matters, since mix measures the noise before using it.
QList<qint16> pinkNoise(qsizetype n, std::mt19937& rng) {
    std::normal_distribution<double> white(0, 1);
    QList<qint16> out(n);
    double b0 = 0, b1 = 0, b2 = 0;
    QList<double> v(n);
    for (qsizetype i = 0; i < n; ++i) {
        const double w = white(rng);
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        v[i] = b0 + b1 + b2 + w * 0.1848;
    }
    for (qsizetype i = 0; i < n; ++i)
        out[i] = qint16(std::clamp(v[i] * 3000, -32000.0, 32000.0));
    return out;
}

// speech + noise scaled so the speech stands snr dB above it.
QList<qint16> mix(const QList<qint16>& speech, const QList<qint16>& noise, double snr) {
    // The gain brings the noise to the speech level divided by 10^(snr/20). For speech at 3000,
    // noise at 1500 and 20 dB that is 3000 / 10 / 1500 = 0.2. Silent noise gets gain 0, which
    // avoids dividing by zero.
    const double level = speechLevel(speech);
    const double noiseLevel = rms(noise, 0, noise.size());
    const double gain = noiseLevel > 0 ? level / std::pow(10, snr / 20) / noiseLevel : 0;
    QList<qint16> out(speech.size());
    // Noise shorter than the speech is repeated from its start, so it must hold at least one
    // sample. The sum is clamped because a value past 16 bits could not be converted to qint16.
    for (qsizetype i = 0; i < speech.size(); ++i)
        out[i] = qint16(std::clamp(speech[i] + gain * noise[i % noise.size()], -32767.0, 32767.0));
    return out;
}

// Reads one figure from Linux's process status. `field` must include the colon: for "VmRSS:" the
// line "VmRSS:   5120 kB" gives 5120. The result is -1 where the file or the field is missing.
long residentKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

const char* kindName(RoundKind k) {
    switch (k) {
    case RoundKind::HowMany:
        return "HowMany";
    case RoundKind::WhatIsThis:
        return "WhatIsThis";
    case RoundKind::ShapeAndColor:
        return "ShapeAndColor";
    case RoundKind::WhatSound:
        return "WhatSound";
    }
    return "";
}
const RoundKind kinds[] = {RoundKind::HowMany, RoundKind::WhatIsThis, RoundKind::ShapeAndColor,
                           RoundKind::WhatSound};

// One decision: the choice the grammar heard (whatever its lead) and the lead.
struct Outcome {
    bool answer = false; // an answer clip (else a non-answer)
    bool tune = false;
    QString condition;
    // Stays -1 when what was heard is no choice of the round; such an outcome counts as refused at
    // every threshold.
    int heardChoice = -1;
    int rightChoice = -1;
    double lead = 0;
    double ms = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Handled ahead of the argument check below, which would turn away five arguments.
    if (args.size() == 5 && args[1] == u"--music")
        return renderMusic(args[2], args[3], args[4].toInt());
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: bench_recogniser <standins folder> [every nth clip]\n");
        return 2;
    }
    // Zero, a negative number or text that is no number becomes 1, so the remainder taken with it
    // below is defined.
    const int stride = args.size() == 3 ? std::max(1, args[2].toInt()) : 1;
    const QString folder = args[1];
    setContentRoot(QStringLiteral(VELLORIN_ROOT_DIR));
    QHash<QString, QStringList> vocab;
    // Collects the single words of all four vocabularies, whatever the round's kind, so decide
    // hands the same set to every grammar it builds.
    QSet<QString> words{"a", "an", "the", "number"};
    for (RoundKind k : kinds) {
        const QStringList v =
            readLines(folder + QStringLiteral("/vocab-%1.txt").arg(QLatin1String(kindName(k))));
        vocab.insert(QLatin1String(kindName(k)), v);
        for (const QString& e : v)
            for (const QString& w : e.split(u' '))
                words.insert(w);
    }
    const QStringList manifest = readLines(folder + QStringLiteral("/manifest.tsv"));
    const QList<qint16> music = readRaw(folder + QStringLiteral("/music.raw"));
    if (manifest.isEmpty() || music.isEmpty()) {
        std::fprintf(stderr, "bench_recogniser: run bench/voice-standins first\n");
        return 1;
    }
    // A fixed seed gives the same rounds and noise on each run over the same files and stride. All
    // draws share this generator, so one draw added or removed anywhere changes everything after
    // it.
    std::mt19937 rng(36);
    const QList<qint16> pink = pinkNoise(recogniser::rate * 20, rng);

    // Must be read before the recogniser is constructed, as the report subtracts it to get the
    // recogniser's own share.
    const long before = residentKb("VmRSS:");
    Recogniser recogniser;
    if (!recogniser.available()) {
        std::fprintf(stderr, "bench_recogniser: %s\n", qPrintable(recogniser.reason()));
        return 1;
    }
    long loaded = -1;

    // A round of three of the kind with the answer at a random place.
    auto roundFor = [&](RoundKind k, const QString& answer, int* place) {
        const QStringList& pool = vocab[QLatin1String(kindName(k))];
        QStringList shown{answer};
        // Draws until three entries stand together, so the pool needs enough that do not clash, or
        // this never ends. For ShapeAndColor, "red circle" clashes with both "red square" and
        // "blue circle", as each shares a word in the same position.
        while (shown.size() < 3) {
            const QString c = pool[int(rng() % pool.size())];
            bool clash = shown.contains(c);
            if (k == RoundKind::ShapeAndColor) // every figure its own colour and shape
                for (const QString& s : shown)
                    clash = clash || s.section(u' ', 0, 0) == c.section(u' ', 0, 0) ||
                            s.section(u' ', 1, 1) == c.section(u' ', 1, 1);
            if (!clash)
                shown << c;
        }
        std::shuffle(shown.begin(), shown.end(), rng);
        *place = int(shown.indexOf(answer));
        // A ShapeAndColor entry becomes a choice of separate words; an entry of another kind stays
        // one string even if it contains spaces.
        QList<recogniser::Choice> choices;
        for (const QString& s : shown)
            choices.append({k == RoundKind::ShapeAndColor ? s.split(u' ') : QStringList{s}});
        return choices;
    };
    QHash<int, QList<Outcome>> outcomes; // per kind
    // Stores the choice and its lead without applying a threshold. That lets the tuning and both
    // reports below try any threshold on the stored outcomes without decoding again. `o` is a
    // copy, so a caller can pass the same one for several rounds.
    auto decide = [&](RoundKind k, const QList<recogniser::Choice>& choices,
                      const QList<qint16>& samples, Outcome o) {
        const recogniser::Verdict v = recogniser.decideNow(k, choices, samples);
        // Taken once, after the first decision, so that memory claimed only when decoding starts
        // is counted as well.
        if (loaded < 0)
            loaded = residentKb("VmRSS:");
        // The verdict gives the phrase heard, not its choice, so the grammar is built from the
        // same round to map the phrase back to an index. A phrase it does not know gives -1.
        const auto g = answergrammar::build(k, choices, words);
        o.heardChoice = g.phrases.value(v.heard, -1);
        o.lead = v.lead;
        o.ms = v.decodeMs;
        outcomes[int(k)].append(o);
    };
    const QStringList conditions{"clean", "20 dB", "10 dB", "5 dB"};
    // Runs parallel to `conditions`. The first entry is never used, because the clean condition
    // skips the mixing.
    const double snrs[] = {0, 20, 10, 5};
    int index = 0;
    for (const QString& line : manifest) {
        // The columns read are the clip's file, its kind or "None", the answer, and, fifth, the
        // half it belongs to. Lines with fewer than five are passed over.
        const QStringList f = line.split(u'\t');
        if (f.size() < 5)
            continue;
        const QList<qint16> clip = readRaw(folder + u'/' + f[0]);
        if (clip.isEmpty())
            continue;
        const bool tune = f[4] == u"tune";
        // `index` counts only the clips that could be read, from 1: a stride of 3 keeps the 3rd,
        // 6th, 9th and so on.
        if (++index % stride)
            continue;
        // Progress goes to stderr, rewriting one line, so the results on stdout can be redirected
        // cleanly.
        std::fprintf(stderr, "\r%lld/%lld", qlonglong(index), qlonglong(manifest.size()));
        for (int c = 0; c < conditions.size(); ++c) {
            QList<qint16> samples = clip;
            if (c > 0) {
                // Music under half the clips, pink noise under the others.
                QList<qint16> noise =
                    index % 2
                        ? music.mid(qsizetype(rng() % (music.size() - clip.size())), clip.size())
                        : pink.mid(qsizetype(rng() % (pink.size() - clip.size())), clip.size());
                samples = mix(clip, noise, snrs[c]);
            }
            Outcome o;
            o.tune = tune;
            o.condition = conditions[c];
            if (f[1] == u"None") {
                // Non-answers are decided clean and at 20 dB only, the two conditions the tuning
                // looks at. The report's 10 and 5 dB rows therefore have no non-answer rounds.
                if (c > 1)
                    continue;
                // A non-answer belongs to no kind, so it is tried against a random round of each.
                // `answer` stays false, and the place of the random entry is of no use.
                for (RoundKind k : kinds) {
                    int place = 0;
                    const QStringList& pool = vocab[QLatin1String(kindName(k))];
                    decide(k, roundFor(k, pool[int(rng() % pool.size())], &place), samples, o);
                }
                continue;
            }
            RoundKind k = RoundKind::HowMany;
            for (RoundKind each : kinds)
                if (f[1] == QLatin1String(kindName(each)))
                    k = each;
            o.answer = true;
            // Writes the answer's place into `o`, so it must come before decide copies `o`.
            const auto choices = roundFor(k, f[2], &o.rightChoice);
            decide(k, choices, samples, o);
        }
    }
    // Silence and the music alone, as non-answers of every kind.
    for (int i = 0; i < 16; ++i) {
        QList<qint16> samples(recogniser::rate * 3);
        if (i % 2) {
            samples = music.mid(qsizetype(rng() % (music.size() - samples.size())), samples.size());
        } else {
            std::normal_distribution<double> hiss(0, 30);
            for (qint16& s : samples)
                s = qint16(hiss(rng));
        }
        Outcome o;
        // Even rounds are hiss and odd ones music, so splitting by pairs gives each half both: 0
        // and 1 go to tuning, 2 and 3 to the test, and so on, eight rounds a half for each kind.
        o.tune = i % 4 < 2;
        o.condition = QStringLiteral("clean");
        for (RoundKind k : kinds) {
            int place = 0;
            const QStringList& pool = vocab[QLatin1String(kindName(k))];
            decide(k, roundFor(k, pool[int(rng() % pool.size())], &place), samples, o);
        }
    }
    // The peak covers the whole run so far, clips and noise included, so it is read after the last
    // decision.
    const long peak = residentKb("VmHWM:");

    // Tuning: the lowest threshold with wrong answers under 1 % and non-answers under 5 %
    // (clean and 20 dB, the tuning half).
    std::printf("Thresholds from the tuning half (compiled in: the second figure)\n");
    QHash<int, double> tuned;
    for (RoundKind k : kinds) {
        QList<double> candidates;
        for (const Outcome& o : outcomes[int(k)])
            candidates << o.lead;
        std::sort(candidates.begin(), candidates.end());
        // One above the highest lead, a threshold that takes nothing: it stands if even the
        // highest candidate misses the goals.
        double best = candidates.isEmpty() ? 0 : candidates.back() + 1;
        // Goes from the strictest threshold down. A lower one can only take more rounds, so wrong
        // and taken never shrink, and the first failure ends the search.
        for (qsizetype i = candidates.size() - 1; i >= 0; --i) {
            const double t = candidates[i];
            int answers = 0, wrong = 0, others = 0, taken = 0;
            for (const Outcome& o : outcomes[int(k)]) {
                if (!o.tune || (o.condition != u"clean" && o.condition != u"20 dB"))
                    continue;
                const bool take = o.heardChoice >= 0 && o.lead >= t;
                if (o.answer) {
                    ++answers;
                    wrong += take && o.heardChoice != o.rightChoice;
                } else {
                    ++others;
                    taken += take;
                }
            }
            // Wrong answers must stay strictly under 1 %: of 200 answers, one wrong passes (100 <
            // 200) and two stop the search (200 >= 200). A goal with no rounds to judge it by is
            // skipped.
            if (wrong * 100 >= answers && answers > 0)
                break;
            // The same for 5 %: of 40 non-answer rounds one may be taken (20 < 40), but not two
            // (40 >= 40).
            if (taken * 20 >= others && others > 0)
                break;
            best = t;
        }
        tuned[int(k)] = best;
        std::printf("  %-14s %8.2f %8.2f\n", kindName(k), best, answergrammar::threshold(k));
    }

    // `threshold` is any callable from a kind to a number, so the same table serves the compiled
    // and the tuned figures.
    auto report = [&](const char* which, auto threshold) {
        std::printf("\nThe test half, at the %s thresholds: right / wrong / refused answers "
                    "(%% of answers), non-answers taken (%% of non-answer rounds)\n",
                    which);
        std::printf("  %-14s %-6s %6s %7s %7s %7s %9s\n", "kind", "noise", "clips", "right",
                    "wrong", "refused", "non-ans.");
        for (RoundKind k : kinds) {
            for (const QString& cond : conditions) {
                int answers = 0, right = 0, wrong = 0, others = 0, taken = 0;
                for (const Outcome& o : outcomes[int(k)]) {
                    // Clips used for tuning are left out, so the tuned thresholds are measured on
                    // voices that did not set them.
                    if (o.tune || o.condition != cond)
                        continue;
                    const bool take = o.heardChoice >= 0 && o.lead >= threshold(k);
                    if (o.answer) {
                        ++answers;
                        right += take && o.heardChoice == o.rightChoice;
                        wrong += take && o.heardChoice != o.rightChoice;
                    } else {
                        ++others;
                        taken += take;
                    }
                }
                auto pc = [](int n, int of) { return of ? 100.0 * n / of : 0.0; };
                // Refused is what remains: nothing matching heard, or too small a lead. With 200
                // answers, 180 right and 4 wrong, 16 are refused, 8.0 %.
                std::printf("  %-14s %-6s %6d %6.1f%% %6.1f%% %6.1f%% %8.1f%%", kindName(k),
                            qPrintable(cond), answers, pc(right, answers), pc(wrong, answers),
                            pc(answers - right - wrong, answers), pc(taken, others));
                std::printf(others ? " (of %d)\n" : "\n", others);
            }
        }
    };
    report("compiled", [](RoundKind k) { return answergrammar::threshold(k); });
    report("tuned", [&](RoundKind k) { return tuned[int(k)]; });
    // Every decision counts here, from both halves and all conditions. For an even number of them
    // the median printed is the upper of the middle two.
    QList<double> times;
    for (RoundKind k : kinds)
        for (const Outcome& o : outcomes[int(k)])
            times << o.ms;
    std::sort(times.begin(), times.end());
    std::printf("\nDecode time from the last sample to the verdict: median %.0f ms, worst %.0f ms "
                "(%lld decisions, both passes)\n",
                times.isEmpty() ? 0 : times[times.size() / 2], times.isEmpty() ? 0 : times.back(),
                qlonglong(times.size()));
    std::printf("Resident memory: %ld kB before the recogniser, %ld kB after its first decision "
                "(+%ld kB), peak %ld kB\n",
                before, loaded, loaded - before, peak);
    return 0;
}
