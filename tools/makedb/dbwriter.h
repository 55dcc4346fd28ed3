// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Runs the SQL text in a new database encrypted with the password and puts it at
// outputPath. The file appears only when complete: it is written under a temporary
// name beside the output and renamed into place, replacing an older one.
// Throws std::runtime_error with a readable message; the message never holds the password.
void writeDatabase(const std::string& sql, const std::string& password,
                   const std::string& outputPath);
