// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What both fuzzers share: the application object, and a temporary content root into
// which each input is written as a file.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzroot {
// Removed at a normal exit.
inline std::unique_ptr<QTemporaryDir>& root() {
    static std::unique_ptr<QTemporaryDir> r;
    return r;
}

// Makes the application object (never freed: it lives as long as the process) and the
// root with the given subfolder.
template <typename App> void start(const char* program, const char* subfolder) {
    // Qt takes the arguments it knows out of argv; keep libFuzzer's own away from it.
    static int argc = 1;
    static char name[64];
    std::snprintf(name, sizeof name, "%s", program);
    static char* argv[] = {name, nullptr};
    new App(argc, argv);
    root() = std::make_unique<QTemporaryDir>();
    if (!root()->isValid() || !QDir(root()->path()).mkpath(QString::fromLatin1(subfolder)))
        std::abort();
}

// Entered at the first input, not at start-up: with -jobs, libFuzzer's parent process
// writes its job logs relative to the current directory, and this one is removed at exit.
inline void enter() {
    static const bool entered = QDir::setCurrent(root()->path());
    if (!entered)
        std::abort();
}

inline void writeFile(const QString& name, const uint8_t* data, size_t size) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
}
} // namespace fuzzroot
