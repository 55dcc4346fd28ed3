// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"
// The start-up the parents' program shares; the game's own below builds on it.
#include "startup.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Tform_main;
class Tform_howmany;
class Tform_sac;
class Tform_wit;
class Tform_ws;
class GameForm;

// The five windows, created once at start-up in this order and kept until the end.
struct Windows {
    Tform_main* form_main = nullptr;
    Tform_howmany* form_howmany = nullptr;
    Tform_sac* form_sac = nullptr;
    Tform_wit* form_wit = nullptr;
    Tform_ws* form_ws = nullptr;
    // A game by its place in the menu: 0 How many, 1 What is this, 2 Shape and Color,
    // 3 What sound.
    GameForm* game(int place) const;
};

struct Levels;
// The games' levels the options ask for.
Levels levelsOf(const Options& options);
// Creates the five windows; the game windows belong to the menu. The icon every
// window uses is set once the menu is on screen.
std::unique_ptr<Tform_main> createWindows(Windows& windows);
// Start-up and the message loop; returns the exit code. `arguments` are the command
// line, the program's name first; `early` gives what was found wrong before the
// application started, worded once the game's language is known and reported first.
int runApplication(const QStringList& arguments, const std::function<QStringList()>& early = {});
// The same with the application's own arguments.
int runApplication();
