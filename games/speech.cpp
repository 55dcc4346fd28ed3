// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include "contentroot.h"
#include "pack.h"
#include "voicecatalogue.h"
#include "voicechannel.h"

void speak(const QStringList& keys) {
    VoiceChannel& voice = VoiceChannel::instance();
    if (!voice.isEnabled())
        return;
    enterContentRoot();
    QStringList files;
    for (const QString& key : keys) {
        // A family's own thing is heard only in their recording; without one it is shown.
        if (voicekey::isOwnPhrase(key) && packVoice(key).isEmpty())
            continue;
        files << contentpath::voice(key);
    }
    voice.say(files);
}

void hush() {
    VoiceChannel::instance().stop();
}
