// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"

#include "audiooutput.h"
#include "contentfile.h"
#include "midisynth.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace soundengine;

namespace {
// From a sound started on the mixer's short output to its first frame heard.
constexpr std::int64_t effectsHeardAfterNs = 8'000'000;

// Both texts go into one arg call, so a "%2" inside a file name is left as it is instead of being
// replaced by the reason.
QString cannotOpen(const QString& name, const QString& why) {
    return QCoreApplication::translate("SoundChannel", "Cannot open %1: %2").arg(name, why);
}
} // namespace

// The mixer channel's number is held from here until the destructor gives it back, whether or not
// a file is open.
SoundChannel::SoundChannel(QObject* parent)
    : QObject(parent), mixerChannel_(attachMixerChannel(this)) {}

// Close comes first because it may still halt the mixer channel, whose number is given up on the
// next line.
SoundChannel::~SoundChannel() {
    Close();
    detachMixerChannel(mixerChannel_);
}

QString SoundChannel::startAudio() {
    return startOutputs();
}

void SoundChannel::stopAudio() {
    stopOutputs();
}

SoundChannel::Outputs SoundChannel::outputs() {
    return outputsState();
}

void SoundChannel::setMixWatcher(MixWatcher watcher) {
    soundengine::setMixWatcher(watcher);
}

void SoundChannel::Open() {
    const QString problem = tryOpen();
    if (!problem.isEmpty())
        throw PlatformError(problem);
}

// Whatever was open is closed before the first check, and kind_ is set only after the last one, so
// a failure leaves the channel closed. fileName_ survives Close, which clears only openFile_.
QString SoundChannel::tryOpen() {
    Close();
    const QString name = fileName_;
    if (name.isEmpty())
        return QCoreApplication::translate("SoundChannel", "Cannot open a sound: no file is named");
    const QString problem = contentFileProblem(name, contentlimit::sound);
    if (!problem.isEmpty())
        return cannotOpen(name, problem);
    const QString suffix = QFileInfo(name).suffix().toLower();
    const bool midi = suffix == u"mid" || suffix == u"midi";
    if (!midi && suffix != u"wav")
        return cannotOpen(name, QCoreApplication::translate("SoundChannel",
                                                            "not a sound file the game can play"));
    // The text startAudio returns is dropped: without a device the file still opens and plays
    // silently. Only missing libraries make the open fail, on the next check.
    if (!audio().started)
        startAudio();
    if (!audio().libraries)
        return cannotOpen(name, audio().librariesMissing);
    // Read once: checked here, then handed to SDL from memory.
    QString why;
    QByteArray bytes = readContentFile(name, contentlimit::sound, &why);
    if (!why.isEmpty())
        return cannotOpen(name, why);
    const bool device = audio().device;
    if (midi) {
        if (audio().musicOwner && audio().musicOwner != this)
            return cannotOpen(
                name, QCoreApplication::translate("SoundChannel", "the music device is in use"));
        // This check needs no device, so a file that is not MIDI is refused even when the game is
        // silent. The synthesiser is asked only where there is something to play on.
        if (!looksLikeMidi(bytes))
            return cannotOpen(name,
                              QCoreApplication::translate("SoundChannel", "it is not a MIDI file"));
        const QString synth = device ? midisynth::ensure(bytes) : QString();
        if (!synth.isEmpty())
            return cannotOpen(name, synth);
        // The bytes stay with the channel because each Play hands them to the synthesiser again.
        // Taking musicOwner comes last, so that a refused file does not keep other channels from
        // the music.
        musicBytes_ = std::move(bytes);
        audio().musicOwner = this;
        kind_ = Kind::Midi;
    } else {
        const QString wrong = waveProblem(bytes);
        if (!wrong.isEmpty())
            return cannotOpen(name, wrong);
        // Without an output it plays silently, as without a device.
        Mix_Chunk* c = device && openEffects()
                           ? sdl().Mix_LoadWAV_RW(
                                 sdl().SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1)
                           : nullptr;
        // The output had to be open for the loading, as the mixer converts a chunk to the output's
        // format. No sound is wanted from this channel before Play.
        restEffectsSoon();
        // A null chunk is a failure only while the output is open. Otherwise the file opens as a
        // wave with no chunk, and tryPlay passes over it.
        if (audio().effectsOpen && !c)
            return cannotOpen(
                name, QCoreApplication::translate("SoundChannel",
                                                  "it is not a wave file that can be played (%1)")
                          .arg(sdlError()));
        chunk_ = c;
        kind_ = Kind::Wave;
    }
    openFile_ = name;
    return {};
}

void SoundChannel::Play() {
    const QString problem = tryPlay();
    if (!problem.isEmpty())
        throw PlatformError(problem);
}

// Each path that does not fail ends by starting the clock and emitting started(), the silent ones
// included, so a listener sees the same signal with or without a device.
QString SoundChannel::tryPlay() {
    if (kind_ == Kind::None)
        return QCoreApplication::translate("SoundChannel", "No MCI device open");
    if (!audio().device) {
        // Silent play: nothing to start, and nothing that could fail.
    } else if (kind_ == Kind::Midi) {
        // Sharing the mixer's output, the music wakes it.
        if (!audio().music)
            openEffects();
        if (!midisynth::start(musicBytes_))
            return QCoreApplication::translate(
                       "SoundChannel", "Cannot play %1: it is not a MIDI file that can be played")
                .arg(openFile_);
    } else if (chunk_ && openEffects()) {
        // Mixer channels count from 0, so the channel numbered 3 needs four of them allocated.
        ensureMixerChannels(mixerChannel_ + 1);
        // Set before the sound starts, because isPlaying compares it with the chunk the mixer
        // reports.
        played_ = chunk_;
        if (lowersMusic_ && audio().music) {
            // The music's own output holds what it has taken already at full level: the
            // sound waits, in silence, until the music under it is down.
            const int frameBytes =
                std::max(1, int(SDL_AUDIO_BITSIZE(audio().format)) / 8 * audio().channels);
            // The length of one frame turns bytes into time and back. With 16-bit stereo at 48000
            // Hz a frame is 4 bytes and about 20833 ns, so a chunk of 192000 bytes lasts one
            // second. The lower bounds of 1 keep both divisions from dividing by zero.
            const double frameNs = 1e9 / std::max(1, audio().rate);
            const std::int64_t lead = midisynth::lowerUnder(
                effectsHeardAfterNs, std::int64_t(double(chunk_->alen / frameBytes) * frameNs));
            // The cast drops the part of a frame before multiplying, so the silence is whole
            // frames and the channels stay in step. A lead of 50 ms at 48000 Hz is 2400 frames, or
            // 9600 bytes in 16-bit stereo.
            const Uint32 silence = Uint32(double(lead) / frameNs) * Uint32(frameBytes);
            if (silence > 0) {
                // Silence and sound share one buffer, so the mixer plays them as one chunk with no
                // gap between. The mixer reads this memory while it plays, so it must stay until
                // the channel is halted.
                ledIn_ = QByteArray(qsizetype(silence), '\0');
                ledIn_.append(reinterpret_cast<const char*>(chunk_->abuf), qsizetype(chunk_->alen));
                // The copy takes over the chunk's other fields, its volume among them; just the
                // buffer, its length and its ownership are then changed.
                if (!ledChunk_)
                    ledChunk_ = std::make_unique<Mix_Chunk>();
                *ledChunk_ = *chunk_;
                ledChunk_->allocated = 0; // the buffer is ours
                ledChunk_->abuf = reinterpret_cast<Uint8*>(ledIn_.data());
                ledChunk_->alen = Uint32(ledIn_.size());
                played_ = ledChunk_.get();
            }
        }
        if (sdl().Mix_PlayChannel(mixerChannel_, played_, 0) < 0)
            return QCoreApplication::translate("SoundChannel", "Cannot play %1: %2")
                .arg(openFile_, sdlError());
    }
    // The clock runs from the call, so position() counts the silence led in before a sound as
    // well.
    started_.start();
    emit started();
    return {};
}

void SoundChannel::Stop() {
    if (kind_ == Kind::None)
        throw PlatformError(QCoreApplication::translate("SoundChannel", "No MCI device open"));
    if (audio().device) {
        if (kind_ == Kind::Midi)
            midisynth::stop();
        else if (audio().effectsOpen && mixerChannel_ < audio().allocated) {
            // Before the halt, since raiseMusic acts only while isPlaying is true; the other way
            // round the music would stay down until the cut sound's planned end.
            raiseMusic();
            sdl().Mix_HaltChannel(mixerChannel_);
        }
    }
    restEffectsSoon();
    started_.invalidate();
}

// Does no harm on a closed channel: neither branch is taken and the fields are cleared again. A
// wave opened without a chunk also goes straight to the end.
void SoundChannel::Close() {
    const bool device = audio().device;
    if (kind_ == Kind::Midi) {
        if (device)
            midisynth::stop();
        musicBytes_.clear();
        audio().musicOwner = nullptr;
        restEffectsSoon();
    } else if (kind_ == Kind::Wave && chunk_) {
        if (device && audio().effectsOpen && mixerChannel_ < audio().allocated) {
            raiseMusic();
            // Freeing chunk_ makes the mixer stop what plays that very chunk, but not the led-in
            // copy, which is another chunk reading from ledIn_. Halting here covers both before
            // the memory goes.
            sdl().Mix_HaltChannel(mixerChannel_);
        }
        sdl().Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        played_ = nullptr;
        ledIn_.clear();
        restEffectsSoon();
    }
    kind_ = Kind::None;
    openFile_.clear();
    started_.invalidate();
}

// False throughout in silent play, even just after Play has succeeded.
bool SoundChannel::isPlaying() const {
    if (!audio().device)
        return false;
    if (kind_ == Kind::Midi)
        return midisynth::playing();
    // The mixer remembers a channel's last chunk after it has ended, so the chunk alone proves
    // nothing; Mix_Playing must agree. Comparing with played_ rules out a sound that is not this
    // channel's current one.
    if (kind_ == Kind::Wave)
        return audio().effectsOpen && mixerChannel_ < audio().allocated &&
               sdl().Mix_Playing(mixerChannel_) != 0 && played_ &&
               sdl().Mix_GetChunk(mixerChannel_) == played_;
    return false;
}

qint64 SoundChannel::position() const {
    // The clock is not stopped when a sound ends by itself, so isPlaying decides first.
    return isPlaying() && started_.isValid() ? started_.elapsed() : 0;
}

// A sound cut short lets the music back from where it is cut, not where it would have ended.
void SoundChannel::raiseMusic() {
    if (lowersMusic_ && audio().music && isPlaying())
        midisynth::raiseFrom(effectsHeardAfterNs);
}

void SoundChannel::outputFinished() {
    emit finished();
}

void SoundChannel::setMusicUnderSound(bool on) {
    midisynth::setUnderSound(on);
}

bool SoundChannel::musicUnderSound() {
    return midisynth::underSound();
}

void SoundChannel::setMusicLevel(float level) {
    midisynth::setLevel(level);
}

float SoundChannel::musicLevel() {
    return midisynth::level();
}

// The rate and channels handed back are the output's, not the file's. Every failure leaves the
// samples empty.
QString decodeSound(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* rate) {
    samples->clear();
    SoundChannel::startAudio();
    const AudioState& a = audio();
    if (!a.libraries)
        return QCoreApplication::translate("SoundChannel", "The sound library is missing: %1")
            .arg(a.librariesMissing);
    Uint16 format = 0;
    if (!openEffects() || !sdl().Mix_QuerySpec(rate, &format, channels))
        return QCoreApplication::translate("SoundChannel", "The sound library could not start.");
    // The mixer converts what it loads to its own format.
    Mix_Chunk* chunk =
        sdl().Mix_LoadWAV_RW(sdl().SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    if (!chunk)
        return QCoreApplication::translate("SoundChannel",
                                           "The sound library cannot read this file (%1).")
            .arg(sdlError());
    const Uint8* at = chunk->abuf;
    const Uint32 length = chunk->alen;
    const auto put = [&](double v) {
        *samples << qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    };
    switch (format) {
    case AUDIO_S16SYS:
        // Already 16-bit in this machine's byte order, so the bytes are copied as they stand: 8
        // bytes make 4 samples.
        samples->resize(qsizetype(length / 2));
        std::memcpy(samples->data(), at, size_t(samples->size()) * 2);
        break;
    case AUDIO_S32SYS:
        // The bound leaves out an incomplete sample at the end. The top 16 bits are kept, so
        // 0x12345678 becomes 0x1234.
        for (Uint32 i = 0; i + 4 <= length; i += 4) {
            Sint32 v;
            std::memcpy(&v, at + i, 4);
            *samples << qint16(v >> 16);
        }
        break;
    case AUDIO_F32SYS:
        // Floats may go beyond full scale, so put clamps them first: 0.5 becomes 16384, and both
        // 1.0 and 1.5 become 32767 instead of wrapping round.
        for (Uint32 i = 0; i + 4 <= length; i += 4) {
            float v;
            std::memcpy(&v, at + i, 4);
            put(double(v));
        }
        break;
    case AUDIO_U8:
        // Unsigned bytes have their middle at 128: 128 becomes 0, 0 becomes -32768 and 255 becomes
        // 32512.
        for (Uint32 i = 0; i < length; ++i)
            *samples << qint16((int(at[i]) - 128) << 8);
        break;
    default:
        sdl().Mix_FreeChunk(chunk);
        return QCoreApplication::translate("SoundChannel",
                                           "The sound library gave a format it cannot use.");
    }
    sdl().Mix_FreeChunk(chunk);
    restEffectsSoon();
    return {};
}
