// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contentroot.h"
#include "level.h"
#include "sacform.h"
#include "testsupport.h"
#include "voicecatalogue.h"
#include "voicechannel.h"

#include <QtTest>

namespace {
// Checks the shape and colour game through its real window: the texts and layout, the figures
// dealt in a round, the pixels DrawFigure paints, and the words spoken after a wrong choice.
// QtTest runs init and cleanup around each test and each data row, so each starts with a freshly
// opened form. Tests that deal their own rounds fix the clock first, then call ResetRound and
// StartRound in that order. Figures are numbered from 1, while the image_sac array counts from 0,
// hence the k - 1 and a - 1 below.
QColor at(const QPixmap& p, int x, int y) {
    return p.toImage().pixelColor(x, y);
}
const QColor white(255, 255, 255);
const QColor black(0, 0, 0);

// The English words of a phrase, from the list the voice is rendered from.
QString englishWords(const QString& key) {
    QFile f(QStringLiteral(VELLORIN_SOURCE_DIR "/tools/voices/en.txt"));
    // The text returned here does not begin with "Find ", so a missing list fails the caller's
    // check instead of passing as an empty match.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(no en.txt)");
    // The tab is part of the match, so a key that is only the beginning of a longer key does not
    // match that line. The words are the second tab-separated field; an unknown key gives an empty
    // string.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (line.startsWith(key + u'\t'))
            return line.section(u'\t', 1, 1);
    return {};
}
} // namespace

// QObject has to stay the first base, because moc requires it; the fixture is a private base that
// supplies form, begin, open and end.
class TestSac : public QObject, WindowFixture<Tform_sac> {
    Q_OBJECT

private slots:
    void initTestCase() { SoundChannel::startAudio(); }
    void init() {
        begin();
        open();
    }
    void cleanup() {
        // end() runs before the check, since a failed QVERIFY2 returns from the function at once.
        const QString unexpected = end();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

    void controls();
    void roundsNameExactlyOneFigure_data();
    void roundsNameExactlyOneFigure();
    void drawFigure_data();
    void drawFigure();
    void everyColourIsPaintedExactly();
    void hiddenFigureReturnsRepainted();
    void againLeavesTheRewardPlaying();
    void kindWordsSayWhatTheLevelAsks_data();
    void kindWordsSayWhatTheLevelAsks();
};

void TestSac::controls() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Shape and Color"));
    QCOMPARE(form->label_color->text(), QStringLiteral("Color  :"));
    QCOMPARE(form->label_shape->text(), QStringLiteral("Shape :"));
    QCOMPARE(form->label_color->pos(), QPoint(280, 152));
    QCOMPARE(form->label_shape->pos(), QPoint(280, 200));
    QCOMPARE(form->label_color1->pos(), QPoint(408, 152));
    QCOMPARE(form->label_shape1->pos(), QPoint(408, 200));
    QCOMPARE(form->label_color1->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    QCOMPARE(form->label_color->palette().color(QPalette::WindowText), QColor(0, 128, 128));
    QCOMPARE(form->panel_sac->geometry(), QRect(192, 248, 465, 169));
    // Pictures 145 wide placed 152 apart leave a gap of 7 pixels between neighbours.
    const int lefts[] = {8, 160, 312};
    for (int k = 0; k < 3; ++k)
        QCOMPARE(form->image_sac[k]->geometry(), QRect(lefts[k], 16, 145, 145));
    QCOMPARE(form->Label1->text(), QStringLiteral("Vellorin . Shape and Color 1.0"));
    QStringList colours;
    for (const char* c : color_names)
        colours << QString::fromLatin1(c);
    // Entry 0 is a placeholder, so colour numbers index the table directly: 1 is Red and 7 is
    // Yellow. The shape table is used the same way, with six entries for shapes 1 to 5.
    QCOMPARE(colours,
             (QStringList{"0", "Red", "Blue", "Black", "Green", "Fuchsia", "Olive", "Yellow"}));
    QCOMPARE(QString::fromLatin1(shape_names[5]), QStringLiteral("elliptoid"));
    QCOMPARE(int(shape_names.size()), 6);
}

void TestSac::roundsNameExactlyOneFigure_data() {
    QTest::addColumn<qint64>("firstSecond");
    for (qint64 s : {0LL, 1'000LL, 1'765'432'100LL})
        QTest::newRow(qPrintable(QString::number(s))) << s;
}

void TestSac::roundsNameExactlyOneFigure() {
    QFETCH(qint64, firstSecond);
    // One round is dealt for each of 200 consecutive seconds, so the first row covers seconds 0 to
    // 199.
    for (qint64 s = firstSecond; s < firstSecond + 200; ++s) {
        FixedClock clock(s);
        form->ResetRound();
        form->StartRound();
        QSet<int> colours, shapes;
        int matching = 0;
        for (int k = 1; k <= 3; ++k) {
            colours << form->figureColor(k);
            shapes << form->figureShape(k);
            QVERIFY(form->figureColor(k) >= 1 && form->figureColor(k) <= 7);
            QVERIFY(form->figureShape(k) >= 1 && form->figureShape(k) <= 5);
            if (form->figureColor(k) == form->targetColor() &&
                form->figureShape(k) == form->targetShape())
                ++matching;
        }
        // Three different colours and three different shapes mean that no single attribute is
        // shared between figures, so either the colour or the shape alone is enough to find the
        // answer.
        QCOMPARE(colours.size(), 3);
        QCOMPARE(shapes.size(), 3);
        QCOMPARE(matching, 1);
        const int a = form->answer();
        QCOMPARE(form->targetColor(), form->figureColor(a));
        QCOMPARE(form->label_color1->text(), QString::fromLatin1(color_names[form->targetColor()]));
        QCOMPARE(form->label_shape1->text(), QString::fromLatin1(shape_names[form->targetShape()]));
        // What the child sees is what was drawn: the answer's picture has its colour.
        const QImage shown = form->image_sac[a - 1]->pixmap().toImage();
        // The pixel (72, 100) lies inside all five shapes: even the ellipse, the flattest with the
        // rectangle, reaches down to row 114.
        QCOMPARE(shown.pixelColor(72, 100), colorValue(form->targetColor()));
    }
}

void TestSac::drawFigure_data() {
    // Points that tell the shapes apart, with the colour each must have.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QList<QPoint>>("filled");
    QTest::addColumn<QList<QPoint>>("white");
    // The sides slope from the apex at the top centre to the bottom corners. At row 60 the
    // triangle spans roughly columns 42 to 102, so 30 and 115 must be white, while at row 140 both
    // 10 and 135 are inside.
    QTest::newRow("triangle") << 1 << QList<QPoint>{{72, 2}, {72, 140}, {10, 140}, {135, 140}}
                              << QList<QPoint>{{10, 10}, {135, 10}, {30, 60}, {115, 60}};
    QTest::newRow("square") << 2 << QList<QPoint>{{0, 0}, {144, 0}, {0, 144}, {144, 144}, {72, 72}}
                            << QList<QPoint>{};
    // The points sit on both sides of each horizontal edge: rows 30 and 114 are the first and last
    // filled, 29 and 115 must be white.
    QTest::newRow("rectangle") << 3 << QList<QPoint>{{0, 30}, {144, 30}, {0, 114}, {144, 114}}
                               << QList<QPoint>{{0, 29},  {72, 0},   {144, 29},
                                                {0, 115}, {72, 144}, {144, 115}};
    QTest::newRow("circle") << 4 << QList<QPoint>{{72, 3}, {72, 141}, {3, 72}, {141, 72}, {72, 72}}
                            << QList<QPoint>{{2, 2}, {142, 2}, {2, 142}, {142, 142}};
    // The outline crosses column 72 at rows 30 and 114, so 33 and 111 are fill just inside it, and
    // 29 and 115 are white just outside.
    QTest::newRow("ellipse") << 5 << QList<QPoint>{{72, 33}, {72, 111}, {3, 72}, {141, 72}}
                             << QList<QPoint>{{72, 29},  {72, 115}, {72, 0},
                                              {72, 144}, {2, 32},   {142, 112}};
}

void TestSac::drawFigure() {
    QFETCH(int, shape);
    QFETCH(QList<QPoint>, filled);
    // This local list hides the colour constant of the same name, which is why the comparison
    // below writes ::white.
    QFETCH(QList<QPoint>, white);
    QPixmap image(145, 145);
    image.fill(Qt::cyan); // whatever was there before is painted over
    DrawFigure(image, 1, shape);
    const QImage img = image.toImage();
    for (const QPoint& p : filled)
        QVERIFY2(img.pixelColor(p) == QColor(255, 0, 0),
                 qPrintable(QStringLiteral("filled at %1,%2").arg(p.x()).arg(p.y())));
    for (const QPoint& p : white)
        QVERIFY2(img.pixelColor(p) == ::white,
                 qPrintable(QStringLiteral("white at %1,%2").arg(p.x()).arg(p.y())));
    // Outlined shapes touch the picture's edges with the black pen; filled rectangles have none.
    if (shape == 4) {
        QCOMPARE(img.pixelColor(72, 0), black);
        QCOMPARE(img.pixelColor(72, 144), black);
        QCOMPARE(img.pixelColor(0, 72), black);
        QCOMPARE(img.pixelColor(144, 72), black);
    }
    if (shape == 5) {
        QCOMPARE(img.pixelColor(72, 30), black);
        QCOMPARE(img.pixelColor(72, 114), black);
    }
    if (shape == 1)
        QCOMPARE(img.pixelColor(72, 0), black); // the apex at the top centre
    // No antialiasing: only white, black and the fill appear.
    QSet<QRgb> colours;
    for (int y = 0; y < 145; ++y)
        for (int x = 0; x < 145; ++x)
            colours << img.pixel(x, y);
    // The limit is an upper bound because the count depends on the shape: the square is one solid
    // colour, the rectangle adds white, and the outlined shapes add black as well.
    QVERIFY(colours.size() <= 3);
}

void TestSac::everyColourIsPaintedExactly() {
    const QList<QColor> table = {{255, 0, 0},   {0, 0, 255},   {0, 0, 0},    {0, 128, 0},
                                 {255, 0, 255}, {128, 128, 0}, {255, 255, 0}};
    for (int c = 1; c <= 7; ++c) {
        QPixmap image(145, 145);
        // The square has no outline, so the sampled pixel can only be the fill, which matters for
        // colour 3, black like the pen.
        DrawFigure(image, c, 2);
        QCOMPARE(at(image, 72, 72), table[c - 1]);
    }
}

void TestSac::hiddenFigureReturnsRepainted() {
    FixedClock clock(42);
    form->ResetRound();
    form->StartRound();
    // Picks a figure other than the answer: 2 when the answer is 1, otherwise 1.
    const int wrong = form->answer() == 1 ? 2 : 1;
    QTest::mouseClick(form->image_sac[wrong - 1], Qt::LeftButton);
    QVERIFY(!form->image_sac[wrong - 1]->isVisible());
    QTest::mouseClick(form->image_sac[form->answer() - 1], Qt::LeftButton);
    QVERIFY(form->button_again->isVisible());
    QCOMPARE(form->gif_formbox->frame(), 1);
    // The clock moves before the click, so the new round is dealt at another second than the
    // first.
    clock.set(43);
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(form->image_sac[k - 1]->isVisible());
        // A new QPixmap has undefined contents, so comparing whole images relies on DrawFigure
        // painting every pixel, background included.
        QPixmap expected(145, 145);
        DrawFigure(expected, form->figureColor(k), form->figureShape(k));
        QCOMPARE(form->image_sac[k - 1]->pixmap().toImage(), expected.toImage());
    }
}

void TestSac::againLeavesTheRewardPlaying() {
    QTest::mouseClick(form->image_sac[form->answer() - 1], Qt::LeftButton);
    QVERIFY(form->mplay_sac->isPlaying());
    QTest::mouseClick(form->button_again, Qt::LeftButton);
    // Starting the next round must not cut the reward short; only leaving through the exit button,
    // below, closes the player.
    QVERIFY(form->mplay_sac->isPlaying());
    QVERIFY(!form->button_again->isVisible());
    QTest::mouseClick(form->button_exit, Qt::LeftButton);
    QVERIFY(!form->mplay_sac->isOpen());
}

void TestSac::kindWordsSayWhatTheLevelAsks_data() {
    QTest::addColumn<int>("find");
    QTest::newRow("the colour") << 0;
    QTest::newRow("the shape") << 1;
    QTest::newRow("both") << 2;
}
// A wrong figure is named as the round asks for it: "Find the red one." is answered by
// "That is the blue one.", not by its shape too; then the question again.
void TestSac::kindWordsSayWhatTheLevelAsks() {
    QFETCH(int, find);
    Levels l;
    l.shapeColorFind = find;
    // The level is set before the new form is built, which replaces the one init opened; finds()
    // then confirms that the form took it.
    Levels::set(l);
    VoiceChannel& voice = VoiceChannel::instance();
    voice.setEnabled(true);
    form = std::make_unique<Tform_sac>();
    form->show();
    QCOMPARE(form->finds(), find);
    // Waits for the opening speech and sound to end, so that the spy created next counts only what
    // the click causes.
    QTRY_VERIFY_WITH_TIMEOUT(!voice.isSpeaking() && !form->mplay_sac->isPlaying(), 8000);
    QSignalSpy said(&voice, &VoiceChannel::started);
    // Steps to the next figure, wrapping round: answer 1 gives 2, 2 gives 3 and 3 gives 1, never
    // the answer itself.
    const int wrong = form->answer() % 3 + 1;
    QTest::mouseClick(form->image_sac[wrong - 1], Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(said.size(), 2, 8000);
    // The signal carries a file path; the key is its last part without the four characters of the
    // extension.
    const QString words = said.first().first().toString().section(u'/', -1).chopped(4);
    QCOMPARE(said.last().first().toString(),
             contentpath::voice(QStringLiteral("en"), form->prompt()));
    const int color = form->figureColor(wrong);
    const int shape = form->figureShape(wrong);
    // The question that would have asked for the wrong figure, used below to derive the expected
    // sentence.
    const QString asked = find == 0   ? voicekey::findColor(color)
                          : find == 1 ? voicekey::findShape(shape)
                                      : voicekey::shapeColor(color, shape);
    QCOMPARE(words, find == 0   ? voicekey::wrongColor(color)
                    : find == 1 ? voicekey::wrongShape(shape)
                                : voicekey::wrongFigure(color, shape));
    QString question = englishWords(asked);
    QVERIFY(question.startsWith(u"Find "));
    // Only the first four letters, "Find", are replaced, so "Find the blue one." becomes "That is
    // the blue one." and the rest must agree word for word.
    QCOMPARE(englishWords(words), question.replace(0, 4, QStringLiteral("That is")));
    form->close();
    // The levels are shared by the whole program, so the defaults are put back for the next row.
    Levels::set(Levels());
}

// The class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestSac)
#include "tst_sac.moc"
