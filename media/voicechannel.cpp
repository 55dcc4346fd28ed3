// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicechannel.h"

#include "errorreport.h"
#include "soundchannel.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {
// Low enough that a word stands out over the music, high enough that it goes on.
constexpr float duckedMusic = SoundChannel::loweredMusic;

VoiceChannel*& theVoice() {
    static VoiceChannel* v = nullptr;
    return v;
}

// Reported once for the whole run: the game then plays on, silent for that phrase.
void reportOnce(const QString& problem) {
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    reportError(problem + QCoreApplication::translate("VoiceChannel",
                                                      "; the game goes on without that voice"));
}
} // namespace

VoiceChannel& VoiceChannel::instance() {
    if (!theVoice())
        theVoice() = new VoiceChannel;
    return *theVoice();
}

void VoiceChannel::release() {
    delete theVoice();
    theVoice() = nullptr;
    SoundChannel::setMusicLevel(1.0f);
}

VoiceChannel::VoiceChannel() : channel_(new SoundChannel(this)) {
    channel_->setLowersMusic(true);
    connect(channel_, &SoundChannel::finished, this, &VoiceChannel::finishedOne);
}

void VoiceChannel::setEnabled(bool on) {
    enabled_ = on;
    if (!on)
        stop();
}

void VoiceChannel::say(const QStringList& files) {
    if (!enabled_)
        return;
    channel_->Close();
    queue_ = files;
    asked_ = files;
    next();
}

void VoiceChannel::stop() {
    queue_.clear();
    asked_.clear();
    channel_->Close();
    SoundChannel::setMusicLevel(1.0f);
}

void VoiceChannel::setBlocker(SoundChannel* blocker) {
    for (const auto& link : blockerLinks_)
        disconnect(link);
    blockerLinks_.clear();
    // A window closed with its sound still playing (What sound by its title bar) leaves
    // that sound to its end: the voice waits for it too.
    if (blocker_ && blocker_ != blocker && blocker_->isPlaying())
        linger(blocker_);
    unlinger(blocker);
    blocker_ = blocker;
    if (!blocker)
        return;
    // What waited is said once the blocker is silent; its sound cuts a voice.
    blockerLinks_ << connect(blocker, &SoundChannel::finished, this, [this] {
        if (!channel_->isPlaying())
            next();
    });
    blockerLinks_ << connect(blocker, &SoundChannel::started, this, &VoiceChannel::stop);
}

void VoiceChannel::linger(SoundChannel* past) {
    unlinger(past);
    const QMetaObject::Connection link = connect(past, &SoundChannel::finished, this, [this, past] {
        unlinger(past);
        if (!channel_->isPlaying())
            next();
    });
    lingering_.append({past, link});
}

void VoiceChannel::unlinger(SoundChannel* channel) {
    for (auto i = lingering_.begin(); i != lingering_.end();) {
        if (i->channel == channel || !i->channel) {
            disconnect(i->link);
            i = lingering_.erase(i);
        } else {
            ++i;
        }
    }
}

bool VoiceChannel::gameSoundPlays() const {
    if (blocker_ && blocker_->isPlaying())
        return true;
    return std::any_of(lingering_.cbegin(), lingering_.cend(),
                       [](const Lingering& l) { return l.channel && l.channel->isPlaying(); });
}

bool VoiceChannel::isSpeaking() const {
    return channel_->isPlaying();
}

QString VoiceChannel::speaking() const {
    return isSpeaking() ? channel_->openFile() : QString();
}

void VoiceChannel::finishedOne() {
    // A halt delivered after the next phrase started says nothing about that one.
    if (!channel_->isPlaying())
        next();
}

void VoiceChannel::next() {
    while (!queue_.isEmpty()) {
        if (gameSoundPlays()) {
            SoundChannel::setMusicLevel(1.0f);
            return;
        }
        const QString file = queue_.takeFirst();
        channel_->setFileName(file);
        QString problem = channel_->tryOpen();
        if (problem.isEmpty())
            problem = channel_->tryPlay();
        if (problem.isEmpty()) {
            SoundChannel::setMusicLevel(duckedMusic);
            emit started(file);
            return;
        }
        channel_->Close();
        reportOnce(problem);
    }
    SoundChannel::setMusicLevel(1.0f);
    if (!asked_.isEmpty() && !channel_->isPlaying()) {
        const QStringList done = std::exchange(asked_, {});
        emit said(done);
    }
}
