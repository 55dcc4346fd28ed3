// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "contentroot.h"
#include "language.h"
#include "pack.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Turns the settings files and the command line into one Options value and collects a readable
// report for what it cannot use. The table of Setting rows drives the reading: a row's read
// function either stores a value or leaves the option alone and adds a report built here.
// readOptions starts from the defaults, has readFile lay the shipped, the system's and the user's
// file over them, then applies the flags, so a later source wins. checkNames reports unknown names
// and unreadable lines. The last functions serve callers that list or show settings.
QString notUnderstood(const QString& where, const QString& value, const QString& accepts,
                      const QString& used) {
    return QCoreApplication::translate("Options",
                                       "%1 \"%2\" is not understood: it accepts %3; %4 is used")
        .arg(where, value, accepts, used);
}

// On and off as classic INI files write them, in any case.
bool isOn(const QString& value) {
    // Spaces around the word are dropped, so " Yes " counts. readOptions also uses this test and
    // isOff to decide whether the argument after an on-or-off flag is its value.
    const QString v = value.trimmed().toLower();
    return v == u"on" || v == u"yes" || v == u"true" || v == u"1";
}
bool isOff(const QString& value) {
    // Not simply the opposite of isOn: a word such as "maybe" fails both tests, which is how onOff
    // tells a mistake from a no.
    const QString v = value.trimmed().toLower();
    return v == u"off" || v == u"no" || v == u"false" || v == u"0";
}

void onOff(const QString& value, const QString& where, bool& option, QStringList* problems) {
    // An unknown word leaves the option as it was, and the report names that value as the one
    // used. The readers below keep the same rule, so a bad value in the user's file leaves an
    // earlier layer's value in force.
    if (isOn(value))
        option = true;
    else if (isOff(value))
        option = false;
    else
        *problems << notUnderstood(where, value,
                                   QCoreApplication::translate("Options", "on or off"),
                                   option ? QStringLiteral("on") : QStringLiteral("off"));
}

// "auto", or a factor from 0.5 to 4 in steps of 0.25.
void scale(const QString& value, const QString& where, double& option, QStringList* problems) {
    const QString v = value.trimmed().toLower();
    bool number = false;
    // Quarter steps are exact in binary, so the remainder test needs no tolerance: 1.25 * 4 is 5
    // with nothing left over, while 1.3 * 4 leaves about 0.2 and is refused. "nan" converts too,
    // but fails the range test.
    const double f = v.toDouble(&number);
    // Inside Options 0 stands for auto. A typed 0 is below 0.5 and refused, which keeps the two
    // apart.
    if (v == u"auto")
        option = 0;
    else if (number && f >= 0.5 && f <= 4 && std::fmod(f * 4, 1.0) == 0)
        option = f;
    else
        *problems << notUnderstood(
            where, value,
            QCoreApplication::translate("Options", "auto or a size from 0.5 to 4 in steps of 0.25"),
            option == 0 ? QStringLiteral("auto") : QString::number(option));
}

// "auto", or a shipped language by its code or a locale name (fr, fr_FR.UTF-8).
void languageCode(const QString& value, const QString& where, QString& option,
                  QStringList* problems) {
    // Only spaces are trimmed here, since fromSettingName lowers the code itself: "FR_fr" gives
    // "fr" where French is shipped. An empty option means auto, but an empty value is a mistake
    // and is reported.
    const QString v = value.trimmed();
    if (v.compare(u"auto", Qt::CaseInsensitive) == 0)
        option.clear();
    else if (const QString code = language::fromSettingName(v); !code.isEmpty())
        option = code;
    else
        *problems << notUnderstood(
            where, value,
            QCoreApplication::translate("Options", "auto or one of %1 (a locale name such as "
                                                   "fr_FR too)")
                .arg(language::shipped().join(QStringLiteral(", "))),
            option.isEmpty() ? QStringLiteral("auto") : option);
}

// A whole number of seconds from 1 to 5.
void seconds(const QString& value, const QString& where, int& option, QStringList* problems) {
    bool number = false;
    // The conversion fails on text such as "2.5" or "3s" and on overflow, so n counts only when
    // number is true.
    const int n = value.trimmed().toInt(&number);
    if (number && n >= 1 && n <= 5)
        option = n;
    else
        *problems << notUnderstood(
            where, value, QCoreApplication::translate("Options", "a whole number from 1 to 5"),
            QString::number(option));
}

// "off", or a whole number of seconds from `least` to `most`; off is 0.
void offOrSeconds(const QString& value, const QString& where, int least, int most, int& option,
                  QStringList* problems) {
    const QString v = value.trimmed().toLower();
    bool number = false;
    // For "off" this conversion fails and leaves n at 0, which does not matter because the word is
    // tested first. Only that word can store 0: with a range of 5 to 60, a typed 0 or 4 is refused
    // and 60 is taken.
    const int n = v.toInt(&number);
    if (v == u"off")
        option = 0;
    else if (number && n >= least && n <= most)
        option = n;
    else
        *problems << notUnderstood(
            where, value,
            QCoreApplication::translate("Options", "off or a whole number from %1 to %2")
                .arg(least)
                .arg(most),
            option == 0 ? QStringLiteral("off") : QString::number(option));
}

// One of a few whole numbers.
void numberOf(const QString& value, const QString& where, const QList<int>& allowed,
              const QString& accepts, int& option, QStringList* problems) {
    bool number = false;
    const int n = value.trimmed().toInt(&number);
    // Membership and not a range: with 3, 5 and 10 allowed, 4 is refused. The accepts text is only
    // the wording of the report, so it has to be kept in step with the list by hand.
    if (number && allowed.contains(n))
        option = n;
    else
        *problems << notUnderstood(where, value, accepts, QString::number(option));
}

// One of a few words, in any case.
void wordOf(const QString& value, const QString& where, const QStringList& allowed,
            const QString& accepts, QString& option, QStringList* problems) {
    // The value is lowered before the lookup, so the allowed words must be lower case themselves,
    // and what is stored is lower case too.
    const QString v = value.trimmed().toLower();
    if (allowed.contains(v))
        option = v;
    else
        *problems << notUnderstood(where, value, accepts, option);
}

// The opening words of a report about a command-line value, passed to a row's reader as where. For
// a value from a file, applyLayer builds the matching words.
QString flag(const char* name) {
    return QCoreApplication::translate("Options", "The option --%1").arg(QLatin1String(name));
}

// One row a setting: its name in the file and on the command line, and how its value
// is read.
struct Setting {
    // Must be lower case: applyLayer looks up this exact spelling among a file's values, and
    // closest lowers only the mistyped word, not the known one.
    const char* name;
    // Shown by --help and handed out by settingInfos; reading a value does not depend on it.
    const char* help;
    // Shown in the help and in the report of a missing value, but onOff() also reads it, so its
    // wording affects parsing.
    const char* values;
    // Stores the value or adds a report, never stopping the reading of other settings. The where
    // text opens the report's sentence.
    std::function<void(Options&, const QString& value, const QString& where, QStringList*)> read;
    // The exact text "on|off" marks a setting whose flag may stand alone. Written another way in a
    // row, say "off|on", a bare flag would be told that it needs a value.
    bool onOff() const { return qstrcmp(values, "on|off") == 0; }
};

// Built on the first call and not changed afterwards, so the pointers findSetting returns stay
// valid. Row order is the order of --help, of settingInfos and of the reports about one file's
// values, and it decides between equally near names in closest. A new row also needs a branch in
// settingValue, which does not use the table.
const std::vector<Setting>& settingTable() {
    static const std::vector<Setting> table = {
        {"voice", "Spoken prompts and words: on or off.", "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.voice, p);
         }},
        {"scale", "How large the windows are drawn: auto, or 0.5 to 4 in steps of 0.25.",
         "auto|factor",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             scale(v, w, o.scale, p);
         }},
        {"fullscreen", "Fill the whole screen: on or off (F11).", "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.fullScreen, p);
         }},
        {"lock",
         "Full screen that only a parent can leave (hold Ctrl+Shift+Q for two seconds): on or "
         "off.",
         "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.lock, p);
         }},
        {"language",
         "The language of the texts, the words and the voice: auto (the system's) or a code "
         "such as en, fr, de, es.",
         "auto|code",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             languageCode(v, w, o.language, p);
         }},
        {"scan",
         "For one switch: the highlight steps by itself, and any key or click chooses: on or "
         "off.",
         "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.scan, p);
         }},
        {"scan_seconds", "How long the highlight stays on each control when scanning: 1 to 5.",
         "seconds",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             seconds(v, w, o.scanSeconds, p);
         }},
        {"howmany_up_to", "How many counts up to 3, 5 or 10.", "3|5|10",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             numberOf(v, w, {3, 5, 10}, QCoreApplication::translate("Options", "3, 5 or 10"),
                      o.howManyUpTo, p);
         }},
        {"whatisthis_choices", "What is this shows 2 or 3 pictures.", "2|3",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             numberOf(v, w, {2, 3}, QCoreApplication::translate("Options", "2 or 3"),
                      o.whatIsThisChoices, p);
         }},
        {"shapecolor_find",
         "Shape and Color asks for the color, the shape, or both: color, shape or both.",
         "color|shape|both",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             wordOf(v, w,
                    {QStringLiteral("color"), QStringLiteral("shape"), QStringLiteral("both")},
                    QCoreApplication::translate("Options", "color, shape or both"),
                    o.shapeColorFind, p);
         }},
        {"whatsound_choices", "What sound shows 2 or 3 words.", "2|3",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             numberOf(v, w, {2, 3}, QCoreApplication::translate("Options", "2 or 3"),
                      o.whatSoundChoices, p);
         }},
        {"whatsound_pictures",
         "What sound shows a picture of each sound's thing above its word: on or off.", "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.whatSoundPictures, p);
         }},
        {"feedback",
         "After a wrong choice the voice names what was chosen and asks again: on or off.",
         "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.feedback, p);
         }},
        {"level",
         "fixed, or auto: each game starts at its easiest and steps up and down with the child, "
         "up to the levels set.",
         "fixed|auto",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             // wordOf works on text while the option is a bool, so the current choice is put into
             // words first. If the value is not understood, level keeps that word and the
             // assignment below writes the same bool back.
             QString level = o.autoLevel ? QStringLiteral("auto") : QStringLiteral("fixed");
             wordOf(v, w, {QStringLiteral("fixed"), QStringLiteral("auto")},
                    QCoreApplication::translate("Options", "fixed or auto"), level, p);
             o.autoLevel = level == u"auto";
         }},
        {"hint_seconds",
         "After this long with nothing chosen, the question is asked again and the right "
         "choice gently marked: off or 5 to 60.",
         "off|seconds",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             offOrSeconds(v, w, 5, 60, o.hintSeconds, p);
         }},
        {"dwell_seconds",
         "For eye gaze or a head mouse: the pointer resting this long on a choice or button "
         "chooses it: off or 1 to 5.",
         "off|seconds",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             offOrSeconds(v, w, 1, 5, o.dwellSeconds, p);
         }},
        {"pack",
         "A family's own pack of pictures, sounds and recordings, by its folder's name in "
         "vellorin/packs (the user's, then the system's): none or the name.",
         "none|name",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             // The name keeps its case, as folder names may depend on it; only the word none is
             // matched in any case. It is stored as an empty option.
             const QString name = v.trimmed();
             if (name.compare(u"none", Qt::CaseInsensitive) == 0)
                 o.pack.clear();
             else if (isPackName(name))
                 o.pack = name;
             else
                 *p << notUnderstood(w, v,
                                     QCoreApplication::translate(
                                         "Options", "none or the name of a pack's folder (letters, "
                                                    "digits, dashes, underscores and dots)"),
                                     o.pack.isEmpty() ? QStringLiteral("none") : o.pack);
         }},
        {"pack_with_builtin",
         "The pack's pictures and sounds are played among the game's own (on), or alone (off).",
         "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.packWithBuiltin, p);
         }},
        {"answer_by_voice",
         "In English, the child may also say the answer after pressing the microphone button "
         "(or M): off or on.",
         "on|off",
         [](Options& o, const QString& v, const QString& w, QStringList* p) {
             onOff(v, w, o.answerByVoice, p);
         }},
    };
    return table;
}

// Names in any case, on the command line as in the files.
const Setting* findSetting(const QString& name) {
    // The result points into the table and is null for an unknown name, which readOptions tests
    // before using it.
    for (const Setting& s : settingTable())
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// Edits that turn one word into the other (letters added, removed or changed).
qsizetype distance(const QString& a, const QString& b) {
    // A single row of the edit-distance table is kept. After round i, row[j] is the number of
    // edits from the first i letters of a to the first j of b. It starts as 0, 1, 2 and so on: the
    // letters to add to an empty word.
    std::vector<qsizetype> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The row is overwritten from the left, so the old value one place up and to the left has
        // to be carried along in diagonal, and above saves the old row[j] before it is lost.
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            // The candidates are removing a letter of a, adding one of b, and changing one, which
            // costs nothing when the letters are equal. "voise" against "voice" ends at 1; two
            // swapped neighbours, as in "vocie", cost 2.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The known name a mistyped one most likely meant, or empty when none is near.
QString closest(const QString& name, const QStringList& known) {
    QString best;
    qsizetype bestDistance = 3; // two slips at most
    for (const QString& k : known) {
        const qsizetype d = distance(name.toLower(), k);
        // Strictly less, so the first of several equally near names wins. "voise" is one edit from
        // "voice" and gets it suggested; a word three or more edits from each known name gets an
        // empty string.
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

QStringList settingNames() {
    QStringList names;
    for (const Setting& s : settingTable())
        names << QLatin1String(s.name);
    return names;
}

// The whole argument must match in this exact case, so "--HELP" is reported as an unknown option.
// readOptions passes over the words matched here and leaves the answer to informationAskedFor.
bool isHelp(const QString& a) {
    return a == u"--help" || a == u"-help" || a == u"-h" || a == u"-?" || a == u"--help-all";
}
bool isVersion(const QString& a) {
    return a == u"--version" || a == u"-version" || a == u"-v";
}

// A report about one settings file: the shipped one is "vellorin.ini", the others are
// named by their path.
QString aboutFile(QString message, const QString& file) {
    // Meant to run after the message's own arg() calls, so a path that happens to contain "%1" is
    // not taken for a place to fill. The message is taken by value, so the caller's text is not
    // altered.
    return message.replace(QChar(1), file);
}
// Translates first, then swaps the file name for the character U+0001 before any text from the
// file is filled in. A quoted line that itself mentions vellorin.ini is therefore not rewritten by
// aboutFile. A translation has to keep the name as it stands, or the real file has no place to
// appear.
QString fileMarked(const char* text) {
    return QCoreApplication::translate("Options", text)
        .replace(QLatin1String(contentpath::settingsFile), QString(QChar(1)));
}

// The keys a section may hold.
QStringList keysOf(const QString& section) {
    // checkNames tests the same section and key pairs in a condition of its own, so a key added
    // here has to be added there as well, or it would be reported. It asks only about sections it
    // knows, which leaves the empty list as a fallback.
    if (section == u"play")
        return settingNames();
    if (section == u"publisher")
        return {QStringLiteral("home_page")};
    if (section == u"database")
        return {QStringLiteral("password")};
    if (section == u"locked")
        return {QStringLiteral("keys")};
    return {};
}

// Text from a file as a report quotes it: a damaged file's lines may be long, and hold
// anything.
QString quoted(const QString& text) {
    constexpr qsizetype most = 40;
    // Exactly 40 characters stay whole; 41 are cut to the first 39 and an ellipsis, which makes 40
    // again.
    QString t = text.size() <= most ? text : text.left(most - 1) + QChar(0x2026);
    // Control characters are replaced, and U+0001 is one of them: left in, aboutFile would put the
    // file's name in the middle of the quotation.
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return t;
}

// A line that is not name=value: what it should have been, when that is plain.
QString unreadProblem(const Settings::Unread& u) {
    // Begins like a section header yet could not be read as one, so the advice is about brackets
    // and not about name=value.
    if (u.text.startsWith(u'['))
        return fileMarked(QT_TRANSLATE_NOOP("Options",
                                            "Line %1 of vellorin.ini, \"%2\", is not understood: "
                                            "a section is written [name]"))
            .arg(QString::number(u.line), quoted(u.text));
    // "lock on", "lock: on": a known name, then its value.
    static const QRegularExpression nameThenValue(QStringLiteral(R"(^(\w+)[\s:]*(.*)$)"));
    // The name takes all the word characters it can: "lock: on" splits into "lock" and "on", while
    // "lockon" is all name with an empty value and gets the general advice. Without a match both
    // captures are empty.
    const QRegularExpressionMatch m = nameThenValue.match(u.text);
    const QString name = m.captured(1).toLower();
    const QString value = m.captured(2).trimmed();
    // The corrected form is offered only for a name its section may hold, and a line before any
    // section is judged as if it stood in [play]. "voice off" there is answered with voice=off.
    if (m.hasMatch() && !value.isEmpty() &&
        keysOf(u.section.isEmpty() ? QStringLiteral("play") : u.section).contains(name))
        return fileMarked(QT_TRANSLATE_NOOP("Options",
                                            "Line %1 of vellorin.ini, \"%2\", is not understood: "
                                            "a setting is written name=value, such as %3=%4"))
            .arg(QString::number(u.line), quoted(u.text), name, quoted(value));
    return fileMarked(QT_TRANSLATE_NOOP("Options",
                                        "Line %1 of vellorin.ini, \"%2\", is not understood: a "
                                        "setting is written name=value"))
        .arg(QString::number(u.line), quoted(u.text));
}

// The lines of one settings file that are not settings, said once each with their line,
// in the file's order. The system's file may also hold [locked].
void checkNames(const Settings& file, const QString& label, bool system, QStringList* problems) {
    const QStringList known = settingNames();
    QStringList sections = {QStringLiteral("play"), QStringLiteral("publisher"),
                            QStringLiteral("database")};
    // In the other files [locked] stays out of the list, so its header is reported there as an
    // unknown section.
    if (system)
        sections << QStringLiteral("locked");
    // Under a section that is not known nothing more is said: its section is.
    const auto sectionKnown = [&](const QString& section) {
        return section.isEmpty() || sections.contains(section);
    };
    QList<std::pair<int, QString>> found;
    for (qsizetype i = 0; i < file.names.size(); ++i) {
        const QString& name = file.names[i];
        const int line = file.lines.value(i);
        // The first slash divides the name: "play/voice" is the key voice in play, "play/" is the
        // section's header, and "/voice" is a key outside a section.
        const qsizetype slash = name.indexOf(u'/');
        const QString section = name.left(slash);
        const QString key = name.mid(slash + 1);
        // True means there is nothing to report. A header passes when its section is known, a key
        // when its section may hold it. Keys of an unknown section pass because their header is
        // reported by itself, and so do keys under [locked] outside the system's file. A key
        // without a section comes to the last branch and is reported.
        if (key.isEmpty()             ? sections.contains(section)
            : section == u"play"      ? known.contains(key)
            : section == u"publisher" ? key == u"home_page"
            : section == u"database"  ? key == u"password"
            : section == u"locked"    ? key == u"keys" || !system
                                      : !section.isEmpty())
            continue;
        QString problem;
        if (section.isEmpty()) {
            // Only a key that [play] may hold is told where it belongs; for others no section is
            // suggested.
            problem = known.contains(key)
                          ? fileMarked(QT_TRANSLATE_NOOP("Options",
                                                         "%1 in vellorin.ini (line %2) is outside "
                                                         "a section: it belongs under [play]"))
                          : fileMarked(QT_TRANSLATE_NOOP(
                                "Options", "%1 in vellorin.ini (line %2) is outside a section"));
            problem = problem.arg(quoted(key), QString::number(line));
        } else if (key.isEmpty()) {
            // The suggestion comes from the sections this file may hold, so [lock] leads to
            // [locked] in the system's file and to no suggestion in the others.
            const QString near = closest(section, sections);
            problem =
                near.isEmpty()
                    ? fileMarked(
                          QT_TRANSLATE_NOOP(
                              "Options", "The section [%1] in vellorin.ini (line %2) is not known"))
                          .arg(quoted(section), QString::number(line))
                    : fileMarked(QT_TRANSLATE_NOOP("Options",
                                                   "The section [%1] in vellorin.ini (line "
                                                   "%2) is not known: maybe you meant [%3]"))
                          .arg(quoted(section), QString::number(line), near);
        } else {
            // Only keys of known sections get this far, so there is a list to compare with:
            // "voise" in [play] brings up "voice".
            const QString near = closest(key, keysOf(section));
            problem = near.isEmpty()
                          ? fileMarked(QT_TRANSLATE_NOOP(
                                           "Options",
                                           "%1 in vellorin.ini's [%2] (line %3) is not a setting"))
                                .arg(quoted(key), quoted(section), QString::number(line))
                          : fileMarked(QT_TRANSLATE_NOOP("Options",
                                                         "%1 in vellorin.ini's [%2] (line %3) is "
                                                         "not a setting: maybe you meant %4"))
                                .arg(quoted(key), quoted(section), QString::number(line), near);
        }
        found.append({line, problem});
    }
    for (const Settings::Unread& u : file.unread)
        if (sectionKnown(u.section))
            found.append({u.line, unreadProblem(u)});
    // The names and the unread lines were gathered in two passes, and this merges them by line
    // number. Being stable, it keeps names ahead of unread lines where the numbers are equal.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A damaged file would bury the menu under its lines: the first few, then a count.
    constexpr qsizetype shown = 5;
    for (qsizetype i = 0; i < found.size(); ++i) {
        // Six problems are all shown, since a line counting the last one would take as much room
        // as the problem itself. With seven, five are shown and then a line that counts 2 more.
        if (i == shown && found.size() > shown + 1) {
            *problems << aboutFile(
                fileMarked(QT_TRANSLATE_NOOP("Options", "vellorin.ini has %1 more lines that "
                                                        "are not settings"))
                    .arg(found.size() - shown),
                label);
            break;
        }
        *problems << aboutFile(found[i].second, label);
    }
}

// One file's [play] values over the options so far, but for the keys locked below it.
void applyLayer(Options& o, const Settings& file, const QString& label, const QStringList& locked,
                QStringList* problems) {
    // Goes by the table and not by the file, so unknown names are passed over here and left to
    // checkNames. A key the file lacks keeps what an earlier layer set.
    for (const Setting& s : settingTable()) {
        const QString name = QLatin1String(s.name);
        // A locked key is skipped without a report. The where text ends in a comma so that the
        // sentence runs on: The setting voice in vellorin.ini, "maybe" is not understood.
        if (file.play.contains(name) && !locked.contains(name))
            s.read(o, file.play.value(name),
                   aboutFile(
                       fileMarked(QT_TRANSLATE_NOOP("Options", "The setting %1 in vellorin.ini,"))
                           .arg(name),
                       label),
                   problems);
    }
}

// The settings files in layers: the shipped one, the system's, then the user's, a later
// one winning key by key. A file that cannot be read and names it does not have are said
// once. The system's and the user's files may well not exist; the page and the database
// are the shipped file's alone, and the keys the system's file locks are not the user's.
void readFile(Options& o, QStringList* problems) {
    QString why;
    const Settings shipped = readSettings(&why);
    if (!why.isEmpty()) {
        // The words of two games are locked by the password the file holds.
        *problems << QCoreApplication::translate(
                         "Options", "Cannot read vellorin.ini: %1; the settings in it keep their "
                                    "defaults, and \"%2\" and \"%3\" cannot be played without "
                                    "the database password it holds")
                         .arg(why, QCoreApplication::translate("Tform_main", "What is this"),
                              QCoreApplication::translate("Tform_main", "What sound"));
    } else {
        // Names are checked before values are applied, so reports about strange lines come ahead
        // of those about bad values.
        checkNames(shipped, QLatin1String(contentpath::settingsFile), false, problems);
        applyLayer(o, shipped, QLatin1String(contentpath::settingsFile), {}, problems);
    }
    // Still empty while the system's file is applied, so that file's own values for the keys it
    // locks do count. It is filled only afterwards and then holds back the user's, which is why
    // the system's layer has to come first.
    QStringList locked;
    const struct {
        QString path;
        bool system;
    } layers[] = {{systemSettingsPath(), true}, {userSettingsPath(), false}};
    for (const auto& layer : layers) {
        // exists() follows links, so a link whose target is gone looks absent. The second test
        // sends such a link on to the read, while a path with nothing at all there is skipped
        // without a word.
        if (!QFileInfo::exists(layer.path) && !QFileInfo(layer.path).isSymLink())
            continue;
        const Settings file = readSettingsAt(layer.path, &why);
        if (!why.isEmpty()) {
            *problems << QCoreApplication::translate(
                             "Options", "Cannot read %1: %2; the settings in it are not used")
                             .arg(layer.path, why);
            continue;
        }
        checkNames(file, layer.path, layer.system, problems);
        // checkNames accepts these two sections in each file, so that they have no effect here has
        // to be said separately. The name ending in a slash is the header, which gives one report
        // for a section however many keys it holds.
        for (const QString& section : {QStringLiteral("publisher"), QStringLiteral("database")})
            if (file.names.contains(section + u'/'))
                *problems << QCoreApplication::translate(
                                 "Options", "[%1] in %2 is not used: only the vellorin.ini "
                                            "shipped with the game sets it")
                                 .arg(section, layer.path);
        applyLayer(o, file, layer.path, locked, problems);
        if (layer.system)
            locked = file.locked;
    }
}
} // namespace

// The problems pointer must not be null, as reports are added through it without a test. The list
// may arrive with entries, but duplicates among those are removed at the end too.
Options readOptions(const QStringList& arguments, QStringList* problems) {
    Options o;
    readFile(o, problems);
    // Each flag on its own: one that is not understood leaves the others applied. A
    // value may follow its flag after "=" or apart; an on-or-off flag alone means on.
    const QStringList known = settingNames();
    // Argument 0 is the program's own name and is not read.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (isHelp(a) || isVersion(a))
            continue;
        // A lone "-" or "--" has no name to look up, so it is reported like a stray word.
        if (!a.startsWith(u'-') || a == u"-" || a == u"--") {
            *problems << QCoreApplication::translate(
                             "Options", "\"%1\" is not understood: Vellorin takes only its "
                                        "options, which vellorin --help lists")
                             .arg(a);
            continue;
        }
        // One dash or two mean the same: "-voice" and "--voice" both leave "voice".
        const QString body = a.mid(a.startsWith(u"--") ? 2 : 1);
        // Only the first "=" divides, so a value may contain others. In "--scale=" the value is
        // empty but present, and the row's reader reports it.
        const qsizetype eq = body.indexOf(u'=');
        const QString name = eq < 0 ? body : body.left(eq);
        const Setting* s = findSetting(name);
        if (!s) {
            const QString near = closest(name, known);
            *problems
                << (near.isEmpty()
                        ? QCoreApplication::translate("Options", "Unknown option '%1'.").arg(name)
                        : QCoreApplication::translate("Options",
                                                      "Unknown option '%1': maybe you meant "
                                                      "--%2")
                              .arg(name, near));
            continue;
        }
        // An on-or-off flag takes the next argument only if it is an on or off word: "--voice off"
        // is one setting, while "--voice maybe" turns the voice on and leaves "maybe" to be
        // reported. Other flags take what follows unless it begins with a dash, so "--scale
        // --lock" reports a missing value for scale and still applies lock.
        QString value;
        if (eq >= 0) {
            value = body.mid(eq + 1);
        } else if (i + 1 < arguments.size() &&
                   (s->onOff() ? isOn(arguments[i + 1]) || isOff(arguments[i + 1])
                               : !arguments[i + 1].startsWith(u'-'))) {
            // Moves past the value as well, or the next round would report it as a stray word.
            value = arguments[++i];
        } else if (s->onOff()) {
            value = QStringLiteral("on");
        } else {
            *problems << QCoreApplication::translate("Options", "The option --%1 needs a value: %2")
                             .arg(name, QLatin1String(s->values));
            continue;
        }
        // Named by the table's spelling, so a bad value after "--VOICE" is reported as --voice.
        s->read(o, value, flag(s->name), problems);
    }
    // A mistake repeated word for word is said once, at its first place.
    problems->removeDuplicates();
    return o;
}

// Copies the rows without their readers, so callers can list the settings without knowing the
// table's type. The help text is not translated here.
QList<SettingInfo> settingInfos() {
    QList<SettingInfo> infos;
    for (const Setting& s : settingTable())
        infos.append({QLatin1String(s.name), QString::fromUtf8(s.help), QLatin1String(s.values)});
    return infos;
}

// The reverse of the row readers: a scale of 1.25 gives "1.25", a hintSeconds of 0 gives "off" and
// an empty pack gives "none", each a text its own reader takes back. Names are compared in exact
// case, and one that has no branch gives an empty string.
QString settingValue(const Options& o, const QString& name) {
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    const auto offOr = [](int n) { return n == 0 ? QStringLiteral("off") : QString::number(n); };
    if (name == u"voice")
        return onOff(o.voice);
    if (name == u"scale")
        return o.scale == 0 ? QStringLiteral("auto") : QString::number(o.scale);
    if (name == u"fullscreen")
        return onOff(o.fullScreen);
    if (name == u"lock")
        return onOff(o.lock);
    if (name == u"language")
        return o.language.isEmpty() ? QStringLiteral("auto") : o.language;
    if (name == u"scan")
        return onOff(o.scan);
    if (name == u"scan_seconds")
        return QString::number(o.scanSeconds);
    if (name == u"howmany_up_to")
        return QString::number(o.howManyUpTo);
    if (name == u"whatisthis_choices")
        return QString::number(o.whatIsThisChoices);
    if (name == u"shapecolor_find")
        return o.shapeColorFind;
    if (name == u"whatsound_choices")
        return QString::number(o.whatSoundChoices);
    if (name == u"whatsound_pictures")
        return onOff(o.whatSoundPictures);
    if (name == u"feedback")
        return onOff(o.feedback);
    if (name == u"level")
        return o.autoLevel ? QStringLiteral("auto") : QStringLiteral("fixed");
    if (name == u"hint_seconds")
        return offOr(o.hintSeconds);
    if (name == u"dwell_seconds")
        return offOr(o.dwellSeconds);
    if (name == u"pack")
        return o.pack.isEmpty() ? QStringLiteral("none") : o.pack;
    if (name == u"pack_with_builtin")
        return onOff(o.packWithBuiltin);
    if (name == u"answer_by_voice")
        return onOff(o.answerByVoice);
    return {};
}

// Reads the system's file afresh on each call instead of keeping what readFile saw. The reason for
// a failed read is dropped here, as reporting it is readFile's part.
QStringList lockedSettings() {
    QString why;
    return readSettingsAt(systemSettingsPath(), &why).locked;
}

// Works from the arguments and the table alone, without reading a settings file. An empty result
// means that neither help nor the version was asked for.
QString informationAskedFor(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        help = help || isHelp(arguments[i]);
        version = version || isVersion(arguments[i]);
    }
    // Help wins when both are asked for, wherever they stand among the arguments.
    if (!help)
        return version ? QStringLiteral("vellorin 1.0\n") : QString();
    QString text = QStringLiteral("Usage: vellorin [options]\n"
                                  "Vellorin, learning games for ages 3 to 6\n\n"
                                  "Options (also settings in vellorin.ini's [play]):\n");
    QList<QPair<QString, QString>> rows;
    for (const Setting& s : settingTable())
        rows.append(
            {QStringLiteral("--%1=<%2>").arg(QLatin1String(s.name), QLatin1String(s.values)),
             QString::fromUtf8(s.help)});
    rows.append({QStringLiteral("-h, --help"), QStringLiteral("Shows this help and ends.")});
    rows.append({QStringLiteral("-v, --version"), QStringLiteral("Shows the version and ends.")});
    // The longest left column sets the padding for all rows. That is
    // "--shapecolor_find=<color|shape|both>" with 36 characters, so with the indent and the gap of
    // two spaces each, every description starts after 40.
    qsizetype width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.size());
    for (const auto& r : rows)
        text += QStringLiteral("  %1  %2\n").arg(r.first.leftJustified(width), r.second);
    return text;
}
