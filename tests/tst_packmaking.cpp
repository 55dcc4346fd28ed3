// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's own pictures and sounds written into their pack: GIFs the game's reader loads,
// with the shades of a photo kept; the word in data.mdb as the game reads it, bound and never
// pasted into SQL; keys from 1; files before the row and the row before the files when taken
// away; nothing written through a link or a bad name, and a failed write leaving the old
// database as it was. And a sound file of the usual kinds made into a sound the game plays.
#include "contentroot.h"
#include "language.h"
#include "packwriter.h"
#include "recording.h"
#include "soundchannel.h"
#include "soundimport.h"
#include "tadodataset.h"
#include "tanigif.h"
#include "testsupport.h"
#include "voicecatalogue.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>

namespace {
// A file that is missing or cannot be opened reads as empty bytes, the same as an empty file. A
// comparison is therefore only telling when the expected bytes are not empty.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first, so a test can name a path deep in a folder that is not there
// yet. A failed open is passed over silently and leaves no content.
void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Something like a photo of a face: a soft skin-coloured oval before a sky, with eyes
// and a red mouth, so most pixels differ a little from their neighbours.
QImage face(int width = 320, int height = 240) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(200, 225, 245));
    // A new QImage holds whatever was in memory, so the sky has to cover the whole rectangle
    // before anything else is drawn.
    p.fillRect(image.rect(), sky);
    // The gradient's centre lies left of and above the oval's, at 0.45 and 0.4 against 0.5 and
    // 0.5, so the skin is shaded unevenly and mirrored pixels differ.
    QRadialGradient skin(width * 0.45, height * 0.4, height * 0.5);
    skin.setColorAt(0, QColor(250, 215, 190));
    skin.setColorAt(0.7, QColor(215, 160, 125));
    skin.setColorAt(1, QColor(150, 95, 70));
    // Without this each oval would get the painter's default outline, a hard black edge.
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(QPointF(width / 2.0, height / 2.0), height * 0.35, height * 0.45);
    p.setBrush(QColor(60, 40, 30));
    // Eyes and mouth have radii in pixels, not in shares of the picture. At 64 by 64 the eyes'
    // centres are about 9 pixels apart with a radius of 8, so they run into each other.
    p.drawEllipse(QPointF(width * 0.43, height * 0.42), 8, 6);
    p.drawEllipse(QPointF(width * 0.57, height * 0.42), 8, 6);
    p.setBrush(QColor(190, 50, 60));
    p.drawEllipse(QPointF(width / 2.0, height * 0.68), 24, 8);
    return image;
}

// The face with a clear band around it, as a cut-out photo has.
QImage withClearBorder(const QImage& image) {
    // RGB32 has no alpha to clear, so the picture first moves to a format that keeps one.
    QImage clear = image.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&clear);
    // Clear mode sets the pixels it covers to fully transparent. In the default mode, painting a
    // transparent colour would leave the face as it was.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // The two bands, each 30 pixels deep, lie along the top and the left edge. A square cut from
    // 0,0 takes in both.
    p.fillRect(0, 0, clear.width(), 30, Qt::transparent);
    p.fillRect(0, 0, 30, clear.height(), Qt::transparent);
    return clear;
}

// Encodes and decodes in memory at quality 85, so the picture carries the small losses of a real
// photo file while keeping its size.
QImage throughJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return QImage::fromData(bytes, "JPEG");
}

// The mean colour of each block of `block` pixels a side.
QList<std::array<double, 3>> means(const QImage& source, int block) {
    // One format for both sides of a comparison: a GIF's palette entries and a source's pixels are
    // then read as plain colours, and alpha plays no part.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QList<std::array<double, 3>> all;
    // Only whole blocks count; a strip narrower than a block at the right or lower edge is left
    // out. A side of 200 with blocks of 20 gives 10 by 10, so 100 means, row by row.
    for (int by = 0; by + block <= image.height(); by += block)
        for (int bx = 0; bx + block <= image.width(); bx += block) {
            std::array<double, 3> sum{0, 0, 0};
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x) {
                    const QRgb c = image.pixel(x, y);
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                }
            for (double& v : sum)
                v /= block * block;
            all << sum;
        }
    return all;
}

// The set keeps whole QRgb values, alpha included. The caller passes an RGB32 image, where alpha
// is the same everywhere, so only colours are told apart.
int distinctColours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// Every entry below a folder with its size, links as links: what a refused call must leave.
QStringList listing(const QString& root) {
    QStringList all;
    // Hidden shows dot files, and System shows pipes and links that lead nowhere, which plain
    // listing flags would pass over. Links are not followed, so what lies behind one is not listed
    // here and has to be listed by itself.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo e(it.next());
        // An entry reads like "images/wit/1.gif 2311" or "voice link". A change that keeps a
        // file's size does not show, so tests that care about content compare the bytes as well.
        all << QDir(root).relativeFilePath(e.filePath()) + u' ' +
                   (e.isSymLink() ? QStringLiteral("link") : QString::number(e.size()));
    }
    // A folder iterator promises no order, and two listings are compared entry by entry.
    all.sort();
    return all;
}

// A tone of `seconds` at 440 Hz, 0.5 full scale, as a wave of the given sample format.
enum class Sample { u8, s16, s24, s32, f32, s24extensible };
// Builds the samples first and the header after them, because the header states the length of the
// data. The channels of a frame all carry the same value, so mixing them down to one leaves the
// tone as it was.
QByteArray toneWave(Sample kind, int channels, int rate, double seconds) {
    const int bits = kind == Sample::u8                                     ? 8
                     : kind == Sample::s16                                  ? 16
                     : kind == Sample::s24 || kind == Sample::s24extensible ? 24
                                                                            : 32;
    const bool extensible = kind == Sample::s24extensible;
    const int frames = int(rate * seconds);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise, and a RIFF wave is little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // The stream's default precision would write a float as eight bytes, twice what a 32-bit
    // sample may take.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2 * M_PI * 440 * i / rate);
        for (int c = 0; c < channels; ++c) {
            switch (kind) {
            case Sample::u8:
                // Wave samples of 8 bits are unsigned with silence at 128, so this tone swings
                // between about 65 and 192. The wider formats are signed around 0.
                out << quint8(std::lround(128 + v * 127));
                break;
            case Sample::s16:
                out << qint16(std::lround(v * 32767));
                break;
            case Sample::s24:
            case Sample::s24extensible: {
                // The stream has no 24-bit type, so the value goes out as three bytes, lowest
                // first. The sign survives in the top one: -1 becomes FF FF FF.
                const qint32 s = qint32(std::lround(v * 8388607));
                out << quint8(s & 0xFF) << quint8((s >> 8) & 0xFF) << quint8((s >> 16) & 0xFF);
                break;
            }
            case Sample::s32:
                // The product is worked out in double, since a float could not hold a 32-bit
                // sample exactly.
                out << qint32(std::lround(v * 2147483647.0));
                break;
            case Sample::f32:
                out << float(v);
                break;
            }
        }
    }
    QByteArray file;
    QDataStream w(&file, QIODevice::WriteOnly);
    w.setByteOrder(QDataStream::LittleEndian);
    // The plain format chunk has 16 bytes. The extensible one adds a 2-byte length and the 22
    // bytes that length announces, which makes 40.
    const quint32 formatLength = extensible ? 40 : 16;
    // Bytes in one frame over all channels: stereo at 24 bits gives 2 * 24 / 8 = 6. The byte rate
    // in the header is built from it.
    const quint16 align = quint16(channels * bits / 8);
    // Raw writes, because streaming a C string with << would put a length before the text and a
    // zero after it.
    w.writeRawData("RIFF", 4);
    // The RIFF length counts what follows its own field. A second of 16-bit mono at 22050 Hz has
    // 44100 bytes of data, so 4 + 8 + 16 + 8 + 44100 = 44136, in a file of 44144 bytes.
    w << quint32(4 + 8 + formatLength + 8 + data.size());
    w.writeRawData("WAVEfmt ", 8);
    w << formatLength
      << quint16(extensible            ? 0xFFFE
                 : kind == Sample::f32 ? 3
                                       : 1)
      << quint16(channels) << quint32(rate) << quint32(rate * align) << align << quint16(bits);
    if (extensible) {
        // The 22 bytes announced here are 2 for the valid bits, 4 for the channel mask, 2 for the
        // format number and the 14 written next.
        w << quint16(22) << quint16(bits) << quint32(0) << quint16(1); // sub-format: PCM
        // The length is passed by hand because the bytes begin with zeros, where anything that
        // measures a C string would stop.
        w.writeRawData("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    w.writeRawData("data", 4);
    w << quint32(data.size());
    w.writeRawData(data.constData(), int(data.size()));
    return file;
}

// A phrase of `milliseconds` of a tone, as a parent's recording would be finished.
QByteArray phrase(int milliseconds = 400, double hz = 330) {
    // Tests that must tell two recordings apart pass their own length or pitch, as with the word
    // and the question of a picture.
    return sineWave(milliseconds, hz);
}
} // namespace

// QtTest runs initTestCase first and then the slots in the order they are declared, all in one
// process. The tests share the data folder, so each uses pack names of its own; refused and
// nothingThroughALink instead wipe the packs before each row. A test that relied on packs from an
// earlier one would break there.
class TestPackMaking : public QObject {
    Q_OBJECT
    QTemporaryDir data;
    // Kept apart from the data folder, so that what a test puts outside a pack does not appear in
    // listings of the data folder.
    QTemporaryDir scratch;
    // Numbers the packs of pictureAdded, so each row starts with an empty pack and can expect key
    // 1.
    int packsMade = 0;

    QString packs() const { return data.path() + QStringLiteral("/vellorin/packs/"); }

    // The word of a row as the game reads it: its own lookup, with the shipped password,
    // over a content root holding the pack's data.mdb.
    static QString gameWord(const QString& pack, ContentTable table, int key) {
        // The lookup gets copies in a folder of its own, so reading a word cannot leave anything
        // beside the pack's database and upset a later listing.
        QTemporaryDir root;
        QFile::copy(QStringLiteral(VELLORIN_SHIPPED_ROOT "/vellorin.ini"),
                    root.path() + QStringLiteral("/vellorin.ini"));
        QFile::copy(packwriter::folder(pack) + QStringLiteral("/data.mdb"),
                    root.path() + QStringLiteral("/data.mdb"));
        // The content root is one setting for the whole process. It must go back to the shipped
        // one before returning, or later calls would look in a folder that has been deleted.
        setContentRoot(root.path());
        // The word comes out as an exception: the lambda throws it as a PlatformError and failure
        // gives back the text. An error from the lookup itself would come back the same way and
        // show up as a wrong word.
        const QString word = failure([&] {
            TADODataSet set;
            set.setLookup(table, key);
            // Lives to the end of the lambda, so it covers both the opening and the reading of the
            // field.
            const LookupScope scope(set);
            set.Open();
            throw PlatformError(set.field(table == ContentTable::wit ? QStringLiteral("wit_name")
                                                                     : QStringLiteral("ws_name")));
        });
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        return word;
    }

    static QStringList words(const QList<packwriter::Thing>& things) {
        // One string for key and word, like "3=thing 3", lets a single comparison check both and
        // the order too.
        QStringList all;
        for (const packwriter::Thing& t : things)
            all << QString::number(t.key) + u'=' + t.word;
        return all;
    }
    static QStringList listed(const QString& pack, bool pictures = true) {
        // A failed read gives one marked entry with its reason, so a broken database cannot pass
        // for an empty one.
        QList<packwriter::Thing> things;
        QString why;
        if (!(pictures ? packwriter::pictures(pack, &things, &why)
                       : packwriter::sounds(pack, &things, &why)))
            return {QStringLiteral("(unreadable) ") + why};
        return words(things);
    }
    static int addPicture(const QString& pack, const QString& word, QString* why) {
        // The square spans x 10 to 109 of a picture 120 wide, so it needs no clamping. No question
        // is given, so the word's recording stands in for it. The result is the new key, or 0 on
        // refusal with the reason in why.
        return packwriter::addPicture(pack, QStringLiteral("en"), face(120, 100),
                                      QRect(10, 0, 100, 100), word, phrase(), {}, why);
    }
    static QString voice(const QString& pack, const QString& phrase, const QString& lang = "en") {
        return packwriter::folder(pack) + QStringLiteral("/voice/%1/%2.wav").arg(lang, phrase);
    }
    static QString picture(const QString& pack, int key, bool large = false) {
        return packwriter::folder(pack) +
               QStringLiteral("/images/wit/%1%2.gif").arg(key).arg(large ? "@2x" : "");
    }

private slots:
    void initTestCase() {
        // The packs go to a temporary folder, away from those of whoever runs the test. The list
        // of shared data folders points at one that does not exist, so packs installed on the
        // machine play no part.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path() + QStringLiteral("/none")));
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        language::setCurrent(QStringLiteral("en"));
        // Read-only folders must hold for the test as for a parent, even run as root.
        QVERIFY(actAsAUser());
    }

    void pictureAdded_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QRect>("kept"); // of the image, once clamped and made square
        QTest::addColumn<bool>("question");
        QTest::newRow("a drawn face, its middle")
            << face() << QRect(60, 20, 200, 200) << QRect(60, 20, 200, 200) << false;
        // The square runs from x 200 to 500 and y -50 to 250. Clamped to 320 by 240 it is 120 wide
        // and 240 high. The shorter side wins and is centred: y starts at (240 - 120) / 2 = 60.
        QTest::newRow("a photo through JPEG, a square past its edge")
            << throughJpeg(face()) << QRect(200, -50, 300, 300) << QRect(200, 60, 120, 120) << true;
        // Both sizes made, 100 and 200, are larger than the 64 pixels there are.
        QTest::newRow("a small picture, scaled up")
            << face(64, 64) << QRect(0, 0, 64, 64) << QRect(0, 0, 64, 64) << false;
        QTest::newRow("a picture with clear parts, over white")
            << withClearBorder(face()) << QRect(0, 0, 240, 240) << QRect(0, 0, 240, 240) << false;
        // As Qt reads a file named "photo@2x.png": its pixels fill the square all the same.
        QImage dense = face();
        // The ratio changes no pixel, only the size a painter gives the image: 320 pixels would be
        // drawn 160 wide and leave part of the square unfilled.
        dense.setDevicePixelRatio(2);
        QTest::newRow("a picture read at twice the density")
            << dense << QRect(60, 20, 200, 200) << QRect(60, 20, 200, 200) << false;
    }
    void pictureAdded() {
        QFETCH(QImage, image);
        QFETCH(QRect, square);
        QFETCH(QRect, kept);
        QFETCH(bool, question);
        const QString pack = QStringLiteral("faces-%1").arg(++packsMade);
        // They differ in length and pitch, so the bytes of the question's file show which of the
        // two was written there.
        const QByteArray word = phrase(500, 300), asks = phrase(700, 500);
        QString why;
        // The pack is French while the test's own language is English, so phrases filed under the
        // current language instead of the pack's would be missed below.
        const int key = packwriter::addPicture(pack, QStringLiteral("fr"), image, square,
                                               QStringLiteral("Mamie"), word,
                                               question ? asks : QByteArray(), &why);
        QVERIFY2(key == 1, qPrintable(why));

        // The game's own reader loads both, at their sizes, as single frames.
        for (const bool large : {false, true}) {
            // loadGIF reports success as an empty string; otherwise its text appears in the failed
            // comparison.
            TAniGIF reader;
            QCOMPARE(reader.loadGIF(picture(pack, key, large)), QString());
            QCOMPARE(reader.frameCount(), 1);
            const int side = large ? 200 : 100;
            QCOMPARE(reader.framePixmap().size(), QSize(side, side));

            // The shades are kept: each block's mean colour is near the source's, and a
            // photo uses far more than a fixed cube's few colours near each other.
            const QImage made =
                QImage(picture(pack, key, large)).convertToFormat(QImage::Format_RGB32);
            // The picture to expect is made here from the source alone: white below, the kept
            // square cut out, scaled smoothly and laid on top. Clear parts therefore come out
            // white.
            QImage wanted(side, side, QImage::Format_RGB32);
            wanted.fill(Qt::white);
            QImage source = image.copy(kept);
            // The copy keeps its source's density. Left at 2, the drawing would cover only a
            // quarter of the expected picture.
            source.setDevicePixelRatio(1);
            // The painter is a temporary and ends with this statement, so painting is finished
            // before wanted is read. Scaling with premultiplied alpha keeps the hidden colour of
            // clear pixels from bleeding into the edges.
            QPainter(&wanted).drawImage(
                0, 0,
                source.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            // Blocks of 10 pixels at side 100 and of 20 at side 200, so both sizes give the same
            // 100 areas.
            const auto got = means(made, side / 10), expected = means(wanted, side / 10);
            QCOMPARE(got.size(), 100);
            // The largest difference in one channel of one block. Means over a block even out
            // dithering, so what remains is a real shift in colour.
            double worst = 0;
            for (qsizetype i = 0; i < got.size(); ++i)
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(got[i][c] - expected[i][c]));
            QVERIFY2(worst < 6, qPrintable(QString::number(worst)));
            // And each pixel near its own: a palette of the picture's colours, not a cube's.
            double off = 0;
            // A block's mean could be right while its pixels are far off, as with coarse
            // dithering. This adds up the distance of each pixel in all three channels.
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb a = made.pixel(x, y), b = wanted.pixel(x, y);
                    off += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                           std::abs(qBlue(a) - qBlue(b));
                }
            // At side 200 the sum is over 3 * 200 * 200 = 120000 channel values, so the limit is
            // an average of less than 3 steps out of 255.
            off /= 3.0 * side * side;
            QVERIFY2(off < 3, qPrintable(QString::number(off)));
            QVERIFY2(distinctColours(made) > 64,
                     qPrintable(QString::number(distinctColours(made))));
        }

        // Its phrases, in the pack's language: the question asks when recorded, else the word.
        const int item = voicekey::ownThing(key);
        // Three phrases belong to a picture. The question's file is there even when no question
        // was recorded, and then holds the word.
        QCOMPARE(bytesOf(voice(pack, voicekey::whatIsThisQuestion(item), "fr")),
                 question ? asks : word);
        QCOMPARE(bytesOf(voice(pack, voicekey::whatIsThisYes(item), "fr")), word);
        QCOMPARE(bytesOf(voice(pack, voicekey::wrongThing(item), "fr")), word);
        QCOMPARE(listed(pack), QStringList{"1=Mamie"});
        QCOMPARE(gameWord(pack, ContentTable::wit, key), QStringLiteral("Mamie"));
        // The other table is there, empty.
        QCOMPARE(listed(pack, false), QStringList());
        // A row that is not there reads as an empty word, not as an error, which also shows that
        // the game can open the empty table.
        QCOMPARE(gameWord(pack, ContentTable::ws, 1), QString());
        // Nothing else: no half-made database, no journal beside it.
        QStringList expected{
            "data.mdb", "images", "images/wit", "images/wit/1.gif", "images/wit/1@2x.gif",
            "pack.ini", "voice",  "voice/fr"};
        for (const QString& p : {voicekey::whatIsThisQuestion(item), voicekey::whatIsThisYes(item),
                                 voicekey::wrongThing(item)})
            expected << "voice/fr/" + p + ".wav";
        expected.sort();
        // Each entry is cut at its first space, which drops the size. The names here contain no
        // spaces, and a space sorts before their characters, so the order stays that of the sorted
        // expected list.
        QCOMPARE(listing(packwriter::folder(pack)).replaceInStrings(QRegularExpression(" .*"), ""),
                 expected);
    }

    void pictureRefused_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QRect>("square");
        // The picture is 320 wide and the square starts at 400, so clamping leaves nothing to cut
        // out.
        QTest::newRow("a square beside the image") << face() << QRect(400, 0, 50, 50);
        QTest::newRow("an empty square") << face() << QRect(10, 10, 0, 0);
        QTest::newRow("no image") << QImage() << QRect(0, 0, 100, 100);
    }
    void pictureRefused() {
        QFETCH(QImage, image);
        QFETCH(QRect, square);
        // Taken over the whole data folder, so even an empty pack folder left by the refused call
        // would count as a change.
        const QStringList before = listing(data.path());
        QString why;
        QCOMPARE(packwriter::addPicture(QStringLiteral("refused"), QStringLiteral("en"), image,
                                        square, QStringLiteral("cat"), phrase(), {}, &why),
                 0);
        QVERIFY(!why.isEmpty());
        QCOMPARE(listing(data.path()), before);
    }

    void soundAdded() {
        const QString pack = QStringLiteral("barnyard");
        // One channel of 1.5 seconds at 22050 Hz, 33075 frames. It is compared byte for byte
        // below: the sound must be stored as given, not encoded again.
        const QByteArray moo = toneWave(Sample::s16, 1, 22050, 1.5);
        const QByteArray word = phrase();
        QString why;
        QCOMPARE(packwriter::addSound(pack, QStringLiteral("de"), moo, QStringLiteral("Kuh"), word,
                                      &why),
                 1);
        QCOMPARE(bytesOf(packwriter::folder(pack) + QStringLiteral("/sound/whatsound/1.wav")), moo);
        const int item = voicekey::ownThing(1);
        // A sound has two phrases, both holding the word's recording; unlike a picture, it takes
        // no recorded question.
        QCOMPARE(bytesOf(voice(pack, voicekey::whatSound(item), "de")), word);
        QCOMPARE(bytesOf(voice(pack, voicekey::wrongSound(item), "de")), word);
        QCOMPARE(gameWord(pack, ContentTable::ws, 1), QStringLiteral("Kuh"));
        QCOMPARE(listed(pack), QStringList());
        // Not a sound the game plays: nothing more is written.
        const QStringList before = listing(data.path());
        // In this call the sound is bad and the word good; in the next it is the other way round.
        // Both must be checked before the first write, or the good one would be left behind.
        QCOMPARE(packwriter::addSound(pack, QStringLiteral("de"), "RIFF....WAVEjunk",
                                      QStringLiteral("Hund"), word, &why),
                 0);
        QCOMPARE(packwriter::addSound(pack, QStringLiteral("de"), moo, QStringLiteral("Hund"),
                                      "not a wave", &why),
                 0);
        QCOMPARE(listing(data.path()), before);
    }

    void keysRunFromOne() {
        const QString pack = QStringLiteral("keys");
        QString why;
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(addPicture(pack, QStringLiteral("thing %1").arg(k), &why), k);
        // The sounds count on their own.
        QCOMPARE(packwriter::addSound(pack, QStringLiteral("en"), phrase(), QStringLiteral("bell"),
                                      phrase(), &why),
                 1);

        // Taking away the middle one of three leaves a gap, which the next key must not fill.
        QVERIFY2(packwriter::removePicture(pack, 2, &why), qPrintable(why));
        QCOMPARE(listed(pack), (QStringList{"1=thing 1", "3=thing 3"}));
        for (const bool large : {false, true})
            QVERIFY(!QFileInfo::exists(picture(pack, 2, large)));
        const int two = voicekey::ownThing(2);
        for (const QString& p : {voicekey::whatIsThisQuestion(two), voicekey::whatIsThisYes(two),
                                 voicekey::wrongThing(two)})
            QVERIFY2(!QFileInfo::exists(voice(pack, p)), qPrintable(p));
        // The others keep theirs.
        QVERIFY(QFileInfo::exists(picture(pack, 3, true)));
        QVERIFY(QFileInfo::exists(voice(pack, voicekey::whatIsThisYes(voicekey::ownThing(3)))));
        QCOMPARE(gameWord(pack, ContentTable::wit, 3), QStringLiteral("thing 3"));
        QCOMPARE(gameWord(pack, ContentTable::wit, 2), QString());

        // After the last one: the next key is one past the largest left.
        QCOMPARE(addPicture(pack, QStringLiteral("thing 4"), &why), 4);
        QVERIFY(packwriter::removePicture(pack, 4, &why));
        // Once 4 is gone the largest is 3 again, so 4 is given out a second time. A key can thus
        // come back, which is why its files and phrases have to go with its row.
        QCOMPARE(addPicture(pack, QStringLiteral("again"), &why), 4);
        QCOMPARE(listed(pack), (QStringList{"1=thing 1", "3=thing 3", "4=again"}));

        // Picture 1 has the same number as this sound. The list of pictures is compared below to
        // show that taking the sound away left it alone.
        QVERIFY(packwriter::removeSound(pack, 1, &why));
        QVERIFY(!QFileInfo::exists(packwriter::folder(pack) + "/sound/whatsound/1.wav"));
        QVERIFY(!QFileInfo::exists(voice(pack, voicekey::whatSound(voicekey::ownThing(1)))));
        QCOMPARE(listed(pack, false), QStringList());
        QCOMPARE(listed(pack), (QStringList{"1=thing 1", "3=thing 3", "4=again"}));

        // A key the pack has not.
        const QStringList before = listing(data.path());
        // Key 2 was taken away above and 7 was never given. Both calls must report failure and
        // change nothing.
        QVERIFY(!packwriter::removePicture(pack, 2, &why));
        QVERIFY(!packwriter::removeSound(pack, 7, &why));
        QCOMPARE(listing(data.path()), before);
    }

    void wordsKeptAsText_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("stored"); // empty: refused
        // Pasted between quotes in a statement, this would end the text and drop the table. Bound
        // as a value, it comes back letter for letter.
        QTest::newRow("SQL") << "'); drop table wit; --"
                             << "'); drop table wit; --";
        QTest::newRow("quotes") << R"(teddy's "hat")"
                                << R"(teddy's "hat")";
        QTest::newRow("markup") << "<b>Oma</b> &amp; <img src=x>"
                                << "<b>Oma</b> &amp; <img src=x>";
        // Spaces at the ends are cut before the word is stored, while accents stay as they are.
        QTest::newRow("accents, trimmed") << "  Éloïse  "
                                          << "Éloïse";
        // Forty letters are the longest word taken; the next row has one more and is refused
        // whole, not cut short.
        QTest::newRow("forty letters") << QString(40, u'a') << QString(40, u'a');
        QTest::newRow("forty-one letters") << QString(41, u'a') << QString();
        QTest::newRow("empty") << "" << QString();
        // Nothing is left after trimming, so this counts as empty.
        QTest::newRow("spaces") << " \t " << QString();
        QTest::newRow("two lines") << "cat\ndog" << QString();
        // U+2028 breaks a line as a newline does, though it is no control character, so a check
        // for \n alone would let it through.
        QTest::newRow("a line separator") << QStringLiteral("cat\u2028dog") << QString();
    }
    void wordsKeptAsText() {
        QFETCH(QString, word);
        QFETCH(QString, stored);
        // The rows share one pack, so the list grows with each word that is taken, and damage by
        // one word to those stored earlier would show in the next comparison.
        const QString pack = QStringLiteral("words");
        const QStringList before = listing(data.path());
        // In the first row the pack does not exist yet. It has to list as empty for the comparison
        // after adding to hold.
        const QStringList listedBefore = listed(pack);
        QString why;
        const int key = addPicture(pack, word, &why);
        if (stored.isEmpty()) {
            QCOMPARE(key, 0);
            QVERIFY(!why.isEmpty());
            QCOMPARE(listing(data.path()), before);
            return;
        }
        QVERIFY2(key > 0, qPrintable(why));
        // The new entry stands last because the list runs by key and a new key is larger than
        // those before it.
        QCOMPARE(listed(pack), listedBefore + QStringList{QString::number(key) + u'=' + stored});
        QCOMPARE(gameWord(pack, ContentTable::wit, key), stored);
    }

    // Nothing is written where the names or a link would lead it.
    void refused_data() {
        QTest::addColumn<QString>("pack");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("link");    // made a link to a folder outside, in the pack
        QTest::addColumn<QString>("refuses"); // "picture", "sound", or both
        QTest::newRow("a path for a name") << "../outside"
                                           << "en"
                                           << ""
                                           << "both";
        QTest::newRow("a hidden name") << ".grandma"
                                       << "en"
                                       << ""
                                       << "both";
        QTest::newRow("a language not shipped") << "grandma"
                                                << "it"
                                                << ""
                                                << "both";
        QTest::newRow("a language that is a path") << "grandma"
                                                   << "../../x"
                                                   << ""
                                                   << "both";
        // The path "." cleans up to the pack's folder itself, so that folder becomes the link.
        QTest::newRow("the pack's folder a link") << "linked"
                                                  << "en"
                                                  << "."
                                                  << "both";
        // Only pictures pass through this folder, so adding a sound to the same pack must still
        // succeed.
        QTest::newRow("its pictures' folder a link") << "linked"
                                                     << "en"
                                                     << "images/wit"
                                                     << "picture";
        QTest::newRow("its sounds' folder a link") << "linked"
                                                   << "en"
                                                   << "sound"
                                                   << "sound";
        // The pack starts empty, so the next key is 1. The link sits on the larger of the two
        // files, and the refusal must come without the smaller one having been left behind.
        QTest::newRow("the next picture's file a link") << "linked"
                                                        << "en"
                                                        << "images/wit/1@2x.gif"
                                                        << "picture";
        QTest::newRow("the next sound's file a link") << "linked"
                                                      << "en"
                                                      << "sound/whatsound/1.wav"
                                                      << "sound";
        QTest::newRow("its voice a link") << "linked"
                                          << "en"
                                          << "voice"
                                          << "both";
        // The call writes English phrases only, yet a link among the other languages refuses it
        // too.
        QTest::newRow("a voice of another language a link") << "linked"
                                                            << "en"
                                                            << "voice/fr"
                                                            << "both";
    }
    void refused() {
        QFETCH(QString, pack);
        QFETCH(QString, language);
        QFETCH(QString, link);
        QFETCH(QString, refuses);
        QTemporaryDir outside(scratch.path() + QStringLiteral("/outside-XXXXXX"));
        // Each row starts without packs, so the next key is 1, as the rows that name a file
        // expect, and a link of an earlier row is gone.
        QDir(packs()).removeRecursively();
        if (!link.isEmpty()) {
            const QString at = QDir::cleanPath(packwriter::folder(pack) + u'/' + link);
            QDir().mkpath(QFileInfo(at).path());
            // The link leads to a folder even in the rows where the writer expects a file.
            QVERIFY(QFile::link(outside.path(), at));
        }
        const auto addPicture = [&](QString* why) {
            return packwriter::addPicture(pack, language, face(), QRect(0, 0, 200, 200),
                                          QStringLiteral("cat"), phrase(), {}, why);
        };
        const auto addSound = [&](QString* why) {
            return packwriter::addSound(pack, language, phrase(), QStringLiteral("cat"), phrase(),
                                        why);
        };
        // Picture first, then sound, on the same pack. Their keys count apart, so whichever call
        // is allowed gets key 1.
        for (const bool picture : {true, false}) {
            const QStringList before = listing(data.path());
            QString why;
            const int key = picture ? addPicture(&why) : addSound(&why);
            if (refuses == u"both" || refuses == (picture ? u"picture" : u"sound")) {
                QCOMPARE(key, 0);
                QVERIFY(!why.isEmpty());
                QCOMPARE(listing(data.path()), before);
            } else {
                QVERIFY2(key == 1, qPrintable(why));
            }
            // Checked after the allowed call as well: success must not come from writing through
            // the link.
            QCOMPARE(listing(outside.path()), QStringList());
        }
    }

    // Below the pack, every file and folder the writer touches is a plain file or a real
    // folder: a link (to a file or a folder outside, or to nothing) or a pipe in the way
    // refuses the call, and nothing outside is written or taken away.
    void nothingThroughALink_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");   // in the pack; "Q2" is the next picture's question
        QTest::addColumn<QString>("kind"); // file link, folder link, dangling link, fifo
        const QString phrase = QStringLiteral("voice/en/number-4.wav");
        // Each kind stands where the writer expects a plain file, for saving, adding and taking
        // away alike.
        for (const char* kind : {"file link", "dangling link", "fifo"}) {
            QTest::addRow("saving a phrase, its file a %s", kind) << "save" << phrase << kind;
            QTest::addRow("taking a phrase away, its file a %s", kind) << "unsay" << phrase << kind;
            // The pack already holds picture 1, so the next one would be written as 2.
            QTest::addRow("adding a picture, its file a %s", kind) << "add"
                                                                   << "images/wit/2.gif" << kind;
            QTest::addRow("adding a picture, its question a %s", kind) << "add"
                                                                       << "voice/en/Q2" << kind;
            QTest::addRow("taking a picture away, its large file a %s", kind)
                << "remove"
                << "images/wit/1@2x.gif" << kind;
            // Saving a phrase does not have pack.ini as its target, yet an odd entry there refuses
            // the call.
            QTest::addRow("saving a phrase, pack.ini a %s", kind) << "save"
                                                                  << "pack.ini" << kind;
            QTest::addRow("adding a picture, data.mdb a %s", kind) << "add"
                                                                   << "data.mdb" << kind;
        }
        for (const char* at : {"voice", "voice/en"}) {
            QTest::addRow("saving a phrase, %s a folder link", at) << "save" << at << "folder link";
            QTest::addRow("taking a phrase away, %s a folder link", at)
                << "unsay" << at << "folder link";
            QTest::addRow("taking a picture away, %s a folder link", at)
                << "remove" << at << "folder link";
        }
        QTest::newRow("saving a phrase, voice/en a file") << "save"
                                                          << "voice/en"
                                                          << "file";
    }
    void nothingThroughALink() {
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, kind);
        // A fresh pack with one picture and one phrase gives each call something real to change or
        // take away, so a refusal is due to the obstacle alone.
        QDir(packs()).removeRecursively();
        const QString pack = QStringLiteral("family");
        QString why;
        QVERIFY2(addPicture(pack, QStringLiteral("teddy"), &why) == 1, qPrintable(why));
        QVERIFY2(packwriter::savePhrase(pack, "en", voicekey::number(4), phrase(), &why),
                 qPrintable(why));
        // The question's file name comes from the voice keys, so the row carries a placeholder
        // that is replaced here. Paths without it stay as they are.
        at.replace(QStringLiteral("Q2"),
                   voicekey::whatIsThisQuestion(voicekey::ownThing(2)) + QStringLiteral(".wav"));
        const QString in = packwriter::folder(pack) + u'/' + at;

        QTemporaryDir outside(scratch.path() + QStringLiteral("/outside-XXXXXX"));
        put(outside.filePath(QStringLiteral("note.txt")), "grandma\n");
        if (kind == u"folder link") {
            // What the folder held is now outside, where a followed link would change it.
            QVERIFY(QProcess::execute("cp", {"-a", in + QStringLiteral("/."), outside.path()}) ==
                    0);
            QVERIFY(QDir(in).removeRecursively());
        } else if (QFileInfo(in).isDir()) {
            QVERIFY(QDir(in).removeRecursively());
        } else {
            // The result is left unchecked because the files of picture 2 do not exist yet.
            QFile::remove(in);
        }
        // Opening a pipe for writing waits until somebody reads it, so a writer that opened first
        // and looked later would hang here instead of refusing.
        if (kind == u"file link")
            QVERIFY(QFile::link(outside.filePath(QStringLiteral("note.txt")), in));
        else if (kind == u"folder link")
            QVERIFY(QFile::link(outside.path(), in));
        else if (kind == u"dangling link")
            QVERIFY(QFile::link(outside.filePath(QStringLiteral("nothing")), in));
        else if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(in).constData(), 0600), 0);
        else
            put(in, "not a folder");
        // Two listings are needed, since a listing of the pack shows a link only as a link.
        const QStringList outsideBefore = listing(outside.path());
        const QStringList packBefore = listing(packwriter::folder(pack));
        QByteArray noteBefore = bytesOf(outside.filePath(QStringLiteral("note.txt")));

        // The calls that set up the pack used the same string, so it is emptied to make sure the
        // reason comes from the call under test.
        why.clear();
        bool done = false;
        // 900 milliseconds against the 400 already stored: if the old phrase were overwritten, its
        // size in the listing would change.
        if (call == u"save")
            done = packwriter::savePhrase(pack, "en", voicekey::number(4), phrase(900), &why);
        else if (call == u"unsay")
            done = packwriter::removePhrase(pack, "en", voicekey::number(4), &why);
        else if (call == u"add")
            done = addPicture(pack, QStringLiteral("ball"), &why) != 0;
        else
            done = packwriter::removePicture(pack, 1, &why);
        QVERIFY(!done);
        QVERIFY(!why.isEmpty());
        QCOMPARE(listing(outside.path()), outsideBefore);
        // The listing knows only sizes, so the note's bytes are compared too.
        QCOMPARE(bytesOf(outside.filePath(QStringLiteral("note.txt"))), noteBefore);
        QCOMPARE(listing(packwriter::folder(pack)), packBefore);
    }

    // Neither a failed add nor a failed removal touches the database there was; what the add
    // wrote is taken away again. Taking away goes row first: files left over, never a row
    // whose files are gone.
    void failedWrites() {
        const QString pack = QStringLiteral("readonly");
        QString why;
        QCOMPARE(addPicture(pack, QStringLiteral("one"), &why), 1);
        QCOMPARE(addPicture(pack, QStringLiteral("two"), &why), 2);
        const QString db = packwriter::folder(pack) + QStringLiteral("/data.mdb");
        const QByteArray old = bytesOf(db);
        const QStringList files = listing(packwriter::folder(pack));
        // The folder can be entered and read, but no entry in it can be made, replaced or removed.
        // The folder images/wit below stays writable, so a picture's files could be written before
        // the database step fails, and must then be gone again.
        QVERIFY(
            QFile::setPermissions(packwriter::folder(pack), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(addPicture(pack, QStringLiteral("three"), &why), 0);
        QVERIFY(!why.isEmpty());
        QCOMPARE(packwriter::addSound(pack, QStringLiteral("en"), phrase(), QStringLiteral("bell"),
                                      phrase(), &why),
                 0);
        // A failed removal must leave the row and its files together; the listing below covers the
        // files and the list of words covers the row.
        QVERIFY(!packwriter::removePicture(pack, 1, &why));
        QCOMPARE(bytesOf(db), old);
        QCOMPARE(listing(packwriter::folder(pack)), files);
        QCOMPARE(listed(pack), (QStringList{"1=one", "2=two"}));

        // The pictures' folder cannot lose its files: the row goes, the files stay.
        QVERIFY(QFile::setPermissions(packwriter::folder(pack),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString wit = packwriter::folder(pack) + QStringLiteral("/images/wit");
        // Deleting a file needs write permission on its folder, not on the file, so this keeps the
        // pictures from being removed while the database can change again.
        QVERIFY(QFile::setPermissions(wit, QFile::ReadOwner | QFile::ExeOwner));
        // The call reports failure although the row is gone, because the files it should have
        // taken along are still there.
        QVERIFY(!packwriter::removePicture(pack, 1, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(listed(pack), QStringList{"2=two"});
        QVERIFY(QFileInfo::exists(picture(pack, 1)));
        // The temporary folder could not be emptied at the end if this one stayed read-only.
        QVERIFY(QFile::setPermissions(wit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // A family's sound file of any usual kind becomes a sound the game plays.
    void importSound_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");  // written to the file, unless empty
        QTest::addColumn<QString>("converted"); // an outside tool's format for the file
        QTest::addColumn<QString>("refusal");   // a word of the problem; empty when it is fine
        QTest::newRow("16-bit mono") << "a.wav" << toneWave(Sample::s16, 1, 22050, 1) << ""
                                     << "";
        QTest::newRow("8-bit") << "b.wav" << toneWave(Sample::u8, 1, 11025, 1) << ""
                               << "";
        QTest::newRow("24-bit stereo 44.1 kHz")
            << "c.wav" << toneWave(Sample::s24, 2, 44100, 1) << ""
            << "";
        QTest::newRow("24-bit, extensible header")
            << "d.wav" << toneWave(Sample::s24extensible, 2, 48000, 1) << ""
            << "";
        QTest::newRow("32-bit") << "e.wav" << toneWave(Sample::s32, 1, 32000, 1) << ""
                                << "";
        QTest::newRow("float stereo 48 kHz") << "f.wav" << toneWave(Sample::f32, 2, 48000, 1) << ""
                                             << "";
        // The bytes are written as a wave first and then turned into the named format by sox.
        QTest::newRow("16-bit stereo 44.1 kHz, as OGG")
            << "g.ogg" << toneWave(Sample::s16, 2, 44100, 1) << "ogg"
            << "";
        QTest::newRow("as FLAC") << "h.flac" << toneWave(Sample::s16, 1, 44100, 1) << "flac"
                                 << "";
        QTest::newRow("a text") << "notes.wav" << QByteArray("Buy milk.\n") << ""
                                << "not a sound";
        // The format number follows the 12 bytes of the RIFF header and the 8 of the chunk header,
        // so it is at offset 20. Only it is changed, to 2; the rest is still a well-formed wave.
        QTest::newRow("a wave of ADPCM")
            << "adpcm.wav" << toneWave(Sample::s16, 1, 22050, 1).replace(20, 2, "\x02\x00", 2) << ""
            << "not a sound";
        // At 0 Hz the sine stays at zero, which makes a valid wave with nothing to hear.
        QTest::newRow("silence") << "quiet.wav" << sineWave(1000, 0) << ""
                                 << "silence";
        QTest::newRow("a FIFO") << "fifo.wav" << QByteArray() << "fifo"
                                << "not a file";
        QTest::newRow("a huge file") << "huge.wav" << QByteArray() << "huge"
                                     << "larger than 16 MB";
        QTest::newRow("no file") << "missing.wav" << QByteArray() << ""
                                 << "no such";
    }
    void importSound() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, converted);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (converted == u"fifo") {
            // Nobody writes to this pipe, so an import that opened it for reading without looking
            // first would wait and not return.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (converted == u"huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file begins with a good wave, so its size is the only reason to refuse it.
            // Growing it to one byte past the limit tests the limit exactly, without writing
            // megabytes.
            f.write(toneWave(Sample::s16, 1, 22050, 1));
            QVERIFY(f.resize(soundimport::largestFile + 1));
        } else if (!converted.isEmpty()) {
            put(dir.filePath("source.wav"), bytes);
            QProcess sox;
            // sox picks the output format from the ending of the path, such as "g.ogg".
            sox.start(QStringLiteral("sox"), {dir.filePath("source.wav"), path});
            QVERIFY2(sox.waitForFinished(20000) && sox.exitCode() == 0,
                     qPrintable("sox (scripts/install-deps) cannot make the file: " +
                                sox.errorString() + sox.readAllStandardError()));
        } else if (!bytes.isEmpty()) {
            put(path, bytes);
        }

        const recording::Result r = soundimport::importSound(path);
        // A refusal gives no sound at all, and its message must name the right cause; the expected
        // words may appear in either case.
        if (!refusal.isEmpty()) {
            QVERIFY(r.wave.isEmpty());
            QVERIFY2(r.problem.contains(refusal, Qt::CaseInsensitive), qPrintable(r.problem));
            return;
        }
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(waveProblem(r.wave), QString());
        QList<qint16> samples;
        int channels = 0, rate = 0;
        QString why;
        QVERIFY(recording::readWave(r.wave, &samples, &channels, &rate, &why));
        // Whatever the source had, the result has one channel at the recorder's own rate, so
        // stereo is mixed and other rates are resampled.
        QCOMPARE(channels, 1);
        QCOMPARE(rate, recording::rate);
        // Each source lasts one second, so as many samples are due as the rate says. A twentieth
        // of a second is allowed for what resampling and encoding add or cut.
        QVERIFY2(std::abs(samples.size() - rate) < rate / 20,
                 qPrintable(QString::number(samples.size())));
        // Still the tone: 440 rises through zero a second, and its loudest point at -1 dBFS.
        int rises = 0, peak = 0;
        // Starts at 1 because each step looks at a pair. A step from below zero to zero or above
        // counts once, so each period adds one rise.
        for (qsizetype i = 1; i < samples.size(); ++i) {
            rises += samples[i - 1] < 0 && samples[i] >= 0;
            peak = std::max(peak, std::abs(int(samples[i])));
        }
        // One second at 440 Hz gives about 440 rises. A wrong rate would shift the count far
        // beyond 10: played at half speed, the tone would give about 220.
        QVERIFY2(std::abs(rises - 440) <= 10, qPrintable(QString::number(rises)));
        // -1 dBFS is 32767 * 10^(-1/20), about 29204. The sources peak at half of full scale, near
        // 16384, so the import has to raise them to get here.
        QVERIFY2(std::abs(peak - 29204) < 300, qPrintable(QString::number(peak)));
    }
};

// The full main, not the one without a GUI, because the reader's frames are pixmaps and those need
// a GUI application.
QTEST_MAIN(TestPackMaking)
#include "tst_packmaking.moc"
