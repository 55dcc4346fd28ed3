// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's audio outputs: the mixer's, for the effects and the voice, with a short
// buffer, and the music's own, with a long one, each resting while it has nothing to play.

#include "outputlistener.h"
#include "soundlibraries.h"

#include <QString>
#include <vector>

namespace soundengine {
// 256 frames, 12 ms, while the music shares the mixer's output: a click is heard at once,
// and the synthesiser, rendering in longer blocks, costs only the wake-ups. 128 frames,
// 6 ms, when the music has its own: the short output rests whenever it is quiet.
constexpr int sharedEffectsFrames = 256;
constexpr int effectsFrames = 128;

struct AudioState {
    bool started = false;
    bool libraries = false;
    // False when not even the silent driver opened: sounds are then checked and
    // "played" without a device, so the game behaves as with sound.
    bool device = false;
    QString librariesMissing;
    // The effects and the voice play through the mixer's output, with a short buffer; it
    // is closed while nothing plays, and opened again, as it was, for the next sound.
    bool effectsOpen = false;
    // Not under the disk driver: its file, opened again, would start afresh.
    bool canRest = false;
    int rate = 22050;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    int frames = sharedEffectsFrames;
    // The music has an output of its own with a long buffer, paused while no piece plays;
    // 0 when it shares the mixer's.
    SDL_AudioDeviceID music = 0;
    int allocated = 0;
    // Who plays on each mixer channel (null where no one does), and on the music.
    std::vector<OutputListener*> byMixerChannel;
    OutputListener* musicOwner = nullptr;
};

AudioState& audio();

// 4096 frames, 186 ms: the synthesiser renders in long blocks, and its output wakes
// five times a second.
constexpr int musicFrames = 4096;

// The mixer adds its sources with saturation, so overlapping sounds would clip. Every
// source is mixed at a quarter of its level, which leaves room for the music, a game
// sound and the voice at their loudest together; the limiter then restores the level and
// lowers it only where the sum would pass the ceiling, so a sound alone is as loud as its
// file.
constexpr int mixedVolume = MIX_MAX_VOLUME / 4;
constexpr float restoredGain = float(MIX_MAX_VOLUME) / float(mixedVolume);

// Opens the outputs once for the whole program; what the player reads when no device could
// be opened (the game then goes on silently), or empty text.
QString startOutputs();
// Releases the outputs; every listener must have let go first.
void stopOutputs();
OutputsState outputsState();
void setMixWatcher(MixWatcher watcher);

// A mixer channel of its own for the listener, one a listener since gone had when there
// is one; given back when the listener goes.
int attachMixerChannel(OutputListener* listener);
void detachMixerChannel(int mixerChannel);
// Mixer channels up to this number, at the mixed level.
void ensureMixerChannels(int needed);
// The listener that owns a mixer channel, or null.
OutputListener* ownerOf(int mixerChannel);
// The mixer's output as it was first opened, so the sounds loaded for it still fit;
// false when it cannot be opened.
bool openEffects();
// Closes the mixer's output once it has been quiet a while.
void restEffectsSoon();
} // namespace soundengine

// Mixer callbacks run on the audio thread; they only post to the UI thread.
struct AudioEvents {
    static void channelDone(int mixerChannel);
    static void musicSilent();
    static void musicDone();
};
