// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken answer's decision: a synthesised child-like word is taken for the right
// choice, sounds that are no answer are taken for nothing, and a machine without the
// speech library is told why.
#include "answergrammar.h"
#include "contentroot.h"
#include "latelibrary.h"
#include "recogniser.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <random>

using recogniser::Choice;
using recogniser::RoundKind;

// Drives the recogniser with made-up 16-bit samples and checks which choice index it returns.
// Words pass from espeak-ng to a wave file, through sox to raw samples, and then into decideNow()
// or decide() with the list of choices shown. The non-answers are computed sample by sample
// instead, so those rows need neither tool. A verdict's choice is the zero-based position in that
// list, or -1 when nothing is taken. The synchronous rows share one recogniser, while the tests of
// decide() build their own so that a spy counts only their signals.
Q_DECLARE_METATYPE(recogniser::RoundKind)

namespace {

// Raw 16 kHz mono samples of what a tool wrote; empty (with the test failed) otherwise.
QList<qint16> readRaw(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Two bytes make one sample, so an odd last byte is dropped: 5 bytes give 2 samples. The copy
    // below takes its length from the rounded sample count, not from the file size.
    QList<qint16> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 2);
    return samples;
}

bool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A program that cannot start, runs past 60 seconds, crashes or exits with a non-zero code all
    // come back as false. The exit status is tested before the exit code because the code means
    // nothing after a crash.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The word spoken by the synthesiser and raised in pitch like a small child's voice,
// with half a second of quiet around it as the microphone hears it.
QList<qint16> spoken(const QString& text, const QString& voice, int cents) {
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    // A missing tool gives an empty list, as does a failed step further down. Callers check for
    // empty before deciding, so the test's message names the tools instead of reporting a wrong
    // choice.
    if (espeak.isEmpty() || sox.isEmpty())
        return {};
    // The folder and both files in it go when this goes out of scope, so the samples have to be
    // read into memory before the return.
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("said.wav"));
    const QString raw = dir.filePath(QStringLiteral("said.raw"));
    if (!run(espeak, {QStringLiteral("-v"), voice, QStringLiteral("-w"), wav, text}))
        return {};
    // The order of arguments matters to sox: the format options between the two file names
    // describe the output, and the effects follow the output's name. -D turns off dither, which
    // would add random noise to the samples. Pitch is in cents, 100 to a semitone, so 300 raises
    // the voice by three semitones, about 1.19 times the frequency.
    if (!run(sox, {QStringLiteral("-D"), wav, QStringLiteral("-r"), QStringLiteral("16000"),
                   QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                   QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                   raw, QStringLiteral("pitch"), QString::number(cents), QStringLiteral("pad"),
                   QStringLiteral("0.5"), QStringLiteral("0.5")}))
        return {};
    return readRaw(raw);
}

// Keeps the order given, since verdicts are compared by position. Each inner list becomes one
// choice: {"red", "triangle"} is a single choice of two words, while "teddy bear" is one string
// with a space in it.
QList<Choice> choices(const QList<QStringList>& words) {
    QList<Choice> out;
    for (const QStringList& w : words)
        out.append(Choice{w});
    return out;
}

} // namespace

class TestRecogniser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The shared recogniser is a member, so its constructor has already run by now; the
        // content root is set before the first call made on it.
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        qRegisterMetaType<recogniser::Verdict>();
        // A failure here makes Qt Test skip the test functions, so a machine without the library
        // reports its reason once and not row by row.
        QVERIFY2(shared.available(), qPrintable(shared.reason()));
    }
    // Runs after each data row, also when a check has failed and left the test early, so the
    // pretence cannot leak into the tests that follow.
    void cleanup() { LateLibrary::pretendMissingForTesting(false); }

    // Among three choices, the one said is taken, in each kind of round's own forms.
    void takesTheWordSaid_data() {
        QTest::addColumn<RoundKind>("kind");
        QTest::addColumn<QList<QStringList>>("shown");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<int>("cents");
        QTest::addColumn<int>("answer");
        QTest::newRow("number") << RoundKind::HowMany
                                << QList<QStringList>{{"two"}, {"five"}, {"eight"}} << "five"
                                << "en-us+f2" << 300 << 1;
        QTest::newRow("the number")
            << RoundKind::HowMany << QList<QStringList>{{"one"}, {"three"}, {"seven"}}
            << "the number seven"
            << "en-us+f2" << 300 << 2;
        // The choice is shown as a digit but spoken as a word, so "4" has to be matched by "four".
        QTest::newRow("digits as shown")
            << RoundKind::HowMany << QList<QStringList>{{"4"}, {"6"}, {"9"}} << "four"
            << "en-us+f2" << 400 << 0;
        QTest::newRow("picture with its article")
            << RoundKind::WhatIsThis << QList<QStringList>{{"banana"}, {"umbrella"}, {"horse"}}
            << "an umbrella"
            << "en-us+f2" << 400 << 1;
        QTest::newRow("two-word picture")
            << RoundKind::WhatIsThis << QList<QStringList>{{"teddy bear"}, {"bus"}, {"cake"}}
            << "teddy bear"
            << "en-us+f2" << 300 << 0;
        QTest::newRow("figure") << RoundKind::ShapeAndColor
                                << QList<QStringList>{{"red", "triangle"},
                                                      {"blue", "circle"},
                                                      {"green", "square"}}
                                << "the blue circle"
                                << "en-us+f2" << 300 << 1;
        // "yellow" belongs to the second figure only, so the colour without its shape is enough to
        // give index 1.
        QTest::newRow("colour alone names one")
            << RoundKind::ShapeAndColor
            << QList<QStringList>{{"red", "triangle"}, {"yellow", "circle"}, {"green", "square"}}
            << "yellow"
            << "en-us+f2" << 400 << 1;
        QTest::newRow("sound") << RoundKind::WhatSound
                               << QList<QStringList>{{"dog"}, {"elephant"}, {"drum"}} << "a dog"
                               << "en-us+f2" << 400 << 0;
    }
    void takesTheWordSaid() {
        QFETCH(RoundKind, kind);
        QFETCH(QList<QStringList>, shown);
        QFETCH(QString, said);
        QFETCH(QString, voice);
        QFETCH(int, cents);
        QFETCH(int, answer);
        const QList<qint16> samples = spoken(said, voice, cents);
        QVERIFY2(!samples.isEmpty(), "espeak-ng and sox are needed to make the spoken word");
        // Decides on this thread and returns the verdict directly, so no event loop or spy is
        // needed.
        const recogniser::Verdict v = shared.decideNow(kind, choices(shown), samples);
        QVERIFY2(v.choice == answer, qPrintable(QStringLiteral("heard \"%1\", lead %2, took %3")
                                                    .arg(v.heard)
                                                    .arg(v.lead)
                                                    .arg(v.choice)));
    }

    // What is no answer is taken for nothing, in every kind of round.
    void takesNoNonAnswer_data() {
        QTest::addColumn<RoundKind>("kind");
        QTest::addColumn<QList<QStringList>>("shown");
        QTest::addColumn<QString>("sound");
        const QList<QStringList> numbers{{"two"}, {"five"}, {"eight"}};
        const QList<QStringList> pictures{{"apple"}, {"car"}, {"moon"}};
        QTest::newRow("silence, numbers") << RoundKind::HowMany << numbers << "silence";
        QTest::newRow("burst, numbers") << RoundKind::HowMany << numbers << "burst";
        QTest::newRow("hum, numbers") << RoundKind::HowMany << numbers << "hum";
        QTest::newRow("silence, pictures") << RoundKind::WhatIsThis << pictures << "silence";
        QTest::newRow("burst, pictures") << RoundKind::WhatIsThis << pictures << "burst";
        QTest::newRow("burst, sounds") << RoundKind::WhatSound << pictures << "burst";
    }
    void takesNoNonAnswer() {
        QFETCH(RoundKind, kind);
        QFETCH(QList<QStringList>, shown);
        QFETCH(QString, sound);
        QList<qint16> samples(recogniser::rate * 2, 0);
        // A fixed seed gives the same noise on each run, so a failing row can be repeated.
        std::mt19937 noise(7);
        std::normal_distribution<double> gauss(0, 6000);
        for (qsizetype i = 0; i < samples.size(); ++i) {
            const double t = double(i) / recogniser::rate;
            // Dividing a deviation of 6000 by 200 leaves hiss of about 30 out of 32767.
            if (sound == u"silence")
                samples[i] = qint16(gauss(noise) / 200); // a quiet room's hiss
            else if (sound == u"burst" && t > 0.6 && t < 0.9)
                samples[i] = qint16(std::clamp(gauss(noise), -32000.0, 32000.0));
            else if (sound == u"hum")
                samples[i] = qint16(8000 * std::sin(2 * M_PI * 220 * t));
        }
        const recogniser::Verdict v = shared.decideNow(kind, choices(shown), samples);
        QVERIFY2(v.choice == -1, qPrintable(QStringLiteral("took %1 for \"%2\", lead %3")
                                                .arg(v.choice)
                                                .arg(v.heard)
                                                .arg(v.lead)));
    }

    // decide() returns at once and the verdict comes back on this thread; a newer call
    // replaces the one before it.
    void decidesOnTheWorker() {
        const QList<qint16> five = spoken(QStringLiteral("five"), QStringLiteral("en-us+f2"), 300);
        const QList<qint16> seven =
            spoken(QStringLiteral("the number seven"), QStringLiteral("en-us+f2"), 300);
        QVERIFY2(!five.isEmpty() && !seven.isEmpty(), "espeak-ng and sox are needed");
        Recogniser r;
        QVERIFY2(r.available(), qPrintable(r.reason()));
        QSignalSpy spy(&r, &Recogniser::decided);
        QThread* heardOn = nullptr;
        connect(&r, &Recogniser::decided, &r, [&] { heardOn = QThread::currentThread(); });
        const auto shown = choices({{"one"}, {"five"}, {"seven"}});
        // Both calls are made before control returns to the event loop, so the second arrives
        // while the first is still undelivered.
        r.decide(RoundKind::HowMany, shown, five);
        r.decide(RoundKind::HowMany, shown, seven);
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 60000);
        QCOMPARE(heardOn, QThread::currentThread());
        // Index 2 is "seven"; an answer to the first call would have been 1, for "five".
        QCOMPARE(spy.at(0).at(0).value<recogniser::Verdict>().choice, 2);
        // Nothing more arrives for the replaced call.
        QTest::qWait(300);
        QCOMPARE(spy.size(), 1);
    }

    // The forms a round accepts: a word two figures share is never said alone.
    void grammarForms() {
        // Stands in for the dictionary, so the grammar is tested without a model. The articles are
        // in it because the phrases checked below contain them.
        const QSet<QString> known{"the", "a", "red", "blue", "triangle", "circle", "square"};
        const auto g = answergrammar::build(
            RoundKind::ShapeAndColor,
            choices({{"red", "triangle"}, {"red", "circle"}, {"blue", "square"}}), known);
        // The default of -1 is no valid index, so an absent phrase fails the comparison instead of
        // passing as choice 0.
        QCOMPARE(g.phrases.value("the red triangle", -1), 0);
        QCOMPARE(g.phrases.value("triangle", -1), 0);
        QCOMPARE(g.phrases.value("blue", -1), 2);
        QVERIFY(!g.phrases.contains("red"));
        QVERIFY(g.jsgf.contains("public <answer>"));
        // A word no dictionary knows leaves its choice unsayable, not the round.
        const auto w = answergrammar::build(RoundKind::WhatIsThis,
                                            choices({{"zorblax"}, {"triangle"}}), known);
        QVERIFY(!w.phrases.contains("zorblax"));
        // The remaining choice keeps its index of 1 although the one before it has no phrase;
        // renumbering would point the verdict at the wrong picture.
        QCOMPARE(w.phrases.value("a triangle", -1), 1);
    }

    void withoutTheLibrary() {
        // Set before the recogniser is constructed, so that the library is already missing for its
        // constructor and for each later call.
        LateLibrary::pretendMissingForTesting(true);
        Recogniser r;
        QVERIFY(!r.available());
        QVERIFY2(r.reason().contains(u"libsphinxbase") || r.reason().contains(u"libpocketsphinx"),
                 qPrintable(r.reason()));
        QSignalSpy spy(&r, &Recogniser::decided);
        // Even when unavailable, decide() must still emit one verdict, with choice -1, so a caller
        // waiting for the signal is not left waiting.
        r.decide(RoundKind::HowMany, choices({{"one"}, {"two"}}), QList<qint16>(16000, 0));
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<recogniser::Verdict>().choice, -1);
    }

private:
    Recogniser shared; // one model read for all the decisions made on this thread
};

// Creates a QCoreApplication, so the tests run without a display yet have the event loop that the
// waits on signals rely on.
QTEST_GUILESS_MAIN(TestRecogniser)
#include "tst_recogniser.moc"
