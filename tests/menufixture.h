// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The menu and its four games over a copy of the shipped content, with every report
// recorded. A test class inherits it, calls startProgram() from initTestCase(), open() in a
// case and closeCase() from cleanup(). The two steps of open(), recordReports() and
// makeWindows(), serve a case that makes its windows again and keeps its reports.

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

    // One copy for the whole program, each case undoing what it changes; or none there,
    // each case making its own with freshCopy(), which closeCase() drops.
    enum Copies { oneCopy, copyEachCase };

    // Once a program: the application as the game prepares it, the sound output, the copy.
    void startProgram(Copies copies = oneCopy) {
        prepareApplication();
        SoundChannel::startAudio();
        copies_ = copies;
        if (copies == oneCopy)
            content = std::make_unique<ContentCopy>();
    }
    // A copy of this case's own. The windows over the old copy go first, then the old copy:
    // its end would undo the new one.
    void freshCopy() {
        menu.reset();
        content.reset();
        content = std::make_unique<ContentCopy>();
    }
    // Every report from here on recorded, none yet.
    void recordReports() {
        // The old recorder goes first: going, it takes the reporter away.
        reports.reset();
        reports = std::make_unique<ReportRecorder>();
    }
    // The menu and its games made anew at these levels; the reports so far stay recorded.
    void makeWindows(const Levels& levels = Levels()) {
        menu.reset();
        Levels::set(levels);
        menu = createWindows(w);
    }
    // The menu and its games made anew at these levels, with no report yet.
    void open(const Levels& levels = Levels()) {
        menu.reset();
        recordReports();
        makeWindows(levels);
    }
    // The windows gone, the levels back, a case's own copy gone; the reports no case
    // expected, empty when none.
    QString closeCase() {
        menu.reset();
        Levels::set(Levels());
        const QString left = reports ? reports->reports.join(u'\n') : QString();
        reports.reset();
        if (copies_ == copyEachCase)
            content.reset();
        return left;
    }

private:
    Copies copies_ = oneCopy;
};
