// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The least Qt Widgets program that keeps a banner moving: a 468x60 picture replaced
// every 100 ms. The floor the idle menu's picture work is compared with.
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel banner;
    banner.setWindowTitle(QStringLiteral("Least banner"));
    banner.setFixedSize(468, 60);
    QPixmap frames[2];
    for (int i = 0; i < 2; ++i) {
        frames[i] = QPixmap(468, 60);
        QPainter p(&frames[i]);
        QLinearGradient g(0, 0, 468, 0);
        g.setColorAt(0, i ? Qt::yellow : Qt::blue);
        g.setColorAt(1, i ? Qt::red : Qt::green);
        p.fillRect(frames[i].rect(), g);
    }
    int shown = 0;
    banner.setPixmap(frames[0]);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { banner.setPixmap(frames[shown ^= 1]); });
    timer.start(100);
    banner.show();
    return QApplication::exec();
}
