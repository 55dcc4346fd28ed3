// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "errorreport.h"
#include "gameform.h"
#include "howmanyform.h"
#include "level.h"
#include "mainform.h"
#include "options.h"
#include "pack.h"
#include "packthings.h"
#include "placement.h"
#include "platformerror.h"
#include "sacform.h"
#include "screenpolicy.h"
#include "soundchannel.h"
#include "voicebutton.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <qpa/qplatformscreen.h>

// Takes the game from a command line to an exit code. runApplication reads the options, then sets
// the shared state (voice, scanning, levels, pack) and the drawing scale, and only then calls
// createWindows, because the menu's constructor reads the levels and the scanning time. Problems
// that need not stop the game are gathered in one list and shown when the menu emits onScreen; an
// exception during start-up ends with code 1. After the event loop the windows go first, then
// voice and sound.
GameForm* Windows::game(int place) const {
    // Menu order, not creation order: place 1 is form_wit, although form_sac is created before it.
    GameForm* const games[] = {form_howmany, form_wit, form_sac, form_ws};
    // A place outside 0 to 3 gives null, so a caller has to check the result.
    return place >= 0 && place < 4 ? games[place] : nullptr;
}

Levels levelsOf(const Options& options) {
    Levels l;
    l.howManyUpTo = options.howManyUpTo;
    l.whatIsThisChoices = options.whatIsThisChoices;
    // "color" gives 0 and "shape" gives 1; every other text, even an unknown word, falls through
    // to 2.
    l.shapeColorFind = options.shapeColorFind == u"color"   ? 0
                       : options.shapeColorFind == u"shape" ? 1
                                                            : 2;
    l.whatSoundChoices = options.whatSoundChoices;
    l.whatSoundPictures = options.whatSoundPictures;
    l.feedback = options.feedback;
    l.autoLevel = options.autoLevel;
    l.hintSeconds = options.hintSeconds;
    l.dwellSeconds = options.dwellSeconds;
    return l;
}

void setApplicationIcon() {
    QIcon icon;
    for (int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vellorin-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
}

// Each game window gets the menu as its parent, so Qt deletes them with it. The pointers in w own
// nothing and dangle once the returned menu is destroyed.
std::unique_ptr<Tform_main> createWindows(Windows& w) {
    auto main = std::make_unique<Tform_main>();
    w.form_main = main.get();
    w.form_howmany = new Tform_howmany(main.get());
    w.form_sac = new Tform_sac(main.get());
    w.form_wit = new Tform_wit(main.get());
    w.form_ws = new Tform_ws(main.get());
    // Filled by position, in the order howmany, wit, sac, ws. All four are QDialog pointers, so a
    // swap would compile and open the wrong game.
    main->setGames({w.form_howmany, w.form_wit, w.form_sac, w.form_ws});
    // Decoding the icon's pictures held back the menu; the window takes its icon as
    // well once it is on screen.
    QObject::connect(main.get(), &Tform_main::onScreen, main.get(), &setApplicationIcon);
    return main;
}

int runApplication() {
    return runApplication(QApplication::arguments());
}

int runApplication(const QStringList& arguments, const std::function<QStringList()>& early) {
    // Declared outside the try block so that both outlive it. On an early return the keeper is
    // destroyed before the menu, the same order as at the normal end.
    std::unique_ptr<Tform_main> main;
    std::unique_ptr<WindowKeeper> keeper;
    Windows windows;
    QStringList reports;
    try {
        prepareApplication();
        QStringList problems;
        const Options options = readOptionsInLanguage(arguments, &problems);
        if (early)
            problems = early() + problems;
        reports = problems;
        VoiceChannel::instance().setEnabled(options.voice);
        // In milliseconds, so 3 seconds become 3000; 0 means no scanning.
        GameForm::setScanning(options.scan ? options.scanSeconds * 1000 : 0);
        VoiceButton::setOn(false);
        if (options.answerByVoice)
            reports << VoiceButton::start();
        Levels::set(levelsOf(options));
        setCurrentPack({});
        if (!options.pack.isEmpty()) {
            QString why;
            // A problem with the pack is reported but does not stop the game: whatever findPack
            // returned still becomes the current pack.
            Pack pack = findPack(options.pack, &why);
            if (!why.isEmpty())
                reports << why;
            pack.withBuiltin = options.packWithBuiltin;
            setCurrentPack(pack);
            ThingPool::openEarly();
        }
        // A lock brings full screen with it, even when full screen was not asked for.
        const bool full = options.fullScreen || options.lock;
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            // In full screen an automatic size fills the screen; in a window it leaves room.
            // Full screen is fitted in the screen's own pixels, so it covers them exactly.
            const qreal ratio = s->devicePixelRatio();
            const QSize device = s->handle()->geometry().size();
            // Scale 0 asks for the automatic size. The full-screen fit is measured in device
            // pixels and Qt multiplies by ratio when it draws, so it is divided first: a fit of 4
            // at ratio 2 gives 2.
            const double wanted =
                full && options.scale == 0
                    ? screenscale::fitting(device) / ratio
                    : screenscale::choose(options.scale, s->availableGeometry().size());
            // Whatever the environment's scaling, every window fits the screen.
            const double factor = screenscale::withinScreen(
                wanted, ratio, full ? device : s->handle()->availableGeometry().size());
            // Reported only when the limit really lowered the wanted size.
            if (factor < wanted) {
                const QString asked = screenscale::environmentScaling();
                reports << QCoreApplication::translate(
                               "Scaling", "%1 would make the windows larger than the screen: "
                                          "the game is drawn at the largest size that fits")
                               .arg(asked.isEmpty() ? QCoreApplication::translate(
                                                          "Scaling", "The desktop's scaling")
                                                    : asked);
            }
            if (!screenscale::apply(factor))
                reports << QCoreApplication::translate(
                               "Options", "The game cannot be drawn at %1 with this Qt "
                                          "library; it is drawn at its own size")
                               .arg(factor);
        }
        main = createWindows(windows);
        keeper = std::make_unique<WindowKeeper>(full, options.lock);
        for (QWidget* w :
             std::initializer_list<QWidget*>{windows.form_main, windows.form_howmany,
                                             windows.form_sac, windows.form_wit, windows.form_ws})
            keeper->manage(w);
        // Exit ends every event loop of the thread, so this also works while a game's dialog is
        // running its own.
        QObject::connect(keeper.get(), &WindowKeeper::unlocked, [] { QApplication::exit(0); });
        // The menu centred itself at its own size; drawn smaller, it centres again.
        centreOnScreen(windows.form_main);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
        return 1;
    } catch (...) {
        reportError(QString());
        return 1;
    }
    // Settings that could not be understood, once, when the menu is there to read over.
    if (!reports.isEmpty())
        QObject::connect(main.get(), &Tform_main::onScreen, main.get(), [reports] {
            // The list was captured by value. It becomes one message with a line for each problem,
            // not a row of dialogs.
            QStringList lines;
            for (const QString& p : reports)
                lines << withFullStop(p);
            reportError(lines.join(u'\n'));
        });
    main->show();
    // The menu starts its music once it is painted; should it never be (started
    // minimised), a little later all the same.
    QTimer::singleShot(1000, main.get(), [&main] { main->runCreationHandler(); });
    const int code = QApplication::exec();
    // The keeper goes before the windows it manages. The menu's destructor still closes its music
    // channel, so the audio may stop only after that.
    keeper.reset();
    main.reset();
    VoiceChannel::release();
    SoundChannel::stopAudio();
    return code;
}
