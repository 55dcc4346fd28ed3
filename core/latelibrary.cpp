// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "latelibrary.h"

#include <QCoreApplication>

#include <atomic>

namespace {
std::atomic_bool pretendMissing{false};
}

void LateLibrary::pretendMissingForTesting(bool missing) {
    pretendMissing = missing;
}

// The pretended absence is tested before state_ and leaves it alone, so it also hides a library
// already bound, and turning it off brings that library back.
bool LateLibrary::bind(std::initializer_list<Entry> entries) {
    if (pretendMissing) {
        error_ = QCoreApplication::translate("LateLibrary", "%1 is not installed").arg(fileName_);
        return false;
    }
    // The first real attempt decides for good: later calls return its result without looking at
    // their entries.
    if (state_ != 0)
        return state_ > 0;
    QLibrary library(fileName_);
    // Never unloaded: the functions stay valid for the rest of the program.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    // Marked as failed before the work starts, so both early returns below leave it so; only a
    // full pass sets 1. When a function is missing, the slots before it are already filled, so
    // callers must go by the result, not by a slot.
    state_ = -1;
    if (!library.load()) {
        error_ = QCoreApplication::translate("LateLibrary", "%1 cannot be loaded (%2)")
                     .arg(fileName_, library.errorString());
        return false;
    }
    for (const Entry& e : entries) {
        *e.slot = library.resolve(e.name);
        if (!*e.slot) {
            error_ = QCoreApplication::translate("LateLibrary", "%1 has no function %2")
                         .arg(fileName_, QLatin1String(e.name));
            return false;
        }
    }
    state_ = 1;
    return true;
}
