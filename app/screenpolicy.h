// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QTimer>

class ChordSign;
class QKeyEvent;
class QWidget;

// How large the windows are drawn and how they sit on the screen, decided in one place.
// The windows keep their own sizes and coordinates; the whole program is drawn at one
// factor, set before the windows are made, on top of the desktop's own scaling.
namespace screenscale {
// The largest game window; the menu is smaller.
inline constexpr QSize largestWindow{782, 460};
// The factor for `requested` (0: auto) on a free screen area of this size, in steps of
// 0.25 from 0.5: auto is the largest at which a game window takes at most 85 % of the
// area and, where that is below 1, the largest up to 1 at which the window fits whole;
// a requested factor is lowered until the window fits the area whole.
double choose(double requested, QSize available);
// The factor that fits the largest window into a screen of this size whole (full
// screen), not in steps. From 1 up it is one at which the screen is a whole number of
// the program's pixels each way, so a window covering it covers it exactly.
double fitting(QSize screen);
// The environment's scaling (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, the
// desktop's own) draws `ratio` device pixels a pixel, and `area` is what the windows
// may take, in device pixels. The factor on top of that scaling: `factor` where the
// largest window fits the area whole at it; else lowered to draw the window at the
// largest step of 0.25 device pixels a pixel that fits (0.5 at the least).
double withinScreen(double factor, double ratio, QSize area);
// Qt reads its scaling from the environment as it starts; a factor outside 0.5 to 4 (a
// QT_FONT_DPI outside 48 to 384) makes windows larger than any screen, or none at all
// (a screen of no pixels). Before Qt starts, each variable holding one is removed;
// gives the name and the value of each.
QList<QPair<QString, QString>> setAsideScaling();
// What the one report at start says of them, in the game's language.
QStringList unusedScaling(const QList<QPair<QString, QString>>& setAside);
// The scaling the environment asks for, as it is written there (QT_SCALE_FACTOR "2"),
// empty when it asks for none.
QString environmentScaling();
// Draws the whole program at this factor on top of the environment's scaling as Qt
// started; before any window exists. False when Qt did not take it: the program is then
// drawn at Qt's own size (the environment's).
bool apply(double factor);
// Whether the screen's pixel ratio moved from `before`, at Qt's factor `inForce`, to
// `after` at `wanted`.
bool tookFactor(double before, double after, double inForce, double wanted);
// Qt draws nothing at less than one device pixel a pixel: below 1 the keeper draws the
// windows smaller itself, at this factor; 1 otherwise.
double drawnBelowOne();
} // namespace screenscale

// Full screen and the parent lock for the program's windows. Each window's controls move
// onto a stage of the window's size; in full screen the window covers the screen and the
// stage sits in its middle, on the window's own background. F11 toggles full screen.
// Locked, the game stays in full screen, holds the keyboard, comes back to the front
// whatever the window manager does with it, opens no web page, and ignores every way out
// (its close button, Alt+F4, Escape, the window manager's keys and close, F11) but a
// parent's gesture: Ctrl+Shift+Q, those three keys alone, held for two seconds.
class WindowKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int unlockHoldMs = 2000;
    // A key's release followed this soon by its press again is the key repeating.
    static constexpr int repeatGapMs = 60;
    // How often a locked game checks that it is still in front with the keyboard.
    static constexpr int frontCheckMs = 250;

    explicit WindowKeeper(bool fullScreen, bool lock, QObject* parent = nullptr);
    ~WindowKeeper() override;

    // Takes a window in: its controls go onto a stage; it follows full screen.
    void manage(QWidget* window);
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_; }
    bool isLocked() const { return locked_; }
    // The stage a window's controls sit on.
    static QWidget* stageOf(QWidget* window);

signals:
    // The parent's gesture was made: the game ends.
    void unlocked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange(QWidget* window);
    bool managed(QObject* o) const;
    // The keys physically held, through key repeat: a release counts once no press of
    // the same key follows it within repeatGapMs.
    void keyDown(const QKeyEvent* k);
    void keyUp(const QKeyEvent* k);
    void settleReleases();
    bool chordHeld() const;
    // Starts afresh: the keys held are counted again from their next press (a key still
    // held comes back through its repeats).
    void forgetKeys();
    void unlock();
    // A locked window minimised or out of full screen is put back.
    void takeBack(QWidget* window);
    // The window a locked game shows: the one on top, in front, with the keyboard.
    void keepInFront();
    // The window on top: a game (or a report) over the menu, else the menu.
    QWidget* frontWindow() const;
    // The parent's sign, shown in the front window while the gesture is held.
    void showSign();
    void hideSign();

    QList<QPointer<QWidget>> windows_;
    bool fullScreen_;
    bool locked_;
    QTimer hold_;
    QHash<quint32, int> held_; // a key's identity: its Qt key
    QSet<quint32> releasing_;
    bool holdDue_ = false; // the two seconds passed while a release was unsettled
    QTimer settle_;
    QTimer front_;
    QPointer<ChordSign> sign_;
};
