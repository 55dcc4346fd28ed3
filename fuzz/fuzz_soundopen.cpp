// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all, as a sound file a window opens: the first byte chooses a wave file
// (even) or a MIDI file (odd), the rest is the file. The channel must refuse or play it.
#include "fuzzroot.h"
#include "platformerror.h"
#include "soundchannel.h"

namespace {
// The channel lives as long as the process.
SoundChannel* channel = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    fuzzroot::start<QCoreApplication>("fuzz_soundopen", "sound");
    // The dummy driver always opens; a message here would mean the set-up is wrong.
    const QString problem = SoundChannel::startAudio();
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    channel = new SoundChannel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzroot::enter();
    if (size == 0)
        return 0;
    const QString name =
        (data[0] & 1) ? QStringLiteral("sound/x.mid") : QStringLiteral("sound/x.wav");
    fuzzroot::writeFile(name, data + 1, size - 1);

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
