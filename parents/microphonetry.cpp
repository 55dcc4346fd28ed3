// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "microphonetry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// Runs one trial at a time: a press opens the capture, its level drives the meter, and a second
// press or a full buffer ends it in finish(). The samples then go to the recogniser with the ten
// number words, and decided() writes its verdict on the result line. A check that fails before
// listening puts its reason on that same line and leaves the button ready for another press.
MicrophoneTry::MicrophoneTry(QWidget* parent)
    : QWidget(parent), button_(new QPushButton(tr("Try the microphone"), this)),
      meter_(new QProgressBar(this)), result_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 8);
    row->addWidget(button_);
    row->addWidget(meter_, 1);
    row->addWidget(result_, 2);
    button_->setObjectName(QStringLiteral("tryMicrophone"));
    button_->setToolTip(tr("Say a number from one to ten, in English, as a child would."));
    meter_->setRange(0, 100);
    meter_->setValue(0);
    meter_->setTextVisible(false);
    meter_->setAccessibleName(tr("Microphone level"));
    result_->setWordWrap(true);
    result_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The game's own words for How many: the grammar a child's number is heard in.
    for (const char* n :
         {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
        choices_.append({{QLatin1String(n)}});
    connect(button_, &QPushButton::clicked, this, &MicrophoneTry::toggle);
    connect(&capture_, &Capture::level, this,
            [this](double peak) { meter_->setValue(int(peak * 100)); });
    connect(&capture_, &Capture::full, this, &MicrophoneTry::finish);
}

void MicrophoneTry::toggle() {
    if (isListening()) {
        finish();
        return;
    }
    // Probed at each press, so the answer is not one left from when the window was built.
    if (const QString why = Capture::probe(); !why.isEmpty()) {
        result_->setText(why);
        return;
    }
    if (!recogniser_) {
        // Loaded only when a parent tries it.
        recogniser_ = new Recogniser(this);
        // Connected once, with the recogniser's creation: a connection made at each press would
        // run decided() several times for one verdict.
        connect(recogniser_, &Recogniser::decided, this, &MicrophoneTry::decided);
    }
    if (!recogniser_->available()) {
        result_->setText(tr("Answering by voice cannot be used: %1").arg(recogniser_->reason()));
        return;
    }
    recogniser_->prepare();
    if (!capture_.start(recogniser::rate, qsizetype(recogniser::rate) * seconds)) {
        result_->setText(capture_.reason());
        return;
    }
    button_->setText(tr("Stop"));
    result_->setText(tr("Listening: say a number from one to ten."));
}

void MicrophoneTry::finish() {
    if (!isListening())
        return;
    const QList<qint16> samples = capture_.stop();
    meter_->setValue(0);
    button_->setText(tr("Try the microphone"));
    // Locked until decided() unlocks it, so no new trial starts while this one's verdict is
    // awaited.
    button_->setEnabled(false);
    result_->setText(tr("Listening done…"));
    recogniser_->decide(recogniser::RoundKind::HowMany, choices_, samples);
}

void MicrophoneTry::decided(const recogniser::Verdict& verdict) {
    button_->setEnabled(true);
    // The choice is an index into choices_: 2 shows "three". One outside the list, such as -1,
    // falls through to what was heard, if anything.
    if (verdict.choice >= 0 && verdict.choice < choices_.size())
        result_->setText(tr("Heard: %1").arg(choices_[verdict.choice].words.join(u' ')));
    else if (!verdict.heard.isEmpty())
        result_->setText(tr("Not sure enough (it sounded like \"%1\"): the game would ask "
                            "again.")
                             .arg(verdict.heard));
    else
        result_->setText(tr("Nothing understood: the game would ask again."));
}
