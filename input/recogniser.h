// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// A child's spoken answer, chosen among what the round shows. The recogniser is loaded
// the first time it is needed and decodes on a worker thread; the caller never waits.
namespace recogniser {

// 16 kHz, mono, 16-bit: what the microphone is opened at for listening.
inline constexpr int rate = 16000;

// Each kind of round has its own grammar forms and its own threshold.
enum class RoundKind { HowMany, WhatIsThis, ShapeAndColor, WhatSound };

// One choice as the game shows it, in the game's own words, in order: {"three"},
// {"ball"}, {"red", "triangle"} (or only {"red"} or {"triangle"} when the level asks
// for one of them), {"dog"}. The recogniser adds the forms around them ("the number
// three", "a ball", "the red triangle").
struct Choice {
    QStringList words;
};

struct Verdict {
    int choice = -1;     // index into the choices, or -1: nothing taken
    double lead = 0;     // the answer's score lead over the loop of phones
    QString heard;       // what the grammar pass heard, for the parents' "Try"
    double decodeMs = 0; // worker time from samples to verdict
};

} // namespace recogniser

class Recogniser : public QObject {
    Q_OBJECT
public:
    explicit Recogniser(QObject* parent = nullptr);
    ~Recogniser() override;

    // False when the library or its English model cannot be loaded; reason() says why,
    // for the once-at-start report. Loads the library on the first call.
    bool available();
    QString reason() const;

    // Reads the speech model on the worker now, so the first answer does not wait for it.
    void prepare();

    // Decides which choice the samples name, on the worker thread; decided() comes
    // back on this object's thread. A new call while one is running replaces it.
    void decide(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
                const QList<qint16>& samples);

    // The same decision, on the calling thread: for the benchmark and tests.
    recogniser::Verdict decideNow(recogniser::RoundKind kind,
                                  const QList<recogniser::Choice>& choices,
                                  const QList<qint16>& samples);

signals:
    void decided(const recogniser::Verdict& verdict);

private:
    struct Engine;
    Engine* engine_ = nullptr;
};
