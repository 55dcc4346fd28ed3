// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one MIDI synthesiser, FluidSynth, with the soundfont cut to the pieces' instruments.

#include <QByteArray>
#include <QString>
#include <SDL.h>
#include <cstdint>

namespace soundengine::midisynth {
// Loads the synthesiser and a soundfont holding the piece's instruments, samples and all;
// the reason when it cannot.
QString ensure(const QByteArray& midi);
bool start(const QByteArray& midi);
void stop();
// Until the piece's end is heard.
bool playing();
void release();
// Once nothing is left to hear: the music's own output pauses, or the mixer's may rest.
void restIfSilent();
// The output callback: the music's own output's (`own` not null), or the mixer's hook.
void render(void* own, Uint8* stream, int length);
// The loudest sample the music's own output took in the blocks that may still be heard;
// 0 while nothing it took can be. For the mixer's limiter, on its audio thread.
int queuedPeak();
void setLevel(float level);
float level();
// On the music's own output, whose blocks are heard long after they are taken: lowers the
// music under a sound of this length that would be heard this long from now, once the
// music already taken at full level has been heard. Returns how much later than that the
// sound must start so that the music is down under all of it (0 when the music does not
// play on its own output).
std::int64_t lowerUnder(std::int64_t heardInNs, std::int64_t lengthNs);
// The sound was cut: the music comes back from when what plays now is heard.
void raiseFrom(std::int64_t heardInNs);
void setUnderSound(bool on);
bool underSound();
} // namespace soundengine::midisynth
