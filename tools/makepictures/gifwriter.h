// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "palette.h"

#include <QList>
#include <QSize>
#include <QString>

// Writes a GIF89a that loops forever: one global palette, every frame a full frame of `size`,
// delays in hundredths of a second (one per frame). Throws std::runtime_error on failure.
void writeGif(const QString& path, QSize size, const IndexedFrames& pictures,
              const QList<int>& delays);
