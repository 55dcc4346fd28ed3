// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recogniser.h"

#include <QMetaObject>

// Until the decoder is in, nothing is ever taken.
struct Recogniser::Engine {};

Recogniser::Recogniser(QObject* parent) : QObject(parent) {}

Recogniser::~Recogniser() = default;

bool Recogniser::available() {
    return false;
}

QString Recogniser::reason() const {
    return tr("answering by voice is not built in");
}

void Recogniser::decide(recogniser::RoundKind kind, const QList<recogniser::Choice>& choices,
                        const QList<qint16>& samples) {
    const recogniser::Verdict verdict = decideNow(kind, choices, samples);
    QMetaObject::invokeMethod(
        this, [this, verdict] { emit decided(verdict); }, Qt::QueuedConnection);
}

recogniser::Verdict Recogniser::decideNow(recogniser::RoundKind, const QList<recogniser::Choice>&,
                                          const QList<qint16>&) {
    return {};
}
