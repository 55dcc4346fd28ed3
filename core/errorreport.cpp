// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter r;
    return r;
}
} // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void reportError(const QString& message) {
    const QString text = withFullStop(message);
    if (reporter()) {
        reporter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("ErrorReport", "Vellorin 1.0"), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // The button in the game's language, without Qt's own translations installed.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ErrorReport", "OK"));
    // Messages carry file names and settings from outside: never let them become markup
    // or a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setErrorReporter(ErrorReporter r) {
    reporter() = std::move(r);
}
