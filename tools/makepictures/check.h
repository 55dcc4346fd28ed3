// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures.h"

#include <QDir>
#include <QList>
#include <QString>

// What is wrong with the background of a frame read back from a file, or empty text.
QString backgroundProblem(const QImage& frame, Backdrop backdrop);

// Reads every picture back as the game will (QImageReader, QMovie) and compares size, frame count
// and background with what it should be. Prints one line per picture; true when all are right.
bool checkPictures(const QDir& root, const QList<Picture>& pictures);

// Contact sheets: every frame of every picture side by side at `scale` times its size (1: real
// size), transparent parts over a chequerboard, a few PNG files written into `folder`.
void writeSheets(const QDir& root, const QList<Picture>& pictures, const QString& folder,
                 int scale);
