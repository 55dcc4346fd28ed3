// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gifwriter.h"

#include <gif_lib.h>

#include <QFile>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Joins the path and giflib's own words for the error code, so that the message printed by main()
// names the picture. It never returns, so code after a failed check may take the handle and the
// last call as good.
[[noreturn]] void fail(const QString& path, int error) {
    throw std::runtime_error(path.toStdString() + ": " + GifErrorString(error));
}

// Closes a file abandoned by an error; a file written to its end is closed by hand.
struct Closer {
    // Runs while an exception is already on its way, so the result of closing is dropped and the
    // first error is the one reported.
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
    }
};

} // namespace

void writeGif(const QString& path, QSize size, const IndexedFrames& pictures,
              const QList<int>& delays) {
    // Tested before the file is opened, because opening it would already empty a picture written
    // earlier.
    if (delays.size() != qsizetype(pictures.frames.size()))
        throw std::runtime_error(path.toStdString() + ": one delay per frame is needed");

    int error = 0;
    const QByteArray fileName = QFile::encodeName(path);
    // With false an existing file is overwritten instead of refused.
    std::unique_ptr<GifFileType, Closer> gif(EGifOpenFileName(fileName.constData(), false, &error));
    if (!gif)
        fail(path, error);
    EGifSetGifVersion(gif.get(), true);

    const int entries = int(pictures.palette.size());
    std::vector<GifColorType> colours;
    for (QRgb c : pictures.palette)
        colours.push_back(
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    // The smallest number of bits that holds all entries: 2 entries give 1, 256 give 8. giflib
    // makes a colour map only for a power of two, which quantize() provides by padding.
    int bits = 1;
    while ((1 << bits) < entries)
        ++bits;
    std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)> map(
        GifMakeMapObject(entries, colours.data()), &GifFreeMapObject);
    if (!map)
        throw std::runtime_error(path.toStdString() + ": no palette");
    const int background = pictures.transparentIndex >= 0 ? pictures.transparentIndex : 0;
    if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), bits, background, map.get()) !=
        GIF_OK)
        fail(path, gif->Error);

    // NETSCAPE2.0: loop count 0, that is forever.
    static const char kApplication[] = "NETSCAPE2.0";
    // The sub-block number 1, then the loop count in two bytes, low byte first.
    static const GifByteType kLoopForever[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif.get(), 11, kApplication) != GIF_OK ||
        EGifPutExtensionBlock(gif.get(), 3, kLoopForever) != GIF_OK ||
        EGifPutExtensionTrailer(gif.get()) != GIF_OK)
        fail(path, gif->Error);

    for (size_t f = 0; f < pictures.frames.size(); ++f) {
        GraphicsControlBlock control{};
        // Each frame is whole: clear to the background before the next one is drawn, so a
        // transparent pixel never shows the frame before it.
        control.DisposalMode = DISPOSE_BACKGROUND;
        control.UserInputFlag = false;
        // In hundredths of a second: 50 shows the frame for half a second.
        control.DelayTime = delays[qsizetype(f)];
        control.TransparentColor =
            pictures.transparentIndex >= 0 ? pictures.transparentIndex : NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
            fail(path, gif->Error);
        if (EGifPutImageDesc(gif.get(), 0, 0, size.width(), size.height(), false, nullptr) !=
            GIF_OK)
            fail(path, gif->Error);
        std::vector<GifPixelType> line(size_t(size.width()));
        for (int y = 0; y < size.height(); ++y) {
            // Rows lie one after another without padding: at width 100, row 2 starts at index 200.
            const uint8_t* row = pictures.frames[f].data() + size_t(y) * size_t(size.width());
            std::copy(row, row + size.width(), line.begin());
            if (EGifPutLine(gif.get(), line.data(), size.width()) != GIF_OK)
                fail(path, gif->Error);
        }
    }
    // Closing frees the handle even when it fails, so the unique_ptr must give it up first, or
    // Closer would close it a second time. The result counts here, since the end of the file is
    // written now.
    GifFileType* done = gif.release();
    if (EGifCloseFile(done, &error) != GIF_OK)
        fail(path, error);
}
