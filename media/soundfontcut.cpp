// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfontcut.h"

#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Reads byte by byte, so neither the alignment of p nor the machine's byte order matters. The
// casts to quint8 keep a byte of 0x80 or more from being extended as a negative number.
quint32 le16(const char* p) {
    return quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8;
}
quint32 le32(const char* p) {
    return le16(p) | le16(p + 2) << 16;
}
void put16(char* p, quint32 v) {
    p[0] = char(v & 0xff);
    p[1] = char(v >> 8 & 0xff);
}
void put32(char* p, quint32 v) {
    put16(p, v & 0xffff);
    put16(p + 2, v >> 16);
}
// A RIFF chunk: the id, the size of the data in little-endian order, then the data. It adds no
// padding byte, so the data must be of even length, as all the tables here are because their
// records are.
QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray c(8, '\0');
    std::memcpy(c.data(), id, 4);
    put32(c.data() + 4, quint32(data.size()));
    return c + data;
}

// One of the nine record tables of the preset data.
struct Table {
    // The record is the size of one entry in bytes. Once read, data holds whole records and at
    // least one, the last being the terminal record, which count() includes.
    const char* id;
    int record;
    QByteArray data;
    int count() const { return int(data.size() / record); }
    const char* at(int i) const { return data.constData() + qsizetype(i) * record; }
};

// A generator is two 16-bit numbers, its kind and its amount. For these two kinds the amount is an
// index into inst or shdr, so it must change when those tables shrink; the amounts of other kinds
// are copied as they are.
constexpr quint32 instrumentGenerator = 41;
constexpr quint32 sampleGenerator = 53;
// The points the format asks to follow every sample, which interpolation may read.
constexpr quint32 guardPoints = 46;
// 16 MiB. The preset data is read into memory whole, so its claimed size is bounded before
// anything is allocated for it.
constexpr qint64 longestPresetData = 16 << 20;
} // namespace

// The first usable file wins: the fonts the environment names, in their order, then the well-known
// names in the data folders. The text is null when none is usable and none was named.
QString generalMidiFont() {
    // Only a regular file: a pipe or a device named as the font would hold the game up.
    const auto usable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isReadable();
    };
#ifdef Q_OS_WIN
    // A colon cannot separate paths here, since it follows the drive letter.
    const QChar separator = u';';
#else
    const QChar separator = u':';
#endif
    const QStringList named =
        qEnvironmentVariable("SDL_SOUNDFONTS").split(separator, Qt::SkipEmptyParts);
    for (const QString& path : named)
        if (usable(path))
            return path;
    // The data folders of the session, then the system's own, which a session's
    // XDG_DATA_DIRS may leave out.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const char* folder : {"/usr/local/share", "/usr/share"})
        if (!folders.contains(QLatin1String(folder)))
            folders << QLatin1String(folder);
    // Folders come before names: any of the five names in an earlier folder beats the first name
    // in a later one.
    for (const QString& folder : folders)
        for (const char* name :
             {"sounds/sf2/default-GM.sf2", "sounds/sf2/FluidR3_GM.sf2", "sounds/sf2/TimGM6mb.sf2",
              "soundfonts/default.sf2", "soundfonts/FluidR3_GM.sf2"}) {
            const QString path = folder + u'/' + QLatin1String(name);
            if (usable(path))
                return path;
        }
    // Nothing usable: the first named font, so the report says which one failed.
    return named.value(0);
}

// Offsets here are those of the cut font, as if it were one file. Gives the number of bytes
// copied, fewer than asked at the font's end and 0 beyond it, or -1 when the real file cannot be
// read.
qint64 SoundFontCut::read(QIODevice& real, qint64 offset, char* to, qint64 count) const {
    // Finds the first piece starting after the offset; the one before it is the piece wanted. With
    // pieces at 0, 12 and 100, offset 50 finds the one at 100 and steps back to the one at 12, 38
    // bytes inside it.
    auto piece = std::upper_bound(pieces.begin(), pieces.end(), offset,
                                  [](qint64 o, const Piece& p) { return o < p.at; });
    if (piece == pieces.begin())
        return 0;
    --piece;
    qint64 done = 0;
    for (; piece != pieces.end() && done < count; ++piece) {
        // The pieces follow each other without gaps, so this is 0 from the second one on. In the
        // first it can be past the piece's length only when the offset lies beyond the whole font.
        const qint64 inside = offset + done - piece->at;
        if (inside < 0 || inside >= piece->length)
            break;
        const qint64 n = std::min(count - done, piece->length - inside);
        // A negative `from` marks a piece held in memory, rewritten for the cut; any other is a
        // range of the real file, where it says the range starts.
        if (piece->from < 0) {
            std::memcpy(to + done, piece->bytes.constData() + inside, size_t(n));
        } else if (!real.seek(piece->from + inside) || real.read(to + done, n) != n) {
            return -1;
        }
        done += n;
    }
    return done;
}

// Reads and rewrites the preset data in memory, but leaves the samples in the file and lists which
// ranges to take. The result is therefore good only with the same font, which must be handed to
// read(). Anything inconsistent in the font gives nothing, rather than a partial cut.
std::optional<SoundFontCut> cutSoundFont(QIODevice& file, const QSet<int>& programs) {
    const qint64 size = file.size();
    char head[12];
    if (!file.seek(0) || file.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return std::nullopt;
    // Find the sample data and the preset data, which must be the last chunk.
    qint64 at = 12;
    qint64 presetsAt = -1, samplesAt = -1;
    quint32 presetsSize = 0, samplesSize = 0;
    // Twelve bytes hold a chunk's id and size and, for a list, its type.
    while (at + 12 <= size) {
        char c[12];
        if (!file.seek(at) || file.read(c, 12) != 12)
            return std::nullopt;
        const quint32 length = le32(c + 4);
        if (std::memcmp(c, "LIST", 4) == 0 && std::memcmp(c + 8, "pdta", 4) == 0) {
            presetsAt = at;
            presetsSize = length;
        }
        if (std::memcmp(c, "LIST", 4) == 0 && std::memcmp(c + 8, "sdta", 4) == 0) {
            samplesAt = at;
            samplesSize = length;
        }
        // Chunks start at even offsets, so an odd one is followed by a padding byte: one of 5
        // bytes at 12 puts the next at 26. The sum is in 64 bits, as a 32-bit length could
        // overflow it.
        at += 8 + qint64(length) + (length & 1);
    }
    // The presets must end exactly where the file does, because the cut writes its own list there
    // and nothing after it. The lower bound of 4 keeps the subtraction of the list's type, below,
    // from wrapping round.
    if (presetsAt < 0 || presetsSize < 4 || presetsSize > longestPresetData ||
        presetsAt + 8 + qint64(presetsSize) != size)
        return std::nullopt;
    // 16-bit samples alone: one smpl chunk filling the sample list.
    char smpl[8];
    // The list's type is at 8, the smpl header at 12 and its data at 20. A second chunk beside
    // smpl, such as the extra bits of 24-bit samples, makes the sizes differ and the font is
    // refused, since the cut would not move that chunk along.
    if (samplesAt < 0 || samplesAt > presetsAt || samplesSize < 12 || !file.seek(samplesAt + 12) ||
        file.read(smpl, 8) != 8 || std::memcmp(smpl, "smpl", 4) != 0 ||
        le32(smpl + 4) != samplesSize - 12)
        return std::nullopt;
    const qint64 sampleDataAt = samplesAt + 20;
    const quint32 points = le32(smpl + 4) / 2;
    // Whatever lies between here and the presets is passed on unchanged.
    const qint64 afterSamples = samplesAt + 8 + qint64(samplesSize) + (samplesSize & 1);
    if (!file.seek(presetsAt + 12))
        return std::nullopt;
    const QByteArray data = file.read(presetsSize - 4);
    if (data.size() != qsizetype(presetsSize - 4))
        return std::nullopt;

    // The nine tables, in the order the format prescribes.
    Table t[] = {{"phdr", 38, {}}, {"pbag", 4, {}},  {"pmod", 10, {}},
                 {"pgen", 4, {}},  {"inst", 22, {}}, {"ibag", 4, {}},
                 {"imod", 10, {}}, {"igen", 4, {}},  {"shdr", 46, {}}};
    qsizetype p = 0;
    for (Table& table : t) {
        if (p + 8 > data.size() || std::memcmp(data.constData() + p, table.id, 4) != 0)
            return std::nullopt;
        const quint32 length = le32(data.constData() + p + 4);
        // Refusing an empty table guarantees the terminal record that the loops below stop short
        // of and that terminal() copies.
        if (length > quint32(data.size() - p - 8) || length % quint32(table.record) != 0 ||
            length < quint32(table.record))
            return std::nullopt;
        table.data = data.mid(p + 8, qsizetype(length));
        p += 8 + qsizetype(length);
    }
    const Table &phdr = t[0], &pbag = t[1], &pmod = t[2], &pgen = t[3], &inst = t[4], &ibag = t[5],
                &imod = t[6], &igen = t[7], &shdr = t[8];

    // A zone list: bags [first, last) of a bag table, each bag's generators and
    // modulators up to the next bag's. Copies them, changing instrument numbers.
    struct Out {
        // Tables being built. Their size divided by the record size is the index the next record
        // will get, which is how the new references are worked out.
        QByteArray bags, mods, gens;
    };
    // The callback sees a copy of each generator, may renumber it in place, and returns false to
    // refuse the font.
    auto copyZones = [](const Table& bags, const Table& mods, const Table& gens, quint32 first,
                        quint32 last, Out& out, auto&& generator) -> bool {
        // The bag at `last` is not copied, but it must exist: it tells where the generators and
        // modulators of the bag before it end.
        if (first > last || last >= quint32(bags.count()))
            return false;
        for (quint32 b = first; b < last; ++b) {
            const quint32 g0 = le16(bags.at(int(b))), g1 = le16(bags.at(int(b) + 1));
            const quint32 m0 = le16(bags.at(int(b)) + 2), m1 = le16(bags.at(int(b) + 1) + 2);
            // The end may be at most the index of the terminal record, so a terminal is not copied
            // as if it were real.
            if (g0 > g1 || g1 >= quint32(gens.count()) || m0 > m1 || m1 >= quint32(mods.count()))
                return false;
            char bag[4];
            // Taken before this bag's own records are appended, so it is where they will begin:
            // after 40 bytes of generators the bag starts at generator 10.
            put16(bag, quint32(out.gens.size() / 4));
            put16(bag + 2, quint32(out.mods.size() / 10));
            out.bags.append(bag, 4);
            out.mods.append(mods.at(int(m0)), qsizetype(m1 - m0) * 10);
            for (quint32 g = g0; g < g1; ++g) {
                QByteArray record(gens.at(int(g)), 4);
                if (!generator(record))
                    return false;
                out.gens += record;
            }
        }
        return true;
    };

    Out presetsOut, instrumentsOut;
    QByteArray phdrOut, instOut;
    // -1 stands for an instrument no kept preset has used so far.
    std::vector<int> newNumber(size_t(inst.count()), -1);
    QList<int> kept; // old instrument numbers, in their new order
    std::vector<int> newSample(size_t(shdr.count()), -1);
    QList<int> keptSamples; // the same for the samples
    // The last record is the terminal one and no preset. A preset's zones end where the next
    // record's begin in the old table, whether or not that next preset is kept.
    for (int i = 0; i + 1 < phdr.count(); ++i) {
        // Only the program number, at 20, is compared and not the bank after it, so a program is
        // kept in each bank that has it, percussion kits included.
        if (!programs.contains(int(le16(phdr.at(i) + 20))))
            continue;
        QByteArray record(phdr.at(i), 38);
        put16(record.data() + 24, quint32(presetsOut.bags.size() / 4));
        const bool ok = copyZones(pbag, pmod, pgen, le16(phdr.at(i) + 24),
                                  le16(phdr.at(i + 1) + 24), presetsOut, [&](QByteArray& gen) {
                                      if (le16(gen.constData()) != instrumentGenerator)
                                          return true;
                                      const quint32 old = le16(gen.constData() + 2);
                                      // The last record of inst is its terminal, so an index
                                      // pointing at it is refused too.
                                      if (old + 1 >= quint32(inst.count()))
                                          return false;
                                      // Numbers are given in order of first use, and an instrument
                                      // shared by presets is kept once: uses of 7, 3 and 7 become
                                      // 0, 1 and 0, with `kept` holding 7 and 3.
                                      if (newNumber[old] < 0) {
                                          newNumber[old] = int(kept.size());
                                          kept << int(old);
                                      }
                                      put16(gen.data() + 2, quint32(newNumber[old]));
                                      return true;
                                  });
        if (!ok)
            return std::nullopt;
        phdrOut += record;
    }
    if (phdrOut.isEmpty())
        return std::nullopt;
    // Must follow the presets, which fill `kept`. Writing the instruments in that order puts each
    // at the index its generators already name. Their zones in turn choose and number the samples.
    for (int old : kept) {
        QByteArray record(inst.at(old), 22);
        put16(record.data() + 20, quint32(instrumentsOut.bags.size() / 4));
        if (!copyZones(ibag, imod, igen, le16(inst.at(old) + 20), le16(inst.at(old + 1) + 20),
                       instrumentsOut, [&](QByteArray& gen) {
                           if (le16(gen.constData()) != sampleGenerator)
                               return true;
                           const quint32 sample = le16(gen.constData() + 2);
                           if (sample + 1 >= quint32(shdr.count()))
                               return false;
                           if (newSample[sample] < 0) {
                               newSample[sample] = int(keptSamples.size());
                               keptSamples << int(sample);
                           }
                           put16(gen.data() + 2, quint32(newSample[sample]));
                           return true;
                       }))
            return std::nullopt;
        instOut += record;
    }
    // Each table ends with its terminal record, pointing past the last real one.
    auto terminal = [](const Table& table, int field, quint32 value) {
        QByteArray last(table.at(table.count() - 1), table.record);
        // The sample table's terminal refers to nothing, so it passes a negative field and is
        // copied as it stands.
        if (field >= 0)
            put16(last.data() + field, value);
        return last;
    };
    phdrOut += terminal(phdr, 24, quint32(presetsOut.bags.size() / 4));
    instOut += terminal(inst, 20, quint32(instrumentsOut.bags.size() / 4));
    // The closing bag takes its indices before the empty modulator and generator are added, so it
    // points at those two and marks the end of the last real zone.
    for (Out* out : {&presetsOut, &instrumentsOut}) {
        char bag[4];
        put16(bag, quint32(out->gens.size() / 4));
        put16(bag + 2, quint32(out->mods.size() / 10));
        out->bags.append(bag, 4);
        out->mods += QByteArray(10, '\0');
        out->gens += QByteArray(4, '\0');
    }
    // Each kept sample's points, its loop and the guard after it, moved together.
    SoundFontCut cut;
    QByteArray shdrOut;
    std::vector<SoundFontCut::Piece> samplePieces;
    qint64 cursor = 0; // in points
    for (int old : keptSamples) {
        QByteArray record(shdr.at(old), 46);
        const quint32 start = le32(record.constData() + 20), end = le32(record.constData() + 24);
        const quint32 loopStart = le32(record.constData() + 28);
        const quint32 loopEnd = le32(record.constData() + 32);
        // All four are positions in points within the font's sample data; one outside it would
        // have the cut read other parts of the file as sound.
        if (start > end || end > points || loopStart > points || loopEnd > points)
            return std::nullopt;
        // The loop may lie outside the sample's start and end, so the range covers both. For start
        // 1000, end 5000 and a loop from 1200 to 4900, it runs from 1000 to 5046, the guard cut
        // short where the data ends.
        const quint32 low = std::min({start, loopStart, loopEnd});
        const quint32 high = quint32(
            std::min<qint64>(points, qint64(std::max({end, loopStart, loopEnd})) + guardPoints));
        // Moves the four by the same distance, which keeps the loop in place within the sample. In
        // that example, with the cursor at 300, they become 300, 4300, 500 and 4200, and the next
        // sample goes to 4346.
        for (int field : {20, 24, 28, 32})
            put32(record.data() + field,
                  quint32(qint64(le32(record.constData() + field)) - low + cursor));
        // The other half of a stereo pair. Its new number is known by now, as every instrument has
        // been walked; when that half was not kept, the link becomes 0.
        const quint32 link = le16(record.constData() + 42);
        put16(record.data() + 42,
              link < newSample.size() && newSample[link] >= 0 ? quint32(newSample[link]) : 0);
        shdrOut += record;
        samplePieces.push_back({0, qint64(high - low) * 2, sampleDataAt + qint64(low) * 2, {}});
        cursor += high - low;
    }
    shdrOut += terminal(shdr, -1, 0);
    const QByteArray list =
        QByteArray("pdta") + chunk("phdr", phdrOut) + chunk("pbag", presetsOut.bags) +
        chunk("pmod", presetsOut.mods) + chunk("pgen", presetsOut.gens) + chunk("inst", instOut) +
        chunk("ibag", instrumentsOut.bags) + chunk("imod", instrumentsOut.mods) +
        chunk("igen", instrumentsOut.gens) + chunk("shdr", shdrOut);
    const qint64 sampleBytes = cursor * 2;
    // The length is given because the text contains zero bytes. The sizes go in at 4 and 16; the
    // list's counts 12 bytes more than the points, for its type and the smpl header.
    QByteArray sampleList("LIST\0\0\0\0sdtasmpl\0\0\0\0", 20);
    put32(sampleList.data() + 4, quint32(12 + sampleBytes));
    put32(sampleList.data() + 16, quint32(sampleBytes));

    qint64 shown = 0;
    // Lays the pieces end to end in the order of the calls, so that order is the layout of the
    // font. Empty ones are left out, which keeps the starts strictly rising for the search in
    // read().
    const auto add = [&](SoundFontCut::Piece piece) {
        if (piece.from < 0)
            piece.length = piece.bytes.size();
        if (piece.length <= 0)
            return;
        piece.at = shown;
        shown += piece.length;
        cut.pieces.push_back(std::move(piece));
    };
    add({0, 0, -1, QByteArray("RIFF\0\0\0\0sfbk", 12)});
    // What stands between the RIFF header and the samples, taken from the real file unchanged.
    add({0, samplesAt - 12, 12, {}});
    add({0, 0, -1, sampleList});
    for (SoundFontCut::Piece& piece : samplePieces)
        add(std::move(piece));
    add({0, presetsAt - afterSamples, afterSamples, {}});
    add({0, 0, -1, chunk("LIST", list)});
    // Possible only now that the total is known. The RIFF size leaves out its own 8-byte header,
    // so a font of 1000 bytes says 992.
    put32(cut.pieces.front().bytes.data() + 4, quint32(shown - 8));
    // The last piece added is the preset list, so this counts its header too, while sampleBytes
    // counts the points alone.
    cut.presetBytes = cut.pieces.back().length;
    cut.sampleBytes = sampleBytes;
    return cut;
}
