// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all, as the picture a "What is this" round loads: the control must refuse
// or show them, and stay usable either way.
#include "fuzzroot.h"
#include "platformerror.h"
#include "tanigif.h"

#include <QApplication>

namespace {
// The control lives as long as the process.
TAniGIF* control = nullptr;
const QString picture = QStringLiteral("images/wit/1.gif");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    fuzzroot::start<QApplication>("fuzz_readgif", "images/wit");
    control = new TAniGIF;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzroot::enter();
    fuzzroot::writeFile(picture, data, size);
    try {
        control->ReadGIF(picture);
    } catch (const PlatformError&) {
        // Refused: the control is empty, and what follows must still be harmless.
    }

    // One frame either side of the picture's range, which the control ignores.
    const int count = control->frameCount();
    for (int frame = -1; frame <= count; ++frame)
        control->Frame(qint16(frame));
    const QPixmap shown = control->framePixmap();
    if (!shown.isNull())
        (void)shown.toImage().pixel(0, 0);

    // A frame delay of 0 fires at once, so a few rounds of events step the animation.
    control->Play();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    control->Stop();
    (void)control->framePixmap();
    return 0;
}
