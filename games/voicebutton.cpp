// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicebutton.h"

#include "accessiblecontrol.h"
#include "choicemark.h"
#include "errorreport.h"
#include "guard.h"
#include "keyring.h"
#include "language.h"
#include "soundchannel.h"
#include "speech.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

namespace {
bool listeningOn = false;
VoiceButton::Decider testDecider;

constexpr int frameSamples = recogniser::rate / 50; // 20 ms
// A frame is speech well above the room's hum, and never below about -38 dBFS.
constexpr double leastSpeech = 400;
constexpr double aboveHum = 3.5;
// The hum as first guessed, before a quieter frame is heard.
constexpr double firstHum = 150;
// A tenth of a second of speech starts an answer; a click or a tap does not.
constexpr int speechFrames = 5;

// A microphone that would not open is said once for the whole run.
bool refused = false;
void reportRefused(const QString& why) {
    if (refused)
        return;
    refused = true;
    reportError(why + QCoreApplication::translate("VoiceButton",
                                                  " The game goes on without answering by voice."));
}
} // namespace

void VoiceButton::setOn(bool on) {
    listeningOn = on;
}
bool VoiceButton::isOn() {
    return listeningOn;
}
bool VoiceButton::isUsable() {
    return listeningOn && !refused;
}

QStringList VoiceButton::start() {
    setOn(false);
    const auto off = [](const QString& why) {
        return QStringList{
            QCoreApplication::translate("Options", "Answering by voice (%1) is off: %2")
                .arg(QStringLiteral("answer_by_voice"), why)};
    };
    if (language::current() != QLatin1String(language::english))
        return {QCoreApplication::translate(
                    "Options", "Answering by voice (%1) is English only: in this language "
                               "nothing listens")
                    .arg(QStringLiteral("answer_by_voice"))};
    if (const QString why = Capture::probe(); !why.isEmpty())
        return off(why);
    Recogniser& r = recogniser();
    if (!r.available())
        return off(r.reason());
    // The model is read on the recogniser's own thread while the menu comes up.
    r.prepare();
    setOn(true);
    return {};
}

Recogniser& VoiceButton::recogniser() {
    static Recogniser* one = new Recogniser(qApp);
    return *one;
}

void VoiceButton::setDecider(Decider decider) {
    testDecider = std::move(decider);
}

VoiceButton::VoiceButton(QWidget* window, SoundChannel* channel, Asked asked)
    : ClickableLabel(window), channel_(channel), asked_(std::move(asked)) {
    setAccessibleName(tr("Answer by voice"));
    setToolTip(tr("Answer by voice (M)"));
    setProperty("pressKey", QStringLiteral("M"));
    setCursor(Qt::PointingHandCursor);
    AccessibleControl::makePressable(this);
    connect(this, &ClickableLabel::clicked, this, guarded(this, &VoiceButton::press));
    connect(&capture_, &Capture::level, this, [this](double peak) {
        level_ = peak;
        // Held silent while listening: the voice, cut, lifts the music when it ends.
        if (isListening() && SoundChannel::musicLevel() != 0)
            SoundChannel::setMusicLevel(0);
        update();
    });
    connect(&capture_, &Capture::arrived, this, &VoiceButton::samplesArrived);
    connect(&capture_, &Capture::full, this, &VoiceButton::finish);
    connect(&recogniser(), &Recogniser::decided, this, &VoiceButton::decided);
}

VoiceButton::~VoiceButton() {
    cancel();
}

void VoiceButton::newRound() {
    misses_ = 0;
    deciding_ = false;
    setEnabled(true);
    update();
}

void VoiceButton::cancel() {
    deciding_ = false;
    if (isListening()) {
        capture_.stop();
        SoundChannel::setMusicLevel(1.0f);
        emit listeningChanged(false);
    }
    level_ = 0;
}

void VoiceButton::press() {
    if (isListening() || deciding_ || !isEnabled() || refused)
        return;
    // The game is silent while the child speaks: its own voice would be heard as an answer.
    hush();
    if (channel_ && channel_->isPlaying())
        channel_->Stop();
    SoundChannel::setMusicLevel(0);
    quietest_ = firstHum;
    loudFrames_ = quietFrames_ = 0;
    spoke_ = false;
    framed_ = 0;
    if (!capture_.start(recogniser::rate, qsizetype(recogniser::rate) * longestMs / 1000)) {
        SoundChannel::setMusicLevel(1.0f);
        hide();
        reportRefused(capture_.reason());
        return;
    }
    emit listeningChanged(true);
    update();
}

void VoiceButton::samplesArrived(qsizetype) {
    const QList<qint16>& s = capture_.samples();
    while (isListening() && framed_ + frameSamples <= s.size()) {
        double sum = 0;
        for (qsizetype i = framed_; i < framed_ + frameSamples; ++i)
            sum += double(s[i]) * s[i];
        framed_ += frameSamples;
        const double rms = std::sqrt(sum / frameSamples);
        quietest_ = std::min(quietest_, rms);
        if (rms > std::max(leastSpeech, aboveHum * quietest_)) {
            quietFrames_ = 0;
            if (++loudFrames_ >= speechFrames)
                spoke_ = true;
        } else {
            loudFrames_ = 0;
            if (spoke_ && ++quietFrames_ * 20 >= pauseMs)
                finish();
        }
    }
}

void VoiceButton::finish() {
    if (!isListening())
        return;
    QList<qint16> samples = capture_.stop();
    // Up to the pause that ended it: what came after in the same buffer is not the answer.
    if (spoke_ && quietFrames_ * 20 >= pauseMs)
        samples.resize(std::min(samples.size(), framed_));
    SoundChannel::setMusicLevel(1.0f);
    level_ = 0;
    emit listeningChanged(false);
    update();
    if (!spoke_) {
        miss();
        return;
    }
    round_ = asked_();
    deciding_ = true;
    if (testDecider) {
        const recogniser::Verdict verdict = testDecider(round_, samples);
        QMetaObject::invokeMethod(
            this, [this, verdict] { decided(verdict); }, Qt::QueuedConnection);
    } else {
        recogniser().decide(round_.kind, round_.choices, samples);
    }
}

void VoiceButton::decided(const recogniser::Verdict& verdict) {
    if (!deciding_)
        return; // another window's, or a round since gone
    deciding_ = false;
    const QPointer<QWidget> chosen =
        verdict.choice >= 0 ? round_.controls.value(verdict.choice) : nullptr;
    if (!chosen || !chosen->isVisible()) {
        miss();
        return;
    }
    // The child sees what was heard, then it counts as a click on it.
    ChoiceMark::mark(chosen);
    QTimer::singleShot(flashMs, this, [chosen] {
        if (!chosen)
            return;
        ChoiceMark::remove(chosen);
        if (chosen->isVisible())
            chooseControl(chosen);
    });
}

void VoiceButton::miss() {
    ++misses_;
    speak({voicekey::sayAgain()});
    if (misses_ >= 2) {
        setEnabled(false);
        // The choices glow softly once: they can be touched.
        QList<QPointer<QWidget>> glowing;
        for (QWidget* w : asked_().controls)
            if (w && w->isVisible()) {
                ChoiceMark::mark(w);
                glowing << w;
            }
        QTimer::singleShot(1200, this, [glowing] {
            for (const QPointer<QWidget>& w : glowing)
                if (w)
                    ChoiceMark::fade(w);
        });
    }
    update();
    emit missed(misses_);
}

void VoiceButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
    const bool listening = isListening();
    const QColor ink = isEnabled() ? QColor(30, 110, 240) : QColor(170, 170, 170);
    // While listening the button glows, wider as the voice is louder.
    if (listening) {
        const double glow = 0.35 + 0.65 * std::min(1.0, std::sqrt(level_ * 4));
        QRadialGradient g(r.center(), r.width() / 2);
        g.setColorAt(0.55, QColor(255, 200, 0, int(230 * glow)));
        g.setColorAt(1.0, QColor(255, 200, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r);
    }
    const QRectF disc = r.adjusted(8, 8, -8, -8);
    p.setPen(QPen(ink, 3));
    p.setBrush(listening ? QColor(255, 240, 180) : QColor(Qt::white));
    p.drawEllipse(disc);
    // The microphone: a capsule on a cradle and a stand.
    const double u = disc.width() / 12;
    const QPointF c = disc.center();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(c.x() - 1.5 * u, c.y() - 4 * u, 3 * u, 5.5 * u), 1.5 * u, 1.5 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, std::max(2.0, 0.7 * u), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - 2.6 * u, c.y() - 2.6 * u, 5.2 * u, 5.2 * u), 200 * 16, 140 * 16);
    p.drawLine(QPointF(c.x(), c.y() + 2.6 * u), QPointF(c.x(), c.y() + 3.8 * u));
    p.drawLine(QPointF(c.x() - 1.6 * u, c.y() + 3.8 * u),
               QPointF(c.x() + 1.6 * u, c.y() + 3.8 * u));
}
