// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midisynth.h"

#include "audiooutput.h"
#include "soundfiles.h"
#include "soundfontcut.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <vector>

using namespace soundengine;

namespace {
// From a block taken by the music's own output to its first frame heard: what the
// server holds ahead of the block being taken, about 0.6 of a block (measured from
// outside at 22,050 and 44,100 Hz).
std::int64_t musicHeardAfterNs() {
    return std::int64_t(0.6e9 * musicFrames / std::max(1, audio().rate));
}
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

// The one MIDI synthesiser, FluidSynth, playing through an output of its own or the mixer's. Ours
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
        const float under = m.underSound.load() ? loweredMusic : 1.0f;
        int peak = 0;
        if (!own) {
            // In the mixer, with the room the limiter restores, as every other source, and
            // lowered in the same buffer as the voice that starts in it.
            const float level = std::min(m.level.load(), under) / restoredGain;
            for (int i = 0; i < done; ++i)
                out[i] = Sint16(std::lrint(float(out[i]) * level));
            return;
        }
        // On its own output a block is heard long after it is taken: each frame is lowered
        // by when it will be heard, so the music steps aside exactly under the voice.
        const auto now = nowNs();
        const int channels = std::max(1, m.channels_);
        const double frameNs = 1e9 / std::max(1, audio().rate);
        // The server asks for more in pieces that do not line up with the blocks, so a
        // block is taken up to a piece early or late: the blocks' times are smoothed on the
        // output's own steady pace, and started afresh after a pause.
        const auto block = std::chrono::nanoseconds::rep(double(wanted) / channels * frameNs);
        const auto expected = m.pace + block;
        if (m.pace == 0 || std::abs(now - expected) > 2 * block)
            m.pace = now;
        else
            m.pace = expected + (now - expected) / 8;
        const auto first = m.pace + musicHeardAfterNs();
        const auto from = m.lowerFrom.load();
        const auto to = m.lowerTo.load();
        const auto last = first + std::chrono::nanoseconds::rep(double(done / channels) * frameNs);
        if (last < from - rampNs || first > to + rampNs || from >= to) {
            for (int i = 0; i < done; ++i) {
                out[i] = Sint16(std::lrint(float(out[i]) * under));
                peak = std::max(peak, std::abs(int(out[i])));
            }
        } else {
            for (int f = 0; f < done / channels; ++f) {
                const double at = double(first - from) + double(f) * frameNs;
                const double after = double(to - from) - at;
                // Down over the ramp before the voice, up over the ramp after it.
                const double depth = std::clamp(std::min(at, after) / rampNs + 1.0, 0.0, 1.0);
                const float gain = std::min(under, float(1.0 - (1.0 - loweredMusic) * depth));
                for (int c = 0; c < channels; ++c) {
                    Sint16& v = out[f * channels + c];
                    v = Sint16(std::lrint(float(v) * gain));
                    peak = std::max(peak, std::abs(int(v)));
                }
            }
        }
        Taken& t = m.taken[m.nextTaken++ % m.taken.size()];
        t.peak = peak;
        t.at = now;
        m.blockNs = block;
        m.heardUntil = first + block;
    }

    static std::chrono::nanoseconds::rep nowNs() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // A block the music's own output took: when, and its loudest sample.
    struct Taken {
        std::atomic<std::chrono::nanoseconds::rep> at{0};
        std::atomic<int> peak{0};
    };
    int queuedPeak() const {
        // A block is heard within about two more after it; three, to be sure.
        const auto now = nowNs();
        int peak = 0;
        for (const Taken& t : taken)
            if (now - t.at.load() < 3 * blockNs.load())
                peak = std::max(peak, t.peak.load());
        return peak;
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
    std::array<Taken, 4> taken;
    size_t nextTaken = 0; // the music's audio thread only
    std::atomic<std::chrono::nanoseconds::rep> blockNs{0};
    std::atomic<float> level{1.0f};
    std::atomic<bool> underSound{false};
    // When what the music's own output has taken so far will have been heard.
    std::atomic<std::chrono::nanoseconds::rep> heardUntil{0};
    std::chrono::nanoseconds::rep pace = 0; // the music's audio thread only
    // The stretch, in the time it is heard, the music is lowered on its own output.
    std::atomic<std::chrono::nanoseconds::rep> lowerFrom{0};
    std::atomic<std::chrono::nanoseconds::rep> lowerTo{0};
    static constexpr double rampNs = 5e6;
};

} // namespace

void AudioEvents::musicSilent() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [] { MidiSynth::instance().restIfSilent(); }, Qt::QueuedConnection);
}

namespace soundengine::midisynth {
QString ensure(const QByteArray& midi) {
    return MidiSynth::instance().ensure(midi);
}
bool start(const QByteArray& midi) {
    return MidiSynth::instance().start(midi);
}
void stop() {
    MidiSynth::instance().stop();
}
bool playing() {
    return MidiSynth::instance().playing();
}
void release() {
    MidiSynth::instance().release();
}
void restIfSilent() {
    MidiSynth::instance().restIfSilent();
}
void render(void* own, Uint8* stream, int length) {
    MidiSynth::render(own, stream, length);
}
int queuedPeak() {
    return MidiSynth::instance().queuedPeak();
}
void setLevel(float level) {
    MidiSynth::instance().level = std::clamp(level, 0.0f, 1.0f);
}
float level() {
    return MidiSynth::instance().level;
}
std::int64_t lowerUnder(std::int64_t heardInNs, std::int64_t lengthNs) {
    MidiSynth& m = MidiSynth::instance();
    const auto now = MidiSynth::nowNs();
    if (!audio().music || sdl().SDL_GetAudioDeviceStatus(audio().music) != SDL_AUDIO_PLAYING)
        return 0;
    // Not before the music already taken at full level is past.
    const auto from = std::max(now + heardInNs, m.heardUntil.load() + std::int64_t(m.rampNs));
    // A little past the sound's end: the music back a moment late is heard less than early.
    const auto to = from + lengthNs + 20'000'000;
    // A phrase right after another keeps the music down between them. The end is moved
    // first: the audio thread, between the two, sees a longer stretch, never none.
    const bool apart =
        m.lowerTo.load() + 150'000'000 < from || m.lowerFrom.load() >= m.lowerTo.load();
    m.lowerTo = to;
    if (apart)
        m.lowerFrom = from;
    return from - now - heardInNs;
}
void raiseFrom(std::int64_t heardInNs) {
    MidiSynth& m = MidiSynth::instance();
    const auto at = MidiSynth::nowNs() + heardInNs;
    if (m.lowerTo.load() > at)
        m.lowerTo = std::max(at, m.lowerFrom.load());
}
void setUnderSound(bool on) {
    MidiSynth::instance().underSound = on;
}
bool underSound() {
    return MidiSynth::instance().underSound;
}
} // namespace soundengine::midisynth
