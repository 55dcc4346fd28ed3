// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all, as a sound file a window opens: the first byte chooses a wave file
// (even) or a MIDI file (odd), the rest is the file. The channel must refuse or play it.
#include "platformerror.h"
#include "soundchannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
// Removed at a normal exit; the channel and the application live as long as the process.
std::unique_ptr<QTemporaryDir> root;
SoundChannel* channel = nullptr;

void writeFile(const QString& name, const uint8_t* data, size_t size) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
}
// Entered at the first input, not at start-up: with -jobs, libFuzzer's parent process
// writes its job logs relative to the current directory, and this one is removed at exit.
void enterRoot() {
    static const bool entered = QDir::setCurrent(root->path());
    if (!entered)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    // Qt takes the arguments it knows out of argv; keep libFuzzer's own away from it.
    static int argc = 1;
    static char name[] = "fuzz_soundopen";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);

    root = std::make_unique<QTemporaryDir>();
    if (!root->isValid() || !QDir(root->path()).mkpath(QStringLiteral("sound")))
        std::abort();
    // The dummy driver always opens; a message here would mean the set-up is wrong.
    const QString problem = SoundChannel::startAudio();
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    channel = new SoundChannel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enterRoot();
    if (size == 0)
        return 0;
    const QString name =
        (data[0] & 1) ? QStringLiteral("sound/x.mid") : QStringLiteral("sound/x.wav");
    writeFile(name, data + 1, size - 1);

    channel->setFileName(name);
    try {
        channel->Open();
    } catch (const PlatformError&) {
        // Refused: the channel is closed and must stay usable.
    }
    if (channel->isOpen()) {
        try {
            channel->Play();
            (void)channel->isPlaying();
            (void)channel->position();
        } catch (const PlatformError&) {
        }
        try {
            channel->Stop();
        } catch (const PlatformError&) {
        }
    }
    channel->Close();
    // The mixer posts "finished" from its thread; deliver it so the queue does not grow.
    QCoreApplication::processEvents();
    return 0;
}
