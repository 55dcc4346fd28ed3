// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <QDateTime>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 g;
    return g;
}
SecondsClock& secondsClock() {
    static SecondsClock c;
    return c;
}
} // namespace

void Randomize() {
    // An empty clock function means the system's time is used, so setSecondsClock() with an empty
    // function ends a test's control.
    const std::int64_t s = secondsClock() ? secondsClock()() : QDateTime::currentSecsSinceEpoch();
    generator().seed(static_cast<std::mt19937::result_type>(s));
}

int random(int n) {
    // Covers zero and negative n too, for which the distribution's range would be upside down; the
    // generator is not advanced.
    if (n <= 1)
        return 0;
    std::uniform_int_distribution<int> d(0, n - 1);
    return d(generator());
}

void setSecondsClock(SecondsClock c) {
    secondsClock() = std::move(c);
}
