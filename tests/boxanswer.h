// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Answers the next message box a click brings up, as a parent would: presses the button
// with this text ("Escape" presses the key) once the box is shown, or closes it when there
// is none. Keeps what the
// box asked and which button was its default, for the test to read.
class BoxAnswer : public QObject {
public:
    explicit BoxAnswer(const QString& button) : button_(button) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            timer_.stop();
            asked = box->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (button_ == u"Escape") {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &escape);
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(u'&') == button_) {
                    b->click();
                    return;
                }
            box->reject();
        });
        timer_.start();
    }
    bool seen() const { return !asked.isEmpty(); }

    QString asked;
    QString defaultButton;

private:
    QString button_;
    QTimer timer_;
};
