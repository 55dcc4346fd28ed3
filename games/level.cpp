// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "level.h"

namespace {
// Built at the first call, so the defaults hold until set() replaces them.
Levels& levels() {
    static Levels l;
    return l;
}
} // namespace

void Levels::set(const Levels& l) {
    levels() = l;
}

const Levels& Levels::current() {
    return levels();
}

// An empty list becomes {0}, so at_ always points at a step.
LevelLadder::LevelLadder(QList<int> steps, bool automatic)
    : steps_(steps.isEmpty() ? QList<int>{0} : std::move(steps)), automatic_(automatic),
      at_(automatic ? 0 : steps_.size() - 1) {}

void LevelLadder::solved(int wrongChoices) {
    if (!automatic_)
        return;
    // One wrong choice breaks both runs: it is neither a clean round nor a poor one.
    clean_ = wrongChoices == 0 ? clean_ + 1 : 0;
    poor_ = wrongChoices >= 2 ? poor_ + 1 : 0;
    if (clean_ == 3) {
        clean_ = 0;
        if (at_ + 1 < steps_.size())
            ++at_;
    } else if (poor_ == 2) {
        poor_ = 0;
        if (at_ > 0)
            --at_;
    }
}
