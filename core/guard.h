// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errorreport.h"

#include <exception>
#include <utility>

// The program's one error boundary: every entry from Qt into a handler passes
// through here, so a failing step ends its handler, is reported, and Qt never
// sees an exception.
template <typename F> void runGuarded(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QString());
    }
}

// A slot that runs obj->method() inside the boundary, for function-pointer connects.
template <typename T> auto guarded(T* obj, void (T::*method)()) {
    return [obj, method] { runGuarded([&] { (obj->*method)(); }); };
}
