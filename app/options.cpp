// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cmath>

namespace {
QString notUnderstood(const QString& where, const QString& value, const char* accepts,
                      const QString& used) {
    return QStringLiteral("%1 \"%2\" is not understood: it accepts %3; %4 is used")
        .arg(where, value, QLatin1String(accepts), used);
}

// "on" or "off", in any case.
void onOff(const QString& value, const QString& where, bool& option, QStringList* problems) {
    const QString v = value.trimmed().toLower();
    if (v == u"on")
        option = true;
    else if (v == u"off")
        option = false;
    else
        *problems << notUnderstood(where, value, "on or off",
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
        *problems << notUnderstood(where, value, "auto or a size from 0.5 to 4 in steps of 0.25",
                                   option == 0 ? QStringLiteral("auto") : QString::number(option));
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
    // A missing or unreadable settings file is reported where the game needs it.
    const QHash<QString, QString> file = readSettings(nullptr).play;
    if (file.contains(QStringLiteral("voice")))
        onOff(file.value(QStringLiteral("voice")), inFile("voice"), o.voice, problems);
    if (file.contains(QStringLiteral("scale")))
        scale(file.value(QStringLiteral("scale")), inFile("scale"), o.scale, problems);
    if (file.contains(QStringLiteral("fullscreen")))
        onOff(file.value(QStringLiteral("fullscreen")), inFile("fullscreen"), o.fullScreen,
              problems);
    if (file.contains(QStringLiteral("lock")))
        onOff(file.value(QStringLiteral("lock")), inFile("lock"), o.lock, problems);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vellorin, learning games for ages 3 to 6"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption voice(QStringLiteral("voice"),
                                   QStringLiteral("Spoken prompts and words: on or off."),
                                   QStringLiteral("on|off"));
    const QCommandLineOption size(
        QStringLiteral("scale"),
        QStringLiteral("How large the windows are drawn: auto, or 0.5 to 4 in steps of 0.25."),
        QStringLiteral("auto|factor"));
    const QCommandLineOption full(QStringLiteral("fullscreen"),
                                  QStringLiteral("Fill the whole screen: on or off (F11)."),
                                  QStringLiteral("on|off"));
    const QCommandLineOption lock(
        QStringLiteral("lock"),
        QStringLiteral("Full screen that only a parent can leave (hold Ctrl+Shift+Q for two "
                       "seconds): on or off."),
        QStringLiteral("on|off"));
    parser.addOptions({voice, size, full, lock});
    if (!parser.parse(arguments)) {
        *problems << parser.errorText();
        return o;
    }
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.isSet(voice))
        onOff(parser.value(voice), flag("voice"), o.voice, problems);
    if (parser.isSet(size))
        scale(parser.value(size), flag("scale"), o.scale, problems);
    if (parser.isSet(full))
        onOff(parser.value(full), flag("fullscreen"), o.fullScreen, problems);
    if (parser.isSet(lock))
        onOff(parser.value(lock), flag("lock"), o.lock, problems);
    return o;
}
