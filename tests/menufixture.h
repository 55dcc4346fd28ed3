// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu and its four games over a copy of the shipped content, with every report
// recorded. A test class inherits it, calls startProgram() from initTestCase(), open() in a
// case and closeCase() from cleanup().

#include "application.h"
#include "level.h"
#include "mainform.h"
#include "soundchannel.h"
#include "testsupport.h"

#include <memory>

struct MenuFixture {
    std::unique_ptr<ContentCopy> content;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<Tform_main> menu;
    Windows w;

    // Once a program: the application as the game prepares it, the sound output, the copy.
    void startProgram() {
        prepareApplication();
        SoundChannel::startAudio();
        content = std::make_unique<ContentCopy>();
    }
    // The menu and its games made anew at these levels, with no report yet.
    void open(const Levels& levels = Levels()) {
        menu.reset();
        Levels::set(levels);
        // The old recorder goes first: going, it takes the reporter away.
        reports.reset();
        reports = std::make_unique<ReportRecorder>();
        menu = createWindows(w);
    }
    // The windows gone and the levels back; the reports no case expected, empty when none.
    QString closeCase() {
        menu.reset();
        Levels::set(Levels());
        const QString left = reports ? reports->reports.join(u'\n') : QString();
        reports.reset();
        return left;
    }
};
