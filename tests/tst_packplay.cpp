// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A family's pack in the games: What is this and What sound dealt from its pictures and
// sounds, alone or among the game's own, and a damaged pack never costing a round.
#include "dbsupport.h"
#include "pack.h"
#include "speech.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"
#include "witform.h"
#include "wsform.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
// A pack folder made by hand, as the parents' program lays it out.
struct PackFolder {
    QTemporaryDir home; // the user's data folder
    QString folder() const { return home.path() + QStringLiteral("/vellorin/packs/nana"); }
    QString path(const QString& relative) const { return folder() + u'/' + relative; }
    void write(const QString& relative, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile f(path(relative));
        QFile::remove(path(relative));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    // Things 1..count with their words, pictures (copies of the game's own), sounds and
    // question recordings, the recordings in the pack's language.
    void things(int count, const QString& prefix = QStringLiteral("nana"),
                const QString& language = QStringLiteral("en")) const {
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null);\ncreate table ws (ws_path integer primary "
                                     "key, ws_name text not null);\n");
        for (int k = 1; k <= count; ++k) {
            sql += QStringLiteral("insert into wit values (%1, '%2 %1');\n").arg(k).arg(prefix);
            sql += QStringLiteral("insert into ws values (%1, '%2 %1');\n").arg(k).arg(prefix);
            QFile picture(contentRoot() + QStringLiteral("/images/wit/%1.gif").arg(k + 10));
            QVERIFY(picture.open(QIODevice::ReadOnly));
            write(QStringLiteral("images/wit/%1.gif").arg(k), picture.readAll());
            write(QStringLiteral("sound/whatsound/%1.wav").arg(k), sineWave(150, 300 + 50 * k));
            write(QStringLiteral("voice/") + language + u'/' +
                      voicekey::whatIsThisQuestion(voicekey::ownThing(k)) + ".wav",
                  sineWave(120));
        }
        words(sql);
    }
    void words(const QString& sql) const {
        writeDatabase(sql.toStdString(), readSettings().databasePassword.toStdString(),
                      path(QStringLiteral("data.mdb")).toStdString());
    }
    QStringList listing() const {
        QStringList all;
        QDirIterator it(folder(), QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            all << info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                       info.lastModified().toString(Qt::ISODateWithMs);
        }
        all.sort();
        return all;
    }
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool own(int item) {
    return item > voicekey::ownBase;
}
} // namespace

class TestPackPlay : public QObject {
    Q_OBJECT
    std::unique_ptr<ContentCopy> content;
    std::unique_ptr<ReportRecorder> reports;

    static void play(const PackFolder& pack, bool withBuiltin, const QString& language = "en") {
        setCurrentPack({pack.folder(), QStringLiteral("Nana's"), language, withBuiltin});
    }

private slots:
    void initTestCase() { SoundChannel::startAudio(); }
    void init() {
        content = std::make_unique<ContentCopy>();
        reports = std::make_unique<ReportRecorder>();
    }
    void cleanup() {
        setCurrentPack({});
        VoiceChannel::instance().setEnabled(false);
        reports.reset();
        content.reset();
        setSecondsClock({});
    }

    // Alone, every thing is the family's; mixed, theirs is named about every other round
    // and the game's own are dealt beside it.
    void whatIsThisFromThePack_data() {
        QTest::addColumn<bool>("withBuiltin");
        QTest::newRow("alone") << false;
        QTest::newRow("mixed") << true;
    }
    void whatIsThisFromThePack() {
        QFETCH(bool, withBuiltin);
        PackFolder pack;
        pack.things(4);
        play(pack, withBuiltin);
        FixedClock clock(0);
        Tform_wit form;
        form.show();
        int ownNamed = 0;
        int builtinShown = 0;
        for (int s = 0; s < 60; ++s) {
            clock.set(500 + s);
            form.ResetRound();
            form.StartRound();
            const int item = form.item();
            ownNamed += own(item);
            QVERIFY(form.answer() >= 1 && form.answer() <= 3);
            TAniGIF* named = form.gif_ti[form.answer() - 1];
            QVERIFY(named->isVisible());
            if (own(item)) {
                QCOMPARE(form.label_wit->text(),
                         QStringLiteral("nana %1").arg(item - voicekey::ownBase));
                QCOMPARE(
                    named->pictureName(),
                    pack.path(QStringLiteral("images/wit/%1.gif").arg(item - voicekey::ownBase)));
            }
            QSet<QString> pictures;
            for (TAniGIF* g : form.gif_ti) {
                QVERIFY(g->isVisible());
                pictures << g->pictureName();
                builtinShown += !g->pictureName().startsWith(pack.folder());
                // A screen reader names each by its word, the family's too.
                QVERIFY(!g->accessibleName().isEmpty());
            }
            QCOMPARE(pictures.size(), 3);
        }
        if (withBuiltin) {
            QVERIFY2(ownNamed > 15 && ownNamed < 45, qPrintable(QString::number(ownNamed)));
            QVERIFY(builtinShown > 0);
        } else {
            QCOMPARE(ownNamed, 60);
            QCOMPARE(builtinShown, 0);
        }
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    void whatSoundFromThePack() {
        PackFolder pack;
        pack.things(3);
        play(pack, false);
        FixedClock clock(0);
        Tform_ws form;
        form.show();
        for (int s = 0; s < 20; ++s) {
            clock.set(900 + s);
            form.ResetRound();
            form.StartRound();
            QVERIFY(own(form.sound()) && own(form.other1()) && own(form.other2()));
            QCOMPARE(form.mplay_ws->openFile(),
                     pack.path(QStringLiteral("sound/whatsound/%1.wav")
                                   .arg(form.sound() - voicekey::ownBase)));
            QCOMPARE(form.label_t[form.answer() - 1]->text(),
                     QStringLiteral("nana %1").arg(form.sound() - voicekey::ownBase));
        }
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    // The family's recording asks for their thing; in another language than the game's
    // their thing is shown but nothing of theirs is said, though its recordings are there,
    // and no missing voice is reported.
    void theFamilysQuestion_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("the game's language") << "en";
        QTest::newRow("another language") << "fr";
    }
    void theFamilysQuestion() {
        QFETCH(QString, language);
        PackFolder pack;
        pack.things(3, QStringLiteral("nana"), language);
        play(pack, false, language);
        VoiceChannel::instance().setEnabled(true);
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        Tform_wit form;
        form.show();
        const QString recording =
            pack.path(QStringLiteral("voice/en/") + form.prompt() + QStringLiteral(".wav"));
        QVERIFY(voicekey::isOwnPhrase(form.prompt()));
        QVERIFY(QFileInfo(pack.path(QStringLiteral("voice/") + language + u'/' + form.prompt() +
                                    QStringLiteral(".wav")))
                    .isFile());
        if (language == u"en") {
            QTRY_VERIFY(!said.isEmpty());
            QCOMPARE(said.first().first().toString(), recording);
        } else {
            speak({form.prompt(), voicekey::praise(1)});
            QTRY_VERIFY(!said.isEmpty());
            for (const QList<QVariant>& one : std::as_const(said))
                QVERIFY(!one.first().toString().startsWith(pack.folder()));
        }
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    // After a wrong choice of the family's thing their kind words name what was chosen, in
    // the recording made for it, and then their question asks again.
    void theFamilysKindWords() {
        PackFolder pack;
        pack.things(3);
        for (int k = 1; k <= 3; ++k)
            pack.write(QStringLiteral("voice/en/") + voicekey::wrongThing(voicekey::ownThing(k)) +
                           ".wav",
                       sineWave(90));
        play(pack, false);
        VoiceChannel::instance().setEnabled(true);
        QSignalSpy said(&VoiceChannel::instance(), &VoiceChannel::started);
        Tform_wit form;
        form.show();
        QTRY_VERIFY(!said.isEmpty());
        QTRY_VERIFY(!VoiceChannel::instance().isSpeaking());
        said.clear();
        const int wrong = form.answer() % 3 + 1;
        const int chosen =
            form.gif_ti[wrong - 1]->pictureName().section(u'/', -1).chopped(4).toInt();
        QTest::mouseClick(form.choice(wrong), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(said.size(), 2, 8000);
        QCOMPARE(said[0][0].toString(),
                 pack.path(QStringLiteral("voice/en/") +
                           voicekey::wrongThing(voicekey::ownThing(chosen)) + ".wav"));
        QCOMPARE(said[1][0].toString(),
                 pack.path(QStringLiteral("voice/en/") + form.prompt() + ".wav"));
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    // Each damage is said once, naming its file; the round can still be won, and the
    // pack is left as it was.
    void damagedPack_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("named");
        QTest::newRow("no data.mdb") << "nodb"
                                     << "data.mdb";
        QTest::newRow("a picture that is a FIFO") << "fifo"
                                                  << "images/wit/2.gif";
        QTest::newRow("a truncated wave") << "truncated"
                                          << "sound/whatsound/2.wav";
        QTest::newRow("a key with no file") << "nofile"
                                            << "images/wit/5.gif";
        QTest::newRow("a pack.ini of 1 MB") << "hugeini"
                                            << "pack.ini";
    }
    void damagedPack() {
        QFETCH(QString, damage);
        QFETCH(QString, named);
        PackFolder pack;
        pack.things(4);
        const bool sounds = damage == u"truncated";
        if (damage == u"nodb") {
            QVERIFY(QFile::remove(pack.path(named)));
        } else if (damage == u"fifo") {
            QVERIFY(QFile::remove(pack.path(named)));
            QCOMPARE(::mkfifo(QFile::encodeName(pack.path(named)).constData(), 0600), 0);
        } else if (damage == u"truncated") {
            pack.write(named, sineWave(150).left(60));
        } else if (damage == u"nofile") {
            // The fifth thing is listed but was never written.
            QString sql;
            for (int k = 1; k <= 5; ++k)
                sql += QStringLiteral("insert into wit values (%1, 'nana %1');\n").arg(k);
            pack.words("create table wit (wit_path integer primary key, wit_name text not null);"
                       "create table ws (ws_path integer primary key, ws_name text not null);" +
                       sql);
        } else if (damage == u"hugeini") {
            pack.write(named, "[pack]\nname=x\n" + QByteArray(1024 * 1024, ';'));
        }
        const QStringList before = pack.listing();
        if (damage == u"hugeini") {
            // The game is given the pack's name and finds it in the user's data folder.
            qputenv("XDG_DATA_HOME", QFile::encodeName(pack.home.path()));
            QString why;
            const Pack found = findPack(QStringLiteral("nana"), &why);
            qunsetenv("XDG_DATA_HOME");
            QCOMPARE(found.folder, pack.folder());
            QVERIFY2(why.contains(pack.path(named)), qPrintable(why));
            // Its language is not known, so nothing of it is said; its things are played.
            QVERIFY(found.language.isEmpty());
            reports->reports << why;
            setCurrentPack(found);
        } else {
            play(pack, false);
        }
        FixedClock clock(0);
        std::unique_ptr<GameForm> form;
        if (sounds)
            form = std::make_unique<Tform_ws>();
        else
            form = std::make_unique<Tform_wit>();
        form->show();
        for (int s = 0; s < 12; ++s) {
            clock.set(300 + s);
            form->ResetRound();
            try {
                form->StartRound();
            } catch (const PlatformError& e) {
                reports->reports << e.message();
            }
            QVERIFY(form->answer() > 0);
            if (auto* wit = qobject_cast<Tform_wit*>(form.get())) {
                QVERIFY(wit->gif_ti[wit->answer() - 1]->isVisible());
                QVERIFY(!wit->gif_ti[wit->answer() - 1]->pictureName().endsWith(u'/' + named));
            } else {
                auto* ws = static_cast<Tform_ws*>(form.get());
                QVERIFY(ws->label_t[ws->answer() - 1]->isVisible());
                QVERIFY(!ws->mplay_ws->openFile().endsWith(named));
            }
        }
        QCOMPARE(reports->reports.size(), 1);
        QVERIFY2(reports->reports.first().contains(pack.path(named)),
                 qPrintable(reports->reports.first()));
        reports->reports.clear();
        QCOMPARE(pack.listing(), before);
    }

    // Hundreds of rows that cannot be used are one line of the first round's report, which
    // counts them and names a few; the round is dealt from the things that can be.
    void manyBadRowsAreCounted_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("named");
        QTest::newRow("no picture") << "nofile"
                                    << "300 of the pack's files are missing"
                                    << "images/wit/4.gif";
        QTest::newRow("no word") << "noword"
                                 << "has no word for 300 of its things"
                                 << "data.mdb";
    }
    void manyBadRowsAreCounted() {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        QFETCH(QString, named);
        PackFolder pack;
        pack.things(3);
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null);\ncreate table ws (ws_path integer primary "
                                     "key, ws_name text not null);\n");
        for (int k = 1; k <= 303; ++k) {
            const bool bad = k > 3;
            sql +=
                QStringLiteral("insert into wit values (%1, '%2');\n")
                    .arg(k)
                    .arg(bad && fault == u"noword" ? QString() : QStringLiteral("nana %1").arg(k));
            if (bad && fault == u"noword")
                pack.write(QStringLiteral("images/wit/%1.gif").arg(k),
                           fileBytes(pack.path(QStringLiteral("images/wit/1.gif"))));
        }
        pack.words(sql);
        play(pack, false);
        FixedClock clock(40);
        Tform_wit form;
        form.show(); // its first round
        QTRY_COMPARE(reports->reports.size(), 1);
        const QString report = reports->takeOne();
        QVERIFY2(report.contains(said), qPrintable(report));
        QVERIFY2(report.contains(pack.path(named)), qPrintable(report));
        QVERIFY2(report.size() < 1000, qPrintable(report));
        for (int s = 0; s < 10; ++s) {
            clock.set(41 + s);
            form.ResetRound();
            QCOMPARE(failure([&] { form.StartRound(); }), QStringLiteral("(no error)"));
            QVERIFY(own(form.item()) && form.item() <= voicekey::ownThing(3));
            QVERIFY(form.gif_ti[form.answer() - 1]->isVisible());
        }
    }

    // A pack's files are checked as its things are drawn: of hundreds of damaged pictures,
    // the first round reports only the few it came upon, and deals around them.
    void damageIsFoundWhereTheRoundLooks() {
        PackFolder pack;
        pack.things(3);
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null);\ncreate table ws (ws_path integer primary "
                                     "key, ws_name text not null);\n");
        for (int k = 1; k <= 303; ++k) {
            sql += QStringLiteral("insert into wit values (%1, 'nana %1');\n").arg(k);
            if (k > 3)
                pack.write(QStringLiteral("images/wit/%1.gif").arg(k), "not a picture");
        }
        pack.words(sql);
        play(pack, true);
        FixedClock clock(70);
        Tform_wit form;
        form.show(); // its first round
        QTRY_COMPARE(reports->reports.size(), 1);
        const QString report = reports->takeOne();
        const qsizetype damaged = report.count(QStringLiteral("not a picture the game can show"));
        QVERIFY2(damaged > 0 && damaged < 30, qPrintable(QString::number(damaged)));
        for (int k = 0; k < 3; ++k) {
            QVERIFY(form.gif_ti[k]->isVisible());
            QVERIFY(!form.gif_ti[k]->framePixmap().isNull());
        }
    }

    // Played alone, a pack whose files are nearly all damaged is searched for a round's
    // worth of good things; what it came upon is named for a few and counted for the rest.
    void aMostlyDamagedPackAlone() {
        PackFolder pack;
        pack.things(3);
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null);\ncreate table ws (ws_path integer primary "
                                     "key, ws_name text not null);\n");
        for (int k = 1; k <= 303; ++k) {
            sql += QStringLiteral("insert into wit values (%1, 'nana %1');\n").arg(k);
            pack.write(QStringLiteral("images/wit/%1.gif").arg(k),
                       k > 300 ? fileBytes(contentRoot() + QStringLiteral("/images/wit/12.gif"))
                               : QByteArray("not a picture"));
        }
        pack.words(sql);
        play(pack, false);
        FixedClock clock(90);
        Tform_wit form;
        form.show(); // its first round
        QTRY_COMPARE(reports->reports.size(), 1);
        const QString report = reports->takeOne();
        QCOMPARE(report.count(QStringLiteral("not a picture the game can show")), 3);
        QVERIFY2(report.contains(QStringLiteral("297 more of the pack's files cannot be used")),
                 qPrintable(report));
        QVERIFY2(report.size() < 2000, qPrintable(report));
        QVERIFY(form.item() > voicekey::ownThing(300));
        QVERIFY(form.gif_ti[form.answer() - 1]->isVisible());
    }

    // The sample pack, as a build or a package ships it, is found beside the program when
    // no data folder holds it, and plays both games alone: its pictures and its sounds.
    void theSamplePackAlone() {
        QTemporaryDir none;
        qputenv("XDG_DATA_HOME", QFile::encodeName(none.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(none.path()));
        QString why;
        Pack sample = findPack(QStringLiteral("sample"), &why);
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(sample.folder,
                 QFileInfo(content->path(QStringLiteral("packs/sample"))).absoluteFilePath());
        QCOMPARE(sample.language, QStringLiteral("en"));
        sample.withBuiltin = false;
        setCurrentPack(sample);
        FixedClock clock(0);
        Tform_ws sounds;
        sounds.show();
        QSet<int> heard;
        for (int s = 0; s < 30; ++s) {
            clock.set(600 + s);
            sounds.ResetRound();
            sounds.StartRound();
            QVERIFY(own(sounds.sound()) && own(sounds.other1()));
            QCOMPARE(sounds.mplay_ws->openFile(),
                     sample.folder + QStringLiteral("/sound/whatsound/%1.wav")
                                         .arg(sounds.sound() - voicekey::ownBase));
            heard << sounds.sound();
        }
        QCOMPARE(heard.size(), 6);
        Tform_wit pictures;
        pictures.show();
        for (int s = 0; s < 10; ++s) {
            clock.set(700 + s);
            pictures.ResetRound();
            pictures.StartRound();
            QVERIFY(own(pictures.item()));
        }
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    // The longest word Vellorin for parents accepts, 40 characters, is shown whole in its
    // place in both games that show a family's words: inside the window, clear of the
    // pictures, the caption and the other words.
    void longWordsShowWhole_data() {
        QTest::addColumn<QString>("word");
        QTest::newRow("words") << QStringLiteral("Grandma's big red fire engine and ladder");
        QTest::newRow("one word") << QStringLiteral("Abracadabrapocketfulofmarshmallowsandjam");
        QTest::newRow("wide letters") << QString(40, u'W');
        QTest::newRow("short, as before") << QStringLiteral("cat");
    }
    void longWordsShowWhole() {
        QFETCH(QString, word);
        QCOMPARE_LE(word.size(), 40);
        PackFolder pack;
        pack.things(3);
        QString sql = QStringLiteral("create table wit (wit_path integer primary key, wit_name "
                                     "text not null);\ncreate table ws (ws_path integer primary "
                                     "key, ws_name text not null);\n");
        QString quoted = word;
        quoted.replace(u'\'', QStringLiteral("''"));
        for (int k = 1; k <= 3; ++k)
            sql += QStringLiteral("insert into wit values (%1, '%2');\ninsert into ws values (%1, "
                                  "'%2');\n")
                       .arg(k)
                       .arg(quoted);
        pack.words(sql);
        play(pack, false);
        // The text takes no more room than its label has.
        const auto whole = [](const QLabel* label) {
            const QRect room = label->contentsRect();
            const QRect used = QFontMetrics(label->font())
                                   .boundingRect(room,
                                                 int(label->alignment()) |
                                                     (label->wordWrap() ? Qt::TextWordWrap : 0),
                                                 label->text());
            return room.contains(used);
        };
        Tform_wit wit;
        wit.show();
        // Broken where it must be, the label's text is still the word.
        const auto shown = [](const QLabel* l) { return QString(l->text()).remove(QChar(0x200B)); };
        QTRY_COMPARE(shown(wit.label_wit), word);
        QCOMPARE(wit.gif_ti[wit.answer() - 1]->accessibleName(), word);
        const QRect window = wit.rect();
        const QRect label = wit.label_wit->geometry();
        QVERIFY2(whole(wit.label_wit), qPrintable(QString::number(wit.label_wit->width())));
        QVERIFY(window.contains(label));
        for (TAniGIF* g : wit.gif_ti)
            QVERIFY(!label.intersects(g->geometry()));
        // The again button comes once the round is won, over the word's row as it always has.
        for (const QWidget* w : QList<const QWidget*>{wit.Label1, wit.button_hear, wit.button_exit})
            QVERIFY(!label.intersects(w->geometry()));
        if (word.size() < 10) // a short word is drawn as it always was
            QCOMPARE(wit.label_wit->font().pixelSize(), 32);

        Tform_ws ws;
        ws.show();
        QTRY_COMPARE(shown(ws.label_t[ws.answer() - 1]), word);
        for (int k = 0; k < 3; ++k) {
            const QLabel* l = ws.label_t[k];
            QVERIFY2(whole(l), qPrintable(QString::number(l->font().pixelSize())));
            QVERIFY(ws.rect().contains(l->geometry()));
            for (const QWidget* w : QList<const QWidget*>{ws.Label1, ws.Label2, ws.gif_yx})
                QVERIFY(!l->geometry().intersects(w->geometry()));
            for (int j = k + 1; j < 3; ++j)
                QVERIFY(!l->geometry().intersects(ws.label_t[j]->geometry()));
            if (word.size() < 10) {
                QCOMPARE(l->font().pixelSize(), 32);
                QCOMPARE(l->size(), QSize(169, 37));
            }
        }
        QVERIFY2(reports->reports.isEmpty(), qPrintable(reports->reports.join(u'\n')));
    }

    // A word is text: markup in it is shown as the family typed it.
    void markupInAWordIsText() {
        PackFolder pack;
        pack.things(3, QStringLiteral("<b>nana</b>"));
        play(pack, false);
        Tform_wit form;
        form.show();
        QCOMPARE(form.label_wit->textFormat(), Qt::PlainText);
        QVERIFY(form.label_wit->text().startsWith(u"<b>nana</b> "));
    }

    // Too few things for a round, alone: said once, and the game's own are dealt.
    void tooFewAloneUsesTheGamesOwn() {
        PackFolder pack;
        pack.things(2);
        play(pack, false);
        Tform_wit form;
        form.show();
        QTRY_COMPARE(reports->reports,
                     QStringList{"The pack Nana's has 2 pictures; What is this needs 3."});
        QVERIFY(!own(form.item()) && form.item() > 0);
        // Said once: the next round is dealt from the game's own without a word.
        form.ResetRound();
        QCOMPARE(failure([&] { form.StartRound(); }), QStringLiteral("(no error)"));
        QVERIFY(!own(form.item()));
    }
};

QTEST_MAIN(TestPackPlay)
#include "tst_packplay.moc"
