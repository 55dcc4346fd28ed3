// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recogniser.h"

#include "answergrammar.h"
#include "contentroot.h"
#include "latelibrary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <mutex>

#include <pocketsphinx.h>
#include <sphinxbase/err.h>

namespace {

#define SPHINX_FUNCTIONS(X)                                                                        \
    X(ps_args)                                                                                     \
    X(ps_init)                                                                                     \
    X(ps_free)                                                                                     \
    X(ps_add_word)                                                                                 \
    X(ps_set_jsgf_string)                                                                          \
    X(ps_set_allphone_file)                                                                        \
    X(ps_set_search)                                                                               \
    X(ps_start_utt)                                                                                \
    X(ps_process_raw)                                                                              \
    X(ps_end_utt)                                                                                  \
    X(ps_get_hyp)                                                                                  \
    X(ps_get_n_frames)
#define SPHINXBASE_FUNCTIONS(X) X(cmd_ln_init) X(cmd_ln_free_r) X(err_set_logfp)

struct SphinxApi {
    SPHINX_FUNCTIONS(VELLORIN_LATE_POINTER)
};
struct SphinxBaseApi {
    SPHINXBASE_FUNCTIONS(VELLORIN_LATE_POINTER)
};

SphinxApi sphinxApi;
SphinxBaseApi sphinxBaseApi;

// Bound once for the whole program; false with the reason when either is missing.
bool bindLibraries(QString* why) {
    static LateLibrary baseLibrary(VELLORIN_SPHINXBASE_FILE);
    static LateLibrary sphinxLibrary(VELLORIN_POCKETSPHINX_FILE);
    {
        SphinxBaseApi& api = sphinxBaseApi;
        if (!baseLibrary.bind({SPHINXBASE_FUNCTIONS(VELLORIN_LATE_ENTRY)})) {
            *why = baseLibrary.errorString();
            return false;
        }
    }
    SphinxApi& api = sphinxApi;
    if (!sphinxLibrary.bind({SPHINX_FUNCTIONS(VELLORIN_LATE_ENTRY)})) {
        *why = sphinxLibrary.errorString();
        return false;
    }
    return true;
}

QString modelDir() {
    return QStringLiteral(VELLORIN_SPHINX_MODEL_DIR);
}

// The game's own words, made at build time; the model's large dictionary is read only
// for a family's words that this one lacks.
QString smallDictionary() {
    return contentRoot() + QStringLiteral("/speech/en.dict");
}

// A dictionary line's word without its "(2)".
QString baseWord(QStringView key) {
    const qsizetype paren = key.indexOf(u'(');
    return (paren > 0 ? key.left(paren) : key).toString();
}

} // namespace

// Everything the worker touches: the decoder is used by one decision at a time.
struct Recogniser::Engine {
    const SphinxApi& ps = sphinxApi;
    const SphinxBaseApi& base = sphinxBaseApi;
    QThreadPool pool;
    std::mutex mutex;              // the decoder and the word set, held through a decision
    mutable std::mutex stateMutex; // the reason, which the worker may write
    std::atomic_int generation{0}; // the newest decide(); older ones are dropped
    ps_decoder_t* decoder = nullptr;
    std::atomic_bool failed{false};
    QSet<QString> known;   // words the decoder can say
    QSet<QString> refused; // words found in no dictionary
    QString reason;
    bool bound = false; // the libraries and files checked, on the owner's thread

    void fail(const QString& why) {
        std::lock_guard lock(stateMutex);
        reason = why;
        if (!why.isEmpty())
            failed = true;
    }

    Engine() { pool.setMaxThreadCount(1); }
    ~Engine() {
        if (decoder)
            ps.ps_free(decoder);
    }

    bool load();
    void learn(const QStringList& words);
    bool pass(const char* search, const QList<qint16>& samples, QString* hyp, int* score,
              int* frames);
    recogniser::Verdict run(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
                            const QList<qint16>& samples);
    recogniser::Verdict decideLocked(recogniser::RoundKind kind,
                                     const QList<recogniser::Choice>& choices,
                                     const QList<qint16>& samples);
};

// Under the mutex. Reads the model once; a failure is kept, not retried.
bool Recogniser::Engine::load() {
    if (decoder)
        return true;
    if (failed)
        return false;
    const QByteArray model = QFile::encodeName(modelDir() + QStringLiteral("/en-us"));
    const QByteArray phones = QFile::encodeName(modelDir() + QStringLiteral("/en-us-phone.lm.bin"));
    const QByteArray dict = QFile::encodeName(smallDictionary());
    // The library talks on stderr for every utterance.
    base.err_set_logfp(nullptr);
    // The frequency warp fits a child's shorter vocal tract to the adult model. The loop
    // of phones without their neighbours: with them it took 300 MB and most of the time.
    // The cepstral mean of each recording alone, and no noise estimate carried from one
    // recording to the next: without that estimate the bench took twice as many spoken
    // numbers right, with no more wrong ones or non-answers.
    cmd_ln_t* config = base.cmd_ln_init(
        nullptr, ps.ps_args(), TRUE, "-hmm", model.constData(), "-dict", dict.constData(),
        "-warp_type", "inverse_linear", "-warp_params", "2.4", "-allphone_ci", "yes", "-cmn",
        "batch", "-remove_noise", "no", static_cast<char*>(nullptr));
    if (!config) {
        fail(Recogniser::tr("the English speech model cannot be read"));
        return false;
    }
    decoder = ps.ps_init(config);
    base.cmd_ln_free_r(config);
    if (!decoder) {
        fail(Recogniser::tr("the English speech model cannot be read"));
        return false;
    }
    if (ps.ps_set_allphone_file(decoder, "phones", phones.constData()) < 0) {
        ps.ps_free(decoder);
        decoder = nullptr;
        fail(Recogniser::tr("the English speech model cannot be read"));
        return false;
    }
    QFile file(smallDictionary());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            const qsizetype space = line.indexOf(u' ');
            if (space > 0)
                known.insert(baseWord(QStringView(line).left(space)));
        }
    }
    return true;
}

// Under the mutex. Adds a family's words from the model's large dictionary, read only
// for them; a word it lacks cannot be said, and the grammar leaves its forms out.
void Recogniser::Engine::learn(const QStringList& words) {
    QSet<QString> wanted;
    for (const QString& w : words) {
        if (!known.contains(w) && !refused.contains(w))
            wanted.insert(w);
    }
    if (wanted.isEmpty())
        return;
    QList<QPair<QByteArray, QByteArray>> entries;
    QFile file(modelDir() + QStringLiteral("/cmudict-en-us.dict"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            const qsizetype space = line.indexOf(' ');
            if (space <= 0)
                continue;
            const QByteArray key = line.left(space);
            if (wanted.contains(baseWord(QString::fromUtf8(key))))
                entries.append({key, line.mid(space + 1).simplified()});
        }
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const bool last = i + 1 == entries.size();
        if (ps.ps_add_word(decoder, entries[i].first.constData(), entries[i].second.constData(),
                           last) >= 0)
            known.insert(baseWord(QString::fromUtf8(entries[i].first)));
    }
    for (const QString& w : std::as_const(wanted)) {
        if (!known.contains(w))
            refused.insert(w);
    }
}

// Under the mutex. One pass of the samples through the named search.
bool Recogniser::Engine::pass(const char* search, const QList<qint16>& samples, QString* hyp,
                              int* score, int* frames) {
    if (ps.ps_set_search(decoder, search) < 0 || ps.ps_start_utt(decoder) < 0)
        return false;
    ps.ps_process_raw(decoder, samples.constData(), size_t(samples.size()), FALSE, TRUE);
    ps.ps_end_utt(decoder);
    int32 best = 0;
    const char* text = ps.ps_get_hyp(decoder, &best);
    *hyp = text ? QString::fromUtf8(text) : QString();
    *score = best;
    *frames = ps.ps_get_n_frames(decoder);
    return true;
}

recogniser::Verdict Recogniser::Engine::run(recogniser::RoundKind kind,
                                            const QList<recogniser::Choice>& choices,
                                            const QList<qint16>& samples) {
    QElapsedTimer clock;
    clock.start();
    std::lock_guard lock(mutex);
    recogniser::Verdict verdict = decideLocked(kind, choices, samples);
    verdict.decodeMs = clock.nsecsElapsed() / 1e6;
    return verdict;
}

// Under the mutex: the grammar pass, then the loop of phones for the lead.
recogniser::Verdict Recogniser::Engine::decideLocked(recogniser::RoundKind kind,
                                                     const QList<recogniser::Choice>& choices,
                                                     const QList<qint16>& samples) {
    recogniser::Verdict verdict;
    if (!load() || choices.isEmpty() || samples.isEmpty())
        return verdict;
    QStringList words;
    for (const recogniser::Choice& c : choices)
        words += answergrammar::spokenWords(c.words);
    learn(words);
    const answergrammar::Grammar grammar = answergrammar::build(kind, choices, known);
    if (grammar.phrases.isEmpty())
        return verdict;
    if (ps.ps_set_jsgf_string(decoder, "round", grammar.jsgf.toUtf8().constData()) < 0)
        return verdict;
    QString heard;
    int answerScore = 0, frames = 0;
    if (!pass("round", samples, &heard, &answerScore, &frames) || frames <= 0)
        return verdict;
    verdict.heard = heard;
    const int choice = grammar.phrases.value(heard, -1);
    if (choice >= 0) {
        QString phones;
        int loopScore = 0, loopFrames = 0;
        if (pass("phones", samples, &phones, &loopScore, &loopFrames)) {
            // Per frame of the whole recording: per frame of the words alone let a short
            // burst of noise taken for a short word lead by far.
            verdict.lead = double(answerScore - loopScore) / frames;
            if (verdict.lead >= answergrammar::threshold(kind))
                verdict.choice = choice;
        }
    }
    return verdict;
}

Recogniser::Recogniser(QObject* parent) : QObject(parent), engine_(new Engine) {}

Recogniser::~Recogniser() {
    engine_->generation++;
    engine_->pool.clear();
    engine_->pool.waitForDone();
    delete engine_;
}

// Never waits for a decision running on the worker.
bool Recogniser::available() {
    if (!engine_->bound) {
        QString why;
        if (!bindLibraries(&why)) {
            engine_->fail(why);
            return false;
        }
        if (!QFileInfo::exists(modelDir() + QStringLiteral("/en-us/mdef"))) {
            engine_->fail(tr("the English speech model is not installed"));
            return false;
        }
        if (!QFileInfo(smallDictionary()).isReadable()) {
            engine_->fail(tr("the spoken answers' dictionary is missing"));
            return false;
        }
        engine_->bound = true;
        engine_->fail(QString());
    }
    return !engine_->failed;
}

QString Recogniser::reason() const {
    std::lock_guard lock(engine_->stateMutex);
    return engine_->reason;
}

void Recogniser::prepare() {
    if (!available())
        return;
    Engine* engine = engine_;
    engine->pool.start([engine] {
        std::lock_guard lock(engine->mutex);
        engine->load();
    });
}

void Recogniser::decide(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
                        const QList<qint16>& samples) {
    const int generation = ++engine_->generation;
    if (!available()) {
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == engine_->generation)
                    emit decided({});
            },
            Qt::QueuedConnection);
        return;
    }
    Engine* engine = engine_;
    // Only the newest waits: an older decision not yet started is dropped.
    engine->pool.clear();
    engine->pool.start([this, engine, generation, kind, choices, samples] {
        if (generation != engine->generation)
            return;
        const recogniser::Verdict verdict = engine->run(kind, choices, samples);
        QMetaObject::invokeMethod(
            this,
            [this, generation, verdict] {
                if (generation == engine_->generation)
                    emit decided(verdict);
            },
            Qt::QueuedConnection);
    });
}

recogniser::Verdict Recogniser::decideNow(recogniser::RoundKind kind,
                                          const QList<recogniser::Choice>& choices,
                                          const QList<qint16>& samples) {
    if (!available())
        return {};
    return engine_->run(kind, choices, samples);
}
