// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "language.h"

#include <QCoreApplication>
#include <QFont>
#include <QPointer>
#include <QTranslator>

void prepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("vellorin"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // The windows are laid out for this classic 8 pt face; use the nearest at hand.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void useLanguage(const QString& setting) {
    static QPointer<QTranslator> translator;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    language::setCurrent(setting.isEmpty() ? language::fromLocale() : setting);
    const QString code = language::current();
    // English is the source text: nothing to load.
    if (code == QLatin1String(language::english))
        return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/i18n/vellorin_%1.qm").arg(code)))
        QCoreApplication::installTranslator(translator);
}

Options readOptionsInLanguage(const QStringList& arguments, QStringList* problems) {
    QStringList found;
    const Options options = readOptions(arguments, &found);
    useLanguage(options.language);
    // What was not understood is said in the game's language: read once more now that
    // the language is known.
    if (!found.isEmpty() && language::current() != QLatin1String(language::english)) {
        found.clear();
        readOptions(arguments, &found);
    }
    *problems << found;
    return options;
}
