// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include <QApplication>
#include <QMessageBox>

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
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(applicationTitle), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Messages carry file names and settings from outside: never let them become markup
    // or a link.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void setErrorReporter(ErrorReporter r) {
    reporter() = std::move(r);
}
