// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorreport.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace {
ErrorReporter& reporter() {
    static ErrorReporter r;
    return r;
}

// Shown whole, a report may be this many lines; longer, the box shows its first lines,
// one row each, and the whole in a list that scrolls.
constexpr int wholeLines = 10;
constexpr int firstLines = 3;
// Past this a report is never laid out in the box's label (it would take seconds).
constexpr qsizetype wholeCharacters = 2000;
// The list's rows, at most.
constexpr int listRows = 12;

// The width Qt's box wraps its text at on a screen of this width.
int wrapWidth(int screenWidth) {
    return std::min(screenWidth / 2, 500);
}

// Whether the text, wrapped as the box wraps it, leaves the box well inside the screen.
bool fitsWhole(const QString& text, const QFontMetrics& fm, int width, int height) {
    if (text.size() > wholeCharacters || text.count(u'\n') >= wholeLines)
        return false;
    const QRect r = fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    // A word wider than the box would widen it to the screen's width.
    return r.width() <= width && r.height() <= height;
}

// The box shows the first lines and how many more; the list under them holds it all.
void showFirstLines(QMessageBox& box, QLabel* label, const QString& text, int width, QSize screen) {
    const QStringList lines = text.split(u'\n');
    const QFontMetrics fm(label->font());
    QStringList first;
    for (const QString& line : lines.first(std::min<qsizetype>(firstLines, lines.size())))
        first << fm.elidedText(line, Qt::ElideRight, width);
    if (const qsizetype more = lines.size() - first.size(); more > 0)
        first << withFullStop(QCoreApplication::translate("ErrorReport", "and %1 more").arg(more));
    box.setText(first.join(u'\n'));

    // Under the first lines, beside the icon, above the button: Qt's box keeps its
    // second row for a text of its own, which these reports have not.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    auto* list = new QPlainTextEdit(&box);
    list->setObjectName(QStringLiteral("report"));
    list->setReadOnly(true);
    list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    list->setPlainText(text);
    const QFontMetrics listFont(list->font());
    const int frame = 2 * list->frameWidth() + 2 * int(list->document()->documentMargin());
    list->setFixedHeight(std::min(listRows * listFont.lineSpacing(), screen.height() / 3) + frame);
    list->setMinimumWidth(width);
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->addWidget(list, row + 1, column, 1, 1);
}
} // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void reportError(const QString& message) {
    const QString text = withFullStop(message);
    if (reporter()) {
        reporter()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical,
                    QCoreApplication::translate("ErrorReport", "Vellorin 1.0"), QString(),
                    QMessageBox::Ok, QApplication::activeWindow());
    // The button in the game's language, without Qt's own translations installed.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ErrorReport", "OK"));
    // Messages carry file names and settings from outside: never let them become markup
    // or a link.
    box.setTextFormat(Qt::PlainText);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (!label || !screen) {
        box.setText(text);
        box.exec();
        return;
    }
    // Room for the text beside the icon, and under it the button, in a window frame.
    const QSize available = screen->availableGeometry().size();
    const int icon = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QMargins margins = box.layout()->contentsMargins();
    const int width = wrapWidth(available.width()) - icon - margins.left() - margins.right() - 40;
    const int height = available.height() - 3 * icon - margins.top() - margins.bottom() - 80;
    if (fitsWhole(text, QFontMetrics(label->font()), width, height))
        box.setText(text);
    else
        showFirstLines(box, label, text, width, available);
    box.exec();
}

void setErrorReporter(ErrorReporter r) {
    reporter() = std::move(r);
}
