// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "contentroot.h"
#include "language.h"
#include "pack.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Builds the game's options from the settings files and the command line, collecting a message for
// what it cannot use. One table, settingTable, gives a setting its name, help text, accepted
// values and reader; the files, the flags, the name checks and the help text work from it.
// readOptions starts from the defaults, lays the shipped, system and user files over them, then
// the arguments, so a later source wins. A reader given a value it refuses leaves the option as
// the earlier source set it and appends a message naming the value that stays in use. settingValue
// goes the other way, from an option back to its text, and is a separate chain of names to keep in
// step with the table.
QString notUnderstood(const QString& where, const QString& value, const QString& accepts,
                      const QString& used) {
    return QCoreApplication::translate("Options",
                                       "%1 \"%2\" is not understood: it accepts %3; %4 is used")
        .arg(where, value, accepts, used);
}

// "on" or "off", in any case.
void onOff(const QString& value, const QString& where, bool& option, QStringList* problems) {
    // The match is made on a trimmed, lower-case copy; the message quotes the value as it was
    // given.
    const QString v = value.trimmed().toLower();
    if (v == u"on")
        option = true;
    else if (v == u"off")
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
    const double f = v.toDouble(&number);
    // In the option 0 stands for auto, which cannot clash with a real factor since those begin at
    // 0.5. Times 4, a step of 0.25 becomes a whole number, so the remainder tells the steps apart:
    // 1.25 gives 5 and passes, 1.3 gives 5.2 and is refused. Quarters are exact in a double, so
    // comparing with 0 is sound.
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
    // The case is kept here, unlike in the other word readers, so that language::fromSettingName
    // gets the name as written; "auto" has its own caseless comparison.
    const QString v = value.trimmed();
    // An empty option means auto. An empty code from fromSettingName means no shipped language
    // matched, so it must go to the message and not into the option, where it would read as auto.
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
    // toInt wants the whole text to be a number: "2.5", "3s" and an empty value fail, with n at 0
    // and number false.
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
    const int n = v.toInt(&number);
    // Off is reached by the word alone as long as `least` is above 0, as in both rows that use
    // this: there a typed "0" falls below the range and is refused. For hint_seconds (5 to 60),
    // "4" is refused too and the earlier value stays.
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
    // `allowed` decides and `accepts` is merely its wording for the message; nothing ties the two,
    // so a change to one needs the other.
    if (number && allowed.contains(n))
        option = n;
    else
        *problems << notUnderstood(where, value, accepts, QString::number(option));
}

// One of a few words, in any case.
void wordOf(const QString& value, const QString& where, const QStringList& allowed,
            const QString& accepts, QString& option, QStringList* problems) {
    // The value is lower-cased before the search, so the words in `allowed` must be lower case to
    // be found, and the option receives the lower-case form.
    const QString v = value.trimmed().toLower();
    if (allowed.contains(v))
        option = v;
    else
        *problems << notUnderstood(where, value, accepts, option);
}

// The opening words of a problem found on the command line; applyLayer passes a wording that names
// the file instead.
QString flag(const char* name) {
    return QCoreApplication::translate("Options", "The option --%1").arg(QLatin1String(name));
}

// One row a setting: its name in the file and on the command line, and how its value
// is read.
struct Setting {
    // Compared exactly, case included, by findSetting, and used as the key under [play]. The names
    // are lower case, which closest counts on.
    const char* name;
    const char* help;
    // Shown after the "=" in the help text and in the message for a flag without its value. The
    // exact text "on|off" also changes how the command line is read, through onOff().
    const char* values;
    // Writes the value into the options, or leaves them as they were and appends to the list.
    // `where` is the start of that message: the flag, or the setting and its file.
    std::function<void(Options&, const QString& value, const QString& where, QStringList*)> read;
    // True for the spelling "on|off" and no other, so a new switch must use it to be allowed on
    // the command line without a value.
    bool onOff() const { return qstrcmp(values, "on|off") == 0; }
};

// Built at the first call and constant from then on, so pointers to its rows stay valid. The order
// of the rows is the order of the help text and of settingInfos. The readers translate their texts
// when they run, not when the table is built. A new row also needs a branch in settingValue.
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
             // Sets the lock alone and leaves fullScreen as it is; WindowKeeper fills the screen
             // when either of its two flags is set.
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
             // The choices stand in four places in this row: the help, the values, the list tested
             // and the translated wording. They have to change together.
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
             // The option is a bool but wordOf works on words, so it goes through a string that
             // starts as the current value. With autoLevel true and "fast" given, wordOf leaves
             // the string at "auto", names that in its message, and the line after it writes back
             // true.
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
             // The name is trimmed but keeps its case, since it names a folder.
             const QString name = v.trimmed();
             // "none" in any case is taken before the name is looked at, so a folder called that
             // cannot be chosen. An empty option stands for no pack.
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
    };
    return table;
}

// The match is exact, so "Voice" is not found; readOptions then offers "voice", because closest
// ignores the case of what was typed. The result points into the static table and needs no
// freeing; it is null for an unknown name.
const Setting* findSetting(const QString& name) {
    for (const Setting& s : settingTable())
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

// Edits that turn one word into the other (letters added, removed or changed).
qsizetype distance(const QString& a, const QString& b) {
    // One row of the usual edit-distance table is enough: after round i, row[j] is the number of
    // edits from the first i letters of a to the first j letters of b.
    std::vector<qsizetype> row(b.size() + 1);
    // From no letters at all, the first j letters of b take j additions.
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // The cell up and to the left, saved because row[j - 1] is overwritten before row[j] needs
        // its old value.
        qsizetype diagonal = row[0];
        // Against an empty b, the first i letters of a take i removals.
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[j];
            // The three ways to arrive here: remove a letter of a, add a letter of b, or go on
            // from the diagonal, which costs 1 if the letters differ and 0 if they match. Two
            // swapped letters count as two edits, so "vioce" is 2 away from "voice".
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            // The old value of this cell is the diagonal of the next one.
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
        // Only the typed name is lower-cased; the known ones are expected to be lower case
        // already.
        const qsizetype d = distance(name.toLower(), k);
        // Strictly nearer, so on a tie the earlier name in the list stays. For "scam", "scale"
        // comes first at 2 edits, then "scan" replaces it at 1.
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

// Keeps the table's order, which settles ties in closest.
QStringList settingNames() {
    QStringList names;
    for (const Setting& s : settingTable())
        names << QLatin1String(s.name);
    return names;
}

// readOptions passes over these words and informationAskedFor answers them. Both ask here, so a
// spelling added or removed changes in both.
bool isHelp(const QString& a) {
    return a == u"--help" || a == u"-help" || a == u"-h" || a == u"-?" || a == u"--help-all";
}
bool isVersion(const QString& a) {
    return a == u"--version" || a == u"-version" || a == u"-v";
}

// A report about one settings file: the shipped one is "vellorin.ini", the others are
// named by their path.
QString aboutFile(QString message, const QString& file) {
    // Works on its own copy of the message, as replace changes the string in place. It has to come
    // after the last arg(): a path that happens to contain "%1" would otherwise be taken for a
    // placeholder.
    return message.replace(QChar(1), file);
}
// Looks up the text with the file's name still in it, since that is the form marked for
// translation, then puts the character 1 where the name stood. aboutFile later swaps that mark for
// the real label. The callers wrap their literals in QT_TRANSLATE_NOOP because translate gets a
// variable here.
QString fileMarked(const char* text) {
    return QCoreApplication::translate("Options", text)
        .replace(QLatin1String(contentpath::settingsFile), QString(QChar(1)));
}

// The names in one settings file that are not settings, said once each. The system's
// file may also hold [locked].
void checkNames(const Settings& file, const QString& label, bool system, QStringList* problems) {
    // Unknown names are reported and nothing else: no option changes here, and the values
    // themselves are judged by the readers in applyLayer.
    const QStringList known = settingNames();
    QStringList sections = {QStringLiteral("play"), QStringLiteral("publisher"),
                            QStringLiteral("database")};
    // In the other files [locked] stays off the list, so its header is reported there as an
    // unknown section.
    if (system)
        sections << QStringLiteral("locked");
    for (const QString& name : file.names) {
        // Split at the first slash: "play/voice" is the key voice in [play], "play/" is the
        // section itself with an empty key, and "/voice" is a key outside any section.
        const qsizetype slash = name.indexOf(u'/');
        const QString section = name.left(slash);
        const QString key = name.mid(slash + 1);
        // True when there is nothing to report. An empty key means the section's own entry is
        // being judged. Keys in an unknown section pass in silence: for [plya] the entry "plya/"
        // gives one message, and "plya/voice" adds none. The same goes for the keys of [locked]
        // outside the system's file.
        if (key.isEmpty()             ? sections.contains(section)
            : section == u"play"      ? known.contains(key)
            : section == u"publisher" ? key == u"home_page"
            : section == u"database"  ? key == u"password"
            : section == u"locked"    ? key == u"keys" || !system
                                      : !section.isEmpty()) // its section is reported
            continue;
        QString problem;
        // A key that would be a setting in [play] gets the advice to move it there; another name
        // is only said to be misplaced.
        if (section.isEmpty()) {
            problem =
                known.contains(key)
                    ? fileMarked(QT_TRANSLATE_NOOP("Options",
                                                   "%1 in vellorin.ini is outside a section: it "
                                                   "belongs under [play]"))
                    : fileMarked(
                          QT_TRANSLATE_NOOP("Options", "%1 in vellorin.ini is outside a section"));
            problem = problem.arg(key);
        } else if (key.isEmpty()) {
            // Suggestions come from the sections this file may hold: [ply] is one edit from [play]
            // and gets it as a hint.
            const QString near = closest(section, sections);
            problem =
                near.isEmpty()
                    ? fileMarked(QT_TRANSLATE_NOOP("Options",
                                                   "The section [%1] in vellorin.ini is not known"))
                          .arg(section)
                    : fileMarked(QT_TRANSLATE_NOOP("Options", "The section [%1] in "
                                                              "vellorin.ini is not known: "
                                                              "did you mean [%2]?"))
                          .arg(section, near);
        } else {
            // Both names go in through a single arg call, so a "%2" inside the key is not filled
            // in by the section.
            problem = fileMarked(QT_TRANSLATE_NOOP("Options",
                                                   "%1 in vellorin.ini's [%2] is not a setting"))
                          .arg(key, section);
            // The hint is sought among the names of the same section. The last case is [database]:
            // keys in unknown sections have already been passed over above.
            const QString near =
                closest(key, section == u"play"        ? known
                             : section == u"publisher" ? QStringList{QStringLiteral("home_page")}
                             : section == u"locked"    ? QStringList{QStringLiteral("keys")}
                                                       : QStringList{QStringLiteral("password")});
            if (!near.isEmpty())
                problem =
                    QCoreApplication::translate("Options", "%1: did you mean %2?").arg(key, near);
        }
        *problems << aboutFile(problem, label);
    }
}

// One file's [play] values over the options so far, but for the keys locked below it.
void applyLayer(Options& o, const Settings& file, const QString& label, const QStringList& locked,
                QStringList* problems) {
    // Walks the table and not the file, so a name that is no setting does not reach a reader. A
    // setting absent from this file keeps what the earlier layers gave it.
    for (const Setting& s : settingTable()) {
        const QString name = QLatin1String(s.name);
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
    // One string serves every read below and is tested after each, so this relies on a successful
    // read leaving it empty.
    QString why;
    const Settings shipped = readSettings(&why);
    if (!why.isEmpty()) {
        *problems << QCoreApplication::translate(
                         "Options", "Cannot read vellorin.ini: %1; every setting has its default")
                         .arg(why);
    } else {
        // The shipped file is labelled by its bare name and the other layers by their path, which
        // lets a message tell them apart.
        checkNames(shipped, QLatin1String(contentpath::settingsFile), false, problems);
        applyLayer(o, shipped, QLatin1String(contentpath::settingsFile), {}, problems);
    }
    // Still empty while the system's own file is applied, so that file can set the very keys it
    // locks; it is filled afterwards, for the user's file.
    QStringList locked;
    // The system's entry must come first: its locks have to be known before the user's values are
    // applied, and the user's values are meant to lie on top.
    const struct {
        QString path;
        bool system;
    } layers[] = {{systemSettingsPath(), true}, {userSettingsPath(), false}};
    for (const auto& layer : layers) {
        // A missing file is normal and passed over in silence. exists() follows links, so a link
        // whose target is gone also counts as missing; the second test lets it through to the read
        // below.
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
        // checkNames knows these two sections in any file, so it does not report them. That they
        // have no effect in these layers is said here, by the entry of the section itself
        // ("publisher/").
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

Options readOptions(const QStringList& arguments, QStringList* problems) {
    // Starts from the defaults given in the Options struct.
    Options o;
    // The files must be read before the flags, since whichever reader runs last for a setting
    // wins. `problems` is used unchecked throughout and has to point to a list.
    readFile(o, problems);
    // Each flag on its own: one that is not understood leaves the others applied. A
    // value may follow its flag after "=" or apart; an on-or-off flag alone means on.
    const QStringList known = settingNames();
    // The first argument is the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Passed over here without a message; informationAskedFor is what answers them.
        if (isHelp(a) || isVersion(a))
            continue;
        // A lone "-" or "--" is reported like a stray word; "--" does not end the options.
        if (!a.startsWith(u'-') || a == u"-" || a == u"--") {
            *problems << QCoreApplication::translate(
                             "Options", "\"%1\" is not understood: Vellorin takes only its "
                                        "options (vellorin --help lists them)")
                             .arg(a);
            continue;
        }
        // One dash or two mean the same: "-voice=off" and "--voice=off" both leave "voice=off".
        const QString body = a.mid(a.startsWith(u"--") ? 2 : 1);
        // Cut at the first "=", so a value may hold further ones.
        const qsizetype eq = body.indexOf(u'=');
        const QString name = eq < 0 ? body : body.left(eq);
        const Setting* s = findSetting(name);
        if (!s) {
            const QString near = closest(name, known);
            *problems
                << (near.isEmpty()
                        ? QCoreApplication::translate("Options", "Unknown option '%1'.").arg(name)
                        : QCoreApplication::translate("Options",
                                                      "Unknown option '%1': did you mean "
                                                      "--%2?")
                              .arg(name, near));
            continue;
        }
        QString value;
        // After "=" the rest is the value, even if empty. Otherwise an on-or-off flag takes the
        // next argument only if it is "on" or "off": in "--voice --lock" both are switched on, and
        // in "--voice yes" the voice is on and "yes" is reported in the next round. Other settings
        // take whatever does not begin with a dash.
        if (eq >= 0) {
            value = body.mid(eq + 1);
        } else if (i + 1 < arguments.size() &&
                   (s->onOff() ? QStringList{QStringLiteral("on"), QStringLiteral("off")}.contains(
                                     arguments[i + 1].trimmed().toLower())
                               : !arguments[i + 1].startsWith(u'-'))) {
            // Moves past the value too, or the next round would read it as an argument of its own.
            value = arguments[++i];
        } else if (s->onOff()) {
            value = QStringLiteral("on");
        } else {
            *problems << QCoreApplication::translate("Options", "The option --%1 needs a value: %2")
                             .arg(name, QLatin1String(s->values));
            continue;
        }
        // A flag given twice is read twice, and the last value understood stays.
        s->read(o, value, flag(s->name), problems);
    }
    // The same mistake made twice gives the same text twice; the first is kept, in its place.
    problems->removeDuplicates();
    return o;
}

// Follows the order of the table. The help texts are passed on as the table has them, without
// translation.
QList<SettingInfo> settingInfos() {
    QList<SettingInfo> infos;
    for (const Setting& s : settingTable())
        infos.append({QLatin1String(s.name), QString::fromUtf8(s.help), QLatin1String(s.values)});
    return infos;
}

// Gives the text that the setting's reader would accept for the same state, so the special values
// are turned back into their words: scale 0 into "auto", an empty pack into "none".
QString settingValue(const Options& o, const QString& name) {
    const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // Matches offOrSeconds, which stores off as 0.
    const auto offOr = [](int n) { return n == 0 ? QStringLiteral("off") : QString::number(n); };
    if (name == u"voice")
        return onOff(o.voice);
    // QString::number gives up to six significant digits, more than a quarter step needs: 1.25
    // comes out as "1.25".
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
    // A name without a branch above gives a null string, which no setting has as its value; a new
    // row in the table ends up here until it gets one.
    return {};
}

// Reads the system's file again at each call instead of keeping what readOptions saw. The reason
// for a failed read is dropped, as readFile is where it is reported.
QStringList lockedSettings() {
    QString why;
    return readSettingsAt(systemSettingsPath(), &why).locked;
}

// Returns the text to print, or an empty string when neither help nor version is asked for.
QString informationAskedFor(const QStringList& arguments) {
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Looks through the whole line, so the words count wherever they stand, whatever other
        // arguments surround them.
        help = help || isHelp(arguments[i]);
        version = version || isVersion(arguments[i]);
    }
    // Help wins when both are asked for.
    if (!help)
        return version ? QStringLiteral("vellorin 1.0\n") : QString();
    QString text = QStringLiteral("Usage: vellorin [options]\n"
                                  "Vellorin, learning games for ages 3 to 6\n\n"
                                  "Options (also settings in vellorin.ini's [play]):\n");
    // The rows are gathered before any is written, because the width of the first column depends
    // on the longest of them.
    QList<QPair<QString, QString>> rows;
    for (const Setting& s : settingTable())
        rows.append(
            {QStringLiteral("--%1=<%2>").arg(QLatin1String(s.name), QLatin1String(s.values)),
             QString::fromUtf8(s.help)});
    rows.append({QStringLiteral("-h, --help"), QStringLiteral("Shows this help and ends.")});
    rows.append({QStringLiteral("-v, --version"), QStringLiteral("Shows the version and ends.")});
    qsizetype width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.size());
    // Pads the first column so that the help texts line up. The longest entry,
    // "--shapecolor_find=<color|shape|both>", has 36 characters, so "-h, --help" with its 10 gets
    // 26 spaces.
    for (const auto& r : rows)
        text += QStringLiteral("  %1  %2\n").arg(r.first.leftJustified(width), r.second);
    return text;
}
