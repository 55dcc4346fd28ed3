// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"

#include "platformerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <SDL.h>
#include <SDL_mixer.h>
#include <vector>

namespace {
struct AudioState {
    bool started = false;
    int allocated = 0;
    std::vector<QPointer<SoundChannel>> byMixerChannel;
    QPointer<SoundChannel> musicOwner;
};

AudioState& audio() {
    static AudioState a;
    return a;
}

QString sdlError() {
    return QString::fromUtf8(Mix_GetError());
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The system's General MIDI soundfont, unless the environment already names one.
void chooseSoundFont() {
    if (!qEnvironmentVariableIsEmpty("SDL_SOUNDFONTS"))
        return;
    for (const char* name :
         {"sounds/sf2/default-GM.sf2", "sounds/sf2/FluidR3_GM.sf2", "sounds/sf2/TimGM6mb.sf2"}) {
        const QString found =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(name));
        if (!found.isEmpty()) {
            Mix_SetSoundFonts(found.toUtf8().constData());
            return;
        }
    }
}

SoundChannel* ownerOf(int mixerChannel) {
    auto& owners = audio().byMixerChannel;
    if (mixerChannel < 0 || mixerChannel >= int(owners.size()))
        return nullptr;
    return owners[mixerChannel];
}

void ensureMixerChannels(int needed) {
    if (audio().allocated < needed) {
        audio().allocated = needed + 4;
        Mix_AllocateChannels(audio().allocated);
    }
}

// SDL's MIDI readers accept almost anything and fail later, or play garbage; check the
// file's chunks first: a header, then as many whole tracks as it announces.
bool looksLikeMidi(const QByteArray& bytes) {
    auto be32 = [&](qsizetype at) {
        return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16 |
               quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
    };
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || be32(4) < 6)
        return false;
    const int tracks = quint8(bytes[10]) << 8 | quint8(bytes[11]);
    qsizetype at = 8 + be32(4);
    int found = 0;
    while (at + 8 <= bytes.size()) {
        const quint32 length = be32(at + 4);
        if (length > quint32(bytes.size() - at - 8))
            return false;
        if (bytes.mid(at, 4) == "MTrk")
            ++found;
        at += 8 + length;
    }
    return tracks > 0 && found >= tracks;
}

// A RIFF wave whose chunks, the sound data among them, are all there. SDL plays the
// part of a cut file it finds; the game reports it instead.
bool isWholeWave(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    auto le32 = [&](qsizetype at) {
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 |
               quint32(quint8(bytes[at + 2])) << 16 | quint32(quint8(bytes[at + 3])) << 24;
    };
    bool format = false;
    bool data = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = le32(at + 4);
        if (length > quint32(bytes.size() - at - 8))
            return false;
        format = format || id == "fmt ";
        data = data || id == "data";
        at += 8 + length + (length & 1);
    }
    return format && data;
}

QString cannotOpen(const QString& name, const QString& why) {
    return QStringLiteral("Cannot open %1: %2").arg(name, why);
}
} // namespace

// Mixer callbacks run on the audio thread; they only post to the UI thread.
struct AudioEvents {
    static void channelDone(int mixerChannel) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) // the program is ending
            return;
        QMetaObject::invokeMethod(
            app,
            [mixerChannel] {
                if (SoundChannel* c = ownerOf(mixerChannel))
                    c->deliverFinished();
            },
            Qt::QueuedConnection);
    }
    static void musicDone() {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [] {
                if (SoundChannel* c = audio().musicOwner)
                    c->deliverFinished();
            },
            Qt::QueuedConnection);
    }
};

QString SoundChannel::startAudio() {
    AudioState& a = audio();
    if (a.started)
        return {};
    a.started = true;
    // SDL must not take over SIGINT and SIGTERM: the game has to end on a logout or kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QString problem;
    if (!openDevice()) {
        problem = QStringLiteral("No sound device could be opened (%1); the game plays without "
                                 "sound")
                      .arg(QString::fromUtf8(SDL_GetError()));
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!openDevice())
            return problem;
    }
    // The MIDI synthesiser starts with the first piece (Mix_LoadMUS), not here: it
    // probes sound servers and costs more than the whole menu.
    chooseSoundFont();
    ensureMixerChannels(int(a.byMixerChannel.size()));
    Mix_ChannelFinished(&AudioEvents::channelDone);
    Mix_HookMusicFinished(&AudioEvents::musicDone);
    return problem;
}

void SoundChannel::stopAudio() {
    AudioState& a = audio();
    if (!a.started)
        return;
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.started = false;
    a.allocated = 0;
}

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
    Close();
    const QString name = fileName_;
    if (name.isEmpty())
        throw PlatformError(QStringLiteral("Cannot open a sound: no file is named"));
    const QFileInfo info(name);
    if (!info.exists())
        throw PlatformError(cannotOpen(name, QStringLiteral("no such file")));
    if (!info.isFile() || !info.isReadable())
        throw PlatformError(cannotOpen(name, QStringLiteral("the file cannot be read")));
    const QString suffix = info.suffix().toLower();
    const bool midi = suffix == u"mid" || suffix == u"midi";
    if (!midi && suffix != u"wav")
        throw PlatformError(cannotOpen(name, QStringLiteral("not a sound file the game can play")));
    if (!audio().started)
        startAudio();
    // Read once: checked here, then handed to SDL from memory.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(cannotOpen(name, QStringLiteral("the file cannot be read")));
    QByteArray bytes = file.readAll();
    if (midi) {
        if (audio().musicOwner && audio().musicOwner != this)
            throw PlatformError(cannotOpen(name, QStringLiteral("the music device is in use")));
        if (!looksLikeMidi(bytes))
            throw PlatformError(cannotOpen(name, QStringLiteral("it is not a MIDI file")));
        // The music reads from these bytes while it plays: the channel keeps them.
        musicBytes_ = std::move(bytes);
        Mix_Music* m = Mix_LoadMUSType_RW(
            SDL_RWFromConstMem(musicBytes_.constData(), int(musicBytes_.size())), MUS_MID, 1);
        if (!m) {
            musicBytes_.clear();
            throw PlatformError(cannotOpen(
                name,
                QStringLiteral("it is not a MIDI file that can be played (%1)").arg(sdlError())));
        }
        music_ = m;
        audio().musicOwner = this;
        kind_ = Kind::Midi;
    } else {
        if (!isWholeWave(bytes))
            throw PlatformError(
                cannotOpen(name, QStringLiteral("it is not a wave file that can be played")));
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
        if (!c)
            throw PlatformError(cannotOpen(
                name,
                QStringLiteral("it is not a wave file that can be played (%1)").arg(sdlError())));
        chunk_ = c;
        kind_ = Kind::Wave;
    }
    openFile_ = name;
}

void SoundChannel::Play() {
    if (kind_ == Kind::None)
        throw PlatformError(QStringLiteral("No MCI device open"));
    if (kind_ == Kind::Midi) {
        Mix_HaltMusic();
        if (Mix_PlayMusic(music_, 0) != 0)
            throw PlatformError(QStringLiteral("Cannot play %1: %2").arg(openFile_, sdlError()));
    } else {
        ensureMixerChannels(mixerChannel_ + 1);
        if (Mix_PlayChannel(mixerChannel_, chunk_, 0) < 0)
            throw PlatformError(QStringLiteral("Cannot play %1: %2").arg(openFile_, sdlError()));
    }
    started_.start();
}

void SoundChannel::Stop() {
    if (kind_ == Kind::None)
        throw PlatformError(QStringLiteral("No MCI device open"));
    if (kind_ == Kind::Midi)
        Mix_HaltMusic();
    else if (mixerChannel_ < audio().allocated)
        Mix_HaltChannel(mixerChannel_);
    started_.invalidate();
}

void SoundChannel::Close() {
    if (kind_ == Kind::Midi) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicBytes_.clear();
        audio().musicOwner = nullptr;
    } else if (kind_ == Kind::Wave) {
        if (mixerChannel_ < audio().allocated)
            Mix_HaltChannel(mixerChannel_);
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
    kind_ = Kind::None;
    openFile_.clear();
    started_.invalidate();
}

bool SoundChannel::isPlaying() const {
    if (kind_ == Kind::Midi)
        return Mix_PlayingMusic() != 0;
    if (kind_ == Kind::Wave)
        return mixerChannel_ < audio().allocated && Mix_Playing(mixerChannel_) != 0 &&
               Mix_GetChunk(mixerChannel_) == chunk_;
    return false;
}

qint64 SoundChannel::position() const {
    return isPlaying() && started_.isValid() ? started_.elapsed() : 0;
}

void SoundChannel::deliverFinished() {
    emit finished();
}
