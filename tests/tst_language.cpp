// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language: chosen from the locale or the setting, and then every text shown, every
// word and every phrase heard is that language's, fitting its control; English again
// is English as it always was.
#include "application.h"
#include "errorreport.h"
#include "howmanyform.h"
#include "language.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "sacform.h"
#include "settings.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Every language built in but English, the source.
QStringList others() {
    // With the list that shipped() expects below, de, en, es and fr, this leaves de, es and fr.
    // English has to go because its texts are the keys of the translations and it has no rows of
    // its own in the tests fed by translationFiles_data().
    QStringList codes = language::shipped();
    codes.removeAll(QLatin1String(language::english));
    return codes;
}

// A translation file as (context, source) -> translation.
using Translations = QHash<QPair<QString, QString>, QString>;
// Walks the XML once, remembering the last context and source met, and stores an entry when a
// translation element ends. A file that cannot be opened gives an empty hash and no fault, so a
// caller has to check for emptiness as well. With `faults` given, each unfinished or empty form
// adds "context/source" to it.
Translations readTranslations(const QString& code, QStringList* faults = nullptr) {
    Translations t;
    QFile f(QStringLiteral(VELLORIN_SOURCE_DIR "/translations/vellorin_%1.ts").arg(code));
    if (!f.open(QIODevice::ReadOnly))
        return t;
    QXmlStreamReader xml(&f);
    QString context, source;
    // atEnd() is also true after a parse error, so a malformed file ends the loop with what was
    // read up to there.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The context stays in force for all the messages that follow, until the next name
        // element. This counts on the file's order: name before its messages, source before its
        // translation.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Read before the inner loop moves on: the attributes belong to the start element, and
            // the next readNext() leaves it.
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            // A text with a count has one form for each plural of the language.
            QString text;
            QStringList forms;
            // Plain text gathers in `text`, while each numerusform goes to `forms` as a whole.
            // readElementText() consumes the form's own end tag, so the end tag that stops the
            // loop is that of the translation.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            // Without plural forms the plain text is the one form, even when it is empty, so that
            // an empty translation still reaches the fault check. With plural forms `text` holds
            // only what stood between them and is dropped.
            if (forms.isEmpty())
                forms << text;
            for (qsizetype i = 0; i < forms.size(); ++i) {
                if (faults && (unfinished || forms[i].isEmpty()))
                    *faults << context + u'/' + source;
                // The first form keeps the bare source as its key, so a lookup by the English text
                // finds it. The second goes under the source plus "\n#plural1", the third under
                // "\n#plural2", and none overwrites another.
                const QString key = i == 0 ? source : source + QStringLiteral("\n#plural%1").arg(i);
                t.insert({context, key}, forms[i]);
            }
        }
    }
    return t;
}

// Every word of a table of assets/content.sql or assets/lang/<code>/content.sql, by key.
QHash<int, QString> sourceWords(const QString& code, const QString& table) {
    // English words lie directly under assets, those of another language under assets/lang and its
    // code. The tests compare the program's words with this SQL source, not with the database the
    // program opens.
    const QString path =
        code == u"en" ? QStringLiteral(VELLORIN_SOURCE_DIR "/assets/content.sql")
                      : QStringLiteral(VELLORIN_SOURCE_DIR "/assets/lang/%1/content.sql").arg(code);
    QFile f(path);
    QHash<int, QString> words;
    if (!f.open(QIODevice::ReadOnly))
        return words;
    const QString sql = QString::fromUtf8(f.readAll());
    // The space after the table name keeps a short name such as ws from matching the start of a
    // longer one. The slice ends at the first semicolon after it, so a word containing a semicolon
    // would cut the list short.
    const qsizetype from = sql.indexOf(QStringLiteral("insert into %1 ").arg(table));
    const qsizetype to = sql.indexOf(u';', from);
    // Matches one row, a number and a quoted word with exactly one space between them. A doubled
    // quote inside the word is part of it: (12, 'it''s') is captured as 12 and it''s, and the
    // replacement below makes that it's.
    static const QRegularExpression row(QStringLiteral(R"(\((\d+), '((?:[^']|'')*)'\))"));
    for (const auto& m : row.globalMatch(sql.mid(from, to - from)))
        words.insert(m.captured(1).toInt(), m.captured(2).replace(QStringLiteral("''"), "'"));
    return words;
}

// What the windows show, by the English text it comes from.
struct Shown {
    // Context and source together are the key into Translations; text is what the control holds at
    // the moment of the call.
    const char* context;
    const char* source;
    QString text;
};
// Reads the live controls, so the windows must be open in the language being tested. The order of
// the list is fixed, which lets englishAgain() compare two whole lists taken at different times.
QList<Shown> shownTexts(const Windows& w) {
    Tform_main* m = w.form_main;
    // The callers pick lines with value(), which gives an empty string for a line that is not
    // there: a memo that lost a line fails the comparison instead of stopping the program.
    const auto memoLines = [](QPlainTextEdit* e) { return e->toPlainText().split(u'\n'); };
    QList<Shown> s = {
        {"Tform_main", "Vellorin 1.0", m->windowTitle()},
        {"Tform_main", "How many", m->button_g1->text()},
        {"Tform_main", "What is this", m->button_g2->text()},
        {"Tform_main", "Color&&Shape", m->button_g3->text()},
        {"Tform_main", "What sound", m->button_g4->text()},
        {"Tform_main", "Version 1.0", memoLines(m->Memo1).value(0)},
        {"Tform_main", "Enhance the recognition ", memoLines(m->Memo1).value(1)},
        {"Tform_main", "ability of  the number", memoLines(m->Memo1).value(2)},
        {"Tform_main", "50 kinds of ordinary things", memoLines(m->Memo2).value(1)},
        {"Tform_main", "5 kinds of shape ,7 kinds ", memoLines(m->Memo3).value(1)},
        {"Tform_main", "of color", memoLines(m->Memo3).value(2)},
        {"Tform_main", "37 kinds of sound", memoLines(m->Memo4).value(1)},
        {"Tform_main", "Select Music", m->box_music->title()},
        {"Tform_main", "Music 1", m->rad_music1->text()},
        {"Tform_main", "Music 2", m->rad_music2->text()},
        {"Tform_main", "Music 3", m->rad_music3->text()},
        {"Tform_main", "No music", m->rad_nomusic->text()},
        {"Tform_main", "Learning games for ages 3 to 6", m->Label1->text()},
        {"Tform_main", "Click the banner", m->Label2->text()},
        {"Tform_main", "Close", m->BitBtn1->toolTip()},
        {"GameForm", "How many game", w.form_howmany->windowTitle()},
        {"GameForm", "Vellorin . HowMany 1.0", w.form_howmany->Label1->text()},
        {"GameForm", "What is this", w.form_wit->windowTitle()},
        {"GameForm", "Vellorin . What is this 1.0", w.form_wit->Label1->text()},
        {"GameForm", "Shape and Color", w.form_sac->windowTitle()},
        {"GameForm", "Vellorin . Shape and Color 1.0", w.form_sac->Label1->text()},
        {"GameForm", "What sound", w.form_ws->windowTitle()},
        {"GameForm", "Vellorin . What sound 1.0", w.form_ws->Label1->text()},
        {"GameForm", "Hear again", w.form_wit->button_hear->toolTip()},
        {"Tform_sac", "Color  :", w.form_sac->label_color->text()},
        {"Tform_sac", "Shape :", w.form_sac->label_shape->text()},
        {"Tform_ws", "Press to hear again", w.form_ws->Label2->text()},
    };
    return s;
}

// The rectangle a label's text takes, in its parent.
QRect textRect(const QLabel* l) {
    // Uses the width of the text, not of the label, which may be wider than what it shows. It
    // takes the text to start at the label's left edge.
    return QRect(l->pos(), QSize(l->fontMetrics().horizontalAdvance(l->text()), l->height()));
}

// Every text fits its control, in the language in use (the English ones are laid out
// as they always were, and some of the menu's lines run into the memo's edge).
QStringList misfits(const Windows& w) {
    // Gathers the text of every control that fails instead of stopping at the first, so one run
    // lists all that has to be shortened. Some checks translate names on the spot, so the language
    // must still be in use when this is called.
    QStringList bad;
    const auto check = [&](bool fits, const QString& what) {
        if (!fits)
            bad << what;
    };
    Tform_main* m = w.form_main;
    for (QToolButton* b : {m->button_g1, m->button_g2, m->button_g3, m->button_g4}) {
        QString shown = b->text();
        // A button draws "&&" as a single "&", since one alone would mark a shortcut letter.
        // Measuring the raw text would count a character that is never drawn.
        shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        check(b->fontMetrics().horizontalAdvance(shown) <= b->width() - 4, shown);
    }
    for (QPlainTextEdit* e : {m->Memo1, m->Memo2, m->Memo3, m->Memo4})
        for (const QString& line : e->toPlainText().split(u'\n'))
            check(e->fontMetrics().horizontalAdvance(line) <= e->width() - 6, line);
    // The size hint counts the round indicator as well as the text, which the font's measure alone
    // would leave out.
    for (QRadioButton* r : {m->rad_music1, m->rad_music2, m->rad_music3, m->rad_nomusic})
        check(r->sizeHint().width() <= r->width(), r->text());
    // The radios stay apart, in their box.
    check(m->rad_music1->geometry().right() < m->rad_music2->x() &&
              m->rad_music2->geometry().right() < m->rad_music3->x() &&
              m->rad_music3->geometry().right() < m->rad_nomusic->x() &&
              m->rad_nomusic->geometry().right() < m->box_music->width(),
          QStringLiteral("the music buttons overlap"));
    // Fitting its own width is not enough for a label that was widened for a long text: it must
    // also end before the close button begins.
    for (QLabel* l : {m->Label1, m->Label2})
        check(l->sizeHint().width() <= l->width() && l->geometry().right() < m->BitBtn1->x(),
              l->text());
    for (GameForm* g :
         std::initializer_list<GameForm*>{w.form_howmany, w.form_wit, w.form_sac, w.form_ws})
        check(g->Label1->sizeHint().width() <= g->Label1->width() + 1 && g->Label1->x() > 180,
              g->Label1->text());
    // Shape and Color: the captions end before their values, which end before the
    // exit and again buttons.
    Tform_sac* sac = w.form_sac;
    // The exit button's left edge is the limit for each color and shape name below.
    const int valueRoom = sac->button_exit->x();
    // A caption reaches no further into its value than the English one does.
    const QFontMetrics big(sac->label_color->font());
    // How far the wider English caption, starting at 280, passes 408, the least x allowed for a
    // value. A caption 130 pixels wide gives 280 + 130 - 408 = 2, an overlap of two pixels; one of
    // 120 gives -8, so a gap is asked for instead.
    const int englishReach = 280 +
                             std::max(big.horizontalAdvance(QStringLiteral("Color  :")),
                                      big.horizontalAdvance(QStringLiteral("Shape :"))) -
                             408;
    // A value may move right to make room for a longer caption, but never left of 408. The
    // caption's end is measured from the value's actual x, so moving the value does help a long
    // caption pass.
    for (const auto& [caption, value] : {std::pair{sac->label_color, sac->label_color1},
                                         std::pair{sac->label_shape, sac->label_shape1}})
        check(value->x() >= 408 && textRect(caption).right() - value->x() <= englishReach,
              caption->text());
    // Goes through the names by number, 1 to 7, and not only the one the current round shows, so a
    // long name cannot slip by because the round did not draw it.
    for (int c = 1; c <= 7; ++c) {
        const QString name = Tform_sac::tr(color_names[c]);
        check(sac->label_color1->x() + sac->label_color1->fontMetrics().horizontalAdvance(name) <
                  valueRoom,
              name);
    }
    // The same for the five shapes, against the same limit but with the shape label's own position
    // and font.
    for (int s = 1; s <= 5; ++s) {
        const QString name = Tform_sac::tr(shape_names[s]);
        check(sac->label_shape1->x() + sac->label_shape1->fontMetrics().horizontalAdvance(name) <
                  valueRoom,
              name);
    }
    check(textRect(w.form_ws->Label2).right() < w.form_ws->width(), w.form_ws->Label2->text());
    return bad;
}
} // namespace

// A slot ending in _data supplies the rows for the slot of the same name, and init and cleanup
// steps wrap each row. Cases that look at windows go through open(); those that only read the
// options take a fresh copy of the content and append to its settings file.
class TestLanguage : public QObject, MenuFixture {
    Q_OBJECT

    // The number of the last line of the content's settings file.
    int lastLine() const {
        QFile f(content->path(QStringLiteral("vellorin.ini")));
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // Trailing blank lines are trimmed away first, so "a\nb\n" has one line break left and
        // gives 2. Blank lines at the top would be trimmed too, so the number is right only for a
        // file that begins with text.
        return int(f.readAll().trimmed().count('\n')) + 1;
    }

    // The language is set on the fresh copy before the menu opens. The fixture's open() has to be
    // called by its full name because this one hides it.
    void open(const QString& code) {
        freshCopy();
        useLanguage(code);
        MenuFixture::open();
    }

private slots:
    void initTestCase() { startProgram(copyEachCase); }
    void cleanup() {
        menu.reset();
        VoiceChannel::release();
        const QString unexpected = closeCase();
        // Must come before the check: a failing QVERIFY2 returns at once, and the next case would
        // then begin in the language of this one.
        useLanguage(QStringLiteral("en"));
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void fromLocale_data() {
        QTest::addColumn<QStringList>("environment"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set") << QStringList{"", "", "", ""} << "en";
        QTest::newRow("LANG") << QStringList{"", "", "", "fr_FR.UTF-8"} << "fr";
        QTest::newRow("another country") << QStringList{"", "", "", "de_AT.UTF-8"} << "de";
        QTest::newRow("a modifier") << QStringList{"", "", "", "es_ES@euro"} << "es";
        QTest::newRow("upper case") << QStringList{"", "", "", "FR"} << "fr";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"", "", "es_MX.UTF-8", "fr_FR.UTF-8"} << "es";
        QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"", "de_DE", "fr_FR", ""} << "de";
        QTest::newRow("LANGUAGE first") << QStringList{"es", "de_DE", "", "fr_FR"} << "es";
        // The list is tried in order: pt_BR and it are not shipped, so fr is taken, before de and
        // without asking LANG, which says es.
        QTest::newRow("the first shipped in the list")
            << QStringList{"pt_BR:it:fr:de", "", "", "es_ES"} << "fr";
        // A list that is set but names nothing shipped ends in English; the search does not go on
        // to LANG, which would have given fr.
        QTest::newRow("a list of none shipped") << QStringList{"pt_BR:it", "", "", "fr_FR"} << "en";
        QTest::newRow("C") << QStringList{"", "", "", "C.UTF-8"} << "en";
        // POSIX in LC_ALL is an answer, English, and not an empty value to be passed over in favor
        // of LANG.
        QTest::newRow("POSIX") << QStringList{"", "POSIX", "", "fr_FR"} << "en";
        QTest::newRow("unknown") << QStringList{"", "", "", "ja_JP.UTF-8"} << "en";
        // This and the next row contain a shipped code but are not locale names, so the code must
        // not be picked out of them.
        QTest::newRow("a path") << QStringList{"", "", "", "../../fr"} << "en";
        QTest::newRow("markup") << QStringList{"", "", "", "<b>fr</b>"} << "en";
    }
    void fromLocale() {
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        // The lookup is handed in as a function, so the rows need not change the environment of
        // the running process. An unset variable and an empty one both arrive as an empty string.
        // Each row must have four values, in the order of `names`.
        QCOMPARE(language::fromLocale([&](const char* name) {
                     for (int i = 0; i < 4; ++i)
                         if (qstrcmp(name, names[i]) == 0)
                             return environment.at(i);
                     return QString();
                 }),
                 expected);
    }

    // The same list, in the same order, is spelled out in the messages expected by setting_data(),
    // so a new language changes both places.
    void shipped() { QCOMPARE(language::shipped(), (QStringList{"de", "en", "es", "fr"})); }

    void setting_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("problem");
        // An empty expected value stands for auto, where the choice is left to the locale; an
        // empty problem means that nothing may be reported.
        QTest::newRow("default") << QByteArray() << QStringList() << ""
                                 << "";
        QTest::newRow("in the file") << QByteArray("[play]\nlanguage=fr\n") << QStringList() << "fr"
                                     << "";
        QTest::newRow("any case") << QByteArray("[play]\nlanguage= DE \n") << QStringList() << "de"
                                  << "";
        QTest::newRow("auto") << QByteArray("[play]\nlanguage=auto\n") << QStringList() << ""
                              << "";
        QTest::newRow("the flag wins")
            << QByteArray("[play]\nlanguage=fr\n") << QStringList{"--language=es"} << "es"
            << "";
        // The flag's auto must undo the file's fr, not count as a flag that was never given. It
        // also covers a value passed as a separate argument.
        QTest::newRow("the flag, auto")
            << QByteArray("[play]\nlanguage=fr\n") << QStringList{"--language", "auto"} << ""
            << "";
        QTest::newRow("a language not shipped")
            << QByteArray("[play]\nlanguage=it\n") << QStringList() << ""
            << "The setting language in vellorin.ini, \"it\" is not understood: it accepts auto "
               "or one of de, en, es, fr (a locale name such as fr_FR too); auto is used";
        QTest::newRow("a locale name") << QByteArray() << QStringList{"--language=fr_FR"} << "fr"
                                       << "";
        // The country, the character set and the modifier are all dropped, leaving de.
        QTest::newRow("a whole locale name in the file")
            << QByteArray("[play]\nlanguage=de_AT.UTF-8@euro\n") << QStringList() << "de"
            << "";
        QTest::newRow("a locale of a language not shipped")
            << QByteArray() << QStringList{"--language=it_IT"} << ""
            << "The option --language \"it_IT\" is not understood: it accepts auto or one of de, "
               "en, es, fr (a locale name such as fr_FR too); auto is used";
        // Each begins with a shipped code, so matching only the start would accept them. "fr_"
        // lacks its country and "fr_FR." its character set: the value has to be well formed to its
        // end.
        for (const char* odd : {"french", "fr garbage", "fr_", "fr_FR.", "es/../../x"})
            QTest::addRow("not a locale name: %s", odd)
                << QByteArray() << QStringList{QStringLiteral("--language=%1").arg(odd)} << ""
                << QStringLiteral("The option --language \"%1\" is not understood: it accepts "
                                  "auto or one of de, en, es, fr (a locale name such as fr_FR "
                                  "too); auto is used")
                       .arg(odd);
    }
    void setting() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QFETCH(QString, problem);
        freshCopy();
        // The shipped settings already hold language=auto, so a row with a language in the file
        // also shows that the appended value wins over it.
        content->appendSettings(ini);
        QStringList problems;
        QCOMPARE(readOptions(QStringList{"vellorin"} + arguments, &problems).language, expected);
        // Joining all the problems makes one too many fail as surely as one with the wrong words.
        QCOMPARE(problems.join(u'\n'), problem);
    }

    // Once the language is known, what was not understood is said in it.
    void reportsInTheGamesLanguage_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        // The no-break space that French sets inside its quotation marks and before a colon or
        // semicolon. As %1 it is filled in at each place by a single arg() call, and stays visible
        // in the expected texts.
        const QChar nb(0xa0);
        QTest::newRow("fr, a flag")
            << QByteArray() << QStringList{"--language=fr", "--scale=foo"}
            << QStringLiteral("Pour l’option --scale, la valeur «%1foo%1» n’est pas comprise%1: "
                              "les valeurs possibles sont auto ou une taille de 0.5 à 4 par pas "
                              "de 0.25%1; la valeur auto est utilisée")
                   .arg(nb);
        QTest::newRow("fr, the file")
            << QByteArray("[play]\nlanguage=fr\nvoice=peut-être\n") << QStringList()
            << QStringLiteral("Pour le réglage voice de vellorin.ini, la valeur «%1peut-être%1» "
                              "n’est pas comprise%1: les valeurs possibles sont on ou off%1; la "
                              "valeur on est utilisée")
                   .arg(nb);
        // LINE is not part of the message: the test replaces it with the number of the file's last
        // line, which is where the faulty line was appended.
        QTest::newRow("fr, a line that is not a setting")
            << QByteArray("[play]\nlanguage=fr\nlock on\n") << QStringList()
            << QStringLiteral("La ligne LINE de vellorin.ini, «%1lock on%1», n’est pas "
                              "comprise%1: un réglage s’écrit nom=valeur, par exemple lock=on")
                   .arg(nb);
        QTest::newRow("de, the file")
            << QByteArray("[play]\nlanguage=de\nvoice=maybe\n") << QStringList()
            << "Die Einstellung voice in vellorin.ini, „maybe“ wird "
               "nicht verstanden: erlaubt ist on oder off; on wird "
               "verwendet";
        QTest::newRow("es, a mistyped flag")
            << QByteArray("[play]\nlanguage=es_ES.UTF-8\n") << QStringList{"--fulscreen"}
            << "Opción desconocida «fulscreen»: quizá quería decir --fullscreen";
        QTest::newRow("es, a mistyped name in the file")
            << QByteArray("[play]\nlanguage=es\nlokc=on\n") << QStringList()
            << "lokc en la sección [play] de vellorin.ini (línea LINE) no es un ajuste: quizá "
               "quería decir lock";
        QTest::newRow("en") << QByteArray() << QStringList{"--language=en", "--scan=maybe"}
                            << "The option --scan \"maybe\" is not understood: it accepts on or "
                               "off; off is used";
    }
    void reportsInTheGamesLanguage() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        freshCopy();
        content->appendSettings(ini);
        QStringList problems;
        readOptionsInLanguage(QStringList{"vellorin"} + arguments, &problems);
        // The problems are finished strings by now, so going back to English does not alter them;
        // it only keeps a failed comparison from being left in another language.
        useLanguage(QStringLiteral("en"));
        // LINE: the line of the settings file the report is about, its last.
        QCOMPARE(problems.join(u'\n'),
                 QString(problem).replace(QStringLiteral("LINE"), QString::number(lastLine())));
    }

    // A report ends as one sentence in every language: the full stop the report adds
    // never follows a question mark or another full stop.
    void reportsEndOnce_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        translationFiles_data();
    }
    void reportsEndOnce() {
        QFETCH(QString, code);
        freshCopy();
        // Mixes different mistakes, such as a misspelled section, a misspelled name, a line
        // without an equals sign and a value that is not accepted, so that many wordings are
        // looked at and not one message repeated. The language line itself is correct.
        content->appendSettings(
            QStringLiteral("[paly]\n[play]\nlanguage=%1\nlokc=on\nvoice maybe\nscan=sometimes\n"
                           "[locked]\nkeys=lock\n")
                .arg(code)
                .toUtf8());
        QStringList problems;
        readOptionsInLanguage(
            {"vellorin", "--fulscreen", "--colour", "--hint_seconds=2", "stray", "--scale"},
            &problems);
        useLanguage(QStringLiteral("en"));
        // Without the count the loop below would pass on an empty list, or on one where a mistake
        // went unreported.
        QCOMPARE(problems.size(), 10);
        // Looks for a sentence mark, perhaps some space, and then the final full stop: "lock?."
        // and "lock.." match, "lock." does not. Together with the endsWith() check this asks for
        // exactly one full stop at the end.
        static const QRegularExpression twice(QStringLiteral("[.?!…]\\s*\\.$"));
        for (const QString& p : std::as_const(problems)) {
            const QString shown = withFullStop(p);
            QVERIFY2(!twice.match(shown).hasMatch(), qPrintable(shown));
            QVERIFY2(shown.endsWith(u'.'), qPrintable(shown));
        }
    }

    // The shipped settings name the language with its default, which is the locale's.
    void shippedSetting() {
        freshCopy();
        QStringList problems;
        QCOMPARE(readOptions({QStringLiteral("vellorin")}, &problems).language, QString());
        QVERIFY(problems.isEmpty());
        // The option is empty for auto, so the raw value is read too, to pin the word itself.
        QCOMPARE(readSettings().play.value(QStringLiteral("language")), QStringLiteral("auto"));
    }

    // The translation files: every text translated, with the same placeholders.
    void translationFiles_data() {
        // Also feeds inEachLanguage(), so a newly shipped language gets its rows in both without a
        // change here.
        QTest::addColumn<QString>("code");
        for (const QString& c : others())
            QTest::newRow(qPrintable(c)) << c;
    }
    void translationFiles() {
        QFETCH(QString, code);
        QStringList faults;
        const Translations t = readTranslations(code, &faults);
        // Checked before the faults: a file that could not be opened has none, and would otherwise
        // pass.
        QVERIFY(!t.isEmpty());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (auto it = t.begin(); it != t.end(); ++it) {
            // Sorted lists, because a translation may put its placeholders in another order. They
            // keep repeats, so "%1 %1" does not pass for "%1". The suffix of a plural key holds no
            // percent sign and so adds nothing to `want`.
            QStringList want, got;
            for (const auto& m : placeholder.globalMatch(it.key().second))
                want << m.captured();
            for (const auto& m : placeholder.globalMatch(it.value()))
                got << m.captured();
            want.sort();
            got.sort();
            QVERIFY2(want == got,
                     qPrintable(it.key().second + QStringLiteral(" -> ") + it.value()));
        }
    }

    // Each language: the menu and the games show its texts, fitting their controls; a
    // round's word is its word, and its voice says the prompt.
    void inEachLanguage_data() { translationFiles_data(); }
    void inEachLanguage() {
        QFETCH(QString, code);
        open(code);
        QCOMPARE(language::current(), code);
        const Translations t = readTranslations(code);
        for (const Shown& s : shownTexts(w)) {
            const QString want = t.value({QLatin1String(s.context), QLatin1String(s.source)});
            // Comes before the comparison because a missing entry reads as an empty string, which
            // would match a control that shows nothing.
            QVERIFY2(!want.isEmpty(), s.source);
            QCOMPARE(s.text, want);
        }
        const QStringList bad = misfits(w);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u'\n')));
        // exit and again carry the word in the language, drawn for it.
        for (const ClickableLabel* b : {w.form_wit->button_exit, w.form_wit->button_again}) {
            const QString name =
                QLatin1String(b == w.form_wit->button_exit ? "exit.jpg" : "again.jpg");
            // For fr this is :/frame/fr/exit.jpg, where English has :/frame/exit.jpg.
            QCOMPARE(b->picture(), QStringLiteral(":/frame/%1/%2").arg(code, name));
            const QImage own(b->picture());
            // An image that failed to load would also differ from the English one, so the next
            // check means something only once this has passed.
            QVERIFY(!own.isNull());
            QVERIFY(own != QImage(QStringLiteral(":/frame/") + name));
        }

        // Holds the time still for the rounds below. The expected words are looked up by the
        // numbers the round itself gives, so no particular draw is assumed.
        FixedClock clock(1234);
        w.form_wit->show();
        QCOMPARE(w.form_wit->label_wit->text(),
                 sourceWords(code, QStringLiteral("wit")).value(w.form_wit->item()));
        // Connected before the prompt is asked for, since the signal could come at once; the wait
        // after it covers a start that comes later.
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        w.form_wit->speakPrompt();
        QTRY_VERIFY(!said.isEmpty());
        QCOMPARE(said.first().at(0).toString(),
                 QStringLiteral("voice/%1/%2.wav").arg(code, w.form_wit->prompt()));
        w.form_wit->hide();

        w.form_ws->show();
        const QHash<int, QString> sounds = sourceWords(code, QStringLiteral("ws"));
        QStringList choices;
        for (int k = 1; k <= 3; ++k)
            choices << static_cast<QLabel*>(w.form_ws->choice(k))->text();
        // answer() counts from 1 and the list from 0, so answer 3 is choices[2]. The two wrong
        // words may stand in either of the other places, so for them only their presence is
        // checked.
        QCOMPARE(choices.value(w.form_ws->answer() - 1), sounds.value(w.form_ws->sound()));
        QVERIFY(choices.contains(sounds.value(w.form_ws->other1())));
        QVERIFY(choices.contains(sounds.value(w.form_ws->other2())));
        w.form_ws->hide();

        w.form_sac->show();
        // Expected from the translation file and not through tr(), which would compare the
        // program's translation with itself.
        QCOMPARE(w.form_sac->label_color1->text(),
                 t.value({"Tform_sac", color_names[w.form_sac->targetColor()]}));
        QCOMPARE(w.form_sac->label_shape1->text(),
                 t.value({"Tform_sac", shape_names[w.form_sac->targetShape()]}));
        w.form_sac->hide();
    }

    // Back to English after another language: the texts, the words and the voice are
    // the English ones, as at an English start.
    void englishAgain() {
        open(QStringLiteral("en"));
        QStringList english;
        for (const Shown& s : shownTexts(w)) {
            QCOMPARE(s.text, QString::fromUtf8(s.source).replace("&&", "&&"));
            english << s.text;
        }
        // Equal texts would not show a layout left shifted by another language, so one position
        // each is kept from Shape and Color, from a game's footer and from the menu's music
        // buttons.
        const QRect sacValue = w.form_sac->label_color1->geometry();
        const QRect footer = w.form_wit->Label1->geometry();
        const QRect radio = w.form_main->rad_nomusic->geometry();
        // French comes in between within the same case, so anything it leaves behind is still
        // there when English is opened again.
        open(QStringLiteral("fr"));
        open(QStringLiteral("en"));
        QStringList again;
        for (const Shown& s : shownTexts(w))
            again << s.text;
        QCOMPARE(again, english);
        QCOMPARE(w.form_sac->label_color1->geometry(), sacValue);
        QCOMPARE(w.form_wit->Label1->geometry(), footer);
        QCOMPARE(w.form_main->rad_nomusic->geometry(), radio);
        // English words have no language folder, while French ones are in lang/fr/data.mdb.
        // Likewise the English pictures have no code in their path, but the English voice does
        // have its own folder, voice/en.
        QCOMPARE(contentpath::words(), QStringLiteral("data.mdb"));
        QCOMPARE(w.form_ws->button_exit->picture(), QStringLiteral(":/frame/exit.jpg"));
        FixedClock clock(1234);
        w.form_wit->show();
        QCOMPARE(
            w.form_wit->label_wit->text(),
            sourceWords(QStringLiteral("en"), QStringLiteral("wit")).value(w.form_wit->item()));
        QCOMPARE(contentpath::voice(w.form_wit->prompt()),
                 QStringLiteral("voice/en/%1.wav").arg(w.form_wit->prompt()));
        w.form_wit->hide();
    }

    // A language whose words are missing reports the file as English does; whose voice
    // is missing stays silent, never speaking another language, with one notice.
    void missingWords() {
        open(QStringLiteral("fr"));
        // Removed after the menu is open, so the loss has to be noticed when the game is shown.
        QVERIFY(content->remove(QStringLiteral("lang/fr/data.mdb")));
        w.form_wit->show();
        QCOMPARE(
            reports->takeOne(),
            QStringLiteral("Impossible d’ouvrir lang/fr/data.mdb\u00a0: fichier introuvable."));
        // One missing file gives one report, not one for each word that could not be read.
        QVERIFY(reports->reports.isEmpty());
        w.form_wit->hide();
        // Putting the file back and showing the game again must bring the word: the earlier
        // failure may not be remembered.
        content->restore(QStringLiteral("lang/fr/data.mdb"));
        w.form_wit->show();
        QCOMPARE(
            w.form_wit->label_wit->text(),
            sourceWords(QStringLiteral("fr"), QStringLiteral("wit")).value(w.form_wit->item()));
        w.form_wit->hide();
    }
    void missingVoice() {
        open(QStringLiteral("de"));
        QVERIFY(QDir(content->path(QStringLiteral("voice/de"))).removeRecursively());
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        w.form_howmany->show();
        w.form_howmany->speakPrompt();
        QTRY_COMPARE(reports->reports.size(), 1);
        const QString notice = reports->takeOne();
        // Only the beginning of the name is compared, as its ending depends on the round.
        QVERIFY2(notice.contains(QStringLiteral("voice/de/howmany-question-")), qPrintable(notice));
        w.form_howmany->speakPrompt();
        // Gives a second notice or a voice time to turn up; without the wait the two checks below
        // could pass just by being early. The spy has listened since before the first prompt, so
        // it covers both.
        QTest::qWait(300);
        QVERIFY(said.isEmpty());
        QVERIFY(reports->reports.isEmpty());
        w.form_howmany->hide();
    }
};

// Provides main() with a QApplication, as widgets need, and runs the private slots in the order
// they are declared. The moc include must follow because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
