// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundchannel.h"

#include "contentfile.h"
#include "latelibrary.h"
#include "platformerror.h"
#include "soundfontcut.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fluidsynth.h>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <vector>

namespace {
#define VELLORIN_SDL_FUNCTIONS(X)                                                                  \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetHintWithPriority)                                                                     \
    X(SDL_GetError)                                                                                \
    X(SDL_RWFromConstMem)                                                                          \
    X(SDL_GetCurrentAudioDriver)                                                                   \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_CloseAudioDevice) X(SDL_PauseAudioDevice) X(SDL_GetAudioDeviceStatus)
#define VELLORIN_MIXER_FUNCTIONS(X)                                                                \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_OpenAudioDevice)                                                                         \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_Quit)                                                                                    \
    X(Mix_QuerySpec)                                                                               \
    X(Mix_AllocateChannels)                                                                        \
    X(Mix_ChannelFinished)                                                                         \
    X(Mix_HookMusic)                                                                               \
    X(Mix_LoadWAV_RW)                                                                              \
    X(Mix_FreeChunk)                                                                               \
    X(Mix_PlayChannel)                                                                             \
    X(Mix_HaltChannel) X(Mix_Playing) X(Mix_GetChunk) X(Mix_Volume) X(Mix_SetPostMix)
#define VELLORIN_SYNTH_FUNCTIONS(X)                                                                \
    X(new_fluid_settings)                                                                          \
    X(delete_fluid_settings)                                                                       \
    X(fluid_settings_setnum)                                                                       \
    X(fluid_settings_setint)                                                                       \
    X(new_fluid_synth)                                                                             \
    X(delete_fluid_synth)                                                                          \
    X(fluid_synth_sfload)                                                                          \
    X(fluid_synth_sfunload)                                                                        \
    X(new_fluid_defsfloader)                                                                       \
    X(fluid_sfloader_set_callbacks)                                                                \
    X(fluid_synth_add_sfloader)                                                                    \
    X(fluid_synth_set_interp_method)                                                               \
    X(fluid_synth_get_active_voice_count)                                                          \
    X(fluid_synth_write_s16)                                                                       \
    X(fluid_synth_all_sounds_off)                                                                  \
    X(new_fluid_player)                                                                            \
    X(delete_fluid_player)                                                                         \
    X(fluid_player_add_mem)                                                                        \
    X(fluid_player_play)                                                                           \
    X(fluid_player_stop)                                                                           \
    X(fluid_player_get_status) X(fluid_player_get_total_ticks) X(fluid_player_get_current_tick)

// The sound libraries' functions, loaded with the audio output.
struct SoundApi {
    VELLORIN_SDL_FUNCTIONS(VELLORIN_LATE_POINTER)
    VELLORIN_MIXER_FUNCTIONS(VELLORIN_LATE_POINTER)
    VELLORIN_SYNTH_FUNCTIONS(VELLORIN_LATE_POINTER)
};

SoundApi soundApi;

// Loads the three libraries once; the reason when one cannot be.
QString loadSoundLibraries() {
    static LateLibrary sdl(VELLORIN_SDL2_FILE);
    static LateLibrary mixer(VELLORIN_SDL2_MIXER_FILE);
    static LateLibrary synth(VELLORIN_FLUIDSYNTH_FILE);
    SoundApi& api = soundApi;
    if (!sdl.bind({VELLORIN_SDL_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return sdl.errorString();
    if (!mixer.bind({VELLORIN_MIXER_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return mixer.errorString();
    if (!synth.bind({VELLORIN_SYNTH_FUNCTIONS(VELLORIN_LATE_ENTRY)}))
        return synth.errorString();
    return {};
}

// Only called once the audio output is started, so the libraries are there.
const SoundApi& sdl() {
    return soundApi;
}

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
    // The music has an output of its own with a long buffer, paused while no piece plays;
    // 0 when it shares the mixer's.
    SDL_AudioDeviceID music = 0;
    int allocated = 0;
    std::vector<QPointer<SoundChannel>> byMixerChannel;
    QPointer<SoundChannel> musicOwner;
};

AudioState& audio() {
    static AudioState a;
    return a;
}

QString sdlError() {
    return QString::fromUtf8(sdl().Mix_GetError());
}

// 256 frames, 12 ms: a click is heard at once.
constexpr int effectsFrames = 256;
// 4096 frames, 186 ms: the synthesiser renders in long blocks, and its output wakes
// five times a second.
constexpr int musicFrames = 4096;

bool openDevice() {
    if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (sdl().Mix_OpenAudio(22050, AUDIO_S16SYS, 2, effectsFrames) != 0) {
        sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

SoundChannel* ownerOf(int mixerChannel) {
    auto& owners = audio().byMixerChannel;
    if (mixerChannel < 0 || mixerChannel >= int(owners.size()))
        return nullptr;
    return owners[mixerChannel];
}

// The mixer adds its sources with saturation, so overlapping sounds would clip. Every
// source is mixed at a quarter of its level, which leaves room for the music, a game
// sound and the voice at their loudest together; the limiter then restores the level and
// lowers it only where the sum would pass the ceiling, so a sound alone is as loud as its
// file.
constexpr int mixedVolume = MIX_MAX_VOLUME / 4;
constexpr float restoredGain = float(MIX_MAX_VOLUME) / float(mixedVolume);

void ensureMixerChannels(int needed) {
    if (audio().allocated < needed) {
        audio().allocated = needed + 4;
        sdl().Mix_AllocateChannels(audio().allocated);
        sdl().Mix_Volume(-1, mixedVolume);
    }
}

class Limiter {
public:
    // Under full scale and above the loudest shipped sound (-1 dBFS), which passes it
    // untouched.
    static constexpr float ceiling = 29400.0f;

    static void process(void*, Uint8* stream, int length) {
        Limiter& l = instance();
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
            if (peak * l.gain > ceiling)
                l.gain = ceiling / peak;
            for (int c = 0; c < channels; ++c)
                frame[c] = Sint16(std::lrint(float(frame[c]) * restoredGain * l.gain));
        }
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

// Longer than any sound of the game by far; the mixer holds a sound whole, converted
// to its own format, so a long one costs memory in proportion.
constexpr qint64 longestWaveSeconds = 600;

} // namespace

// Why a wave cannot be played, or empty text: its chunks, the sound data among them,
// must all be there (SDL plays the part of a cut file it finds), and its format must be
// one real sounds have: a rate of a few Hz would take SDL seconds and gigabytes to
// convert.
QString waveProblem(const QByteArray& bytes) {
    const QString notWave =
        QCoreApplication::translate("SoundChannel", "it is not a wave file that can be played");
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return notWave;
    auto le16 = [&](qsizetype at) {
        return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8;
    };
    auto le32 = [&](qsizetype at) { return le16(at) | le16(at + 2) << 16; };
    qsizetype format = -1;
    quint32 dataLength = 0;
    bool data = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = le32(at + 4);
        if (length > quint32(bytes.size() - at - 8))
            return notWave;
        if (id == "fmt " && length >= 16)
            format = at + 8;
        if (id == "data") {
            data = true;
            dataLength = length;
        }
        at += 8 + length + (length & 1);
    }
    if (format < 0 || !data)
        return notWave;
    const quint32 channels = le16(format + 2);
    const quint32 rate = le32(format + 4);
    const quint32 bits = le16(format + 14);
    if (channels < 1 || channels > 8 || rate < 4000 || rate > 192000 ||
        (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return QCoreApplication::translate(
                   "SoundChannel", "its format is not one the game plays (%1 Hz, %2 channels, %3 "
                                   "bits)")
            .arg(rate)
            .arg(channels)
            .arg(bits);
    if (qint64(dataLength) / (channels * bits / 8) / rate > longestWaveSeconds)
        return QCoreApplication::translate("SoundChannel", "the sound is longer than %1 minutes")
            .arg(longestWaveSeconds / 60);
    return {};
}

namespace {

QString cannotOpen(const QString& name, const QString& why) {
    return QCoreApplication::translate("SoundChannel", "Cannot open %1: %2").arg(name, why);
}
} // namespace

namespace {
void restEffectsSoon();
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
                restEffectsSoon();
                if (SoundChannel* c = ownerOf(mixerChannel))
                    c->deliverFinished();
            },
            Qt::QueuedConnection);
    }
    static void musicSilent();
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

// The files FluidSynth reads soundfonts through: the offered font shows its cut, any other
// file is itself. The synthesiser reads a font whole when it loads it, on the interface
// thread, so the audio thread never waits for the disk.
class FontFile {
public:
    static void offer(const QByteArray& path, std::shared_ptr<const SoundFontCut> cut) {
        const std::lock_guard lock(offeredMutex());
        offeredPath() = path;
        offered() = std::move(cut);
    }

    static void* open(const char* name) {
        auto* f = new FontFile;
        f->file_.setFileName(QFile::decodeName(name));
        if (!f->file_.open(QIODevice::ReadOnly)) {
            delete f;
            return nullptr;
        }
        const std::lock_guard lock(offeredMutex());
        if (offeredPath() == name)
            f->cut_ = offered();
        return f;
    }
    static int read(void* buffer, fluid_long_long_t count, void* handle) {
        auto* f = static_cast<FontFile*>(handle);
        auto* to = static_cast<char*>(buffer);
        const qint64 n = f->cut_ ? f->cut_->read(f->file_, f->at_, to, count)
                                 : (f->file_.seek(f->at_) ? f->file_.read(to, count) : -1);
        if (n != count)
            return FLUID_FAILED;
        f->at_ += n;
        return FLUID_OK;
    }
    static int seek(void* handle, fluid_long_long_t offset, int origin) {
        auto* f = static_cast<FontFile*>(handle);
        const qint64 size = f->cut_ ? f->cut_->size() : f->file_.size();
        const qint64 to = origin == SEEK_SET   ? offset
                          : origin == SEEK_CUR ? f->at_ + offset
                          : origin == SEEK_END ? size + offset
                                               : -1;
        if (to < 0 || to > size)
            return FLUID_FAILED;
        f->at_ = to;
        return FLUID_OK;
    }
    static fluid_long_long_t tell(void* handle) { return static_cast<FontFile*>(handle)->at_; }
    static int close(void* handle) {
        delete static_cast<FontFile*>(handle);
        return FLUID_OK;
    }

private:
    static std::mutex& offeredMutex() {
        static std::mutex m;
        return m;
    }
    static QByteArray& offeredPath() {
        static QByteArray p;
        return p;
    }
    static std::shared_ptr<const SoundFontCut>& offered() {
        static std::shared_ptr<const SoundFontCut> c;
        return c;
    }

    QFile file_;
    std::shared_ptr<const SoundFontCut> cut_;
    qint64 at_ = 0;
};

// The one MIDI synthesiser, FluidSynth, playing through the mixer's music stream. Ours
// rather than the mixer's own: the soundfont loads once, not with every piece, and
// reverb and chorus, which a child does not miss, are off to keep the idle menu cheap.
class MidiSynth {
public:
    static MidiSynth& instance() {
        static MidiSynth m;
        return m;
    }

    // Loads the synthesiser and a soundfont holding the piece's instruments; the reason
    // when it cannot. The font is cut to the instruments the pieces so far use, and read
    // again when a piece needs another.
    QString ensure(const QByteArray& midi) {
        const std::optional<QSet<int>> wanted = programsOf(midi);
        if (synth_ && (fontWhole_ || (wanted && programs_.contains(*wanted))))
            return {};
        const bool fresh = !synth_;
        fluid_settings_t* settings = settings_;
        fluid_synth_t* synth = synth_;
        if (fresh) {
            channels_ = audio().channels;
            settings = sdl().new_fluid_settings();
            sdl().fluid_settings_setnum(settings, "synth.sample-rate", audio().rate);
            sdl().fluid_settings_setint(settings, "synth.reverb.active", 0);
            sdl().fluid_settings_setint(settings, "synth.chorus.active", 0);
            sdl().fluid_settings_setint(settings, "synth.polyphony", 32);
            sdl().fluid_settings_setnum(settings, "synth.gain", 1.0);
            // Every sample is read as the font loads: the cut font holds only the samples
            // of the instruments in use, and nothing is read later on the audio thread.
            sdl().fluid_settings_setint(settings, "synth.dynamic-sample-loading", 0);
            synth = sdl().new_fluid_synth(settings);
            if (synth) {
                fluid_sfloader_t* loader = sdl().new_fluid_defsfloader(settings);
                sdl().fluid_sfloader_set_callbacks(loader, &FontFile::open, &FontFile::read,
                                                   &FontFile::seek, &FontFile::tell,
                                                   &FontFile::close);
                sdl().fluid_synth_add_sfloader(synth, loader); // tried before the plain one
            }
        }
        const QString font = generalMidiFont();
        // A pipe or a device named as the font would hold the game up reading it.
        const bool usable = QFileInfo(font).isFile();
        QSet<int> programs = programs_;
        if (wanted)
            programs.unite(*wanted);
        std::shared_ptr<const SoundFontCut> cut;
        if (QFile file(font); wanted && usable && file.open(QIODevice::ReadOnly))
            if (std::optional<SoundFontCut> c = cutSoundFont(file, programs))
                cut = std::make_shared<const SoundFontCut>(std::move(*c));
        FontFile::offer(QFile::encodeName(font), cut);
        const int id = synth && usable
                           ? sdl().fluid_synth_sfload(synth, QFile::encodeName(font).constData(), 1)
                           : FLUID_FAILED;
        FontFile::offer({}, nullptr); // read whole: the cut is not needed again
        if (id == FLUID_FAILED) {
            if (fresh) {
                if (synth)
                    sdl().delete_fluid_synth(synth);
                sdl().delete_fluid_settings(settings);
            }
            return font.isEmpty() ? QCoreApplication::translate(
                                        "SoundChannel", "no General MIDI soundfont is installed")
                                  : QCoreApplication::translate("SoundChannel",
                                                                "the soundfont %1 cannot be loaded")
                                        .arg(font);
        }
        // The channels choose again from the new font as the old one goes.
        if (fontId_ >= 0)
            sdl().fluid_synth_sfunload(synth, fontId_, 1);
        fontId_ = id;
        fontWhole_ = !cut;
        programs_ = programs;
        if (fresh) {
            sdl().fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
            const std::lock_guard lock(mutex_);
            settings_ = settings;
            synth_ = synth;
        }
#ifdef __GLIBC__
        // Reading the font frees many small pieces the heap would keep.
        malloc_trim(0);
#endif
        return {};
    }

    bool start(const QByteArray& midi) {
        {
            const std::lock_guard lock(mutex_);
            dropPlayer();
            player_ = sdl().new_fluid_player(synth_);
            if (!player_ ||
                sdl().fluid_player_add_mem(player_, midi.constData(), size_t(midi.size())) !=
                    FLUID_OK ||
                sdl().fluid_player_play(player_) != FLUID_OK) {
                dropPlayer();
                return false;
            }
            playing_ = true;
            restAsked_ = false;
        }
        // Outside the lock: the output's callback takes the device's lock, then ours.
        if (audio().music)
            sdl().SDL_PauseAudioDevice(audio().music, 0);
        return true;
    }

    // Once nothing is left to hear (interface thread), the music's own output pauses, or
    // the mixer's may rest.
    void restIfSilent() {
        bool silent;
        {
            const std::lock_guard lock(mutex_);
            silent = !playing_ && !endsInBlock_ && taken_ == ahead_.size() &&
                     (!synth_ || sdl().fluid_synth_get_active_voice_count(synth_) == 0);
        }
        if (silent && audio().music)
            sdl().SDL_PauseAudioDevice(audio().music, 1);
        else if (silent)
            restEffectsSoon();
    }

    void stop() {
        const std::lock_guard lock(mutex_);
        dropPlayer();
    }

    bool playing() {
        const std::lock_guard lock(mutex_);
        return playing_ || endsInBlock_; // until its end is heard
    }

    void release() {
        const std::lock_guard lock(mutex_);
        dropPlayer();
        if (synth_)
            sdl().delete_fluid_synth(synth_);
        if (settings_)
            sdl().delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
        fontId_ = -1;
        fontWhole_ = false;
        programs_.clear();
    }

    // The music's output callback, on its audio thread: its own output's (`own` not null),
    // or the mixer's music hook when the music shares the mixer's short buffer. The
    // synthesiser renders a long block at a time and the callbacks take from it: each of
    // FluidSynth's calls costs far more than the samples it writes.
    static void render(void* own, Uint8* stream, int length) {
        MidiSynth& m = instance();
        const std::lock_guard lock(m.mutex_);
        auto* out = reinterpret_cast<Sint16*>(stream);
        const int wanted = length / int(sizeof(Sint16));
        int done = 0;
        while (done < wanted) {
            if (m.ahead_.empty() || m.taken_ == m.ahead_.size()) {
                if (!m.renderAhead())
                    break;
            }
            const int n = std::min(wanted - done, int(m.ahead_.size() - m.taken_));
            std::memcpy(out + done, m.ahead_.data() + m.taken_, size_t(n) * sizeof(Sint16));
            m.taken_ += size_t(n);
            done += n;
            if (m.endsInBlock_ && m.taken_ == m.ahead_.size()) {
                m.endsInBlock_ = false;
                AudioEvents::musicDone(); // told when it is heard, not when rendered
            }
        }
        std::memset(out + done, 0, size_t(wanted - done) * sizeof(Sint16));
        if (done == 0 && !m.restAsked_) { // once each time the music falls silent
            m.restAsked_ = true;
            AudioEvents::musicSilent();
        }
        // In the mixer, with the room the limiter restores, as every other source.
        const float level =
            std::min(m.level.load(), m.underSound.load() ? SoundChannel::loweredMusic : 1.0f) /
            (own ? 1.0f : restoredGain);
        for (int i = 0; i < done; ++i)
            out[i] = Sint16(std::lrint(float(out[i]) * level));
    }

private:
    static constexpr int framesAhead = 4096;

    // The next block, with the mutex held; false when there is nothing to play.
    bool renderAhead() {
        ahead_.clear();
        taken_ = 0;
        if (!synth_ || (!playing_ && sdl().fluid_synth_get_active_voice_count(synth_) == 0))
            return false;
        const int channels = std::max(1, channels_);
        ahead_.resize(size_t(framesAhead) * size_t(channels));
        Sint16* block = ahead_.data();
        sdl().fluid_synth_write_s16(synth_, framesAhead, block, 0, channels, block,
                                    channels > 1 ? 1 : 0, channels);
        // The piece ends with its last event; its last notes ring out after.
        if (playing_ && player_) {
            if (totalTicks_ <= 0) // known once the player has read the piece
                totalTicks_ = sdl().fluid_player_get_total_ticks(player_);
            if (sdl().fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
                (totalTicks_ > 0 && sdl().fluid_player_get_current_tick(player_) >= totalTicks_)) {
                playing_ = false;
                endsInBlock_ = true;
            }
        }
        return true;
    }

    void dropPlayer() {
        ahead_.clear();
        taken_ = 0;
        totalTicks_ = 0;
        endsInBlock_ = false;
        if (player_) {
            sdl().fluid_player_stop(player_);
            sdl().delete_fluid_player(player_);
            player_ = nullptr;
        }
        if (synth_)
            sdl().fluid_synth_all_sounds_off(synth_, -1);
        playing_ = false;
    }

    std::mutex mutex_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    int channels_ = 2;
    bool playing_ = false;
    int totalTicks_ = 0;
    // The soundfont loaded (UI thread only): its number, whether it is whole, and the
    // program numbers of its presets when it is cut.
    int fontId_ = -1;
    bool fontWhole_ = false;
    QSet<int> programs_;
    std::vector<Sint16> ahead_; // rendered, not yet played
    size_t taken_ = 0;
    bool endsInBlock_ = false;
    bool restAsked_ = false;

public:
    std::atomic<float> level{1.0f};
    std::atomic<bool> underSound{false};
};

void AudioEvents::musicSilent() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [] { MidiSynth::instance().restIfSilent(); }, Qt::QueuedConnection);
}

namespace {
void connectEffects() {
    AudioState& a = audio();
    a.effectsOpen = true;
    a.allocated = 0;
    ensureMixerChannels(int(a.byMixerChannel.size()));
    sdl().Mix_ChannelFinished(&AudioEvents::channelDone);
    if (!a.music)
        sdl().Mix_HookMusic(&MidiSynth::render, nullptr);
    Limiter::instance().reset(a.rate, a.channels);
    sdl().Mix_SetPostMix(&Limiter::process, nullptr);
}

// The mixer's output as it was first opened, so the sounds loaded for it still fit;
// false when it cannot be opened.
bool openEffects() {
    AudioState& a = audio();
    if (a.effectsOpen)
        return true;
    if (!a.device ||
        sdl().Mix_OpenAudioDevice(a.rate, a.format, a.channels, effectsFrames, nullptr, 0) != 0)
        return false;
    connectEffects();
    return true;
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

// An open output wakes its thread every buffer even with nothing to play, so the mixer's
// closes once it has been quiet this long, the music included when it plays there.
constexpr int effectsRestMs = 3000;

bool effectsQuiet() {
    return sdl().Mix_Playing(-1) == 0 && (audio().music || !MidiSynth::instance().playing());
}

void restEffectsSoon() {
    if (!audio().canRest || !audio().effectsOpen || !QCoreApplication::instance())
        return;
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(effectsRestMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            if (audio().effectsOpen && !effectsQuiet())
                timer->start();
            else
                closeEffects();
        });
    }
    timer->start();
}
} // namespace

QString SoundChannel::startAudio() {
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
        problem =
            QCoreApplication::translate(
                "SoundChannel", "No sound device could be opened (%1); the game plays without "
                                "sound")
                .arg(QString::fromUtf8(sdl().SDL_GetError()));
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
        want.callback = &MidiSynth::render;
        want.userdata = &a; // not null: its own output
        SDL_AudioSpec got{};
        a.music = sdl().SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0); // opens paused
    }
    // The MIDI synthesiser loads with the first piece, not here: it costs more than
    // the whole menu.
    connectEffects();
    restEffectsSoon();
    return problem;
}

void SoundChannel::stopAudio() {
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
    MidiSynth::instance().release();
    sdl().Mix_Quit();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.allocated = 0;
}

SoundChannel::Outputs SoundChannel::outputs() {
    const AudioState& a = audio();
    return {a.effectsOpen, a.music != 0,
            a.music != 0 && sdl().SDL_GetAudioDeviceStatus(a.music) == SDL_AUDIO_PLAYING};
}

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
        samples->resize(qsizetype(length / 2));
        std::memcpy(samples->data(), at, size_t(samples->size()) * 2);
        break;
    case AUDIO_S32SYS:
        for (Uint32 i = 0; i + 4 <= length; i += 4) {
            Sint32 v;
            std::memcpy(&v, at + i, 4);
            *samples << qint16(v >> 16);
        }
        break;
    case AUDIO_F32SYS:
        for (Uint32 i = 0; i + 4 <= length; i += 4) {
            float v;
            std::memcpy(&v, at + i, 4);
            put(double(v));
        }
        break;
    case AUDIO_U8:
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

void SoundChannel::setMusicUnderSound(bool on) {
    MidiSynth::instance().underSound = on;
}

bool SoundChannel::musicUnderSound() {
    return MidiSynth::instance().underSound;
}

void SoundChannel::setMusicLevel(float level) {
    MidiSynth::instance().level = std::clamp(level, 0.0f, 1.0f);
}

float SoundChannel::musicLevel() {
    return MidiSynth::instance().level;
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
        const QString synth = device ? MidiSynth::instance().ensure(bytes) : QString();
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
        if (!MidiSynth::instance().start(musicBytes_))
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
            MidiSynth::instance().stop();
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
            MidiSynth::instance().stop();
        musicBytes_.clear();
        audio().musicOwner = nullptr;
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
        return MidiSynth::instance().playing();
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
