// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>
class TestMonkey : public QObject { Q_OBJECT };
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
