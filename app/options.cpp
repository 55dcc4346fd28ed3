// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// "on" or "off", in any case; anything else keeps the default and is reported.
void onOff(const QString& value, const QString& where, bool& option, QStringList* problems) {
    const QString v = value.trimmed().toLower();
    if (v == u"on")
        option = true;
    else if (v == u"off")
        option = false;
    else
        *problems << QStringLiteral("%1 \"%2\" is not understood: it accepts on or off; %3 is "
                                    "used")
                         .arg(where, value, option ? QStringLiteral("on") : QStringLiteral("off"));
}
} // namespace

Options readOptions(const QStringList& arguments, QStringList* problems) {
    Options o;
    // A missing or unreadable settings file is reported where the game needs it.
    const Settings s = readSettings(nullptr);
    if (!s.voice.isEmpty())
        onOff(s.voice, QStringLiteral("The setting voice in vellorin.ini,"), o.voice, problems);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vellorin, learning games for ages 3 to 6"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption voice(QStringLiteral("voice"),
                                   QStringLiteral("Spoken prompts and words: on or off."),
                                   QStringLiteral("on|off"));
    parser.addOption(voice);
    if (!parser.parse(arguments)) {
        *problems << parser.errorText();
        return o;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.isSet(voice))
        onOff(parser.value(voice), QStringLiteral("The option --voice"), o.voice, problems);
    return o;
}
