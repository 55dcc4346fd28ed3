// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanigif.h"

#include "platformerror.h"

#include <QBuffer>
#include <QFile>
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

namespace {
// A whole GIF: its signature, and the trailer that ends it. Qt's reader shows what it
// could decode of a cut file without complaint; the game reports it instead.
bool isWholeGif(const QByteArray& bytes) {
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return false;
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0')
        --end;
    return end > 13 && bytes[end - 1] == ';';
}
} // namespace

void TAniGIF::load(const QString& path) {
    frames_.clear();
    delays_.clear();
    name_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    if (!isWholeGif(bytes))
        return;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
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
