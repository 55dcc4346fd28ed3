// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answering by voice in the games, with SDL's disk driver as the microphone: the button
// listens after a press only, with the game silent; what is heard goes down the click
// rule; nothing understood is never wrong, and a second miss rests the button; with the
// setting off there is no button and nothing is opened.
#include "choicemark.h"
#include "howmanyform.h"
#include "language.h"
#include "sacform.h"
#include "speech.h"
#include "testsupport.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

namespace {
constexpr int rate = recogniser::rate;

QList<qint16> silence(double seconds) {
    return QList<qint16>(qsizetype(seconds * rate), 0);
}
QList<qint16> tone(double seconds) {
    QList<qint16> s;
    for (int i = 0; i < int(seconds * rate); ++i)
        s << qint16(10000 * std::sin(2 * M_PI * 300 * i / rate));
    return s;
}
// A burst of loud noise, as a cough or a knock.
QList<qint16> noise(double seconds) {
    QList<qint16> s;
    quint32 x = 12345;
    for (int i = 0; i < int(seconds * rate); ++i) {
        x = x * 1664525u + 1013904223u;
        s << qint16(int(x >> 16) % 24000 - 12000);
    }
    return s;
}
QByteArray bytes(const QList<qint16>& s) {
    return QByteArray(reinterpret_cast<const char*>(s.constData()), s.size() * 2);
}

// Says the words in a child's stand-in voice (espeak-ng, pitched up with sox, undithered so
// each run hears the same; a voice and pitch the tuned recogniser takes), as the
// microphone's raw samples; empty when a tool is missing, with why in `problem`.
QByteArray spoken(const QString& words, const QString& dir, QString* problem) {
    const QString wave = dir + QStringLiteral("/said.wav");
    const QString raw = dir + QStringLiteral("/said.raw");
    QProcess say;
    say.start(QStringLiteral("espeak-ng"), {QStringLiteral("-v"), QStringLiteral("en-us+f2"),
                                            QStringLiteral("-w"), wave, words});
    if (!say.waitForFinished(30000) || say.exitCode() != 0) {
        *problem = QStringLiteral("espeak-ng could not be run: ") + say.errorString();
        return {};
    }
    QProcess pitch;
    pitch.start(QStringLiteral("sox"),
                {QStringLiteral("-D"), wave, QStringLiteral("-r"), QString::number(rate),
                 QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                 QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                 QStringLiteral("-t"), QStringLiteral("raw"), raw, QStringLiteral("pitch"),
                 QStringLiteral("500")});
    if (!pitch.waitForFinished(30000) || pitch.exitCode() != 0) {
        *problem = QStringLiteral("sox could not be run: ") + pitch.errorString() +
                   QString::fromLocal8Bit(pitch.readAllStandardError());
        return {};
    }
    QFile f(raw);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("no samples from sox");
        return {};
    }
    return f.readAll();
}

void pressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// A round of How many whose count is `count`.
void roundOf(Tform_howmany& form, int count) {
    for (std::int64_t s = 1; s < 10000; ++s) {
        setSecondsClock([s] { return s; });
        form.ResetRound();
        form.StartRound();
        if (form.count() == count)
            return;
    }
}
} // namespace

class TestVoiceAnswer : public QObject, WindowFixture<Tform_howmany> {
    Q_OBJECT
    QTemporaryDir audio;
    QList<qsizetype> heardLengths;

    void feed(const QByteArray& samples) {
        const QString path = audio.filePath(QStringLiteral("in.raw"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(samples);
        f.close();
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(path));
    }
    // The decider says `choice` of the round's choices was heard, and keeps what it got.
    void decideAs(int choice) {
        VoiceButton::setDecider(
            [this, choice](const VoiceButton::Round&, const QList<qint16>& samples) {
                heardLengths << samples.size();
                recogniser::Verdict v;
                v.choice = choice;
                return v;
            });
    }
    // Presses the button, and waits until listening and deciding are over.
    void listen() {
        VoiceButton* b = form->voiceButton();
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 20000);
    }

private slots:
    void initTestCase() {
        QVERIFY(audio.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        // Each buffer at once rather than in real time.
        qputenv("SDL_DISKAUDIODELAY", "1");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(audio.filePath(QStringLiteral("out.raw"))));
        SoundChannel::startAudio();
        // One copy of the content for every case: nothing here changes it.
        begin();
    }
    void init() {
        heardLengths.clear();
        VoiceButton::setDecider({});
        VoiceButton::setOn(true);
        feed(bytes(silence(0.5)));
        reports = std::make_unique<ReportRecorder>();
        open();
    }
    void cleanup() {
        VoiceButton::setDecider({});
        form.reset();
        VoiceButton::setOn(false);
        QCOMPARE(Capture::openCount(), 0);
        const QString unexpected = reports->reports.join(u'\n');
        reports.reset();
        setSecondsClock({});
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }
    void cleanupTestCase() {
        reports = std::make_unique<ReportRecorder>();
        end();
    }

    // Off, the games are as they always were: no button, in no ring, and M and a whole
    // round open no microphone.
    void offOpensNothing() {
        form.reset();
        VoiceButton::setOn(false);
        std::vector<std::unique_ptr<GameForm>> games;
        games.emplace_back(new Tform_howmany);
        games.emplace_back(new Tform_sac);
        games.emplace_back(new Tform_wit);
        games.emplace_back(new Tform_ws);
        for (auto& g : games) {
            g->show();
            QVERIFY(!g->voiceButton());
            QVERIFY(g->findChildren<VoiceButton*>().isEmpty());
            pressKey(g.get(), Qt::Key_M);
            QCoreApplication::processEvents();
            QCOMPARE(Capture::openCount(), 0);
            g->hide();
        }
    }

    // At start: on in English when the microphone and the recogniser are there; in another
    // language it is said once, naming the setting, and nothing listens.
    void startsInEnglishOnly_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("on");
        QTest::newRow("English") << QStringLiteral("en") << true;
        QTest::newRow("French") << QStringLiteral("fr") << false;
        QTest::newRow("German") << QStringLiteral("de") << false;
    }
    void startsInEnglishOnly() {
        QFETCH(QString, language);
        QFETCH(bool, on);
        form.reset();
        language::setCurrent(language);
        const QStringList said = VoiceButton::start();
        language::setCurrent(QLatin1String(language::english));
        QCOMPARE(VoiceButton::isOn(), on);
        QCOMPARE(Capture::openCount(), 0);
        if (on) {
            QCOMPARE(said, QStringList());
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said[0].contains(QStringLiteral("answer_by_voice")) &&
                         said[0].contains(QStringLiteral("English")),
                     qPrintable(said[0]));
        }
        open();
        QCOMPARE(form->voiceButton() != nullptr, on);
    }

    // On, each game shows the button clear of every other control, in the keyboard ring.
    void buttonInEveryGame() {
        form.reset();
        std::vector<std::unique_ptr<GameForm>> games;
        games.emplace_back(new Tform_howmany);
        games.emplace_back(new Tform_sac);
        games.emplace_back(new Tform_wit);
        games.emplace_back(new Tform_ws);
        for (auto& g : games) {
            g->show();
            VoiceButton* b = g->voiceButton();
            QVERIFY(b);
            QVERIFY(b->isVisible());
            QVERIFY(b->width() >= 72 && b->height() >= 72);
            QVERIFY(g->rect().contains(b->geometry()));
            // Nothing but the frame's decorations lies under it.
            const QList<QWidget*> decorations = {g->gif_formsun, g->gif_formyun1, g->gif_formyun2,
                                                 g->keyRing(), b};
            for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisibleTo(g.get()) && !decorations.contains(w))
                    QVERIFY2(!w->geometry().intersects(b->geometry()),
                             qPrintable(g->windowTitle() + u' ' + w->metaObject()->className() +
                                        u' ' + w->accessibleName()));
            // The ring reaches it between the choices and hear again.
            KeyRing* ring = g->keyRing();
            ring->step(0);
            bool reached = false;
            for (int i = 0; i < 20 && !reached; ++i) {
                reached = ring->current() == b;
                ring->step(1);
            }
            QVERIFY(reached);
            g->hide();
        }
    }

    // The microphone is open while listening only, with the music and the voice silent;
    // listening ends a short pause after the speech, or at the longest.
    void listensAfterAPressOnly_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<double>("least"); // seconds heard, at least and at most
        QTest::addColumn<double>("most");
        QTest::newRow("a word, then a pause") << bytes(silence(0.3) + tone(0.8) + silence(5))
                                              << 0.3 + 0.8 + 0.6 << 0.3 + 0.8 + 0.6 + 0.15;
        QTest::newRow("speaking on and on") << bytes(tone(10)) << 4.0 << 4.0;
    }
    void listensAfterAPressOnly() {
        QFETCH(QByteArray, input);
        QFETCH(double, least);
        QFETCH(double, most);
        VoiceButton* b = form->voiceButton();
        QVERIFY(b);
        QCOMPARE(Capture::openCount(), 0);
        feed(input);
        decideAs(-1);
        QSignalSpy listening(b, &VoiceButton::listeningChanged);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isListening());
        QCOMPARE(Capture::openCount(), 1);
        QCOMPARE(SoundChannel::musicLevel(), 0.0f);
        QVERIFY(!VoiceChannel::instance().isSpeaking());
        // A second press while listening changes nothing.
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(Capture::openCount(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening(), 20000);
        QCOMPARE(Capture::openCount(), 0);
        QVERIFY(SoundChannel::musicLevel() > 0);
        QCOMPARE(listening.size(), 2);
        QTRY_COMPARE(heardLengths.size(), 1);
        const double seconds = double(heardLengths[0]) / rate;
        QVERIFY2(seconds >= least - 0.06 && seconds <= most + 0.06,
                 qPrintable(QString::number(seconds)));
    }

    // The game stays silent for as long as it listens, whatever the voice it cut does.
    void silentWhileListening() {
        VoiceButton* b = form->voiceButton();
        // In real time, as a child speaks.
        qunsetenv("SDL_DISKAUDIODELAY");
        feed(bytes(tone(10)));
        decideAs(-1);
        speak({voicekey::number(1), voicekey::number(2)});
        QTRY_VERIFY(VoiceChannel::instance().isSpeaking());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isListening());
        QVERIFY(!VoiceChannel::instance().isSpeaking());
        QTRY_VERIFY(b->level() > 0.2);
        QVERIFY(b->isListening());
        QCOMPARE(SoundChannel::musicLevel(), 0.0f);
        QVERIFY(VoiceChannel::instance().waiting().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening(), 20000);
        qputenv("SDL_DISKAUDIODELAY", "1");
    }

    // What was heard flashes, then counts exactly as a click on it.
    void heardGoesDownTheClickRule() {
        roundOf(*form, 3);
        feed(bytes(tone(0.5) + silence(2)));
        // The round's choices in order: the numbers 1 to 10; the third is "three".
        QList<QStringList> words;
        VoiceButton::setDecider([&words](const VoiceButton::Round& r, const QList<qint16>&) {
            for (const auto& c : r.choices)
                words << c.words;
            recogniser::Verdict v;
            v.choice = 4; // "five": wrong
            return v;
        });
        listen();
        QCOMPARE(words.size(), 10);
        QCOMPARE(words[2], QStringList{QStringLiteral("three")});
        // Flashing first, still there.
        QVERIFY(ChoiceMark::of(form->img_n[4]) != nullptr);
        QVERIFY(form->img_n[4]->isVisible());
        QTRY_VERIFY(!form->img_n[4]->isVisible());
        QVERIFY(!form->button_again->isVisible());
        // The kind words for a wrong choice, as after a click.
        QTRY_COMPARE(VoiceChannel::instance().speaking(),
                     contentpath::voice(voicekey::wrongNumber(5)));

        // Now the right one: nine choices are left, "three" is the third.
        words.clear();
        VoiceButton::setDecider([&words](const VoiceButton::Round& r, const QList<qint16>&) {
            for (const auto& c : r.choices)
                words << c.words;
            recogniser::Verdict v;
            v.choice = 2;
            return v;
        });
        feed(bytes(tone(0.5) + silence(2)));
        listen();
        QCOMPARE(words.size(), 9);
        QTRY_VERIFY(form->button_again->isVisible());
        QCOMPARE(form->gif_formbox->frame(), 1);
        QVERIFY(form->img_n[2]->isVisible());
    }

    // Silence and a noise burst are never wrong: the voice asks again; a second miss
    // rests the button until the next round, and the choices glow softly once.
    void nothingUnderstoodIsNeverWrong_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("silence") << bytes(silence(5));
        QTest::newRow("noise burst") << bytes(silence(0.2) + noise(0.4) + silence(3));
    }
    void nothingUnderstoodIsNeverWrong() {
        QFETCH(QByteArray, input);
        roundOf(*form, 3);
        decideAs(-1);
        VoiceButton* b = form->voiceButton();
        for (int miss = 1; miss <= 2; ++miss) {
            feed(input);
            listen();
            QCOMPARE(b->misses(), miss);
            QTRY_COMPARE(VoiceChannel::instance().speaking(),
                         contentpath::voice(voicekey::sayAgain()));
            for (int k = 1; k <= 10; ++k)
                QVERIFY(form->img_n[k - 1]->isVisible());
            QVERIFY(!form->button_again->isVisible());
        }
        QVERIFY(b->isResting());
        QVERIFY(ChoiceMark::of(form->img_n[0]) != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(ChoiceMark::of(form->img_n[0]) == nullptr, 10000);
        // Resting, it does not listen, and the ring passes it over.
        QTest::mouseClick(b, Qt::LeftButton);
        pressKey(form.get(), Qt::Key_M);
        QCOMPARE(Capture::openCount(), 0);
        QVERIFY(!b->isListening());
        // A wrong choice by touch still counts.
        QTest::mouseClick(form->img_n[4], Qt::LeftButton);
        QVERIFY(!form->img_n[4]->isVisible());
        // The next round, the button is back.
        QTest::mouseClick(form->img_n[2], Qt::LeftButton);
        QTRY_VERIFY(form->button_again->isVisible());
        QTest::mouseClick(form->button_again, Qt::LeftButton);
        QVERIFY(!b->isResting());
        QCOMPARE(b->misses(), 0);
    }

    // Spoken in a child's stand-in voice and decided by the real recogniser: the right
    // number solves the round, a wrong one vanishes as a click on it would, and a noise
    // burst changes nothing.
    void spokenNumbers_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("count"); // of the round's things
        QTest::newRow("the right number") << QStringLiteral("three") << 3;
        QTest::newRow("a wrong number") << QStringLiteral("three") << 5;
        QTest::newRow("a noise burst") << QString() << 3;
    }
    void spokenNumbers() {
        QFETCH(QString, said);
        QFETCH(int, count);
        QVERIFY2(VoiceButton::recogniser().available(),
                 qPrintable(VoiceButton::recogniser().reason()));
        QString problem;
        const QByteArray words =
            said.isEmpty() ? bytes(noise(0.4)) : spoken(said, audio.path(), &problem);
        QVERIFY2(!words.isEmpty(), qPrintable(problem));
        roundOf(*form, count);
        QCOMPARE(form->count(), count);
        feed(bytes(silence(0.3)) + words + bytes(silence(3)));
        VoiceButton* b = form->voiceButton();
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 60000);
        if (said.isEmpty()) {
            // Not an answer: nothing is chosen, and the voice asks again.
            QCOMPARE(b->misses(), 1);
            for (int k = 1; k <= 10; ++k)
                QVERIFY(form->img_n[k - 1]->isVisible());
            QVERIFY(!form->button_again->isVisible());
            return;
        }
        QCOMPARE(b->misses(), 0);
        if (count == 3) {
            QTRY_VERIFY(form->button_again->isVisible());
            QCOMPARE(form->gif_formbox->frame(), 1);
        } else {
            QTRY_VERIFY(!form->img_n[2]->isVisible());
            QVERIFY(!form->button_again->isVisible());
            for (int k = 1; k <= 10; ++k)
                QCOMPARE(form->img_n[k - 1]->isVisible(), k != 3);
        }
    }

    // M, the keyboard ring and a screen reader's Press all press it.
    void pressedByKeyAndRing() {
        VoiceButton* b = form->voiceButton();
        decideAs(-1);
        feed(bytes(silence(5)));
        pressKey(form.get(), Qt::Key_M);
        QVERIFY(b->isListening());
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 20000);
        KeyRing* ring = form->keyRing();
        ring->step(0);
        for (int i = 0; i < 20 && ring->current() != b; ++i)
            ring->step(1);
        QCOMPARE(ring->current(), b);
        feed(bytes(silence(5)));
        pressKey(form.get(), Qt::Key_Space);
        QVERIFY(b->isListening());
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 20000);
        QCOMPARE(b->misses(), 2);
        // A screen reader finds a push button, with M as its key.
        form->button_again->show();
        QTest::mouseClick(form->button_again, Qt::LeftButton);
        QVERIFY(!b->isResting());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a && a->actionInterface());
        QCOMPARE(a->role(), QAccessible::Button);
        const QString press = QAccessibleActionInterface::pressAction();
        QCOMPARE(a->actionInterface()->keyBindingsForAction(press), QStringList{"M"});
        feed(bytes(silence(5)));
        a->actionInterface()->doAction(press);
        QTRY_VERIFY(b->isListening());
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 20000);
    }

    // A resting pointer presses it, as it chooses any control.
    void pressedByDwell() {
        form.reset();
        const Levels before = Levels::current();
        Levels dwelling = before;
        dwelling.dwellSeconds = 1;
        Levels::set(dwelling);
        open();
        Levels::set(before);
        VoiceButton* b = form->voiceButton();
        QVERIFY(form->dwell());
        decideAs(-1);
        feed(bytes(silence(5)));
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(b, &e);
        QCOMPARE(form->dwell()->resting(), b);
        QVERIFY(!b->isListening());
        form->dwell()->advance(1000);
        QVERIFY(b->isListening());
        QTRY_VERIFY_WITH_TIMEOUT(!b->isListening() && !b->isDeciding(), 20000);
    }

    // Closing the window while listening closes the microphone, and nothing heard counts.
    void closingStopsListening() {
        VoiceButton* b = form->voiceButton();
        feed(bytes(tone(10)));
        decideAs(0);
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isListening());
        form->hide();
        QCOMPARE(Capture::openCount(), 0);
        QCOMPARE(SoundChannel::musicLevel(), 1.0f);
        QTest::qWait(200);
        QVERIFY(heardLengths.isEmpty());
    }

    // A microphone that refuses to open is said once, and the button goes.
    void refusedMicrophone() {
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(audio.filePath(QStringLiteral("none"))));
        VoiceButton* b = form->voiceButton();
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(Capture::openCount(), 0);
        QVERIFY(!b->isVisible());
        QCOMPARE(reports->reports.size(), 1);
        QVERIFY2(reports->reports[0].contains(QStringLiteral("microphone")),
                 qPrintable(reports->reports[0]));
        reports->reports.clear();
        // Never again, in this window or another.
        form.reset();
        open();
        QVERIFY(!form->voiceButton() || !form->voiceButton()->isVisible());
        QVERIFY(reports->reports.isEmpty());
    }
};

QTEST_MAIN(TestVoiceAnswer)
#include "tst_voiceanswer.moc"
