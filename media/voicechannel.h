// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class SoundChannel;

// The one voice of the program, on a sound channel of its own. One phrase at a time: a
// new request cuts what is said and what waits. A phrase waits while the blocker (the
// open game's sound channel: the reward, the round's sound) plays, or while the sound of
// a window since closed plays on, and is dropped when the blocker starts again. The music is
// lowered while a phrase is spoken. A file that cannot be played is skipped, never stopping
// anything; the first one is reported, once for the whole run.
class VoiceChannel : public QObject {
    Q_OBJECT
public:
    static VoiceChannel& instance();
    // Closes and deletes the voice; before the audio output stops.
    static void release();

    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    // Sound files relative to the current directory, spoken in turn.
    void say(const QStringList& files);
    void stop();
    void setBlocker(SoundChannel* blocker);

    bool isSpeaking() const;
    // What is being said, or empty.
    QString speaking() const;
    QStringList waiting() const { return queue_; }

signals:
    // A phrase started: its file.
    void started(const QString& file);
    // Everything one say() asked for was said, or skipped as unplayable; not sent when it
    // was cut or dropped.
    void said(const QStringList& files);

private:
    VoiceChannel();
    void next();
    void finishedOne();
    bool gameSoundPlays() const;
    void linger(SoundChannel* past);
    void unlinger(SoundChannel* channel);

    SoundChannel* const channel_;
    QPointer<SoundChannel> blocker_;
    // Sounds of windows no longer open that still play to their end.
    struct Lingering {
        QPointer<SoundChannel> channel;
        QMetaObject::Connection link;
    };
    QList<Lingering> lingering_;
    QList<QMetaObject::Connection> blockerLinks_;
    QStringList queue_;
    // What the last say() asked for, until it is all said; empty once cut.
    QStringList asked_;
    bool enabled_ = true;
};
