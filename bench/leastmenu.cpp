// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program with the menu's kinds of controls: the yardstick the
// menu's start-up time is compared with.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

// Builds one fixed window of absolutely placed controls, shows it and runs the event loop until
// the window is closed. The controls are children of a window that lives on the stack, which
// deletes them when main returns, so none is freed by hand.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Least menu"));
    w.setFixedSize(468, 339);
    auto* picture = new QLabel(&w);
    picture->setGeometry(0, 0, 468, 60);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(&w);
        b->setText(QStringLiteral("Game"));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Two columns 240 apart and two rows 80 apart: i = 3 is the second of each, so this button
        // lands at 256, 152 and its text box at 328, 152.
        b->setGeometry(16 + 240 * (i % 2), 72 + 80 * (i / 2), 65, 65);
        auto* m = new QPlainTextEdit(QStringLiteral("Version 1.0"), &w);
        m->setReadOnly(true);
        m->setGeometry(88 + 240 * (i % 2), 72 + 80 * (i / 2), 129, 65);
    }
    auto* rule = new QFrame(&w);
    rule->setFrameShape(QFrame::HLine);
    // Fits the gap between the rows: the first ends at 137 and the second starts at 152.
    rule->setGeometry(16, 144, 441, 2);
    auto* box = new QGroupBox(QStringLiteral("Select Music"), &w);
    box->setGeometry(16, 232, 441, 41);
    for (int i = 0; i < 4; ++i)
        (new QRadioButton(QStringLiteral("Music"), box))->setGeometry(16 + 100 * i, 16, 65, 17);
    (new QLabel(QStringLiteral("Version"), &w))->setGeometry(16, 304, 190, 13);
    (new QToolButton(&w))->setGeometry(408, 280, 41, 41);
    w.show();
    return QApplication::exec();
}
