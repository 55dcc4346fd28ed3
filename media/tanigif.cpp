// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanigif.h"

#include "platformerror.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr int defaultDelayMs = 500;
}

TAniGIF::TAniGIF(QWidget* parent, const QString& picture) : ClickableLabel(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TAniGIF::advance);
    if (!picture.isEmpty()) {
        load(picture);
        if (!frames_.isEmpty())
            showFrame(0);
    }
}

void TAniGIF::load(const QString& path) {
    frames_.clear();
    delays_.clear();
    QImageReader reader(path, "gif");
    reader.setDecideFormatFromContent(true);
    // A file of a few kilobytes does not hold thousands of frames; stop a damaged
    // file from making us decode forever.
    const int maxFrames = 1000;
    while (int(frames_.size()) < maxFrames) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        const int delay = reader.nextImageDelay();
        frames_.append(QPixmap::fromImage(std::move(image)));
        delays_.append(delay >= 0 ? delay : defaultDelayMs);
        if (!reader.canRead())
            break;
    }
    name_ = path;
}

void TAniGIF::Play() {
    if (playing_)
        return;
    playing_ = true;
    if (frames_.size() > 1)
        timer_.start(delays_.value(current_, defaultDelayMs));
}

void TAniGIF::Stop() {
    playing_ = false;
    timer_.stop();
}

void TAniGIF::ReadGIF(const QString& path) {
    load(path);
    current_ = 0;
    timer_.stop();
    if (frames_.isEmpty()) {
        clear();
        const QString why = QFileInfo::exists(path)
                                ? QStringLiteral("it is not a picture the game can show")
                                : QStringLiteral("no such file");
        throw PlatformError(QStringLiteral("Cannot open %1: %2").arg(path, why));
    }
    showFrame(0);
    if (playing_ && frames_.size() > 1)
        timer_.start(delays_.value(0, defaultDelayMs));
}

void TAniGIF::Frame(qint16 frame) {
    if (frame < 0 || frame >= frames_.size())
        return;
    showFrame(frame);
    if (playing_ && frames_.size() > 1)
        timer_.start(delays_.value(current_, defaultDelayMs));
}

QPixmap TAniGIF::framePixmap() const {
    return frames_.value(current_);
}

void TAniGIF::showFrame(int frame) {
    current_ = frame;
    setPixmap(frames_.value(frame));
}

void TAniGIF::advance() {
    if (!playing_ || frames_.size() < 2)
        return;
    showFrame((current_ + 1) % int(frames_.size()));
    timer_.start(delays_.value(current_, defaultDelayMs));
}
