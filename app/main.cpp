// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return runApplication();
}
