// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"
#include "contentroot.h"
#include "dbsupport.h"
#include "fonts.h"
#include "language.h"
#include "soundchannel.h"
#include "tadodataset.h"
#include "tanigif.h"
#include "voicecatalogue.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QtTest>

namespace {
// Holds what measure() found in one wave file. Callers must check ok first: it turns true only at
// the end of a full measurement, while the format fields may already be filled in when it is still
// false. Both rms and peak are fractions of full scale, from 0 to 1.
struct WaveFacts {
    bool ok = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0;
    double rms = 0;
    double peak = 0;
};

// Reads a PCM wave's format and measures it.
WaveFacts measure(const QString& path) {
    WaveFacts w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray b = f.readAll();
    // The twelve bytes are RIFF, a four-byte size that is not looked at, and WAVE. The first chunk
    // therefore starts at offset 12.
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    // Wave fields are little-endian. The cast to quint8 keeps bytes above 127 from turning
    // negative before they are combined: 0x44 then 0xAC gives 0xAC44, which is 44100.
    auto u16 = [&](qsizetype at) { return int(quint8(b[at]) | quint8(b[at + 1]) << 8); };
    auto u32 = [&](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    qsizetype at = 12;
    QByteArray data;
    // Walks the chunks in file order, each with a four-byte name and a four-byte length before its
    // body. Unknown chunks are stepped over, so extra ones between the format and the sound do no
    // harm.
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = u32(at + 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's name, so they include its eight-byte header: channels
            // lie at 2, the rate at 4 and the bits at 14 within the body.
            w.channels = u16(at + 10);
            w.rate = int(u32(at + 12));
            w.bits = u16(at + 22);
        } else if (id == "data") {
            // mid() stops at the end of the file, so a length that promises more than is there
            // yields just the bytes present.
            data = b.mid(at + 8, len);
        }
        // Chunk bodies are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    // The samples are read as 16-bit integers below, so a wave of another depth is turned away
    // here with ok still false.
    if (w.bits != 16 || w.channels < 1 || w.rate <= 0 || data.isEmpty())
        return w;
    const auto* s = reinterpret_cast<const qint16*>(data.constData());
    // Counts samples over all channels together, which is why the length is divided by channels as
    // well as rate: 88200 samples in stereo at 44100 Hz last 1 second.
    const qsizetype n = data.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double v = s[i] / 32768.0;
        sum += v * v;
        w.peak = std::max(w.peak, std::abs(v));
    }
    w.rms = std::sqrt(sum / double(n));
    w.seconds = double(n) / w.channels / w.rate;
    w.ok = true;
    return w;
}

} // namespace

// Checks the shipped pictures, words, voices and sounds against the sizes, lengths and levels the
// games expect. initTestCase() sets the content root and starts audio before the other slots run.
// Sound checks go through measure() for the numbers and then open the same file in a SoundChannel.
// The word checks also ask for the key after the last one, which must have no word, so adding
// content means raising the loop limits and those checks together.
class TestContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The fonts the game draws with, so the words are measured as they are shown.
        prepareApplication();
        setContentRoot(QStringLiteral(VELLORIN_SHIPPED_ROOT));
        SetHomeDirectory();
        // An empty result counts as success. If this fails, Qt Test runs none of the test
        // functions.
        QVERIFY(SoundChannel::startAudio().isEmpty());
    }

    void whatIsThisPictures() {
        for (int key = 1; key <= 50; ++key) {
            const QString w = wordFor(ContentTable::wit, key);
            QVERIFY2(!w.isEmpty(), qPrintable(QString::number(key)));
            TAniGIF g;
            g.ReadGIF(contentpath::witPicture(QString::number(key)));
            QCOMPARE(g.framePixmap().size(), QSize(100, 100));
            QCOMPARE(g.frameCount(), 1); // the pictures stand still
            // On white, so it reads against the window.
            QCOMPARE(g.framePixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
        }
        QVERIFY(wordFor(ContentTable::wit, 51).isEmpty());
    }

    // What sound can show the thing of each sound beside its word.
    void whatSoundPictures() {
        for (int key = 1; key <= 37; ++key) {
            const QString name = QStringLiteral("images/ws/%1.gif").arg(key);
            QVERIFY2(!wordFor(ContentTable::ws, key).isEmpty(), qPrintable(name));
            TAniGIF g;
            // loadGIF() hands back its problem as text, so a failing key prints the reason and not
            // just its number.
            const QString problem = g.loadGIF(name);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            QCOMPARE(g.framePixmap().size(), QSize(80, 80));
            QCOMPARE(g.frameCount(), 1);
            QCOMPARE(g.framePixmap().toImage().pixelColor(0, 0), QColor(Qt::white));
            // Read straight through QImageReader, which resolves this relative name against the
            // working directory. The larger picture must be exactly twice 80 each way.
            QImageReader larger(QStringLiteral("images/ws/%1@2x.gif").arg(key));
            QCOMPARE(larger.size(), QSize(160, 160));
            QCOMPARE(larger.imageCount(), 1);
        }
        // Nothing shipped that no key shows.
        QCOMPARE(QDir(QStringLiteral("images/ws")).entryList(QDir::Files).size(), 2 * 37);
    }

    void whatSoundSoundsAndWords() {
        for (int key = 1; key <= 37; ++key) {
            const QString name = contentpath::whatSound(key);
            const QString w = wordFor(ContentTable::ws, key);
            QVERIFY2(!w.isEmpty(), qPrintable(name));
            const WaveFacts f = measure(name);
            QVERIFY2(f.ok, qPrintable(name));
            QVERIFY2(f.seconds >= 0.3 && f.seconds <= 4.0,
                     qPrintable(QStringLiteral("%1 lasts %2 s").arg(name).arg(f.seconds)));
            QVERIFY2(f.rms > 0.02, qPrintable(QStringLiteral("%1 is near silent").arg(name)));
            QVERIFY2(f.peak < 0.95, qPrintable(QStringLiteral("%1 peaks above -1 dBFS").arg(name)));
            SoundChannel c;
            c.setFileName(name);
            // No result is read from the call, so an exception escaping it is what would end the
            // test here.
            c.Open();
        }
        QVERIFY(wordFor(ContentTable::ws, 38).isEmpty());
    }

    void languages_data() {
        QTest::addColumn<QString>("code");
        for (const QString& code : language::shipped())
            QTest::newRow(qPrintable(code)) << code;
    }

    // Each language: a word for every thing and sound, fitting its control at the size
    // it is shown, and every phrase a game can ask for in its voice: short, heard, and not
    // clipped.
    void languages() {
        QFETCH(QString, code);
        // wordFor() takes no language, so the current one has to be set before the word loops.
        language::setCurrent(code);
        QCOMPARE(language::current(), code);
        const QFontMetrics big(windowFont(32, true));
        // What is this shows its word from x 376 up to the hear-again control at 672.
        for (int key = 1; key <= 50; ++key) {
            // The room is 672 - 376 - 8 = 288 pixels, the 8 being kept free before the control.
            const QString w = wordFor(ContentTable::wit, key);
            QVERIFY2(!w.isEmpty() && big.horizontalAdvance(w) <= 672 - 376 - 8, qPrintable(w));
        }
        QVERIFY(wordFor(ContentTable::wit, 51).isEmpty());
        for (int key = 1; key <= 37; ++key) {
            const QString w = wordFor(ContentTable::ws, key);
            QVERIFY2(!w.isEmpty() && big.horizontalAdvance(w) <= 169, qPrintable(w));
        }
        QVERIFY(wordFor(ContentTable::ws, 38).isEmpty());
        // The language is shared by the whole program, so it is put back for the tests that
        // follow. The voice checks below name their language through code instead.
        language::setCurrent(QLatin1String(language::english));

        const QStringList keys =
            voicekey::all() + (code == u"en" ? voicekey::englishOnly() : QStringList());
        // A set drops duplicates, so equal sizes mean the keys are distinct. The file count at the
        // end relies on this, as a repeated key would count twice for one file.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        for (const QString& key : keys) {
            const QString name = contentpath::voice(code, key);
            const WaveFacts f = measure(name);
            QVERIFY2(f.ok, qPrintable(name));
            QVERIFY2(f.seconds >= 0.3 && f.seconds <= 3.0, qPrintable(name));
            QVERIFY2(f.rms > 0.02, qPrintable(name));
            // Turns -0.5 dBFS into an amplitude, about 0.944 of full scale.
            QVERIFY2(f.peak < std::pow(10.0, -0.5 / 20), qPrintable(name));
            SoundChannel c;
            c.setFileName(name);
            c.Open();
        }
        // Nothing shipped that no game asks for.
        QCOMPARE(QDir(QStringLiteral("voice/") + code).entryList({QStringLiteral("*.wav")}).size(),
                 keys.size());
    }

    void musicAndRewardOpen() {
        // One channel is reused for the three pieces without closing between them, so this also
        // covers changing the file on a channel already opened.
        SoundChannel c;
        for (int piece = 1; piece <= 3; ++piece) {
            c.setFileName(contentpath::music(piece));
            c.Open();
            QCOMPARE(c.kind(), SoundChannel::Kind::Midi);
        }
        c.Close();
        const WaveFacts reward = measure(contentpath::rewardSound());
        QVERIFY(reward.ok);
        QVERIFY(reward.seconds > 0.3 && reward.seconds < 1.5);
        QVERIFY(reward.peak < 0.95 && reward.rms > 0.02);
        c.setFileName(contentpath::rewardSound());
        c.Open();
    }

    // Names starting with ":/" are Qt resources built into the program, so these rows do not
    // depend on the content root.
    void windowPictures_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::newRow("banner") << ":/menu/banner.gif" << QSize(468, 60) << 9;
        QTest::newRow("sun") << ":/frame/sun.gif" << QSize(100, 100) << 2;
        QTest::newRow("cloud") << ":/frame/cloud.gif" << QSize(200, 100) << 1;
        QTest::newRow("logo") << ":/frame/logo.gif" << QSize(177, 65) << 2;
        QTest::newRow("character") << ":/frame/box.gif" << QSize(180, 300) << 3;
        QTest::newRow("objects") << ":/howmany/objects.gif" << QSize(80, 107) << 4;
        QTest::newRow("speakers") << ":/whatsound/speakers.gif" << QSize(378, 209) << 4;
        QTest::newRow("exit") << ":/frame/exit.jpg" << QSize(107, 70) << 1;
        QTest::newRow("again") << ":/frame/again.jpg" << QSize(107, 70) << 1;
        for (int k = 1; k <= 10; ++k)
            QTest::newRow(qPrintable(QStringLiteral("number %1").arg(k)))
                << QStringLiteral(":/howmany/n%1.jpg").arg(k) << QSize(50, 63) << 1;
        for (const char* g : {"howmany", "whatisthis", "shapecolor", "whatsound", "close"})
            QTest::newRow(g) << QStringLiteral(":/menu/glyph_%1.png").arg(QLatin1String(g))
                             << QSize(32, 32) << 1;
    }

    void windowPictures() {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QImageReader reader(picture);
        QCOMPARE(reader.size(), size);
        int count = 0;
        // Each read() returns the next frame, and a null image once there are no more: a two-frame
        // GIF gives two images, then null. A frame that cannot be decoded also ends the loop,
        // leaving the count short.
        while (!reader.read().isNull())
            ++count;
        QCOMPARE(count, frames);
    }
};

QTEST_MAIN(TestContent)
#include "tst_content.moc"
