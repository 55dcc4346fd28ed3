// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The size the game is drawn at, full screen, and the parent lock.
#include "application.h"
#include "chordsign.h"
#include "countdown.h"
#include "fonts.h"
#include "homepage.h"
#include "howmanyform.h"
#include "level.h"
#include "mainform.h"
#include "menufixture.h"
#include "options.h"
#include "sacform.h"
#include "screenpolicy.h"
#include "tanigif.h"
#include "testsupport.h"
#include "witform.h"
#include "wsform.h"

#include <QGraphicsView>
#include <QToolButton>
#include <QtTest>

namespace {
// Where two pictures of the same size differ most, tile by tile: the 32x32 tile whose mean
// colours differ most (per channel, 0-255), and where it is. Smoothing moves colour between
// neighbouring pixels and keeps a tile's mean; a control or a word that is missing changes
// the mean of its tile, where over the whole window it would be lost.
struct TileDifference {
    double mean = 0;
    QRect tile;
};

TileDifference worstTile(const QImage& a, const QImage& b) {
    constexpr int side = 32;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    TileDifference worst;
    for (int top = 0; top < x.height(); top += side)
        for (int left = 0; left < x.width(); left += side) {
            const QRect tile = QRect(left, top, side, side) & x.rect();
            qint64 red = 0;
            qint64 green = 0;
            qint64 blue = 0;
            for (int row = tile.top(); row <= tile.bottom(); ++row)
                for (int col = tile.left(); col <= tile.right(); ++col) {
                    const QRgb p = x.pixel(col, row);
                    const QRgb q = y.pixel(col, row);
                    red += qRed(p) - qRed(q);
                    green += qGreen(p) - qGreen(q);
                    blue += qBlue(p) - qBlue(q);
                }
            const double mean = double(std::abs(red) + std::abs(green) + std::abs(blue)) /
                                (3.0 * tile.width() * tile.height());
            if (mean > worst.mean)
                worst = {mean, tile};
        }
    return worst;
}

// Runs `then` once, the first time `watched` receives an event of this type.
class OnEvent : public QObject {
public:
    OnEvent(QObject* watched, QEvent::Type type, std::function<void()> then)
        : type_(type), then_(std::move(then)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && then_)
            std::exchange(then_, {})();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> then_;
};
} // namespace

class TestScreen : public QObject, MenuFixture {
    Q_OBJECT

    double startRatio = 1;

    // The menu and the four games as drawn at this factor, in device pixels.
    QList<QImage> shots(double factor) {
        screenscale::apply(factor);
        QList<QImage> images;
        {
            const FixedClock clock(1000);
            makeWindows();
            WindowKeeper keeper(false, false);
            for (QWidget* window : std::initializer_list<QWidget*>{
                     menu.get(), w.form_howmany, w.form_sac, w.form_wit, w.form_ws}) {
                keeper.manage(window);
                window->show();
                QTest::qWait(50);
                // The same moment of every animation, so that shots at two sizes can match.
                for (TAniGIF* g : window->findChildren<TAniGIF*>()) {
                    g->Stop();
                    g->Frame(0);
                }
                QImage shot = window->grab().toImage();
                shot.setDevicePixelRatio(1);
                images << shot;
                window->hide();
            }
        }
        menu.reset();
        screenscale::apply(1);
        return images;
    }

private slots:
    // The windows are laid out in the face the package brings, as the tests see them.
    void laidOutInTheNamedFace() {
        for (bool bold : {false, true})
            QCOMPARE(QFontInfo(windowFont(32, bold)).family(), QStringLiteral("Liberation Sans"));
        makeWindows();
        QCOMPARE(QFontInfo(w.form_ws->label_t[0]->font()).family(),
                 QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(w.form_main->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // Qt's private scaling call is checked as it is made: the screen follows each
    // factor, and a screen that did not follow is told apart.
    void factorIsCheckedAsItIsSet() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QVERIFY(screenscale::apply(1));
        const double native = screen->devicePixelRatio();
        for (double f : {2.0, 1.5, 0.5, 3.0, 1.0}) {
            QVERIFY2(screenscale::apply(f), qPrintable(QString::number(f)));
            QCOMPARE(screen->devicePixelRatio(), native * std::max(1.0, f));
            QCOMPARE(screenscale::drawnBelowOne(), std::min(1.0, f));
        }
        QVERIFY(screenscale::tookFactor(1, 2, 1, 2));
        QVERIFY(screenscale::tookFactor(3, 1.5, 2, 1)); // from 2 back to 1 on a 1.5 screen
        QVERIFY(!screenscale::tookFactor(1, 1, 1, 2));  // the screen stayed where it was
        QVERIFY(!screenscale::tookFactor(2, 2, 2, 1));
    }
    // One copy for every case, each case's changes undone after it.
    void initTestCase() {
        // Before the game's factor is first set: the environment's alone.
        startRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
        startProgram();
    }
    void cleanupTestCase() { content.reset(); }
    void init() {
        setSecondsClock({});
        recordReports();
    }
    void cleanup() {
        menu.reset();
        content->undoChanges(); // first: a failed check below returns at once
        const QString unexpected = closeCase();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void chosenScale_data() {
        QTest::addColumn<double>("requested"); // 0: auto
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("factor");
        QTest::newRow("auto, 1024x768") << 0.0 << QSize(1024, 740) << 1.0;
        QTest::newRow("auto, a laptop") << 0.0 << QSize(1920, 1050) << 1.75;
        QTest::newRow("auto, 4K") << 0.0 << QSize(3840, 2110) << 3.75;
        QTest::newRow("auto, 800x600: a game fits whole at 1") << 0.0 << QSize(800, 570) << 1.0;
        QTest::newRow("auto, 800x600 under a tall panel") << 0.0 << QSize(800, 450) << 0.75;
        QTest::newRow("auto, 640x480: the largest that fits whole")
            << 0.0 << QSize(640, 450) << 0.75;
        QTest::newRow("auto, 640x480 under a tall panel") << 0.0 << QSize(640, 340) << 0.5;
        QTest::newRow("auto, smaller than a game at 0.5: never below")
            << 0.0 << QSize(320, 240) << 0.5;
        QTest::newRow("asked for, and it fits") << 1.5 << QSize(1920, 1050) << 1.5;
        QTest::newRow("asked for, too large: the largest that fits")
            << 2.0 << QSize(1280, 770) << 1.5;
    }
    void chosenScale() {
        QFETCH(double, requested);
        QFETCH(QSize, available);
        QFETCH(double, factor);
        QCOMPARE(screenscale::choose(requested, available), factor);
    }

    // Whatever the environment's scaling, the largest window fits the screen: where it
    // would not at the factor chosen on top of it, the factor is lowered to the largest
    // step of device pixels that fits. Before, QT_SCALE_FACTOR=4 gave How many 1564x920
    // on 1024x768, and QT_SCREEN_SCALE_FACTORS=16 a menu 3744x2720.
    void withinScreen_data() {
        QTest::addColumn<double>("factor"); // what choose gives in the environment's pixels
        QTest::addColumn<double>("ratio");  // the environment's device pixels a pixel
        QTest::addColumn<QSize>("area");    // in device pixels
        QTest::addColumn<double>("device"); // what the windows are drawn at
        QTest::newRow("no scaling: kept") << 1.0 << 1.0 << QSize(1024, 740) << 1.0;
        QTest::newRow("a desktop at 2 on 4K: kept") << 1.75 << 2.0 << QSize(3840, 2110) << 3.5;
        QTest::newRow("QT_SCALE_FACTOR=2 on 1024x768: fits at 1, kept")
            << 0.5 << 2.0 << QSize(1024, 740) << 1.0;
        QTest::newRow("QT_SCALE_FACTOR=4 on 1024x768") << 0.5 << 4.0 << QSize(1024, 740) << 1.25;
        QTest::newRow("QT_SCALE_FACTOR=4 on 800x600") << 0.5 << 4.0 << QSize(800, 570) << 1.0;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS=16 on 1024x768")
            << 0.5 << 16.0 << QSize(1024, 768) << 1.25;
        QTest::newRow("QT_FONT_DPI=384 and QT_SCALE_FACTOR=4 on 800x600")
            << 0.5 << 16.0 << QSize(800, 600) << 1.0;
        QTest::newRow("640x480 at 4") << 0.5 << 4.0 << QSize(640, 480) << 0.75;
        QTest::newRow("a screen smaller than a game at 0.5: 0.5")
            << 0.5 << 4.0 << QSize(320, 240) << 0.5;
        QTest::newRow("never raised") << 0.25 << 1.0 << QSize(300, 200) << 0.25;
    }
    void withinScreen() {
        QFETCH(double, factor);
        QFETCH(double, ratio);
        QFETCH(QSize, area);
        QFETCH(double, device);
        const double f = screenscale::withinScreen(factor, ratio, area);
        QCOMPARE(f * ratio, device);
    }

    // Drawn on top of the environment's scaling, the program takes the device pixels a
    // pixel it is asked for, and Qt's own ratio never goes below 1. Run once more with
    // the screen's factor at 2 (QT_SCREEN_SCALE_FACTORS), which the game's goes on.
    void drawnOnTheEnvironmentsScaling() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        for (double f : {1.0, 0.5, 2.0, 1.25 / 16, 0.3125, 3.0, 1.0}) {
            QVERIFY2(screenscale::apply(f), qPrintable(QString::number(f)));
            QCOMPARE(screen->devicePixelRatio() * screenscale::drawnBelowOne(), startRatio * f);
            QVERIFY(screen->devicePixelRatio() >= 1);
            QCOMPARE(screenscale::drawnBelowOne(), std::min(1.0, startRatio * f));
        }
        screenscale::apply(1);
    }

    // Before Qt starts, scaling no screen can show is removed from the environment and
    // said once, naming it, its value and what it accepts; the rest is Qt's as it was.
    void scalingSetAside_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("accepts"); // empty: nothing said
        const QString factor = QStringLiteral("it accepts 0.5 to 4;");
        const QString each = QStringLiteral("it accepts 0.5 to 4 for each screen;");
        const QString dpi = QStringLiteral("it accepts 48 to 384;");
        QTest::newRow("QT_SCALE_FACTOR 2")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray("2") << true << QString();
        QTest::newRow("QT_SCALE_FACTOR 100")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray("100") << false << factor;
        QTest::newRow("QT_SCALE_FACTOR nan")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray("nan") << false << factor;
        QTest::newRow("QT_SCALE_FACTOR empty")
            << QByteArray("QT_SCALE_FACTOR") << QByteArray(" ") << false << QString();
        QTest::newRow("QT_SCREEN_SCALE_FACTORS by order")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("2;1;") << true << QString();
        QTest::newRow("QT_SCREEN_SCALE_FACTORS by name")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("HDMI-1=1.5;DP-1=2") << true
            << QString();
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 16")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("16") << false << each;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS, one screen's 100")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("HDMI-1=1;DP-1=100") << false
            << each;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 1e9")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("1e9") << false << each;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 0")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("0") << false << each;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS inf")
            << QByteArray("QT_SCREEN_SCALE_FACTORS") << QByteArray("inf") << false << each;
        QTest::newRow("QT_FONT_DPI 192")
            << QByteArray("QT_FONT_DPI") << QByteArray("192") << true << QString();
        QTest::newRow("QT_FONT_DPI 960")
            << QByteArray("QT_FONT_DPI") << QByteArray("960") << false << dpi;
        QTest::newRow("QT_FONT_DPI 100000000")
            << QByteArray("QT_FONT_DPI") << QByteArray("100000000") << false << dpi;
        QTest::newRow("QT_FONT_DPI a word")
            << QByteArray("QT_FONT_DPI") << QByteArray("big") << false << dpi;
    }
    void scalingSetAside() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, kept);
        QFETCH(QString, accepts);
        for (const char* n : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
            qunsetenv(n);
        qputenv(name.constData(), value);
        const QStringList said = screenscale::unusedScaling(screenscale::setAsideScaling());
        QCOMPARE(qEnvironmentVariableIsSet(name.constData()), kept);
        qunsetenv(name.constData());
        QCOMPARE(said.size(), accepts.isEmpty() ? 0 : 1);
        if (!accepts.isEmpty())
            QCOMPARE(said[0],
                     QStringLiteral("%1 \"%2\" is not used: %3 the game is drawn at the "
                                    "size that fits the screen")
                         .arg(QString::fromLatin1(name), QString::fromLatin1(value), accepts));
    }

    // What the report of a lowered size names: the scaling the environment asks for.
    void environmentScaling() {
        for (const char* n : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
            qunsetenv(n);
        QCOMPARE(screenscale::environmentScaling(), QString());
        qputenv("QT_SCALE_FACTOR", "2");
        qputenv("QT_FONT_DPI", "192");
        QCOMPARE(screenscale::environmentScaling(),
                 QStringLiteral("QT_SCALE_FACTOR \"2\", QT_FONT_DPI \"192\""));
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_FONT_DPI");
    }

    void scaleSetting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("reported");
        QTest::newRow("auto") << QStringList{"--scale=auto"} << 0.0 << false;
        QTest::newRow("a step") << QStringList{"--scale=1.25"} << 1.25 << false;
        QTest::newRow("between steps") << QStringList{"--scale=1.3"} << 0.0 << true;
        QTest::newRow("too small") << QStringList{"--scale=0.25"} << 0.0 << true;
        QTest::newRow("a word") << QStringList{"--scale=big"} << 0.0 << true;
    }
    void scaleSetting() {
        QFETCH(QStringList, arguments);
        QFETCH(double, scale);
        QFETCH(bool, reported);
        QStringList problems;
        QCOMPARE(readOptions(QStringList{"vellorin"} + arguments, &problems).scale, scale);
        QCOMPARE(problems.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY2(problems[0].contains(u"--scale") && problems[0].contains(u"auto or a size"),
                     qPrintable(problems[0]));
    }

    // Every flag and setting understood is applied, whatever else is wrong beside it;
    // each thing wrong is said once, naming it.
    void optionsBesideMistakes_data() {
        QTest::addColumn<QByteArray>("ini"); // added to the shipped settings
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QStringList>("problems"); // a piece of each report, in order
        using L = QStringList;
        QTest::newRow("a mistyped flag beside the lock")
            << QByteArray() << L{"--lock=on", "--fullscren=on"} << true << 0.0
            << L{"Unknown option 'fullscren': maybe you meant --fullscreen"};
        QTest::newRow("two unknown flags, each once")
            << QByteArray() << L{"--colour=red", "--lock", "--colour=red", "-stylesheet", "x.qss"}
            << true << 0.0
            << L{"Unknown option 'colour'.", "Unknown option 'stylesheet'.",
                 "\"x.qss\" is not understood"};
        QTest::newRow("bare on-off flags mean on")
            << QByteArray() << L{"--lock", "--scale", "1.5"} << true << 1.5 << L{};
        QTest::newRow("an on-off flag with its value apart")
            << QByteArray("[play]\nlock=on\n") << L{"--lock", "off"} << false << 0.0 << L{};
        QTest::newRow("a flag with no value") << QByteArray() << L{"--lock=on", "--scale"} << true
                                              << 0.0 << L{"The option --scale needs a value"};
        QTest::newRow("names in any case")
            << QByteArray("[Play]\nLOCK=on\nScale=2\n") << L{} << true << 2.0 << L{};
        QTest::newRow("a misspelt setting") << QByteArray("[play]\nlokc=on\n") << L{} << false
                                            << 0.0 << L{"lokc in vellorin.ini's [play] (line"};
        QTest::newRow("a misspelt section") << QByteArray("[paly]\nlock=on\n") << L{} << false
                                            << 0.0 << L{"The section [paly] in vellorin.ini (line"};
    }
    void optionsBesideMistakes() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, arguments);
        QFETCH(bool, lock);
        QFETCH(double, scale);
        QFETCH(QStringList, problems);
        content->appendSettings(ini);
        QStringList said;
        const Options o = readOptions(QStringList{"vellorin"} + arguments, &said);
        QCOMPARE(o.lock, lock);
        QCOMPARE(o.scale, scale);
        QCOMPARE(said.size(), problems.size());
        for (qsizetype i = 0; i < said.size(); ++i)
            QVERIFY2(said[i].contains(problems[i]), qPrintable(said[i]));
    }

    // A settings file that cannot be read is said at start, and every setting is its
    // default; before, the lock was dropped without a word.
    void unreadableSettingsFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("over 64 KB") << "big"
                                    << "larger than 64 KB";
        QTest::newRow("a folder") << "folder"
                                  << "not a file";
        QTest::newRow("missing") << "missing"
                                 << "no such file";
    }
    void unreadableSettingsFile() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        const QString ini = content->path(QStringLiteral("vellorin.ini"));
        QVERIFY(QFile::remove(ini));
        if (kind == u"big")
            content->write(QStringLiteral("vellorin.ini"),
                           "[play]\nlock=on\n" + QByteArray(70000, ';'));
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(ini));
        QStringList said;
        const Options o =
            readOptions({QStringLiteral("vellorin"), QStringLiteral("--scan")}, &said);
        QVERIFY(!o.lock);
        QVERIFY(o.scan); // the flags still count
        QCOMPARE(said.size(), 1);
        // It says what still works without the file's database password.
        QVERIFY2(said[0].startsWith(u"Cannot read vellorin.ini: ") && said[0].contains(why) &&
                     said[0].contains(u"default") &&
                     said[0].contains(u"\"What is this\" and \"What sound\" cannot be played"),
                 qPrintable(said[0]));
        QDir().rmdir(ini);
    }

    // Help and the version are text, made with no application window.
    void helpAndVersion() {
        const QString help = informationAskedFor({"vellorin", "--lock", "--help-all"});
        for (const char* name : {"--voice", "--scale", "--fullscreen", "--lock", "--language",
                                 "--scan", "--scan_seconds", "--help", "--version"})
            QVERIFY2(help.contains(QLatin1String(name)), name);
        QCOMPARE(informationAskedFor({"vellorin", "--version"}), QStringLiteral("vellorin 1.0\n"));
        QVERIFY(informationAskedFor({"vellorin", "--lock"}).isEmpty());
    }

    // Every setting the program takes is shipped in vellorin.ini at its default, with a
    // comment naming its flag, and is documented in README and the man page.
    void everySettingIsShippedAndDocumented() {
        const auto text = [](const char* relative) {
            QFile f(QStringLiteral(VELLORIN_SOURCE_DIR "/") + QLatin1String(relative));
            if (!f.open(QIODevice::ReadOnly))
                return QString();
            return QString::fromUtf8(f.readAll());
        };
        const QString ini = text("assets/vellorin.ini");
        const QString readme = text("README.md");
        const QString man = text("packaging/vellorin.6");
        QVERIFY(!ini.isEmpty() && !readme.isEmpty() && !man.isEmpty());
        const QString help = informationAskedFor({"vellorin", "--help"});
        static const QRegularExpression flagRow(QStringLiteral(R"(^  --(\w+)=)"),
                                                QRegularExpression::MultilineOption);
        QStringList names;
        for (auto m = flagRow.globalMatch(help); m.hasNext();)
            names << m.next().captured(1);
        QVERIFY(names.size() > 10);
        QStringList problems;
        QStringList arguments{"vellorin"};
        for (const QString& name : std::as_const(names)) {
            const QRegularExpression line(QStringLiteral(R"(^; .*--%1\b.*\n%1=(.+)$)").arg(name),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch m = line.match(ini);
            if (!m.hasMatch())
                problems << name + QStringLiteral(": not in vellorin.ini after a comment");
            else
                arguments << QStringLiteral("--%1=%2").arg(name, m.captured(1).trimmed());
            if (!readme.contains(QStringLiteral("| `%1` |").arg(name)))
                problems << name + QStringLiteral(": not in README's table");
            if (!man.contains(QStringLiteral("\\-\\-%1 ").arg(name)))
                problems << name + QStringLiteral(": not in the man page");
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The shipped values are the defaults, and each is understood.
        QStringList said;
        readOptions(arguments, &said);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
        const Options shipped = readOptions(arguments, &said);
        const Options defaults;
        const Levels a = levelsOf(shipped), b = levelsOf(defaults);
        QCOMPARE(shipped.voice, defaults.voice);
        QCOMPARE(shipped.scale, defaults.scale);
        QCOMPARE(shipped.fullScreen, defaults.fullScreen);
        QCOMPARE(shipped.lock, defaults.lock);
        QCOMPARE(shipped.language, defaults.language);
        QCOMPARE(shipped.scan, defaults.scan);
        QCOMPARE(shipped.scanSeconds, defaults.scanSeconds);
        QCOMPARE(shipped.answerByVoice, defaults.answerByVoice);
        QCOMPARE((QList<int>{a.howManyUpTo, a.whatIsThisChoices, a.shapeColorFind,
                             a.whatSoundChoices, a.whatSoundPictures, a.feedback, a.autoLevel,
                             a.hintSeconds, a.dwellSeconds}),
                 (QList<int>{b.howManyUpTo, b.whatIsThisChoices, b.shapeColorFind,
                             b.whatSoundChoices, b.whatSoundPictures, b.feedback, b.autoLevel,
                             b.hintSeconds, b.dwellSeconds}));
    }

    // Full screen covers the screen exactly: the factor makes both sides whole numbers of
    // the program's pixels that round back to the screen's.
    void fullScreenFactor_data() {
        QTest::addColumn<QSize>("screen");
        for (const QSize s : {QSize(1024, 768), QSize(5120, 1080), QSize(1366, 768),
                              QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160),
                              QSize(1280, 1024), QSize(800, 600), QSize(3440, 1440)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void fullScreenFactor() {
        QFETCH(QSize, screen);
        const double f = screenscale::fitting(screen);
        const double best = std::min(screen.width() / 782.0, screen.height() / 460.0);
        QVERIFY(f >= 1 && f <= best + 1e-9);
        QVERIFY2(f > best * 0.97, qPrintable(QString::number(f))); // not needlessly small
        for (int side : {screen.width(), screen.height()})
            QCOMPARE(qRound(qRound(side / f) * f), side);
    }

    // Larger, the windows show the same picture: scaled back down, each shot matches the
    // one at 1 in every tile, and its device pixels hold the layout at the factor.
    void samePictureAtEveryScale() {
        const QList<QImage> one = shots(1);
        const QSize sizes[] = {{468, 339}, {782, 460}, {782, 460}, {782, 460}, {782, 460}};
        // Below 1 the windows are drawn smaller by the keeper, Qt's painter stopping at 1.
        for (double factor : {0.5, 0.75, 1.5, 2.0}) {
            const QList<QImage> big = shots(factor);
            QCOMPARE(big.size(), one.size());
            for (int i = 0; i < one.size(); ++i) {
                QCOMPARE(one[i].size(), sizes[i]);
                QCOMPARE(big[i].size(), factor < 1
                                            ? QSize(int(std::ceil(sizes[i].width() * factor)),
                                                    int(std::ceil(sizes[i].height() * factor)))
                                            : sizes[i] * factor);
                const QImage down =
                    big[i].scaled(sizes[i], Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const TileDifference d =
                    worstTile(down, factor < 1 ? one[i]
                                                     .scaled(big[i].size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation)
                                                     .scaled(sizes[i], Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation)
                                               : one[i]);
                QVERIFY2(d.mean < 12,
                         qPrintable(QStringLiteral("window %1 at %2: %3 in the tile at %4,%5")
                                        .arg(i)
                                        .arg(factor)
                                        .arg(d.mean)
                                        .arg(d.tile.x())
                                        .arg(d.tile.y())));
            }
        }
    }

    // Drawn smaller through the keeper's view, a game still knows where the pointer rests
    // while it is the modal window: the choice under it is entered (its word, its dwell).
    void pointerRestsOnAChoiceBelowOne() {
        screenscale::apply(0.75);
        Levels l;
        l.dwellSeconds = 1;
        Countdown::setClocksRunning(false);
        {
            makeWindows(l);
            WindowKeeper keeper(false, false);
            keeper.manage(menu.get());
            keeper.manage(w.form_howmany);
            menu->show();
            w.form_howmany->show();
            QVERIFY(w.form_howmany->isModal());
            auto* view = w.form_howmany->findChild<QGraphicsView*>(QStringLiteral("stageview"));
            QVERIFY(view);
            QWidget* two = w.form_howmany->img_n[1];
            QTest::mouseMove(view->viewport(), view->mapFromScene(two->geometry().center()));
            QTRY_COMPARE(w.form_howmany->dwell()->resting(), two);
            w.form_howmany->hide();
        }
        menu.reset();
        Countdown::setClocksRunning(true);
        screenscale::apply(1);
    }

    // At 2, pictures come from their files of twice the size, where there are some, and
    // the figures are drawn at the screen's resolution in their exact colours.
    void twiceTheResolution() {
        // Half the pictures have no larger file, or a damaged one.
        for (int k = 1; k <= 25; ++k)
            if (k % 2)
                QVERIFY(content->remove(QStringLiteral("images/wit/%1@2x.gif").arg(k)));
            else
                content->write(QStringLiteral("images/wit/%1@2x.gif").arg(k),
                               QByteArray("GIF89a") + QByteArray(40, '\x01') + ';');
        screenscale::apply(2);
        {
            makeWindows();
            const FixedClock clock(1000);
            w.form_wit->show();
            QCOMPARE(w.form_wit->gif_formsun->framePixmap().devicePixelRatio(), 2.0);
            QCOMPARE(w.form_wit->gif_formsun->framePixmap().size(), QSize(200, 200));
            QSet<qreal> ratios;
            for (int s = 1000; s < 1040; ++s) {
                setSecondsClock([s] { return s; });
                w.form_wit->ResetRound();
                w.form_wit->StartRound();
                for (TAniGIF* g : w.form_wit->gif_ti) {
                    const int key = g->pictureName().section(u'/', -1).chopped(4).toInt();
                    const qreal ratio = g->framePixmap().devicePixelRatio();
                    QCOMPARE(ratio, key <= 25 ? 1.0 : 2.0);
                    ratios << ratio;
                }
            }
            QCOMPARE(ratios.size(), 2);
            w.form_wit->hide();
            w.form_sac->show();
            const QImage figure = w.form_sac->image_sac[0]->canvas().toImage();
            QCOMPARE(figure.size(), QSize(290, 290));
            // White, the black outline and the figure's colour, nothing between.
            QSet<QRgb> colours;
            for (int y = 0; y < figure.height(); ++y)
                for (int x = 0; x < figure.width(); ++x)
                    colours << figure.pixel(x, y);
            QVERIFY2(colours.size() <= 3, "blended colours: the figure is antialiased");
            w.form_sac->hide();
        }
        menu.reset();
        screenscale::apply(1);
        QVERIFY(reports->reports.isEmpty());
    }

    // Locked: full screen, and no way out but the parent's gesture.
    void lock() {
        makeWindows();
        QList<QUrl> opened;
        setUrlOpener([&opened](const QUrl& u) {
            opened << u;
            return true;
        });
        {
            WindowKeeper keeper(false, true);
            keeper.manage(menu.get());
            menu->show();
            QTest::mouseClick(menu->gif_banner, Qt::LeftButton);
            QTest::mouseClick(w.form_howmany->gif_logo, Qt::LeftButton);
            QCoreApplication::processEvents();
            QVERIFY(opened.isEmpty()); // a browser over a locked game is the child's way out
        }
        QTest::mouseClick(menu->gif_banner, Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1); // unlocked, the banner is a link again
        setUrlOpener({});
        menu->hide();
        WindowKeeper keeper(false, true);
        keeper.manage(menu.get());
        keeper.manage(w.form_howmany);
        QSignalSpy unlocked(&keeper, &WindowKeeper::unlocked);
        menu->show();
        QVERIFY(menu->isFullScreen());
        QTest::mouseClick(menu->BitBtn1, Qt::LeftButton);
        QVERIFY(!menu->close());
        QTest::keyClick(menu.get(), Qt::Key_F11);
        QVERIFY(menu->isFullScreen() && menu->isVisible());
        menu->setWindowState(Qt::WindowNoState); // as a window manager might
        QTRY_VERIFY(menu->isFullScreen());
        // A game: Escape does nothing, its exit still goes back to the menu.
        w.form_howmany->show();
        QVERIFY(w.form_howmany->isFullScreen());
        QTest::keyClick(w.form_howmany, Qt::Key_Escape);
        QVERIFY(w.form_howmany->isVisible());
        QTest::mouseClick(w.form_howmany->button_exit, Qt::LeftButton);
        QVERIFY(!w.form_howmany->isVisible());
        // A short press of the chord, or the keys without it, are not the gesture.
        QTest::keyPress(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(WindowKeeper::unlockHoldMs / 2);
        QTest::keyRelease(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::qWait(WindowKeeper::unlockHoldMs);
        QVERIFY(unlocked.isEmpty());
        QVERIFY(keeper.isLocked());
        QTest::keyPress(menu.get(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE_WITH_TIMEOUT(unlocked.size(), 1, WindowKeeper::unlockHoldMs + 1000);
        QVERIFY(!keeper.isLocked());
        QVERIFY(menu->close());
    }

    // The way out counts keys physically held: through key repeat (X11 sends a release
    // and a press for each repeat, most without the repeat flag), on any layout, and only
    // the three keys alone.
    void wayOutThroughKeyRepeat_data() {
        QTest::addColumn<QString>("keys"); // +name: down, -name: up, ~name: a repeat, N: wait N ms
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("locked");
        QTest::newRow("held with key repeat")
            << "+ctrl +shift +q 400 ~q 400 ~q 400 ~q 400 ~q 1000" << true << true;
        QTest::newRow("on a Russian layout, Q by its place")
            << "+ctrl +shift +ru 2200" << true << true;
        QTest::newRow("let go before two seconds")
            << "+ctrl +shift +q 800 ~q 800 -q 800" << false << true;
        QTest::newRow("a fourth key cancels it") << "+ctrl +shift +q 300 +a 2200" << false << true;
        QTest::newRow("and it stays cancelled when that key is let go")
            << "+ctrl +shift +q 300 +a 200 -a 2200" << false << true;
        QTest::newRow("pressed again alone, it counts again")
            << "+ctrl +shift +q 300 +a 200 -a -q 200 +q 2200" << true << true;
        QTest::newRow("unlocked, the chord is only keys")
            << "+ctrl +shift +q 2400" << false << false;
    }
    void wayOutThroughKeyRepeat() {
        QFETCH(QString, keys);
        QFETCH(bool, ends);
        QFETCH(bool, locked);
        makeWindows();
        WindowKeeper keeper(false, locked);
        keeper.manage(menu.get());
        menu->show();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QSignalSpy unlocked(&keeper, &WindowKeeper::unlocked);
        struct Key {
            int key;
            quint32 scan;
        };
        const QHash<QString, Key> table = {{"ctrl", {Qt::Key_Control, 37}},
                                           {"shift", {Qt::Key_Shift, 50}},
                                           {"q", {Qt::Key_Q, 24}},
                                           {"ru", {0x419, 24}}, // Й, where Q is
                                           {"a", {Qt::Key_A, 38}}};
        auto send = [&](QEvent::Type type, const Key& k) {
            QKeyEvent e(type, k.key, QApplication::keyboardModifiers(), k.scan, 0, 0);
            QApplication::sendEvent(menu.get(), &e);
        };
        for (const QString& step : keys.split(u' ')) {
            const QString name = step.mid(1);
            if (step[0] == u'+')
                send(QEvent::KeyPress, table[name]);
            else if (step[0] == u'-')
                send(QEvent::KeyRelease, table[name]);
            else if (step[0] == u'~') {
                send(QEvent::KeyRelease, table[name]);
                send(QEvent::KeyPress, table[name]);
            } else
                QTest::qWait(step.toInt());
        }
        // Two seconds from the chord's last press, not from a repeat: a hold restarted at
        // the last repeat would end a second later.
        if (ends)
            QTRY_COMPARE_WITH_TIMEOUT(unlocked.size(), 1, 400);
        else
            QCOMPARE(unlocked.size(), 0);
        QCOMPARE(keeper.isLocked(), locked && !ends);
    }

    // A game opened by a key runs inside that key's press: its release goes to the menu,
    // now behind the game, where Qt drops it. The parent's way out still ends the game.
    void wayOutAfterAKeyOpenedAGame_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeat"); // Q repeating while held
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter, Q repeating") << int(Qt::Key_Return) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Space, Q repeating") << int(Qt::Key_Space) << true;
    }
    void wayOutAfterAKeyOpenedAGame() {
        QFETCH(int, key);
        QFETCH(bool, repeat);
        makeWindows();
        WindowKeeper keeper(false, true);
        for (QWidget* window : std::initializer_list<QWidget*>{menu.get(), w.form_howmany,
                                                               w.form_sac, w.form_wit, w.form_ws})
            keeper.manage(window);
        menu->show();
        QVERIFY(QTest::qWaitForWindowActive(menu.get()));
        QSignalSpy unlocked(&keeper, &WindowKeeper::unlocked);
        // Ended, the game goes back as the program's end would take it.
        connect(&keeper, &WindowKeeper::unlocked, w.form_howmany, &QDialog::reject);
        bool played = false;
        const auto holdChord = [&] {
            QWindow* game = w.form_howmany->windowHandle();
            if (!QTest::qWaitForWindowActive(game))
                return;
            QTest::keyPress(game, Qt::Key_Control);
            QTest::keyPress(game, Qt::Key_Shift, Qt::ControlModifier);
            QTest::keyPress(game, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
            played = true;
            QElapsedTimer held;
            held.start();
            while (repeat && unlocked.isEmpty() && held.elapsed() < WindowKeeper::unlockHoldMs) {
                QTest::qWait(30);
                QTest::keyRelease(game, Qt::Key_Q);
                QTest::keyPress(game, Qt::Key_Q);
            }
            // Not ended: the game closes itself, for the test to go on.
            QTimer::singleShot(WindowKeeper::unlockHoldMs + 1500, w.form_howmany, [&] {
                if (w.form_howmany->isVisible())
                    w.form_howmany->done(2);
            });
        };
        // The key is let go as the game opens over the menu, still the window with the
        // keyboard: the X server sends its release there.
        OnEvent blocked(menu->windowHandle(), QEvent::WindowBlocked, [&] {
            QTest::keyRelease(menu->windowHandle(), Qt::Key(key));
            QTimer::singleShot(0, w.form_howmany, holdChord);
        });
        // The ring goes onto the first game, then the key opens it.
        QTest::keyClick(menu->windowHandle(), Qt::Key(key));
        QVERIFY(!w.form_howmany->isVisible());
        QTest::keyPress(menu->windowHandle(), Qt::Key(key));
        QVERIFY(played);
        QCOMPARE(unlocked.size(), 1);
        QCOMPARE(w.form_howmany->result(), int(QDialog::Rejected));
        QVERIFY(!keeper.isLocked());
    }

    // While the way out is held, a small ring fills in the front window's bottom right
    // corner, for the parent alone: it takes neither the keyboard nor the pointer, and is
    // gone once a key is let go or a fourth joins.
    void signWhileTheWayOutIsHeld_data() {
        QTest::addColumn<bool>("game"); // a game in front of the menu
        QTest::addColumn<bool>("locked");
        QTest::newRow("on the menu") << false << true;
        QTest::newRow("on a game") << true << true;
        QTest::newRow("unlocked: none") << false << false;
    }
    void signWhileTheWayOutIsHeld() {
        QFETCH(bool, game);
        QFETCH(bool, locked);
        makeWindows();
        WindowKeeper keeper(false, locked);
        keeper.manage(menu.get());
        keeper.manage(w.form_howmany);
        menu->show();
        QWidget* front = menu.get();
        if (game) {
            w.form_howmany->show();
            front = w.form_howmany;
        }
        QVERIFY(QTest::qWaitForWindowActive(front));
        QWidget* focus = QApplication::focusWidget();
        auto send = [&](QEvent::Type type, int key, quint32 scan) {
            QKeyEvent e(type, key, Qt::NoModifier, scan, 0, 0);
            QApplication::sendEvent(front, &e);
        };
        const QRect corner(front->width() - 48, front->height() - 48, 48, 48);
        const QRect elsewhere(0, front->height() - 48, 48, 48);
        const QImage before = front->grab().toImage();
        send(QEvent::KeyPress, Qt::Key_Control, 37);
        send(QEvent::KeyPress, Qt::Key_Shift, 50);
        QTest::qWait(100);
        QVERIFY(!front->findChild<ChordSign*>() || !front->findChild<ChordSign*>()->isVisible());
        send(QEvent::KeyPress, Qt::Key_Q, 24);
        if (!locked) {
            QTest::qWait(500);
            for (QWidget* window : {static_cast<QWidget*>(menu.get()), front})
                QVERIFY(!window->findChild<ChordSign*>());
            return;
        }
        auto* sign = front->findChild<ChordSign*>();
        QVERIFY(sign);
        QVERIFY(sign->isVisible());
        QVERIFY(corner.contains(sign->geometry()));
        QVERIFY(sign->width() <= 32 && sign->height() <= 32);
        QCOMPARE(sign->focusPolicy(), Qt::NoFocus);
        QVERIFY(sign->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(QApplication::focusWidget(), focus);
        QTest::qWait(WindowKeeper::unlockHoldMs / 4);
        const double early = sign->filled();
        const QImage quarter = front->grab().toImage();
        QTest::qWait(WindowKeeper::unlockHoldMs / 2);
        const double later = sign->filled();
        const QImage threeQuarters = front->grab().toImage();
        QVERIFY2(early > 0.1 && early < 0.6 && later > early + 0.2,
                 qPrintable(QStringLiteral("%1, then %2").arg(early).arg(later)));
        // Drawn in the corner, filling; nothing else moved.
        QVERIFY(before.copy(corner) != quarter.copy(corner));
        QVERIFY(quarter.copy(corner) != threeQuarters.copy(corner));
        QCOMPARE(before.copy(elsewhere), threeQuarters.copy(elsewhere));
        // Let go: gone at once (the key repeat's gap), and the game goes on.
        send(QEvent::KeyRelease, Qt::Key_Q, 24);
        QTRY_VERIFY_WITH_TIMEOUT(!sign->isVisible(), 300);
        QCOMPARE(front->grab().toImage().copy(corner), before.copy(corner));
        QTest::qWait(WindowKeeper::unlockHoldMs / 2);
        QVERIFY(keeper.isLocked());
        // Pressed again it shows again, and a fourth key takes it away.
        send(QEvent::KeyPress, Qt::Key_Q, 24);
        QTRY_VERIFY(sign->isVisible());
        QVERIFY(sign->filled() < 0.25);
        send(QEvent::KeyPress, Qt::Key_A, 38);
        QVERIFY(!sign->isVisible());
        for (auto [key, scan] : {std::pair{int(Qt::Key_A), 38},
                                 {int(Qt::Key_Q), 24},
                                 {int(Qt::Key_Shift), 50},
                                 {int(Qt::Key_Control), 37}})
            send(QEvent::KeyRelease, key, quint32(scan));
        if (game)
            w.form_howmany->hide();
    }

    // Full screen: the window covers the screen, and its controls sit in the middle at
    // their own places; F11 goes back to a window of the old size.
    void fullScreen() {
        makeWindows();
        WindowKeeper keeper(true, false);
        keeper.manage(menu.get());
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
        QVERIFY(menu->isFullScreen());
        const QSize screen = menu->screen()->geometry().size();
        QTRY_COMPARE(menu->size(), screen);
        QWidget* stage = WindowKeeper::stageOf(menu.get());
        // Every control moved with the stage, and answers where it is drawn.
        QList<QWidget*> onWindow;
        for (QWidget* c : menu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow())
                onWindow << c;
        QCOMPARE(onWindow, QList<QWidget*>{stage});
        for (QWidget* c : stage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QWidget* hit = menu->childAt(c->mapTo(menu.get(), c->rect().center()));
            QVERIFY(!c->isVisible() || hit == c || c->isAncestorOf(hit));
        }
        QCOMPARE(stage->geometry(),
                 QRect(QPoint((screen.width() - 468) / 2, (screen.height() - 339) / 2),
                       QSize(468, 339)));
        QCOMPARE(menu->button_g1->geometry(), QRect(16, 72, 65, 65));
        QTest::keyClick(menu.get(), Qt::Key_F11);
        QVERIFY(!menu->isFullScreen());
        QTRY_COMPARE(menu->size(), QSize(468, 339));
        QCOMPARE(stage->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
