// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Runs the SQL text in a new database encrypted with the password and puts it at
// outputPath. An older output is removed first, and the new file appears only when
// complete: it is written under a temporary name beside it and renamed into place.
// Throws std::runtime_error with a readable message; the message never holds the password.
void writeDatabase(const std::string& sql, const std::string& password,
                   const std::string& outputPath);
