// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "language.h"
#include "settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>
#include <functional>

namespace {
QString notUnderstood(const QString& where, const QString& value, const QString& accepts,
                      const QString& used) {
    return QStringLiteral("%1 \"%2\" is not understood: it accepts %3; %4 is used")
        .arg(where, value, accepts, used);
}

// "on" or "off", in any case.
void onOff(const QString& value, const QString& where, bool& option, QStringList* problems) {
    const QString v = value.trimmed().toLower();
    if (v == u"on")
        option = true;
    else if (v == u"off")
        option = false;
    else
        *problems << notUnderstood(where, value, QStringLiteral("on or off"),
                                   option ? QStringLiteral("on") : QStringLiteral("off"));
}

// "auto", or a factor from 0.5 to 4 in steps of 0.25.
void scale(const QString& value, const QString& where, double& option, QStringList* problems) {
    const QString v = value.trimmed().toLower();
    bool number = false;
    const double f = v.toDouble(&number);
    if (v == u"auto")
        option = 0;
    else if (number && f >= 0.5 && f <= 4 && std::fmod(f * 4, 1.0) == 0)
        option = f;
    else
        *problems << notUnderstood(where, value,
                                   QStringLiteral("auto or a size from 0.5 to 4 in steps of 0.25"),
                                   option == 0 ? QStringLiteral("auto") : QString::number(option));
}

// "auto", or the code of a shipped language.
void languageCode(const QString& value, const QString& where, QString& option,
                  QStringList* problems) {
    const QString v = value.trimmed().toLower();
    if (v == u"auto")
        option.clear();
    else if (language::isShipped(v))
        option = v;
    else
        *problems << notUnderstood(where, value,
                                   QStringLiteral("auto or one of ") +
                                       language::shipped().join(QStringLiteral(", ")),
                                   option.isEmpty() ? QStringLiteral("auto") : option);
}

// A whole number of seconds from 1 to 5.
void seconds(const QString& value, const QString& where, int& option, QStringList* problems) {
    bool number = false;
    const int n = value.trimmed().toInt(&number);
    if (number && n >= 1 && n <= 5)
        option = n;
    else
        *problems << notUnderstood(where, value, QStringLiteral("a whole number from 1 to 5"),
                                   QString::number(option));
}

QString inFile(const char* name) {
    return QStringLiteral("The setting %1 in vellorin.ini,").arg(QLatin1String(name));
}
QString flag(const char* name) {
    return QStringLiteral("The option --%1").arg(QLatin1String(name));
}
} // namespace

Options readOptions(const QStringList& arguments, QStringList* problems) {
    Options o;
    // One row a setting: its name in the file and on the command line, and how its value
    // is read.
    struct Setting {
        const char* name;
        const char* help;
        const char* values;
        std::function<void(const QString& value, const QString& where)> read;
    };
    const Setting settings[] = {
        {"voice", "Spoken prompts and words: on or off.", "on|off",
         [&](const QString& v, const QString& w) { onOff(v, w, o.voice, problems); }},
        {"scale", "How large the windows are drawn: auto, or 0.5 to 4 in steps of 0.25.",
         "auto|factor",
         [&](const QString& v, const QString& w) { scale(v, w, o.scale, problems); }},
        {"fullscreen", "Fill the whole screen: on or off (F11).", "on|off",
         [&](const QString& v, const QString& w) { onOff(v, w, o.fullScreen, problems); }},
        {"lock",
         "Full screen that only a parent can leave (hold Ctrl+Shift+Q for two seconds): on or "
         "off.",
         "on|off", [&](const QString& v, const QString& w) { onOff(v, w, o.lock, problems); }},
        {"language",
         "The language of the texts, the words and the voice: auto (the system's) or a code "
         "such as en, fr, de, es.",
         "auto|code",
         [&](const QString& v, const QString& w) { languageCode(v, w, o.language, problems); }},
        {"scan",
         "For one switch: the highlight steps by itself, and any key or click chooses: on or "
         "off.",
         "on|off", [&](const QString& v, const QString& w) { onOff(v, w, o.scan, problems); }},
        {"scan_seconds", "How long the highlight stays on each control when scanning: 1 to 5.",
         "seconds",
         [&](const QString& v, const QString& w) { seconds(v, w, o.scanSeconds, problems); }},
    };

    // A missing or unreadable settings file is reported where the game needs it.
    const QHash<QString, QString> file = readSettings(nullptr).play;
    for (const Setting& s : settings) {
        const QString name = QLatin1String(s.name);
        if (file.contains(name))
            s.read(file.value(name), inFile(s.name));
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vellorin, learning games for ages 3 to 6"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QList<QCommandLineOption> flags;
    for (const Setting& s : settings)
        flags << QCommandLineOption(QLatin1String(s.name), QString::fromUtf8(s.help),
                                    QLatin1String(s.values));
    parser.addOptions(flags);
    if (!parser.parse(arguments)) {
        *problems << parser.errorText();
        return o;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    for (qsizetype i = 0; i < flags.size(); ++i)
        if (parser.isSet(flags[i]))
            settings[i].read(parser.value(flags[i]), flag(settings[i].name));
    return o;
}
