// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>
#include <QString>

// A C library read the first time it is needed instead of at start-up, so the menu
// appears before the sound and database libraries (and the dozens they pull in) are
// loaded. The headers still give every function its type:
//
//     #define MY_FUNCTIONS(X) X(foo_open) X(foo_close)
//     struct Foo { MY_FUNCTIONS(VELLORIN_LATE_POINTER) };
//     ... library.bind(foo, {MY_FUNCTIONS(VELLORIN_LATE_ENTRY)}) ...
#define VELLORIN_LATE_POINTER(f) decltype(&::f) f = nullptr;
#define VELLORIN_LATE_ENTRY(f) LateLibrary::Entry{#f, reinterpret_cast<QFunctionPointer*>(&api.f)},

class LateLibrary {
public:
    struct Entry {
        const char* name;
        QFunctionPointer* slot;
    };

    // fileName: the name the system loader knows the library by (its soname).
    explicit LateLibrary(const char* fileName) : fileName_(QString::fromUtf8(fileName)) {}

    // Loads the library and resolves every entry, once; false when the library or a
    // function is missing, with the reason in errorString().
    bool bind(std::initializer_list<Entry> entries);
    QString fileName() const { return fileName_; }
    QString errorString() const { return error_; }

    // Tests of a machine without the library: every later bind fails as if the file
    // were not installed.
    static void pretendMissingForTesting(bool missing);

private:
    QString fileName_;
    QString error_;
    int state_ = 0; // 0 not tried, 1 bound, -1 failed
};
