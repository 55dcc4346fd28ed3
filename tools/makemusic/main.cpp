// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// makemusic: writes the game's background music as Standard MIDI Files.
//
//   makemusic MUSIC_DIR [REWARD_DIR]
//
// MUSIC_DIR receives 1.mid, 2.mid and 3.mid; REWARD_DIR, when given, receives
// reward.mid, the short jingle that tools/make-music renders to a wave file.
// The tunes are traditional; the arrangements are ours and live in the note
// lists below.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kBeatsPerBar = 4;
constexpr int kBar = kTicksPerBeat * kBeatsPerBar;

// General MIDI programs, numbered from 1 as the published list numbers them.
enum Program : int {
    AcousticPiano = 1,
    Glockenspiel = 10,
    MusicBox = 11,
    Marimba = 13,
    AcousticBass = 33,
    SlowStrings = 50,
    Flute = 74,
};

struct Note {
    int start = 0; // ticks
    int length = 0;
    int pitch = 60;
    int velocity = 64;
};

struct Part {
    std::string name;
    int channel = 0;
    int program = AcousticPiano;
    int volume = 90; // CC7
    int pan = 64;    // CC10
    int reverb = 40; // CC91
    std::vector<Note> notes;
};

struct TempoChange {
    int tick = 0;
    double bpm = 100.0;
};

struct Song {
    std::string title;
    std::vector<TempoChange> tempo;
    std::vector<Part> parts;
};

// A tune or a chord line is written as text so that it reads like the
// sheet: "C5q D5q E5h |". A token is a letter A-G, an optional '#' or 'b',
// an octave digit (C4 is middle C), then a length: w h q e s (whole, half,
// quarter, eighth, sixteenth), an optional '.' for dotted. "R" is a rest.
// Chords drop the octave and may add 'm' and/or '7': "Gh", "D7q", "Amw".
// Bar lines are checked, so a slip in a note list fails loudly.

struct Event {
    std::vector<int> pitches; // empty for a rest
    int length = 0;
};

int parseLength(std::string_view token, std::size_t& i) {
    if (i >= token.size()) {
        throw std::runtime_error("missing length in \"" + std::string(token) + "\"");
    }
    int length = 0;
    switch (token[i]) {
    case 'w':
        length = 4 * kTicksPerBeat;
        break;
    case 'h':
        length = 2 * kTicksPerBeat;
        break;
    case 'q':
        length = kTicksPerBeat;
        break;
    case 'e':
        length = kTicksPerBeat / 2;
        break;
    case 's':
        length = kTicksPerBeat / 4;
        break;
    default:
        throw std::runtime_error("bad length in \"" + std::string(token) + "\"");
    }
    ++i;
    if (i < token.size() && token[i] == '.') {
        length += length / 2;
        ++i;
    }
    return length;
}

int pitchClass(std::string_view token, std::size_t& i) {
    static const std::map<char, int> base{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                          {'G', 7}, {'A', 9}, {'B', 11}};
    const auto found = base.find(token[i]);
    if (found == base.end()) {
        throw std::runtime_error("bad note in \"" + std::string(token) + "\"");
    }
    int pc = found->second;
    ++i;
    if (i < token.size() && token[i] == '#') {
        ++pc;
        ++i;
    } else if (i < token.size() && token[i] == 'b') {
        --pc;
        ++i;
    }
    return pc;
}

std::vector<Event> parse(std::string_view text, bool chords) {
    std::vector<Event> events;
    int barStart = 0;
    int position = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty()) {
            continue;
        }
        if (token == "|") {
            if (position - barStart != kBar) {
                throw std::runtime_error("bar of wrong length before offset " +
                                         std::to_string(pos) + " in \"" + std::string(text) + "\"");
            }
            barStart = position;
            continue;
        }
        std::size_t i = 0;
        Event event;
        if (token[0] == 'R') {
            i = 1;
        } else if (chords) {
            const int root = pitchClass(token, i);
            bool minor = false;
            bool seventh = false;
            if (i < token.size() && token[i] == 'm') {
                minor = true;
                ++i;
            }
            if (i < token.size() && token[i] == '7') {
                seventh = true;
                ++i;
            }
            // Root position around the middle of the keyboard; the voicing
            // functions move tones into their own range.
            const int r = 48 + root;
            event.pitches = {r, r + (minor ? 3 : 4), r + 7};
            if (seventh) {
                event.pitches.push_back(r + 10);
            }
        } else {
            const int pc = pitchClass(token, i);
            if (i >= token.size() || token[i] < '0' || token[i] > '9') {
                throw std::runtime_error("missing octave in \"" + std::string(token) + "\"");
            }
            const int octave = token[i] - '0';
            ++i;
            event.pitches = {12 * (octave + 1) + pc};
        }
        event.length = parseLength(token, i);
        if (i != token.size()) {
            throw std::runtime_error("trailing text in \"" + std::string(token) + "\"");
        }
        events.push_back(event);
        position += event.length;
    }
    if (position != barStart && position - barStart != kBar) {
        throw std::runtime_error("last bar of wrong length in \"" + std::string(text) + "\"");
    }
    return events;
}

int totalLength(const std::vector<Event>& events) {
    int total = 0;
    for (const Event& e : events) {
        total += e.length;
    }
    return total;
}

// Notes stop a little before the next one starts, so a repeated pitch is
// heard as two notes rather than one long one.
int sounding(int length, double legato) {
    return std::max(1, static_cast<int>(length * legato));
}

// Louder on the first beat of the bar, a touch on the third.
int accent(int tick, int velocity) {
    const int inBar = tick % kBar;
    if (inBar == 0) {
        return velocity + 6;
    }
    if (inBar == 2 * kTicksPerBeat) {
        return velocity + 2;
    }
    return velocity;
}

void playMelody(Part& part, const std::vector<Event>& tune, int start, int velocity,
                int transpose = 0, double legato = 0.9) {
    int tick = start;
    for (const Event& e : tune) {
        for (int p : e.pitches) {
            part.notes.push_back(
                {tick, sounding(e.length, legato), p + transpose, accent(tick - start, velocity)});
        }
        tick += e.length;
    }
}

// Move a pitch by octaves into [low, low + 12).
int into(int pitch, int low) {
    while (pitch < low) {
        pitch += 12;
    }
    while (pitch >= low + 12) {
        pitch -= 12;
    }
    return pitch;
}

// Held chords, voiced close above G3 so they sit under the tune.
void playPad(Part& part, const std::vector<Event>& chords, int start, int velocity) {
    int tick = start;
    for (const Event& c : chords) {
        for (std::size_t k = 0; k < c.pitches.size() && k < 3; ++k) {
            part.notes.push_back(
                {tick, sounding(c.length, 0.97), into(c.pitches[k], 55), velocity});
        }
        tick += c.length;
    }
}

// Root on the chord's first beat; with walk, the fifth below on the other
// half of the bar, which gives the bounce of a farm song.
void playBass(Part& part, const std::vector<Event>& chords, int start, int velocity, bool walk) {
    int tick = start;
    for (const Event& c : chords) {
        const int root = into(c.pitches[0], 36);
        if (!walk) {
            part.notes.push_back({tick, sounding(c.length, 0.92), root, accent(tick, velocity)});
        } else {
            const int half = 2 * kTicksPerBeat;
            for (int t = 0; t < c.length; t += half) {
                const bool first = (tick + t) % kBar == 0;
                const int p = (first || t == 0) ? root : into(c.pitches[2], 31);
                part.notes.push_back({tick + t, sounding(std::min(half, c.length - t), 0.6), p,
                                      accent(tick + t, velocity)});
            }
        }
        tick += c.length;
    }
}

// Soft chords on the second and fourth beats.
void playOffbeats(Part& part, const std::vector<Event>& chords, int start, int velocity) {
    int tick = start;
    for (const Event& c : chords) {
        for (int t = 0; t < c.length; t += kTicksPerBeat) {
            if (((tick + t - start) / kTicksPerBeat) % 2 == 1) {
                for (std::size_t k = 0; k < 3; ++k) {
                    part.notes.push_back(
                        {tick + t, kTicksPerBeat / 2, into(c.pitches[k], 57), velocity});
                }
            }
        }
        tick += c.length;
    }
}

// Broken chords in eighths: root, fifth, third, fifth.
void playArpeggio(Part& part, const std::vector<Event>& chords, int start, int velocity, int low) {
    static constexpr int order[] = {0, 2, 1, 2};
    int tick = start;
    for (const Event& c : chords) {
        const int step = kTicksPerBeat / 2;
        for (int t = 0, k = 0; t < c.length; t += step, ++k) {
            const int p = into(c.pitches[order[k % 4]], low);
            part.notes.push_back({tick + t, sounding(step, 0.95), p, accent(tick + t, velocity)});
        }
        tick += c.length;
    }
}

// The first notes come in softly and grow to full strength.
void fadeIn(Song& song, int ticks) {
    for (Part& part : song.parts) {
        for (Note& n : part.notes) {
            if (n.start < ticks) {
                const double f = 0.4 + 0.6 * n.start / ticks;
                n.velocity = static_cast<int>(n.velocity * f);
            }
        }
    }
}

// A last chord that rings out, a touch softer than the verse.
void finalChord(Part& part, const std::vector<int>& pitches, int tick, int length, int velocity) {
    for (int p : pitches) {
        part.notes.push_back({tick, length, p, velocity});
    }
}

// Slows gently over the last bars.
void ritardando(Song& song, int fromTick, int toTick, double fromBpm, double toBpm) {
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const int tick = fromTick + (toTick - fromTick) * (i - 1) / steps;
        const double bpm = fromBpm + (toBpm - fromBpm) * i / steps;
        song.tempo.push_back({tick, bpm});
    }
}

Part& part(Song& song, const std::string& name) {
    for (Part& p : song.parts) {
        if (p.name == name) {
            return p;
        }
    }
    throw std::logic_error("no part " + name);
}

// ---------------------------------------------------------------------------
// Twinkle, Twinkle, Little Star (the old French tune), C major.

Song twinkle() {
    const auto tune = parse("C5q C5q G5q G5q | A5q A5q G5h | F5q F5q E5q E5q | D5q D5q C5h | "
                            "G5q G5q F5q F5q | E5q E5q D5h | G5q G5q F5q F5q | E5q E5q D5h | "
                            "C5q C5q G5q G5q | A5q A5q G5h | F5q F5q E5q E5q | D5q D5q C5h |",
                            false);
    const auto chords = parse("Cw | Fh Ch | Fh Ch | Gh Ch | Ch G7h | Ch Gh | Ch G7h | Ch Gh | "
                              "Cw | Fh Ch | Fh Ch | Gh Ch |",
                              true);
    const auto intro = parse("Cw | G7w |", true);
    const int verse = totalLength(tune);
    const double bpm = 92;

    Song song{"Twinkle, Twinkle, Little Star", {{0, bpm}}, {}};
    song.parts = {
        {"Music box", 0, MusicBox, 96, 56, 45, {}},
        {"Flute", 1, Flute, 92, 72, 45, {}},
        {"Glockenspiel", 2, Glockenspiel, 90, 64, 50, {}},
        {"Strings", 3, SlowStrings, 90, 76, 55, {}},
        {"Piano", 4, AcousticPiano, 90, 48, 45, {}},
        {"Bass", 5, AcousticBass, 92, 64, 30, {}},
    };
    Part& box = part(song, "Music box");
    Part& flute = part(song, "Flute");
    Part& glock = part(song, "Glockenspiel");
    Part& strings = part(song, "Strings");
    Part& piano = part(song, "Piano");
    Part& bass = part(song, "Bass");

    // Two bars of soft chords, then three verses.
    playPad(strings, intro, 0, 40);
    playBass(bass, intro, 0, 54, false);
    int t = 2 * kBar;

    // 1: music box over strings.
    playMelody(box, tune, t, 78);
    playPad(strings, chords, t, 40);
    playBass(bass, chords, t, 58, false);
    t += verse;

    // 2: flute over broken piano chords; no strings, so it breathes.
    playMelody(flute, tune, t, 74, 0, 0.95);
    playArpeggio(piano, chords, t, 38, 60);
    playBass(bass, chords, t, 58, false);
    t += verse;

    // 3: glockenspiel with the music box an octave down, strings back.
    playMelody(glock, tune, t, 66);
    playMelody(box, tune, t, 60, -12);
    playPad(strings, chords, t, 40);
    playBass(bass, chords, t, 58, false);
    t += verse;

    finalChord(box, {60, 64, 67, 72}, t, kBar, 55);
    finalChord(strings, {55, 60, 64}, t, kBar, 36);
    finalChord(bass, {36}, t, kBar, 50);

    fadeIn(song, 2 * kBar);
    ritardando(song, t - 2 * kBar, t, bpm, bpm * 0.8);
    return song;
}

// ---------------------------------------------------------------------------
// Frère Jacques, C major: once plainly, then as a round of four voices,
// each two bars after the one before.

Song frereJacques() {
    const auto tune = parse("C5q D5q E5q C5q | C5q D5q E5q C5q | E5q F5q G5h | E5q F5q G5h | "
                            "G5e A5e G5e F5e E5q C5q | G5e A5e G5e F5e E5q C5q | "
                            "C5q G4q C5h | C5q G4q C5h |",
                            false);
    const auto plainChords =
        parse("Cw | Cw | Cw | Cw | G7h Ch | G7h Ch | Cq Gq Ch | Cq Gq Ch |", true);
    const int verse = totalLength(tune);
    const double bpm = 100;

    Song song{"Frere Jacques", {{0, bpm}}, {}};
    song.parts = {
        {"Music box", 0, MusicBox, 96, 64, 45, {}},
        {"Flute", 1, Flute, 92, 40, 45, {}},
        {"Marimba", 2, Marimba, 94, 88, 40, {}},
        {"Glockenspiel", 3, Glockenspiel, 88, 64, 50, {}},
        {"Strings", 4, SlowStrings, 90, 70, 55, {}},
        {"Bass", 5, AcousticBass, 92, 64, 30, {}},
    };
    Part& box = part(song, "Music box");
    Part& flute = part(song, "Flute");
    Part& marimba = part(song, "Marimba");
    Part& glock = part(song, "Glockenspiel");
    Part& strings = part(song, "Strings");
    Part& bass = part(song, "Bass");

    const auto introChords = parse("Cw | Cw |", true);
    playPad(strings, introChords, 0, 40);
    playBass(bass, introChords, 0, 54, true);
    int t = 2 * kBar;

    // Plainly, on the music box.
    playMelody(box, tune, t, 76);
    playPad(strings, plainChords, t, 38);
    playBass(bass, plainChords, t, 58, true);
    t += verse;

    // The round: every voice sings the tune twice. A round rests on one
    // chord, so the accompaniment stays on C.
    const int roundStart = t;
    const int entry = 2 * kBar;
    playMelody(box, tune, roundStart, 66);
    playMelody(box, tune, roundStart + verse, 66);
    playMelody(flute, tune, roundStart + entry, 64, 0, 0.95);
    playMelody(flute, tune, roundStart + entry + verse, 64, 0, 0.95);
    playMelody(marimba, tune, roundStart + 2 * entry, 66, -12);
    playMelody(marimba, tune, roundStart + 2 * entry + verse, 66, -12);
    playMelody(glock, tune, roundStart + 3 * entry, 58);
    playMelody(glock, tune, roundStart + 3 * entry + verse, 58);
    const int roundEnd = roundStart + 3 * entry + 2 * verse;

    std::string pedal;
    for (int b = 0; b < (roundEnd - roundStart) / kBar; ++b) {
        pedal += "Cw | ";
    }
    const auto roundChords = parse(pedal, true);
    playPad(strings, roundChords, roundStart, 34);
    playBass(bass, roundChords, roundStart, 56, true);
    t = roundEnd;

    finalChord(strings, {55, 60, 64}, t, kBar, 34);
    finalChord(glock, {72}, t, kBar, 50);
    finalChord(bass, {36}, t, kBar, 50);

    fadeIn(song, 2 * kBar);
    ritardando(song, t - 2 * kBar, t, bpm, bpm * 0.8);
    return song;
}

// ---------------------------------------------------------------------------
// Old MacDonald Had a Farm, G major.

Song oldMacDonald() {
    const auto tune = parse(
        "G4q G4q G4q D4q | E4q E4q D4h | B4q B4q A4q A4q | G4h. D4q | "
        "G4q G4q G4q D4q | E4q E4q D4h | B4q B4q A4q A4q | G4h. D4e D4e | "
        "G4q G4q G4q D4e D4e | G4q G4q G4h | G4e G4e G4q G4e G4e G4q | G4e G4e G4e G4e G4q G4q | "
        "G4q G4q G4q D4q | E4q E4q D4h | B4q B4q A4q A4q | G4w |",
        false);
    const auto chords = parse("Gw | Ch Gh | Gh Dh | Gw | Gw | Ch Gh | Gh D7h | Gw | "
                              "Gw | Gw | Cw | Gw | Gw | Ch Gh | Gh D7h | Gw |",
                              true);
    const auto intro = parse("Gw | D7w |", true);
    const int verse = totalLength(tune);
    const double bpm = 120;

    Song song{"Old MacDonald Had a Farm", {{0, bpm}}, {}};
    song.parts = {
        {"Marimba", 0, Marimba, 96, 60, 40, {}},
        {"Flute", 1, Flute, 92, 70, 45, {}},
        {"Glockenspiel", 2, Glockenspiel, 88, 64, 50, {}},
        {"Piano", 3, AcousticPiano, 90, 52, 40, {}},
        {"Strings", 4, SlowStrings, 90, 76, 55, {}},
        {"Bass", 5, AcousticBass, 92, 64, 30, {}},
    };
    Part& marimba = part(song, "Marimba");
    Part& flute = part(song, "Flute");
    Part& glock = part(song, "Glockenspiel");
    Part& piano = part(song, "Piano");
    Part& strings = part(song, "Strings");
    Part& bass = part(song, "Bass");

    playBass(bass, intro, 0, 56, true);
    playOffbeats(piano, intro, 0, 40);
    int t = 2 * kBar;

    // 1: marimba with bass and off-beat piano.
    playMelody(marimba, tune, t, 92, 12, 0.8);
    playBass(bass, chords, t, 60, true);
    playOffbeats(piano, chords, t, 46);
    t += verse;

    // 2: flute, with soft strings instead of the piano.
    playMelody(flute, tune, t, 64, 0, 0.9);
    playBass(bass, chords, t, 60, true);
    playPad(strings, chords, t, 36);
    t += verse;

    // 3: glockenspiel and marimba together, piano back.
    playMelody(glock, tune, t, 70, 12);
    playMelody(marimba, tune, t, 84, 0, 0.8);
    playBass(bass, chords, t, 60, true);
    playOffbeats(piano, chords, t, 46);
    t += verse;

    // The last G of the verse is the ending; let the band hold it.
    finalChord(strings, {55, 59, 62}, t - kBar, kBar, 36);

    fadeIn(song, 2 * kBar);
    ritardando(song, t - 2 * kBar, t, bpm, bpm * 0.8);
    return song;
}

// ---------------------------------------------------------------------------
// The reward: a quick rising C-E-G-C on glockenspiel and marimba, then the
// bright chord.

Song reward() {
    Song song{"Reward", {{0, 120}}, {}};
    song.parts = {
        {"Glockenspiel", 0, Glockenspiel, 100, 64, 40, {}},
        {"Marimba", 1, Marimba, 100, 64, 40, {}},
    };
    const int sixteenth = kTicksPerBeat / 4;
    const int rise[] = {72, 76, 79, 84};
    for (Part& p : song.parts) {
        int tick = 0;
        for (int pitch : rise) {
            p.notes.push_back({tick, sixteenth, pitch, 96});
            tick += sixteenth;
        }
        finalChord(p, {72, 76, 79, 84}, tick, kTicksPerBeat * 2, 100);
    }
    return song;
}

// ---------------------------------------------------------------------------
// Standard MIDI File output.

struct TimedBytes {
    int tick;
    int order; // at one tick: settings, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7f;
    while ((value >>= 7) != 0) {
        buffer[n++] = static_cast<std::uint8_t>(0x80 | (value & 0x7f));
    }
    while (n > 0) {
        out.push_back(buffer[--n]);
    }
}

void putBE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
    }
}

std::vector<std::uint8_t> metaText(std::uint8_t type, const std::string& text) {
    std::vector<std::uint8_t> b{0xff, type};
    putVarLen(b, static_cast<std::uint32_t>(text.size()));
    b.insert(b.end(), text.begin(), text.end());
    return b;
}

std::vector<std::uint8_t> trackChunk(std::vector<TimedBytes> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const TimedBytes& a, const TimedBytes& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    int last = 0;
    for (const TimedBytes& e : events) {
        putVarLen(body, static_cast<std::uint32_t>(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    putVarLen(body, static_cast<std::uint32_t>(std::max(0, endTick - last)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});

    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    putBE(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

int clamp7(int v) {
    return std::clamp(v, 1, 127);
}

int songEnd(const Song& song) {
    int end = 0;
    for (const Part& p : song.parts) {
        for (const Note& n : p.notes) {
            end = std::max(end, n.start + n.length);
        }
    }
    return end;
}

double seconds(const Song& song, int tick) {
    std::vector<TempoChange> tempo = song.tempo;
    std::stable_sort(tempo.begin(), tempo.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double s = 0;
    for (std::size_t i = 0; i < tempo.size() && tempo[i].tick < tick; ++i) {
        const int until = i + 1 < tempo.size() ? std::min(tick, tempo[i + 1].tick) : tick;
        s += (until - tempo[i].tick) / static_cast<double>(kTicksPerBeat) * 60.0 / tempo[i].bpm;
    }
    return s;
}

void writeSong(const Song& song, const std::filesystem::path& file) {
    // The last note-off, plus a little room for the last notes to ring.
    const int end = songEnd(song) + kTicksPerBeat;

    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
    putBE(out, 6, 4);
    putBE(out, 1, 2); // format 1: a tempo track, then one track per part
    putBE(out, static_cast<std::uint32_t>(song.parts.size() + 1), 2);
    putBE(out, kTicksPerBeat, 2);

    std::vector<TimedBytes> conductor;
    conductor.push_back({0, 0, metaText(0x03, song.title)});
    conductor.push_back({0, 0, {0xff, 0x58, 0x04, kBeatsPerBar, 2, 24, 8}});
    for (const TempoChange& t : song.tempo) {
        std::vector<std::uint8_t> b{0xff, 0x51, 0x03};
        putBE(b, static_cast<std::uint32_t>(60'000'000.0 / t.bpm + 0.5), 3);
        conductor.push_back({t.tick, 0, b});
    }
    const auto conductorChunk = trackChunk(conductor, end);
    out.insert(out.end(), conductorChunk.begin(), conductorChunk.end());

    for (const Part& p : song.parts) {
        const auto ch = static_cast<std::uint8_t>(p.channel & 0x0f);
        std::vector<TimedBytes> events;
        events.push_back({0, 0, metaText(0x03, p.name)});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xc0 | ch), static_cast<std::uint8_t>(p.program - 1)}});
        events.push_back(
            {0, 0, {static_cast<std::uint8_t>(0xb0 | ch), 7, static_cast<std::uint8_t>(p.volume)}});
        events.push_back(
            {0, 0, {static_cast<std::uint8_t>(0xb0 | ch), 10, static_cast<std::uint8_t>(p.pan)}});
        events.push_back(
            {0,
             0,
             {static_cast<std::uint8_t>(0xb0 | ch), 91, static_cast<std::uint8_t>(p.reverb)}});
        for (const Note& n : p.notes) {
            const auto pitch = static_cast<std::uint8_t>(std::clamp(n.pitch, 0, 127));
            events.push_back({n.start,
                              2,
                              {static_cast<std::uint8_t>(0x90 | ch), pitch,
                               static_cast<std::uint8_t>(clamp7(n.velocity))}});
            events.push_back(
                {n.start + n.length, 1, {static_cast<std::uint8_t>(0x80 | ch), pitch, 0x40}});
        }
        const auto chunk = trackChunk(events, end);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }

    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(out.data()),
                 static_cast<std::streamsize>(out.size()));
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::cout << file.string() << ": " << song.title << ", " << seconds(song, end) << " s\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: makemusic MUSIC_DIR [REWARD_DIR]\n";
        return 2;
    }
    try {
        const std::filesystem::path music = argv[1];
        std::filesystem::create_directories(music);
        writeSong(twinkle(), music / "1.mid");
        writeSong(frereJacques(), music / "2.mid");
        writeSong(oldMacDonald(), music / "3.mid");
        if (argc == 3) {
            const std::filesystem::path rewardDir = argv[2];
            std::filesystem::create_directories(rewardDir);
            writeSong(reward(), rewardDir / "reward.mid");
        }
    } catch (const std::exception& e) {
        std::cerr << "makemusic: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
