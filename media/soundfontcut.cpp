// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfontcut.h"

#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QStandardPaths>
#include <cstring>
#include <vector>

namespace {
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
QByteArray chunk(const char* id, const QByteArray& data) {
    QByteArray c(8, '\0');
    std::memcpy(c.data(), id, 4);
    put32(c.data() + 4, quint32(data.size()));
    return c + data;
}

// One of the nine record tables of the preset data.
struct Table {
    const char* id;
    int record;
    QByteArray data;
    int count() const { return int(data.size() / record); }
    const char* at(int i) const { return data.constData() + qsizetype(i) * record; }
};

constexpr quint32 instrumentGenerator = 41;
constexpr qint64 longestPresetData = 16 << 20;
} // namespace

QString generalMidiFont() {
    // Only a regular file: a pipe or a device named as the font would hold the game up.
    const auto usable = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isReadable();
    };
#ifdef Q_OS_WIN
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

std::optional<QSet<int>> programsOf(const QByteArray& midi) {
    QSet<int> programs{0};
    auto byte = [&](qsizetype at) { return quint8(midi[at]); };
    if (midi.size() < 14 || !midi.startsWith("MThd"))
        return std::nullopt;
    auto be32 = [&](qsizetype p) {
        return quint32(byte(p)) << 24 | quint32(byte(p + 1)) << 16 | quint32(byte(p + 2)) << 8 |
               quint32(byte(p + 3));
    };
    qsizetype at = 8 + qsizetype(be32(4));
    while (at + 8 <= midi.size()) {
        const qsizetype length = qsizetype(be32(at + 4));
        if (length > midi.size() - at - 8)
            return std::nullopt;
        const bool track = midi.mid(at, 4) == "MTrk";
        qsizetype p = at + 8;
        const qsizetype end = p + length;
        at = end;
        if (!track)
            continue;
        auto number = [&](qsizetype& q) -> std::optional<quint32> {
            quint32 v = 0;
            for (int i = 0; i < 4; ++i) {
                if (q >= end)
                    return std::nullopt;
                const quint8 c = byte(q++);
                v = v << 7 | (c & 0x7f);
                if (!(c & 0x80))
                    return v;
            }
            return std::nullopt;
        };
        quint8 status = 0;
        while (p < end) {
            if (!number(p) || p >= end) // the event's delta time
                return std::nullopt;
            if (byte(p) & 0x80)
                status = byte(p++);
            else if (!status)
                return std::nullopt;
            if (status == 0xff || status == 0xf0 || status == 0xf7) {
                if (status == 0xff && p++ >= end)
                    return std::nullopt;
                const auto skip = number(p);
                if (!skip || *skip > quint32(end - p))
                    return std::nullopt;
                p += qsizetype(*skip);
                if (status != 0xff)
                    status = 0; // system messages cancel the running status
                continue;
            }
            const int data = (status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0 ? 1 : 2;
            if (data > end - p)
                return std::nullopt;
            if ((status & 0xf0) == 0xc0)
                programs.insert(byte(p) & 0x7f);
            p += data;
        }
    }
    return programs;
}

qint64 SoundFontCut::read(QIODevice& real, qint64 offset, char* to, qint64 count) const {
    qint64 done = 0;
    if (offset < presetsAt) {
        const qint64 n = std::min(count, presetsAt - offset);
        if (!real.seek(offset) || real.read(to, n) != n)
            return -1;
        // The RIFF chunk's size is the one field before the preset data that changes.
        for (qint64 i = std::max<qint64>(offset, 4); i < std::min<qint64>(offset + n, 8); ++i)
            to[i - offset] = char(riffSize >> (8 * (i - 4)) & 0xff);
        done = n;
    }
    const qint64 from = offset + done - presetsAt;
    if (done < count && from >= 0 && from < presets.size()) {
        const qint64 n = std::min(count - done, qint64(presets.size()) - from);
        std::memcpy(to + done, presets.constData() + from, size_t(n));
        done += n;
    }
    return done;
}

std::optional<SoundFontCut> cutSoundFont(QIODevice& file, const QSet<int>& programs) {
    const qint64 size = file.size();
    char head[12];
    if (!file.seek(0) || file.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return std::nullopt;
    // Find the preset data, which must be the last chunk.
    qint64 at = 12;
    qint64 presetsAt = -1;
    quint32 presetsSize = 0;
    while (at + 12 <= size) {
        char c[12];
        if (!file.seek(at) || file.read(c, 12) != 12)
            return std::nullopt;
        const quint32 length = le32(c + 4);
        if (std::memcmp(c, "LIST", 4) == 0 && std::memcmp(c + 8, "pdta", 4) == 0) {
            presetsAt = at;
            presetsSize = length;
        }
        at += 8 + qint64(length) + (length & 1);
    }
    if (presetsAt < 0 || presetsSize < 4 || presetsSize > longestPresetData ||
        presetsAt + 8 + qint64(presetsSize) != size)
        return std::nullopt;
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
        if (length > quint32(data.size() - p - 8) || length % quint32(table.record) != 0 ||
            length < quint32(table.record))
            return std::nullopt;
        table.data = data.mid(p + 8, qsizetype(length));
        p += 8 + qsizetype(length);
    }
    const Table &phdr = t[0], &pbag = t[1], &pmod = t[2], &pgen = t[3], &inst = t[4], &ibag = t[5],
                &imod = t[6], &igen = t[7];

    // A zone list: bags [first, last) of a bag table, each bag's generators and
    // modulators up to the next bag's. Copies them, changing instrument numbers.
    struct Out {
        QByteArray bags, mods, gens;
    };
    auto copyZones = [](const Table& bags, const Table& mods, const Table& gens, quint32 first,
                        quint32 last, Out& out, auto&& generator) -> bool {
        if (first > last || last >= quint32(bags.count()))
            return false;
        for (quint32 b = first; b < last; ++b) {
            const quint32 g0 = le16(bags.at(int(b))), g1 = le16(bags.at(int(b) + 1));
            const quint32 m0 = le16(bags.at(int(b)) + 2), m1 = le16(bags.at(int(b) + 1) + 2);
            if (g0 > g1 || g1 >= quint32(gens.count()) || m0 > m1 || m1 >= quint32(mods.count()))
                return false;
            char bag[4];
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
    std::vector<int> newNumber(size_t(inst.count()), -1);
    QList<int> kept; // old instrument numbers, in their new order
    for (int i = 0; i + 1 < phdr.count(); ++i) {
        if (!programs.contains(int(le16(phdr.at(i) + 20))))
            continue;
        QByteArray record(phdr.at(i), 38);
        put16(record.data() + 24, quint32(presetsOut.bags.size() / 4));
        const bool ok = copyZones(pbag, pmod, pgen, le16(phdr.at(i) + 24),
                                  le16(phdr.at(i + 1) + 24), presetsOut, [&](QByteArray& gen) {
                                      if (le16(gen.constData()) != instrumentGenerator)
                                          return true;
                                      const quint32 old = le16(gen.constData() + 2);
                                      if (old + 1 >= quint32(inst.count()))
                                          return false;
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
    for (int old : kept) {
        QByteArray record(inst.at(old), 22);
        put16(record.data() + 20, quint32(instrumentsOut.bags.size() / 4));
        if (!copyZones(ibag, imod, igen, le16(inst.at(old) + 20), le16(inst.at(old + 1) + 20),
                       instrumentsOut, [](QByteArray&) { return true; }))
            return std::nullopt;
        instOut += record;
    }
    // Each table ends with its terminal record, pointing past the last real one.
    auto terminal = [](const Table& table, int field, quint32 value) {
        QByteArray last(table.at(table.count() - 1), table.record);
        if (field >= 0)
            put16(last.data() + field, value);
        return last;
    };
    phdrOut += terminal(phdr, 24, quint32(presetsOut.bags.size() / 4));
    instOut += terminal(inst, 20, quint32(instrumentsOut.bags.size() / 4));
    for (Out* out : {&presetsOut, &instrumentsOut}) {
        char bag[4];
        put16(bag, quint32(out->gens.size() / 4));
        put16(bag + 2, quint32(out->mods.size() / 10));
        out->bags.append(bag, 4);
        out->mods += QByteArray(10, '\0');
        out->gens += QByteArray(4, '\0');
    }
    const QByteArray list =
        QByteArray("pdta") + chunk("phdr", phdrOut) + chunk("pbag", presetsOut.bags) +
        chunk("pmod", presetsOut.mods) + chunk("pgen", presetsOut.gens) + chunk("inst", instOut) +
        chunk("ibag", instrumentsOut.bags) + chunk("imod", instrumentsOut.mods) +
        chunk("igen", instrumentsOut.gens) + chunk("shdr", t[8].data);
    SoundFontCut cut;
    cut.presetsAt = presetsAt;
    cut.presets = chunk("LIST", list);
    cut.riffSize = quint32(presetsAt - 8 + cut.presets.size());
    return cut;
}
