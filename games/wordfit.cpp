// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordfit.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
// From this size down, a word too long for its place is broken where it must be rather
// than drawn smaller still.
constexpr int breakBelow = 16;
// Below this no one reads it.
constexpr int smallest = 6;
constexpr char16_t mayBreak = 0x200B; // zero width space

// The text with a place to break between every two letters.
QString breakable(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (i + 1 < text.size() && !text.at(i).isSpace() && !text.at(i + 1).isSpace() &&
            !text.at(i).isHighSurrogate() && !text.at(i + 1).isMark())
            out += QChar(mayBreak);
    }
    return out;
}

QSize wrapped(const QFontMetrics& metrics, const QSize& room, const QString& text) {
    return metrics
        .boundingRect(QRect(0, 0, room.width(), 16 * room.height()), Qt::TextWordWrap, text)
        .size();
}
} // namespace

QSize fitWord(QLabel* label, int pixelSize, const QSize& room) {
    QString text = label->text();
    text.remove(QChar(mayBreak));
    const bool broke = label->property("vellorinBrokenWord").toBool();
    QFont font = label->font();
    for (int size = pixelSize;; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        const QSize line(metrics.horizontalAdvance(text), metrics.height());
        const auto fitsIn = [&room](const QSize& s) {
            return !s.isEmpty() && s.width() <= room.width() && s.height() <= room.height();
        };
        QString shown = text;
        bool wraps = false;
        if (!fitsIn(line)) {
            wraps = text.contains(u' ') && fitsIn(wrapped(metrics, room, text));
            if (!wraps && size <= breakBelow) {
                shown = breakable(text);
                wraps = fitsIn(wrapped(metrics, room, shown));
            }
        }
        if (fitsIn(line) || wraps || size <= smallest) {
            label->setFont(font);
            label->setWordWrap(wraps || shown != text);
            label->setText(shown);
            // A screen reader reads the word, not where it breaks.
            if (shown != text || broke) {
                label->setAccessibleName(shown != text ? text : QString());
                label->setProperty("vellorinBrokenWord", shown != text);
            }
            return label->wordWrap() ? QSize(room.width(), wrapped(metrics, room, shown).height())
                                     : line;
        }
    }
}
