// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "audiooutput.h"

#include "midisynth.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace soundengine;

namespace soundengine {
AudioState& audio() {
    static AudioState a;
    return a;
}

int attachMixerChannel(OutputListener* listener) {
    auto& owners = audio().byMixerChannel;
    const auto free = std::find(owners.begin(), owners.end(), nullptr);
    if (free != owners.end()) {
        *free = listener;
        return int(free - owners.begin());
    }
    owners.push_back(listener);
    return int(owners.size()) - 1;
}

void detachMixerChannel(int mixerChannel) {
    auto& owners = audio().byMixerChannel;
    if (mixerChannel >= 0 && mixerChannel < int(owners.size()))
        owners[mixerChannel] = nullptr;
}

OutputListener* ownerOf(int mixerChannel) {
    auto& owners = audio().byMixerChannel;
    if (mixerChannel < 0 || mixerChannel >= int(owners.size()))
        return nullptr;
    return owners[mixerChannel];
}

void ensureMixerChannels(int needed) {
    if (audio().allocated < needed) {
        audio().allocated = needed + 4;
        sdl().Mix_AllocateChannels(audio().allocated);
        sdl().Mix_Volume(-1, mixedVolume);
    }
}

} // namespace soundengine

namespace {
std::atomic<MixWatcher> mixWatcher{nullptr};

QString noDevice() {
    return QCoreApplication::translate(
               "SoundChannel", "No sound device could be opened (%1); the game plays without sound")
        .arg(QString::fromUtf8(sdl().SDL_GetError()));
}

bool openDevice() {
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl().Mix_OpenAudio(22050, AUDIO_S16SYS, 2, sharedEffectsFrames) != 0) {
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

class Limiter {
public:
    // Under full scale and above the loudest shipped sound (-1 dBFS), which passes it
    // untouched.
    static constexpr float ceiling = 29400.0f;

    // However loud the music on its own output, a sound keeps at least this much.
    static constexpr float leastCeiling = 12000.0f;

    static void process(void*, Uint8* stream, int length) {
        Limiter& l = instance();
        // The server adds the music's own output to this one without a limit: what this one
        // plays leaves room for the loudest music that may be heard with it.
        const float room = audio().music
                               ? std::max(leastCeiling, ceiling - float(midisynth::queuedPeak()))
                               : ceiling;
        auto* samples = reinterpret_cast<Sint16*>(stream);
        const int channels = std::max(1, l.channels);
        const int frames = length / int(sizeof(Sint16)) / channels;
        for (int f = 0; f < frames; ++f) {
            Sint16* frame = samples + f * channels;
            float peak = 0.0f;
            for (int c = 0; c < channels; ++c)
                peak = std::max(peak, std::abs(float(frame[c]) * restoredGain));
            // At once down to what fits, then slowly back up: no sample passes the
            // ceiling, and the level does not pump with each wave.
            l.gain = std::min(1.0f, l.gain + (1.0f - l.gain) * l.release);
            if (peak * l.gain > room)
                l.gain = room / peak;
            for (int c = 0; c < channels; ++c)
                frame[c] = Sint16(std::lrint(float(frame[c]) * restoredGain * l.gain));
        }
        if (const MixWatcher watch = mixWatcher.load())
            watch(samples, frames, channels);
    }
    static Limiter& instance() {
        static Limiter l;
        return l;
    }
    void reset(int rate, int channelCount) {
        channels = channelCount;
        gain = 1.0f;
        // About 100 ms to come back.
        release = 1.0f - std::exp(-1.0f / (0.1f * float(std::max(rate, 1))));
    }

private:
    int channels = 2;
    float gain = 1.0f;
    float release = 0.0005f;
};

void closeEffects();
} // namespace

void AudioEvents::channelDone(int mixerChannel) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) // the program is ending
        return;
    QMetaObject::invokeMethod(
        app,
        [mixerChannel] {
            restEffectsSoon();
            if (OutputListener* l = ownerOf(mixerChannel))
                l->outputFinished();
        },
        Qt::QueuedConnection);
}
void AudioEvents::musicDone() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [] {
            if (OutputListener* l = audio().musicOwner)
                l->outputFinished();
        },
        Qt::QueuedConnection);
}

namespace {
void connectEffects() {
    AudioState& a = audio();
    a.effectsOpen = true;
    a.allocated = 0;
    ensureMixerChannels(int(a.byMixerChannel.size()));
    sdl().Mix_ChannelFinished(&AudioEvents::channelDone);
    if (!a.music)
        sdl().Mix_HookMusic(&midisynth::render, nullptr);
    Limiter::instance().reset(a.rate, a.channels);
    sdl().Mix_SetPostMix(&Limiter::process, nullptr);
}

void closeEffects() {
    AudioState& a = audio();
    if (!a.effectsOpen)
        return;
    sdl().Mix_ChannelFinished(nullptr);
    sdl().Mix_HookMusic(nullptr, nullptr);
    sdl().Mix_SetPostMix(nullptr, nullptr);
    sdl().Mix_CloseAudio();
    a.effectsOpen = false;
    a.allocated = 0;
}

constexpr int effectsRestMs = 3000;

// Music that shares the mixer's output keeps it awake as long as a piece is open, so
// neither the end of a piece nor the gap before it starts again can close it.
bool musicHolds() {
    return !audio().music && audio().musicOwner != nullptr;
}

} // namespace

namespace soundengine {
bool openEffects() {
    AudioState& a = audio();
    if (a.effectsOpen)
        return true;
    if (!a.device ||
        sdl().Mix_OpenAudioDevice(a.rate, a.format, a.channels, a.frames, nullptr, 0) != 0)
        return false;
    connectEffects();
    return true;
}

// An open output wakes its thread every buffer even with nothing to play, so the mixer's
// closes once it has been quiet a while, the music included when it plays there.
void restEffectsSoon() {
    if (!audio().canRest || !audio().effectsOpen || musicHolds() || !QCoreApplication::instance())
        return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(effectsRestMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (!audio().effectsOpen || musicHolds())
                return; // the music's closing asks again
            if (sdl().Mix_Playing(-1) > 0)
                timer->start();
            else
                closeEffects();
        });
    }
    timer->start();
}

QString startOutputs() {
    AudioState& a = audio();
    if (a.started)
        return {};
    a.started = true;
    a.librariesMissing = loadSoundLibraries();
    a.libraries = a.librariesMissing.isEmpty();
    if (!a.libraries)
        return QCoreApplication::translate(
                   "SoundChannel", "The sound library is missing: %1; the game plays without sound")
            .arg(a.librariesMissing);
    // SDL must not take over SIGINT and SIGTERM: the game has to end on a logout or kill.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QString problem;
    if (!openDevice()) {
        problem = noDevice();
        // Above the environment's choice too: SDL_AUDIODRIVER may name the very driver
        // that just failed.
        sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            return problem;
    }
    a.device = true;
    sdl().Mix_QuerySpec(&a.rate, &a.format, &a.channels);
    // The music on an output of its own, at its own pace, when the system gives a second
    // one (with a sound server, a second stream of the same card). The disk driver writes
    // every output to the one file, as one card: there the music joins the mixer.
    a.canRest = std::strcmp(sdl().SDL_GetCurrentAudioDriver(), "disk") != 0;
    if (a.canRest) {
        SDL_AudioSpec want{};
        want.freq = a.rate;
        want.format = AUDIO_S16SYS;
        want.channels = Uint8(a.channels);
        want.samples = musicFrames;
        want.callback = &midisynth::render;
        want.userdata = &a; // not null: its own output
        SDL_AudioSpec got{};
        a.music = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0); // opens paused
    }
    if (a.music) { // nothing is loaded yet: the mixer's output opens again, shorter
        sdl().Mix_CloseAudio();
        a.frames = effectsFrames;
        if (sdl().Mix_OpenAudioDevice(a.rate, a.format, a.channels, a.frames, nullptr, 0) != 0) {
            a.frames = sharedEffectsFrames;
            if (sdl().Mix_OpenAudioDevice(a.rate, a.format, a.channels, a.frames, nullptr, 0) !=
                0) { // the system took it back: the game goes on silently
                sdl().SDL_CloseAudioDevice(a.music);
                a.music = 0;
                a.device = false;
                return noDevice();
            }
        }
    }
    // The MIDI synthesiser loads with the first piece, not here: it costs more than
    // the whole menu.
    connectEffects();
    restEffectsSoon();
    return problem;
}

void stopOutputs() {
    AudioState& a = audio();
    if (!a.started)
        return;
    a.started = false;
    if (!a.libraries)
        return;
    if (!a.device)
        return;
    if (a.music)
        sdl().SDL_CloseAudioDevice(a.music);
    a.music = 0;
    closeEffects();
    a.device = false;
    midisynth::release();
    sdl().Mix_Quit();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.allocated = 0;
}

void setMixWatcher(MixWatcher watcher) {
    mixWatcher = watcher;
}

OutputsState outputsState() {
    const AudioState& a = audio();
    return {a.effectsOpen, a.music != 0,
            a.music != 0 && sdl().SDL_GetAudioDeviceStatus(a.music) == SDL_AUDIO_PLAYING};
}

} // namespace soundengine
