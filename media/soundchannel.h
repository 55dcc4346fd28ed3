// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "outputlistener.h"
#include "soundfiles.h"

struct Mix_Chunk;

// Decodes a whole sound file of any kind the sound library reads (OGG, FLAC, MP3, ...)
// into 16-bit samples, interleaved, at the rate and channels of the audio output, which
// it starts when needed: for the parents' program, which imports a family's sounds. The
// reason it cannot, in words a parent understands, or empty text.
QString decodeSound(const QByteArray& bytes, QList<qint16>* samples, int* channels, int* rate);

// One window's sound channel. Wave files play as chunks on the channel's own mixer
// channel, so channels sound at the same time; MIDI files play through the one MIDI
// synthesiser, on the music's own output (or the mixer's where the system has only one),
// which one channel at a time can hold.
//
// The file name is relative to the current directory (the content root).
// Open closes what is open, then opens the file; Play starts from the beginning and
// returns at once; Stop halts and keeps the file open; Close stops and releases.
// Failures throw PlatformError with the text the user reads.
class SoundChannel : public QObject, private soundengine::OutputListener {
    Q_OBJECT
public:
    enum class Kind { None, Wave, Midi };

    explicit SoundChannel(QObject* parent = nullptr);
    ~SoundChannel() override;

    void setFileName(const QString& name) { fileName_ = name; }
    QString fileName() const { return fileName_; }

    void Open();
    // The same, returning the message instead of throwing it (empty when all is well),
    // for a channel whose failures must never stop the game (the voice).
    QString tryOpen();
    void Play();
    // The same, returning the message instead of throwing it.
    QString tryPlay();
    void Stop();
    void Close();
    // While on, the music steps aside under each sound this channel plays, as it is heard
    // (the voice).
    void setLowersMusic(bool on) { lowersMusic_ = on; }

    Kind kind() const { return kind_; }
    bool isOpen() const { return kind_ != Kind::None; }
    // The file that is open, as it was named when opened; empty when none.
    QString openFile() const { return openFile_; }
    bool isPlaying() const;
    // Milliseconds since the last Play started, while playing; 0 otherwise.
    qint64 position() const;

    // Opens the audio outputs once for the whole program. When no device can be
    // opened the game goes on silently and the text returned says so (empty when
    // all is well); later calls return empty text.
    static QString startAudio();
    // Releases the audio output; every channel must be closed first.
    static void stopAudio();
    // What the outputs are doing: the mixer's (effects and voice) open, the music on an
    // output of its own, and that output running rather than paused.
    using Outputs = soundengine::OutputsState;
    static Outputs outputs();
    // For measuring: called on the audio thread with each buffer the mixer hands its
    // output (16-bit samples, interleaved), from any later opening of it too.
    using MixWatcher = soundengine::MixWatcher;
    static void setMixWatcher(MixWatcher watcher);
    // The music's loudness, 0 to 1, where it shares the mixer's output: lowered while a
    // voice speaks. On its own output a channel that lowers the music does it itself, by
    // when the music is heard.
    static void setMusicLevel(float level);
    static float musicLevel();
    // The music's loudness under the voice, or under a sound the child listens to.
    static constexpr float loweredMusic = soundengine::loweredMusic;
    // While on, the music is at most `loweredMusic`, whatever its level (What sound's
    // round sound).
    static void setMusicUnderSound(bool on);
    static bool musicUnderSound();

signals:
    // Playback reached its end or was halted (delivered on the UI thread).
    void finished();
    // Play started a sound.
    void started();

private:
    void outputFinished() override;

    QString fileName_;
    QString openFile_;
    Kind kind_ = Kind::None;
    int mixerChannel_;
    void raiseMusic();

    Mix_Chunk* chunk_ = nullptr;
    // What plays on the mixer channel: the chunk, or a copy of it led in by silence until
    // the music, on its own output, is down.
    Mix_Chunk* played_ = nullptr;
    QByteArray ledIn_;
    std::unique_ptr<Mix_Chunk> ledChunk_;
    bool lowersMusic_ = false;
    QByteArray musicBytes_;
    QElapsedTimer started_;
};
