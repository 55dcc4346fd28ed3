// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicecatalogue.h"

#include <QRegularExpression>

namespace voicekey {
namespace {
// "whatisthis-question-7", or "whatisthis-question-own-3" for a pack's third thing.
QString thing(const char* prefix, int item) {
    // Strictly greater, so ownBase itself still takes the plain form: item 7 ends in "-7", 1000 in
    // "-1000", and 1003 in "-own-3", the pack's own number 3.
    return item > ownBase
               ? QStringLiteral("%1-own-%2").arg(QLatin1String(prefix)).arg(item - ownBase)
               : QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(item);
}
} // namespace

// The five prefixes here must stay the same as those the functions below hand to thing(), or a
// pack's phrase would not be recognised. The number starts with 1 to 9 and has at most six digits,
// so "-own-0" and "-own-03" do not match. The expression is built once, at the first call.
bool isOwnPhrase(const QString& phrase) {
    static const QRegularExpression own(QStringLiteral(
        "^(whatisthis-question|whatisthis-yes|feedback-whatisthis|whatsound|feedback-whatsound)"
        "-own-[1-9][0-9]{0,5}$"));
    return own.match(phrase).hasMatch();
}

// The range is tested before names is indexed with game - 1: 3 gives "menu-shapecolor", while 0 or
// 5 gives an empty string instead of reading outside the array.
QString menu(int game) {
    static const char* const names[] = {"howmany", "whatisthis", "shapecolor", "whatsound"};
    return game >= 1 && game <= 4 ? QStringLiteral("menu-") + QLatin1String(names[game - 1])
                                  : QString();
}
// Frames count from 0, unlike the items, colours and shapes, which count from 1; all() lists
// frames 0 to 3.
QString howManyQuestion(int pictureFrame) {
    return QStringLiteral("howmany-question-%1").arg(pictureFrame);
}
QString number(int n) {
    return QStringLiteral("number-%1").arg(n);
}
// The count comes first, then the frame: five things in frame 2 make "howmany-yes-5-2". Swapping
// the two would still give a key of the right form, but for another phrase.
QString howManyYes(int count, int pictureFrame) {
    return QStringLiteral("howmany-yes-%1-%2").arg(count).arg(pictureFrame);
}
QString whatIsThisQuestion(int item) {
    return thing("whatisthis-question", item);
}
QString whatIsThisYes(int item) {
    return thing("whatisthis-yes", item);
}
QString shapeColor(int color, int shape) {
    return QStringLiteral("shapecolor-%1-%2").arg(color).arg(shape);
}
QString whatSound(int key) {
    return thing("whatsound", key);
}
QString praise(int n) {
    return QStringLiteral("praise-%1").arg(n);
}
// The word "color" in the key keeps it apart from shapeColor(), whose keys have a number in that
// place: "shapecolor-color-3" against "shapecolor-3-1".
QString findColor(int color) {
    return QStringLiteral("shapecolor-color-%1").arg(color);
}
QString findShape(int shape) {
    return QStringLiteral("shapecolor-shape-%1").arg(shape);
}
QString wrongNumber(int n) {
    return QStringLiteral("feedback-howmany-%1").arg(n);
}
QString wrongThing(int item) {
    return thing("feedback-whatisthis", item);
}
QString wrongFigure(int color, int shape) {
    return QStringLiteral("feedback-shapecolor-%1-%2").arg(color).arg(shape);
}
QString wrongColor(int color) {
    return QStringLiteral("feedback-color-%1").arg(color);
}
QString wrongShape(int shape) {
    return QStringLiteral("feedback-shape-%1").arg(shape);
}
QString wrongSound(int key) {
    return thing("feedback-whatsound", key);
}

QString sayAgain() {
    return QStringLiteral("listen-again");
}

QStringList englishOnly() {
    return {sayAgain()};
}

// Built afresh at each call, by the same functions the games use, so a key's spelling cannot
// differ between the two. The ranges are written out here, so a new item, colour or shape needs
// its loops raised too. A pack's phrases are not in the list, because the item loops end far below
// ownBase.
QStringList all() {
    QStringList keys;
    for (int g = 1; g <= 4; ++g)
        keys << menu(g);
    // Each of the four frames gives one question and ten answers, 44 keys in all.
    for (int f = 0; f < 4; ++f) {
        keys << howManyQuestion(f);
        for (int c = 1; c <= 10; ++c)
            keys << howManyYes(c, f);
    }
    for (int n = 1; n <= 10; ++n)
        keys << number(n);
    // The same 50 items come again in the wrongThing() loop below, and the 37 sounds in both
    // whatSound() and wrongSound(); each pair of limits has to change together.
    for (int k = 1; k <= 50; ++k)
        keys << whatIsThisQuestion(k) << whatIsThisYes(k);
    for (int c = 1; c <= 7; ++c)
        for (int s = 1; s <= 5; ++s)
            keys << shapeColor(c, s);
    for (int k = 1; k <= 37; ++k)
        keys << whatSound(k);
    for (int n = 1; n <= praiseCount; ++n)
        keys << praise(n);
    for (int c = 1; c <= 7; ++c)
        keys << findColor(c);
    for (int s = 1; s <= 5; ++s)
        keys << findShape(s);
    for (int n = 1; n <= 10; ++n)
        keys << wrongNumber(n);
    for (int k = 1; k <= 50; ++k)
        keys << wrongThing(k);
    for (int c = 1; c <= 7; ++c)
        for (int s = 1; s <= 5; ++s)
            keys << wrongFigure(c, s);
    for (int c = 1; c <= 7; ++c)
        keys << wrongColor(c);
    for (int s = 1; s <= 5; ++s)
        keys << wrongShape(s);
    for (int k = 1; k <= 37; ++k)
        keys << wrongSound(k);
    return keys;
}
} // namespace voicekey
