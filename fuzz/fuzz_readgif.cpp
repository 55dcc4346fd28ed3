// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all, as the picture a "What is this" round loads: the control must refuse
// or show them, and stay usable either way.
#include "platformerror.h"
#include "tanigif.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// Removed at a normal exit; the control and the application live as long as the process.
std::unique_ptr<QTemporaryDir> root;
TAniGIF* control = nullptr;

const QString picture = QStringLiteral("images/wit/1.gif");

// Entered at the first input, not at start-up: with -jobs, libFuzzer's parent process
// writes its job logs relative to the current directory, and this one is removed at exit.
void enterRoot() {
    static const bool entered = QDir::setCurrent(root->path());
    if (!entered)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes the arguments it knows out of argv; keep libFuzzer's own away from it.
    static int argc = 1;
    static char name[] = "fuzz_readgif";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);

    root = std::make_unique<QTemporaryDir>();
    if (!root->isValid() || !QDir(root->path()).mkpath(QStringLiteral("images/wit")))
        std::abort();
    control = new TAniGIF;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterRoot();
    {
        QFile file(picture);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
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
