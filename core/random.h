// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

// The round generator. Every round set-up reseeds it from the clock in whole
// seconds, so rounds started within the same second repeat.
void Randomize();
// A uniformly drawn integer from 0 to n-1.
int random(int n);

// Seconds since the epoch; tests replace it to control the seed.
using SecondsClock = std::function<std::int64_t()>;
void setSecondsClock(SecondsClock clock);
