// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"

#include "audiooutput.h"
#include "contentfile.h"
#include "midisynth.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace soundengine;

namespace {
QString cannotOpen(const QString& name, const QString& why) {
    return QCoreApplication::translate("SoundChannel", "Cannot open %1: %2").arg(name, why);
}
} // namespace

SoundChannel::SoundChannel(QObject* parent) : QObject(parent) {
    auto& owners = audio().byMixerChannel;
    // Reuse the mixer channel of a channel that is gone.
    mixerChannel_ = -1;
    for (int i = 0; i < int(owners.size()); ++i) {
        if (owners[i].isNull()) {
            mixerChannel_ = i;
            owners[i] = this;
            break;
        }
    }
    if (mixerChannel_ < 0) {
        mixerChannel_ = int(owners.size());
        owners.emplace_back(this);
    }
}

SoundChannel::~SoundChannel() {
    Close();
    audio().byMixerChannel[mixerChannel_] = nullptr;
}

void SoundChannel::Open() {
    const QString problem = tryOpen();
    if (!problem.isEmpty())
        throw PlatformError(problem);
}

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
        if (!looksLikeMidi(bytes))
            return cannotOpen(name,
                              QCoreApplication::translate("SoundChannel", "it is not a MIDI file"));
        const QString synth = device ? midisynth::ensure(bytes) : QString();
        if (!synth.isEmpty())
            return cannotOpen(name, synth);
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
        restEffectsSoon();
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
        ensureMixerChannels(mixerChannel_ + 1);
        if (sdl().Mix_PlayChannel(mixerChannel_, chunk_, 0) < 0)
            return QCoreApplication::translate("SoundChannel", "Cannot play %1: %2")
                .arg(openFile_, sdlError());
    }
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
        else if (audio().effectsOpen && mixerChannel_ < audio().allocated)
            sdl().Mix_HaltChannel(mixerChannel_);
    }
    restEffectsSoon();
    started_.invalidate();
}

void SoundChannel::Close() {
    const bool device = audio().device;
    if (kind_ == Kind::Midi) {
        if (device)
            midisynth::stop();
        musicBytes_.clear();
        audio().musicOwner = nullptr;
        restEffectsSoon();
    } else if (kind_ == Kind::Wave && chunk_) {
        if (device && audio().effectsOpen && mixerChannel_ < audio().allocated)
            sdl().Mix_HaltChannel(mixerChannel_);
        sdl().Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
        restEffectsSoon();
    }
    kind_ = Kind::None;
    openFile_.clear();
    started_.invalidate();
}

bool SoundChannel::isPlaying() const {
    if (!audio().device)
        return false;
    if (kind_ == Kind::Midi)
        return midisynth::playing();
    if (kind_ == Kind::Wave)
        return audio().effectsOpen && mixerChannel_ < audio().allocated &&
               sdl().Mix_Playing(mixerChannel_) != 0 && sdl().Mix_GetChunk(mixerChannel_) == chunk_;
    return false;
}

qint64 SoundChannel::position() const {
    return isPlaying() && started_.isValid() ? started_.elapsed() : 0;
}

void SoundChannel::deliverFinished() {
    emit finished();
}
