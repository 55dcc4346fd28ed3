// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace soundengine {
// What the audio outputs tell the one that plays on them, on the UI thread: what it played
// was heard to its end, or was halted. The outputs know their listeners only through this,
// so the channels call the outputs and never the other way round.
class OutputListener {
public:
    virtual void outputFinished() = 0;

protected:
    ~OutputListener() = default;
};

// The music's loudness under the voice, or under a sound the child listens to.
constexpr float loweredMusic = 0.3f;

// For measuring: called on the audio thread with each buffer the mixer hands its output.
using MixWatcher = void (*)(const qint16* samples, int frames, int channels);

// What the outputs are doing: the mixer's (effects and voice) open, the music on an
// output of its own, and that output running rather than paused.
struct OutputsState {
    bool effectsOpen = false;
    bool musicOwn = false;
    bool musicRunning = false;
};
} // namespace soundengine
