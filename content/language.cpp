// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QDir>

namespace language {
namespace {
QString& inUse() {
    static QString code = QLatin1String(english);
    return code;
}
} // namespace

QStringList shipped() {
    // A language's screen texts are compiled in as :/i18n/vellorin_<code>.qm.
    static const QStringList codes = [] {
        QStringList list{QLatin1String(english)};
        // Matched by hand: a name filter would compile a regular expression, and with it
        // half a megabyte of the regex library, for four names.
        const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
        for (const QString& f : files)
            if (f.startsWith(u"vellorin_") && f.endsWith(u".qm") && f.size() > 12)
                list << f.mid(9, f.size() - 9 - 3);
        list.sort();
        list.removeDuplicates();
        return list;
    }();
    return codes;
}

bool isShipped(const QString& code) {
    return shipped().contains(code);
}

QString fromLocaleName(const QString& name) {
    // language[_territory][.codeset][@modifier]; only the language matters here.
    qsizetype end = 0;
    while (end < name.size() && name.at(end).isLetter())
        ++end;
    const QString code = name.left(end).toLower();
    return isShipped(code) ? code : QString();
}

QString fromSettingName(const QString& name) {
    const qsizetype n = name.size();
    qsizetype i = 0;
    // A run of ASCII letters, digits or the given extras, at least one; false if none.
    const auto run = [&](bool letters, QStringView extra) {
        const qsizetype start = i;
        while (i < n && name.at(i).unicode() < 128 &&
               (name.at(i).isLetter() || (!letters && name.at(i).isDigit()) ||
                extra.contains(name.at(i))))
            ++i;
        return i > start;
    };
    if (!run(true, {}))
        return {};
    const QString code = name.left(i).toLower();
    if (i < n && (name.at(i) == u'_' || name.at(i) == u'-') && !(++i, run(false, {})))
        return {};
    if (i < n && name.at(i) == u'.' && !(++i, run(false, u"-_")))
        return {};
    if (i < n && name.at(i) == u'@' && !(++i, run(false, {})))
        return {};
    return i == n && isShipped(code) ? code : QString();
}

QString fromLocale(const std::function<QString(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = variable(name);
        if (value.isEmpty())
            continue;
        for (const QString& entry : value.split(u':', Qt::SkipEmptyParts)) {
            const QString code = fromLocaleName(entry);
            if (!code.isEmpty())
                return code;
        }
        break;
    }
    return QLatin1String(english);
}

QString fromLocale() {
    return fromLocale([](const char* name) { return qEnvironmentVariable(name); });
}

QString current() {
    return inUse();
}

void setCurrent(const QString& code) {
    inUse() = isShipped(code) ? code : QLatin1String(english);
}
} // namespace language
