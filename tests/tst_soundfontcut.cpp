// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfontcut.h"

#include <QBuffer>
#include <QtTest>
#include <fluidsynth.h>
#include <memory>

// Checks the search for a General MIDI font, the reading of program numbers from a MIDI file, and
// the cutting of a font to those programs. The main path runs through all three: generalMidiFont
// names a font, programsOf lists what a piece needs, cutSoundFont makes the smaller font, and
// render plays both so their output can be compared float by float. Rows come from the slots
// ending in _data, which QtTest runs before the slot of the same name. The metatype lets an
// optional set travel in such a row, where nothing (unreadable MIDI) differs from an empty set.
Q_DECLARE_METATYPE(std::optional<QSet<int>>)

namespace {
// Wraps track events, given in hex, as a format 0 file with one track at 480 ticks a beat. The
// fixed header ends in the track's tag, so the length must follow at once, high byte first: "00c0"
// is two bytes and gives 00 00 00 02.
QByteArray midiWith(const QByteArray& trackHex) {
    const QByteArray track = QByteArray::fromHex(trackHex);
    QByteArray midi = QByteArray::fromHex("4d546864000000060000000101e04d54726b");
    for (int shift : {24, 16, 8, 0})
        midi += char(track.size() >> shift & 0xff);
    return midi + track;
}

// What the game's synthesiser makes of a piece with this font, for so many seconds.
// Samples are read with the font, or when an instrument is first chosen (dynamic).
std::vector<float> render(const QString& font, const QByteArray& midi, int seconds, bool dynamic) {
    // The synth uses these settings and the player uses the synth, so the declaration order
    // matters: locals are destroyed in reverse, the player first and the settings last.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(new_fluid_settings(),
                                                                            delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", 22050);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.polyphony", 32);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", dynamic ? 1 : 0);
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()),
                                                                   delete_fluid_synth);
    // A font that fails to load gives an empty result. Two empty results would compare equal, so
    // the caller must check for emptiness.
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return {};
    fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_LINEAR);
    std::unique_ptr<fluid_player_t, void (*)(fluid_player_t*)> player(new_fluid_player(synth.get()),
                                                                      delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.constData(), size_t(midi.size()));
    fluid_player_play(player.get());
    // Rounds down to whole blocks of 4096 frames, so the last write below ends exactly at the
    // buffer's end. For 110 seconds, 2425500 frames become 592 blocks, or 2424832 frames of two
    // floats each.
    std::vector<float> out(size_t(seconds) * 22050 / 4096 * 4096 * 2);
    // Left goes to even places and right to odd ones, both with a step of 2. The player advances
    // as the synth renders, so the piece runs as fast as it can be computed.
    for (size_t at = 0; at < out.size(); at += 2 * 4096)
        fluid_synth_write_float(synth.get(), 4096, out.data() + at, 0, 2, out.data() + at, 1, 2);
    return out;
}
} // namespace

class TestSoundFontCut : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // The font is looked for in every entry of SDL_SOUNDFONTS, then in the data folders
    // and the system's own; only when nothing is usable is the first name given back.
    void fontFoundWhereverItIs_data() {
        QTest::addColumn<QString>("named"); // "<real>" stands for the installed font
        QTest::addColumn<QString>("dataDirs");
        QTest::addColumn<QString>("expected"); // "<any>": some installed font
        const QString missing = QStringLiteral("/nonexistent/vellorin.sf2");
        QTest::newRow("the first named missing") << missing + QStringLiteral(":<real>") << ""
                                                 << "<real>";
        QTest::newRow("a folder named") << "/:<real>"
                                        << ""
                                        << "<real>";
        QTest::newRow("nothing named, data dirs without the system's") << ""
                                                                       << "/nonexistent"
                                                                       << "<any>";
        QTest::newRow("only missing named, found in the system's") << missing << "/nonexistent"
                                                                   << "<any>";
        QTest::newRow("empty entries") << "::<real>:"
                                       << ""
                                       << "<real>";
    }
    void fontFoundWhereverItIs() {
        QFETCH(QString, named);
        QFETCH(QString, dataDirs);
        QFETCH(QString, expected);
        // Asked before the environment is changed, because this answer stands for "<real>" in the
        // rows.
        const QString real = generalMidiFont();
        if (real.isEmpty())
            QFAIL("no General MIDI soundfont is installed (Debian: timgm6mb-soundfont)");
        const QByteArray oldNamed = qgetenv("SDL_SOUNDFONTS");
        const QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("SDL_SOUNDFONTS",
                QString(named).replace(QStringLiteral("<real>"), real).toLocal8Bit());
        // An empty column leaves both variables alone. Otherwise the user's own data folder is
        // hidden too, or a font there could answer for the system's.
        if (!dataDirs.isEmpty()) {
            qputenv("XDG_DATA_DIRS", dataDirs.toLocal8Bit());
            qputenv("XDG_DATA_HOME", "/nonexistent");
        }
        const QString found = generalMidiFont();
        // The variables are set back before the checks, since a failed check returns at once and
        // the row's values would reach later tests.
        qputenv("SDL_SOUNDFONTS", oldNamed);
        qputenv("XDG_DATA_DIRS", oldDirs);
        qputenv("XDG_DATA_HOME", oldHome);
        if (expected == QStringLiteral("<real>"))
            QCOMPARE(found, real);
        else
            QVERIFY2(QFileInfo(found).isFile() && found.endsWith(u".sf2"), qPrintable(found));
    }

    void programs_data() {
        QTest::addColumn<QByteArray>("midi");
        QTest::addColumn<std::optional<QSet<int>>>("programs");
        using P = std::optional<QSet<int>>;
        // Program 0 is expected though no event chooses it: a channel plays it until told
        // otherwise. The later rows that parse keep 0 in their sets for the same reason.
        QTest::newRow("none chosen") << midiWith("00904064 8360804000 00ff2f00") << P{{0}};
        QTest::newRow("two channels")
            << midiWith("00c018 00c905 00904064 00ff2f00") << P{{0, 24, 5}};
        // The text event is skipped by its length, 3. After the note 91 40 64, the byte 42 is
        // below 80 and so repeats status 91. The programs chosen are hex 18 and 2a, or 24 and 42.
        QTest::newRow("running status and meta")
            << midiWith("00ff0303616263 00c118 00914064 004264 00c22a 00ff2f00") << P{{0, 24, 42}};
        // The length 5 covers 41 to f7, so reading resumes at the delta time before c0 7f, which
        // chooses program 127.
        QTest::newRow("system exclusive between")
            << midiWith("00f00541104212f7 00c07f 00ff2f00") << P{{0, 127}};
        QTest::newRow("cut in an event") << midiWith("00c0") << P{};
        QTest::newRow("running status before any") << midiWith("004064") << P{};
        // The event claims hex 64, or 100, bytes and the track ends there.
        QTest::newRow("meta longer than its track") << midiWith("00ff0364") << P{};
        // A delta time has at most four bytes, and here the fourth still says that another
        // follows.
        QTest::newRow("endless delta time") << midiWith("ffffffff7f") << P{};
        QTest::newRow("not MIDI") << QByteArray("RIFF....WAVE") << P{};
    }
    void programs() {
        QFETCH(QByteArray, midi);
        QFETCH(std::optional<QSet<int>>, programs);
        QCOMPARE(programsOf(midi), programs);
    }

    // Each shipped piece, to its end, sounds exactly the same with the font cut to its
    // instruments and their samples, read whole as the game reads it, as with the whole font
    // read as instruments are chosen; the cut keeps a fraction of the preset data and of the
    // samples.
    void piecesSoundTheSame_data() {
        QTest::addColumn<int>("piece");
        for (int piece : {1, 2, 3})
            QTest::addRow("%d", piece) << piece;
    }
    void piecesSoundTheSame() {
        QFETCH(int, piece);
        const QString font = generalMidiFont();
        if (font.isEmpty())
            QFAIL("no General MIDI soundfont is installed (Debian: timgm6mb-soundfont)");
        QFile midiFile(QStringLiteral(VELLORIN_SHIPPED_ROOT "/sound/%1.mid").arg(piece));
        QVERIFY(midiFile.open(QIODevice::ReadOnly));
        const QByteArray midi = midiFile.readAll();
        const std::optional<QSet<int>> programs = programsOf(midi);
        QVERIFY(programs);

        QFile real(font);
        QVERIFY(real.open(QIODevice::ReadOnly));
        const std::optional<SoundFontCut> cut = cutSoundFont(real, *programs);
        QVERIFY(cut);
        // Back to the start, since readAll returns only what lies after the current position.
        QVERIFY(real.seek(0));
        const QByteArray bytes = real.readAll();
        // The list's header is "LIST", four bytes of size, then "pdta", so searching backwards
        // from "pdta" finds where the preset data begins.
        const qsizetype presets = bytes.lastIndexOf("LIST", bytes.indexOf("pdta"));
        QVERIFY(presets > 0);
        // The cut must hold less than a quarter of the preset data and, below, less than half of
        // what comes before it.
        QVERIFY(cut->presetBytes * 4 < real.size() - presets);
        QVERIFY2(cut->sampleBytes * 2 < presets, qPrintable(QString::number(cut->sampleBytes)));
        // The cut reads through the original font, so that file must stay open until the copy is
        // complete.
        QByteArray shown(cut->size(), '\0');
        QCOMPARE(cut->read(real, 0, shown.data(), shown.size()), shown.size());
        const QString cutName = dir.filePath(QStringLiteral("cut.sf2"));
        QFile out(cutName);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(shown);
        // Closing flushes the copy to disk before render opens it by name.
        out.close();

        const std::vector<float> whole = render(font, midi, 110, true);
        const std::vector<float> fromCut = render(cutName, midi, 110, false);
        QVERIFY(!whole.empty());
        QCOMPARE(fromCut.size(), whole.size());
        // Silence from both fonts would also compare equal, so some sample must be other than
        // zero.
        QVERIFY(std::any_of(whole.begin(), whole.end(), [](float v) { return v != 0.0f; }));
        QVERIFY(fromCut == whole);
    }

    // A damaged or unusual font is left whole (nothing), never read out of bounds.
    void damagedFontIsLeftWhole_data() {
        QTest::addColumn<QByteArray>(
            "patch"); // "where offset:hex", where the preset data, the sample headers or the file
        QTest::addColumn<bool>("cuts");
        QTest::newRow("as it is") << QByteArray() << true;
        QTest::newRow("not a soundfont") << QByteArray("file 8:41564920") << false;
        QTest::newRow("preset data not last") << QByteArray("extra") << false;
        QTest::newRow("preset data cut short") << QByteArray("truncate 100") << false;
        // Offsets count from the list's header: 12 is the tag of the first table, phdr, 16 its
        // size and 20 its first record. The bag index lies 24 bytes into that record, hence 44 in
        // the next row.
        QTest::newRow("first table renamed") << QByteArray("pdta 12:78786472") << false;
        QTest::newRow("first preset's bags past the end") << QByteArray("pdta 44:ffff") << false;
        QTest::newRow("a table's length not whole records") << QByteArray("pdta 16:0700") << false;
        // Offsets here count from the first sample header, where the sample's end is at 24 and its
        // loop's end at 32. The bytes are little-endian, so both become 2147483647.
        QTest::newRow("a sample ending past the samples")
            << QByteArray("shdr 24:ffffff7f") << false;
        QTest::newRow("a loop past the samples") << QByteArray("shdr 32:ffffff7f") << false;
    }
    void damagedFontIsLeftWhole() {
        QFETCH(QByteArray, patch);
        QFETCH(bool, cuts);
        const QString font = generalMidiFont();
        if (font.isEmpty())
            QFAIL("no General MIDI soundfont is installed (Debian: timgm6mb-soundfont)");
        QFile real(font);
        QVERIFY(real.open(QIODevice::ReadOnly));
        QByteArray bytes = real.readAll();
        const qsizetype presets = bytes.lastIndexOf("LIST", bytes.indexOf("pdta"));
        QVERIFY(presets > 0);
        // An empty patch splits into one empty word, matches no branch and leaves the font as it
        // is. "truncate 100" also has two words, so it must be tested before the general branch,
        // which expects a colon.
        const QList<QByteArray> words = patch.split(' ');
        if (words[0] == "extra") {
            bytes += QByteArray("LIST\4\0\0\0junk");
        } else if (words[0] == "truncate") {
            bytes.chop(words[1].toInt());
        } else if (words.size() == 2) {
            const QList<QByteArray> at = words[1].split(':');
            // The search for "shdr" starts at the preset data, as the same four bytes could occur
            // among the samples. Adding 8 steps over the tag and the size.
            const qsizetype base = words[0] == "pdta"   ? presets
                                   : words[0] == "shdr" ? bytes.indexOf("shdr", presets) + 8
                                                        : 0;
            const qsizetype offset = at[0].toLongLong() + base;
            const QByteArray value = QByteArray::fromHex(at[1]);
            // As many bytes are replaced as are put in, so nothing after them moves and only the
            // chosen field is wrong.
            bytes.replace(offset, value.size(), value);
        }
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // All 128 programs are asked for, so the result does not hang on which instruments a piece
        // happens to choose.
        QSet<int> every;
        for (int program = 0; program < 128; ++program)
            every.insert(program);
        QCOMPARE(bool(cutSoundFont(buffer, every)), cuts);
    }
};

// Runs with a core application, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestSoundFontCut)
#include "tst_soundfontcut.moc"
