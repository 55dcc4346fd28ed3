// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tanigif.h"

#include "contentfile.h"
#include "placement.h"
#include "platformerror.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QList>

namespace {
constexpr int defaultDelayMs = 500;
// Every frame is a whole canvas: refuse a file that would need more than this.
constexpr qint64 pixelBudget = 32 * 1024 * 1024;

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
// Each image's delay in milliseconds, as the file says. Qt's reader turns a delay of 0
// into its own default, and the banner's first frame must pass at once. Empty when the
// blocks cannot be walked.
QList<int> delaysInFile(const QByteArray& b) {
    QList<int> delays;
    auto at = [&](qsizetype i) { return i < b.size() ? quint8(b[i]) : 0; };
    auto skipSubBlocks = [&](qsizetype i) {
        while (i < b.size() && at(i) != 0)
            i += at(i) + 1;
        return i + 1;
    };
    qsizetype i = 13;
    if (at(10) & 0x80)
        i += 3 * (1 << ((at(10) & 7) + 1));
    int pending = -1;
    while (i < b.size()) {
        const int block = at(i);
        if (block == 0x3B)
            return delays;
        if (block == 0x21) {
            if (at(i + 1) == 0xF9 && at(i + 2) == 4)
                pending = (at(i + 4) | at(i + 5) << 8) * 10;
            i = skipSubBlocks(i + 2);
        } else if (block == 0x2C) {
            qsizetype j = i + 10;
            if (at(i + 9) & 0x80)
                j += 3 * (1 << ((at(i + 9) & 7) + 1));
            i = skipSubBlocks(j + 1);
            delays.append(pending >= 0 ? pending : defaultDelayMs);
            pending = -1;
        } else {
            return {};
        }
    }
    return {};
}
} // namespace

// One picture. Its frames are decoded when first shown: the first when the control
// first appears, the others when the picture first moves or shows another frame, so
// windows are made quickly and a window never opened costs no decoding.
struct GifPicture {
    QByteArray bytes; // kept until every frame is decoded
    QList<QPixmap> frames;
    QList<int> delays;
    QList<int> fileDelays;
    int count = 0;
    bool tooLarge = false;
    QString problem; // why the file could not be read, when it could not
    qreal ratio = 1; // device pixels per pixel: 2 for a picture of twice the size
    QSize canvas;
    // The largest it is drawn at, in device pixels: a larger picture is decoded at that
    // size, frame by frame, so a photo of millions of pixels holds only what is seen.
    QSize drawnAt;

    static std::shared_ptr<GifPicture> open(const QString& path, qreal ratio = 1);
    // The picture at the screen's resolution, or the file itself when that one is
    // missing or will not decode.
    static std::shared_ptr<GifPicture> openAtResolution(const QString& path);
    // The frame, decoding what it needs; null when it will not decode.
    QPixmap frame(int i);
    void decodeFirst();
    void decodeAll();
    void scaleAsDrawn(QImageReader& reader) const;
};

void GifPicture::scaleAsDrawn(QImageReader& reader) const {
    if (drawnAt.isEmpty() || canvas.isEmpty() ||
        (canvas.width() <= drawnAt.width() && canvas.height() <= drawnAt.height()))
        return;
    reader.setScaledSize(canvas.scaled(drawnAt, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}

std::shared_ptr<GifPicture> GifPicture::open(const QString& path, qreal ratio) {
    auto p = std::make_shared<GifPicture>();
    p->ratio = ratio;
    QByteArray bytes = readContentFile(path, contentlimit::picture, &p->problem);
    if (!p->problem.isEmpty())
        return p;
    if (!isWholeGif(bytes))
        return p;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    const int count = reader.imageCount();
    const QSize canvas = reader.size();
    if (count <= 0 || canvas.isEmpty())
        return p;
    if (qint64(canvas.width()) * canvas.height() * count > pixelBudget) {
        p->tooLarge = true;
        return p;
    }
    p->count = count;
    p->canvas = canvas;
    p->fileDelays = delaysInFile(bytes);
    p->bytes = std::move(bytes);
    return p;
}

std::shared_ptr<GifPicture> GifPicture::openAtResolution(const QString& path) {
    qreal ratio = 1;
    const QString file = atResolution(path, &ratio);
    if (ratio > 1) {
        auto p = open(file, ratio);
        if (p->count > 0)
            return p;
    }
    return open(path);
}

QPixmap GifPicture::frame(int i) {
    if (i > 0)
        decodeAll();
    else
        decodeFirst();
    return frames.value(i);
}

void GifPicture::decodeFirst() {
    if (!frames.isEmpty() || bytes.isEmpty())
        return;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    scaleAsDrawn(reader);
    const QImage first = reader.read();
    if (first.isNull()) {
        count = 0;
        bytes.clear();
        return;
    }
    frames.append(QPixmap::fromImage(first));
    frames.back().setDevicePixelRatio(ratio);
    const int d = reader.nextImageDelay();
    delays.append(!fileDelays.isEmpty() ? fileDelays[0] : d >= 0 ? d : defaultDelayMs);
    if (count < 2)
        bytes.clear();
}

void GifPicture::decodeAll() {
    if (bytes.isEmpty())
        return;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    scaleAsDrawn(reader);
    QList<QPixmap> all;
    QList<int> allDelays;
    while (int(all.size()) < count) {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        const int d = reader.nextImageDelay();
        all.append(QPixmap::fromImage(image));
        all.back().setDevicePixelRatio(ratio);
        allDelays.append(d >= 0 ? d : defaultDelayMs);
    }
    if (all.size() > frames.size()) {
        frames = std::move(all);
        delays = fileDelays.size() >= frames.size() ? fileDelays.mid(0, frames.size())
                                                    : std::move(allDelays);
    }
    // A frame that would not decode ends the picture where it stops.
    count = int(frames.size());
    bytes.clear();
}

namespace {
// The pictures windows carry with them never change: each is decoded once for all.
std::shared_ptr<GifPicture> carried(const QString& path) {
    static QHash<QString, std::shared_ptr<GifPicture>> pictures;
    // One copy for each resolution a screen asks for.
    auto& p = pictures[path + (screenRatio() > 1 ? u'2' : u'1')];
    if (!p)
        p = GifPicture::openAtResolution(path);
    return p;
}
} // namespace

TAniGIF::TAniGIF(QWidget* parent, const QString& picture) : ClickableLabel(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &TAniGIF::advance);
    if (!picture.isEmpty()) {
        picture_ =
            picture.startsWith(u':') ? carried(picture) : GifPicture::openAtResolution(picture);
        name_ = picture;
        // The first frame is decoded and shown when the control first appears.
    }
}

void TAniGIF::showEvent(QShowEvent* event) {
    if (picture_ && picture_->count > 0)
        showFrame(current_ < picture_->count ? current_ : 0);
    ClickableLabel::showEvent(event);
    if (playing_ && frameCount() > 1 && !timer_.isActive())
        timer_.start(delay());
}

void TAniGIF::hideEvent(QHideEvent* event) {
    timer_.stop();
    ClickableLabel::hideEvent(event);
}

int TAniGIF::frameCount() const {
    return picture_ ? picture_->count : 0;
}

int TAniGIF::delay() const {
    if (!picture_)
        return defaultDelayMs;
    return picture_->delays.value(current_, picture_->fileDelays.value(current_, defaultDelayMs));
}

void TAniGIF::Play() {
    if (playing_)
        return;
    playing_ = true;
    if (frameCount() > 1 && isVisible())
        timer_.start(delay());
}

void TAniGIF::Stop() {
    playing_ = false;
    timer_.stop();
}

void TAniGIF::ReadGIF(const QString& path) {
    const QString problem = loadGIF(path);
    if (!problem.isEmpty())
        throw PlatformError(problem);
}

QString TAniGIF::pictureProblem(const QString& path, bool decode) {
    // The first frame decoded as loadGIF decodes it, with nothing drawn; or, for a pack's
    // thing checked as a round draws it, only its size and frames, as it is decoded when shown.
    std::shared_ptr<GifPicture> picture = GifPicture::open(path);
    if (decode)
        picture->decodeFirst();
    if (picture->count > 0)
        return {};
    const QString why =
        !picture->problem.isEmpty() ? picture->problem
        : picture->tooLarge
            ? QCoreApplication::translate("TAniGIF", "the picture is too large")
            : QCoreApplication::translate("TAniGIF", "it is not a picture the game can show");
    return QCoreApplication::translate("TAniGIF", "Cannot open %1: %2").arg(path, why);
}

QString TAniGIF::loadGIF(const QString& path) {
    picture_ = GifPicture::openAtResolution(path);
    name_ = path;
    current_ = 0;
    timer_.stop();
    scaled_.clear();
    loaded_ = true;
    // A picture the game loads is decoded now, so a bad file is reported at once; a
    // larger one that will not decode gives way to the picture itself.
    const QSize drawnAt = size() * devicePixelRatioF();
    picture_->drawnAt = drawnAt;
    picture_->decodeFirst();
    if (picture_->count == 0 && picture_->ratio > 1) {
        picture_ = GifPicture::open(path);
        picture_->drawnAt = drawnAt;
        picture_->decodeFirst();
    }
    if (picture_->count == 0) {
        const QString why =
            !picture_->problem.isEmpty() ? picture_->problem
            : picture_->tooLarge
                ? QCoreApplication::translate("TAniGIF", "the picture is too large")
                : QCoreApplication::translate("TAniGIF", "it is not a picture the game can show");
        picture_.reset();
        clear();
        return QCoreApplication::translate("TAniGIF", "Cannot open %1: %2").arg(path, why);
    }
    showFrame(0);
    if (playing_ && frameCount() > 1 && isVisible())
        timer_.start(delay());
    return {};
}

void TAniGIF::Frame(qint16 frame) {
    if (frame < 0 || frame >= frameCount())
        return;
    if (frame > 0)
        picture_->decodeAll();
    if (frame >= frameCount())
        return;
    showFrame(frame);
    if (playing_ && frameCount() > 1 && isVisible())
        timer_.start(delay());
}

QPixmap TAniGIF::framePixmap() const {
    return picture_ ? picture_->frame(current_) : QPixmap();
}

void TAniGIF::showFrame(int frame) {
    current_ = frame;
    setPixmap(fitted(frame));
}

QPixmap TAniGIF::fitted(int frame) {
    const QPixmap pixmap = picture_->frame(frame);
    // A loaded picture of another size than its control (a parent's photo) is shown
    // whole, scaled to fit and centred; each frame is scaled once. Carried pictures are
    // made for their controls.
    if ((!loaded_ && !fitToSize_) || pixmap.isNull() || size().isEmpty() ||
        pixmap.deviceIndependentSize().toSize() == size())
        return pixmap;
    if (scaledFor_ != size()) {
        scaled_.clear();
        scaledFor_ = size();
    }
    QPixmap& scaled = scaled_[frame];
    if (scaled.isNull()) {
        const qreal dpr = devicePixelRatioF();
        scaled = pixmap.scaled(size() * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(dpr);
        setAlignment(Qt::AlignCenter);
    }
    return scaled;
}

void TAniGIF::advance() {
    if (!playing_ || frameCount() < 2)
        return;
    current_ = (current_ + 1) % frameCount();
    if (!isVisible())
        return; // it goes on when it shows
    showFrame(current_);
    timer_.start(delay());
}
