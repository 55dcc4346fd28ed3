// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a family can set, in vellorin.ini's [play] section and with a flag of the same
// name on the command line, which wins. Read once at start, never written.
struct Options {
    bool voice = true;       // voice=on|off: spoken prompts and words
    double scale = 0;        // scale=auto|0.5..4 in steps of 0.25; 0 is auto
    bool fullScreen = false; // fullscreen=on|off
    bool lock = false;       // lock=on|off: full screen, and only a parent's gesture ends it
    QString language;        // language=auto|en|fr|...; empty is auto, the system's locale
    bool scan = false;       // scan=on|off: the ring steps by itself, for one switch
    int scanSeconds = 2;     // scan_seconds=1..5: the time on each control
    // The child's level; each default is the full game.
    int howManyUpTo = 10;            // howmany_up_to=3|5|10: the largest count
    int whatIsThisChoices = 3;       // whatisthis_choices=2|3
    QString shapeColorFind = "both"; // shapecolor_find=color|shape|both
    int whatSoundChoices = 3;        // whatsound_choices=2|3
    bool whatSoundPictures = false;  // whatsound_pictures=on|off: a picture with each word
    bool feedback = true;   // feedback=on|off: the voice names a wrong choice, then asks again
    bool autoLevel = false; // level=fixed|auto: auto starts easy and follows the child
    int hintSeconds = 0;    // hint_seconds=off|5..60: a long pause asks again with a mark; 0 off
    int dwellSeconds = 0;   // dwell_seconds=off|1..5: a resting pointer chooses; 0 off
    QString pack;           // pack=none|<folder name>: a family's own pack; empty is none
    bool packWithBuiltin = true; // pack_with_builtin=on|off: the pack's things among the game's
    bool answerByVoice = false;  // answer_by_voice=on|off: English only, after a press
};

// The options from the settings file and the command line (the program's name
// first). Every flag that is understood is applied; what cannot be understood (a value,
// a flag or a setting that does not exist, a line that is not name=value, a settings
// file that cannot be read) is put in `problems`, each once, naming the setting and what
// it accepts, or the file and the line; the default is then used. On-off values are
// on|yes|true|1 and off|no|false|0, and names are read in any case.
Options readOptions(const QStringList& arguments, QStringList* problems);

// A setting as --help shows it: its name, its one-line help (English), and its values
// ("on|off", "3|5|10", "off|seconds").
struct SettingInfo {
    QString name;
    QString help;
    QString values;
};
// Every setting, in the order of --help, vellorin.ini and README.
QList<SettingInfo> settingInfos();
// The value of a setting in `options`, as vellorin.ini writes it ("on", "1.5", "auto", "fr",
// "off"); reading it back gives the same options.
QString settingValue(const Options& options, const QString& name);
// The [play] keys the system's settings file locks against the user's file.
QStringList lockedSettings();

// --help, --help-all, -h, -? and --version: the text to print, or empty when none is
// asked for. Needs no display and no application object.
QString informationAskedFor(const QStringList& arguments);
