// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingswindow.h"

#include "accessible.h"
#include "contentfile.h"
#include "language.h"
#include "microphonetry.h"
#include "pack.h"
#include "packpages.h"
#include "settings.h"
#include "settingsfile.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// Keys are named as the keyboard shows them, in every language.
const QString wayOut = QStringLiteral("Ctrl+Shift+Q");

// A language by its own name, as a speaker of it looks for it.
QString ownName(const QString& code) {
    // Built once, at the first call. The four names here are fixed with their capital. Any other
    // code goes through Qt's own name for the language, where "it" gives "italiano" and becomes
    // "Italiano".
    static const QHash<QString, QString> names = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")}};
    if (names.contains(code))
        return names.value(code);
    QString name = QLocale(code).nativeLanguageName();
    // The first letter may be touched only when there is one. A code Qt has no name for falls
    // through to the return, which shows the code itself rather than an empty row.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.isEmpty() ? code : name;
}

// The whole numbers "N to M" in a setting's help ("off or 5 to 60."), or the fallback.
std::pair<int, int> rangeIn(const QString& help, int least, int most) {
    // The last " to " counts, so the same word earlier in the help does no harm. For "off or 5 to
    // 60." it is found at 8; start walks back over the digits to 7 and end runs from 12 to 14,
    // which gives 5 and 60.
    const qsizetype to = help.lastIndexOf(u" to ");
    if (to < 0)
        return {least, most};
    qsizetype start = to;
    while (start > 0 && help.at(start - 1).isDigit())
        --start;
    qsizetype end = to + 4;
    while (end < help.size() && help.at(end).isDigit())
        ++end;
    bool a = false, b = false;
    const int from = help.mid(start, to - start).toInt(&a);
    const int until = help.mid(to + 4, end - to - 4).toInt(&b);
    // With no digits on one side of the word the piece is empty and toInt() fails, so ordinary
    // prose such as "up to the edge" gives the fallback, as does a range written backwards.
    return a && b && from <= until ? std::pair{from, until} : std::pair{least, most};
}

// Seconds as a parent reads them ("Off", "1 second", "10 seconds"), stepped with the
// arrows or typed as a number.
class SecondsBox : public QSpinBox {
public:
    // "Off" has no value of its own in a spin box, so it borrows the one just below the range: for
    // 5 to 60 the box runs from 4 to 60, and 4 stands for Off. least must be the smallest real
    // number of seconds.
    SecondsBox(int least, int most, bool canBeOff, QWidget* parent)
        : QSpinBox(parent), off_(canBeOff) {
        setRange(canBeOff ? least - 1 : least, most);
        // Qt shows this text in place of the number at the minimum, so the extra value below the
        // range is never seen as "4 seconds".
        if (canBeOff)
            setSpecialValueText(QCoreApplication::translate("SettingsWindow", "Off"));
        setAccelerated(true);
    }
    // Being at the minimum means off only when off_ is set; without it the minimum is a real
    // number of seconds.
    bool isOff() const { return off_ && value() == minimum(); }
    void setOff() { setValue(minimum()); }

protected:
    QString textFromValue(int n) const override {
        return n == 1 ? QCoreApplication::translate("SettingsWindow", "1 second")
                      : QCoreApplication::translate("SettingsWindow", "%1 seconds").arg(n);
    }
    // The reverse of textFromValue() in any language: the digits are kept and the words dropped,
    // so "10 seconds" and "10" both give 10. Text without digits, which includes "Off", gives the
    // minimum.
    int valueFromText(const QString& text) const override {
        QString digits;
        for (const QChar c : text)
            if (c.isDigit())
                digits += c;
        return digits.isEmpty() ? minimum() : digits.toInt();
    }
    // Nothing is ever Invalid, so no keystroke is refused: a parent can clear the field, or delete
    // part of the word, and then type a number. Text with no digit in it is Intermediate unless it
    // is the word for Off.
    QValidator::State validate(QString& text, int&) const override {
        for (const QChar c : text)
            if (c.isDigit())
                return QValidator::Acceptable;
        return text == specialValueText() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    bool off_;
};

// The text can be selected with the mouse, so that a path or a command in a message can be copied.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Which group a setting is shown in; a setting this program does not know yet goes last.
int groupOf(const QString& name) {
    // The position of a list here is the position of its title in build(), which makes one title
    // more than there are lists: the last, "More settings", takes what is named in none of them,
    // such as "pack". A group added here needs its title at the same place there.
    static const QList<QStringList> groups = {
        {"voice", "language"},
        {"scale", "fullscreen", "lock"},
        {"scan", "scan_seconds", "dwell_seconds", "answer_by_voice"},
        {"howmany_up_to", "whatisthis_choices", "shapecolor_find", "whatsound_choices",
         "whatsound_pictures", "feedback", "level", "hint_seconds"}};
    for (qsizetype g = 0; g < groups.size(); ++g)
        if (groups[g].contains(name))
            return int(g);
    return int(groups.size());
}
} // namespace

SettingsWindow::SettingsWindow(QWidget* parent) : QWidget(parent) {
    // tryGame() starts the game through this member, so it can be replaced. The game is started
    // detached: it goes on running when this window closes.
    starter = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // build() makes the controls that load() fills, and load() finds the path named in the first
    // status, so the three keep this order.
    build();
    load();
    showStatus(tr("Save keeps the settings shown for you, in %1.").arg(userPath_), false);
}

QString SettingsWindow::gameProgram() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("vellorin.exe");
#else
    const QString name = QStringLiteral("vellorin");
#endif
    // The game is looked for in the folder this program runs from, not in the search path.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QString SettingsWindow::languageName(const QString& code) {
    return ownName(code);
}

QString SettingsWindow::languageInWords(const QString& code) {
    // Unlike ownName(), which serves the list, this gives the name in the parent's language, to
    // stand inside a sentence. A code beyond these four gets Qt's English name for it.
    if (code == u"en")
        return tr("English");
    if (code == u"fr")
        return tr("French");
    if (code == u"de")
        return tr("German");
    if (code == u"es")
        return tr("Spanish");
    return QLocale::languageToString(QLocale(code).language());
}

QString SettingsWindow::gameLanguage() {
    QStringList problems; // said where the settings are shown
    // A bare program name is passed, as load() does, so no command-line flag takes part. An empty
    // answer means that no language is fixed, and the desktop's is used.
    const QString chosen =
        language::fromSettingName(readOptions({QStringLiteral("vellorin")}, &problems).language);
    return chosen.isEmpty() ? language::fromLocale() : chosen;
}

QStringList SettingsWindow::flags() const {
    QStringList flags;
    // Every setting is passed, changed or not, in the form --scan=on. The game that is tried
    // therefore gets what the window shows even though nothing has been written.
    for (const Control& c : controls_)
        flags << QStringLiteral("--%1=%2").arg(c.info.name, c.value());
    return flags;
}

void SettingsWindow::build() {
    setWindowTitle(tr("Vellorin settings"));
    accessible::mainWindow(this);
    auto* outer = new QVBoxLayout(this);
    // The settings are the first page, where they always were; the pack's pages are chosen
    // in the list beside them, so nothing of the settings moves.
    auto* beside = new QHBoxLayout;
    beside->setContentsMargins(0, 0, 0, 0);
    pages_ = new QStackedWidget(this);
    auto* settingsPage = new QWidget(pages_);
    settingsPage->setObjectName(QStringLiteral("settingsPage"));
    auto* layout = new QVBoxLayout(settingsPage);
    layout->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(settingsPage);
    packPages_ = new PackPages(pages_);
    pages_->addWidget(packPages_);
    pageList_ = new QListWidget(this);
    pageList_->setObjectName(QStringLiteral("pageList"));
    pageList_->addItems({tr("Settings"), tr("Our pictures"), tr("Our sounds"), tr("Our voice")});
    pageList_->setCurrentRow(0);
    pageList_->setFixedWidth(pageList_->sizeHintForColumn(0) + 2 * pageList_->frameWidth() + 16);
    // Connected after the first row is chosen: showPage() uses the save buttons, which are made
    // further down, so it must not run yet.
    connect(pageList_, &QListWidget::currentRowChanged, this, &SettingsWindow::showPage);
    // A screen reader chooses a page by selecting it, which moves no current row.
    connect(pageList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (const QList<QListWidgetItem*> chosen = pageList_->selectedItems(); chosen.size() == 1)
            showPage(pageList_->row(chosen.first()));
    });
    // A pack made on its pages can be chosen at once.
    connect(packPages_, &PackPages::packWritten, this, [this](const QString& name) {
        // The combo's data is the pack's folder name, and findData() keeps a pack that is already
        // listed from appearing twice. The list starts with "None", so adding to it does not move
        // the parent's choice.
        for (const Control& c : controls_)
            if (auto* combo = qobject_cast<QComboBox*>(c.widget);
                combo && c.info.name == u"pack" && combo->findData(name) < 0)
                combo->addItem(name, name);
    });
    beside->addWidget(pages_, 1);
    beside->addWidget(pageList_);
    outer->addLayout(beside, 1);
    layout->addWidget(wrapped(tr("The game reads these settings each time it starts. Nothing "
                                 "changes until you save; “Try the game” starts it with the "
                                 "settings shown."),
                              this));

    // Made here once and filled by load(), which shows the frame when there is something to tell
    // and hides it again when a later read goes well.
    problems_ = new QFrame(this);
    problems_->setObjectName(QStringLiteral("problems"));
    problems_->setFrameShape(QFrame::StyledPanel);
    accessible::plainContainer(problems_);
    auto* problemLayout = new QVBoxLayout(problems_);
    problemText_ = wrapped(QString(), problems_);
    problemText_->setObjectName(QStringLiteral("problemText"));
    problemLayout->addWidget(problemText_);
    auto* problemList = new QPlainTextEdit(problems_);
    problemList->setObjectName(QStringLiteral("problemList"));
    problemList->setReadOnly(true);
    problemList->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A fixed height of about six lines: however long the list is, it scrolls inside itself and
    // takes no more room from the settings.
    problemList->setFixedHeight(6 * problemList->fontMetrics().lineSpacing() +
                                2 * problemList->frameWidth() + 8);
    problemList->hide();
    problemLayout->addWidget(problemList);
    auto* defaults = new QPushButton(tr("Start from the defaults"), problems_);
    defaults->setObjectName(QStringLiteral("defaults"));
    connect(defaults, &QPushButton::clicked, this, &SettingsWindow::startFromDefaults);
    problemLayout->addWidget(defaults, 0, Qt::AlignLeft);
    layout->addWidget(problems_);

    // The settings scroll, so the window fits a small screen.
    auto* scroll = new QScrollArea(this);
    // Kept for eventFilter(), which passes wheel turns on to it.
    scroll_ = scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from setting to setting; the page follows the focus, so the page itself is
    // no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // In the order groupOf() counts: its answer is used below as an index into the groups made
    // from these titles.
    const QStringList titles = {tr("Voice and language"), tr("Screen and lock"),
                                tr("Without a mouse"), tr("Levels"), tr("More settings")};
    QList<QGroupBox*> groups;
    for (const QString& title : titles) {
        auto* group = new QGroupBox(title, page);
        auto* grid = new QGridLayout(group);
        grid->setColumnStretch(1, 1);
        grid->setVerticalSpacing(2);
        groups << group;
        pageLayout->addWidget(group);
    }
    const QList<SettingInfo> infos = settingInfos();
    controls_.reserve(infos.size());
    int titleWidth = 0;
    // controls_ keeps the order of settingInfos(), and flags() and save() go through it in that
    // order. The groups only decide where a control is shown.
    for (const SettingInfo& info : infos) {
        QGroupBox* group = groups[groupOf(info.name)];
        // addControl() gives no label for a check box, which carries its own title, so check boxes
        // do not widen the column of titles.
        if (const QLabel* title = addControl(info, group))
            titleWidth = std::max(titleWidth, title->sizeHint().width());
        // Answering by voice is tried here, as the child would speak.
        if (info.name == u"answer_by_voice") {
            // The cast holds because every group was given a grid above. The microphone takes the
            // first row below those of its setting, across both columns.
            auto* grid = static_cast<QGridLayout*>(group->layout());
            grid->addWidget(new MicrophoneTry(group), grid->rowCount(), 0, 1, 2);
        }
    }
    // The controls of every group in one column.
    for (QGroupBox* group : groups) {
        // Each group has a grid of its own, and these do not know each other's widths; giving all
        // of them the widest title as their least width lines the controls up. A group that no
        // setting fell into is hidden with its title.
        static_cast<QGridLayout*>(group->layout())->setColumnMinimumWidth(0, titleWidth);
        group->setVisible(group->layout()->count() > 0);
    }
    pageLayout->addStretch();
    // The controls must exist by now, and load() must not have run: choosing the saved pack and
    // language there sends the signals that bring the warning up to date.
    watchPackLanguage();
    // The wheel over a list or a number the parent has not chosen scrolls the page: it
    // changes no level on the way down.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            // Many of these widgets take the focus from the wheel itself. Strong focus comes from
            // Tab or a click but not from the wheel, and without it eventFilter() would find the
            // widget focused and let the wheel change its value.
            w->setFocusPolicy(Qt::StrongFocus);
            w->installEventFilter(this);
            if (auto* combo = qobject_cast<QComboBox*>(w))
                accessible::speakValue(combo);
            else if (auto* spin = qobject_cast<QSpinBox*>(w))
                accessible::speakValue(spin);
        }
    scroll->setWidget(page);
    layout->addWidget(scroll, 1);

    status_ = wrapped(QString(), this);
    status_->setObjectName(QStringLiteral("status"));
    accessible::announced(status_);
    layout->addWidget(status_);
    systemNote_ = wrapped(QString(), this);
    systemNote_->setObjectName(QStringLiteral("systemNote"));
    layout->addWidget(systemNote_);

    auto* buttons = new QHBoxLayout;
    auto* tryIt = new QPushButton(tr("Try the game"), this);
    tryIt->setObjectName(QStringLiteral("try"));
    connect(tryIt, &QPushButton::clicked, this, &SettingsWindow::tryGame);
    buttons->addWidget(tryIt);
    buttons->addStretch();
    saveSystem_ = new QPushButton(tr("For every user of this computer"), this);
    saveSystem_->setObjectName(QStringLiteral("saveSystem"));
    connect(saveSystem_, &QPushButton::clicked, this, [this] { save(true); });
    buttons->addWidget(saveSystem_);
    save_ = new QPushButton(tr("Save"), this);
    save_->setObjectName(QStringLiteral("save"));
    connect(save_, &QPushButton::clicked, this, [this] { save(false); });
    buttons->addWidget(save_);
    auto* close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    // Last, because setTabOrder() needs both its widgets in the same window, and everything has
    // its place by now.
    orderTabs(defaults, {tryIt, saveSystem_, save_, close});
    accessible::drawFocus(this);

    // As wide as the texts read well, as tall as the screen allows.
    const QRect screen = this->screen()->availableGeometry();
    // The settings as wide as before, the list of pages beside them.
    const int width = 720 + pageList_->width() + outer->spacing();
    // Some room is left for the window's frame and the desktop's panels. On a screen with 768
    // usable rows the height is the smaller of 900 and 708, so 708.
    resize(std::min(width, screen.width() - 40), std::min(900, screen.height() - 60));
}

// The pack chosen is heard only when it speaks the language chosen: said under it.
void SettingsWindow::watchPackLanguage() {
    // Both are looked up by their key. If the game offers no such setting, or it is not shown as a
    // list, there is nothing to compare and no warning is set up.
    QComboBox *pack = nullptr, *languages = nullptr;
    for (const Control& c : controls_) {
        if (c.info.name == u"pack")
            pack = qobject_cast<QComboBox*>(c.widget);
        else if (c.info.name == u"language")
            languages = qobject_cast<QComboBox*>(c.widget);
    }
    if (!pack || !languages)
        return;
    // addControl() made this label under the pack's help, in the same group and under this object
    // name; the two places must agree on the name.
    auto* warning = pack->parentWidget()->findChild<QLabel*>(QStringLiteral("pack-language"));
    if (!warning)
        return;
    QPalette colours = warning->palette();
    colours.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    warning->setPalette(colours);
    const auto update = [pack, languages, warning] {
        // "auto" is no language a pack could be compared with, so it is first turned into the one
        // the desktop gives.
        QString game = languages->currentData().toString();
        if (game == u"auto")
            game = language::fromLocale();
        const QString name = pack->currentData().toString();
        QString why;
        // "none" gives an empty Pack. Without a folder, or without a stated language, there is
        // nothing to disagree with and the warning stays hidden. A pack in "en" with the game in
        // "fr" shows it.
        const Pack chosen = name == u"none" ? Pack{} : findPack(name, &why);
        const bool apart =
            !chosen.folder.isEmpty() && !chosen.language.isEmpty() && chosen.language != game;
        warning->setText(
            apart ? tr("The game is in %1; this pack speaks %2: its recordings will not be heard.")
                        .arg(languageInWords(game), languageInWords(chosen.language))
                  : QString());
        warning->setVisible(apart);
    };
    // The label is the context of both connections, so they end when it is destroyed and update
    // never writes to a label that is gone.
    connect(pack, &QComboBox::currentIndexChanged, warning, update);
    connect(languages, &QComboBox::currentIndexChanged, warning, update);
}

void SettingsWindow::orderTabs(QWidget* first, const QList<QWidget*>& last) {
    // As the window reads: the list of pages, then the page shown from top to bottom (the
    // settings in their groups' order), then the buttons below.
    QList<QWidget*> chain = {pageList_, first};
    std::vector<const Control*> shown;
    // Pointers into controls_ are good only while nothing is added to it, which holds for the
    // length of this call.
    for (const Control& c : controls_)
        shown.push_back(&c);
    // A stable sort, so that settings of one group keep the order in which they were added to it
    // from top to bottom.
    std::stable_sort(shown.begin(), shown.end(), [](const Control* a, const Control* b) {
        return groupOf(a->info.name) < groupOf(b->info.name);
    });
    for (const Control* c : shown)
        chain << c->widget;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at its
    // start. It meets widgets of the other page too, hence the ancestor test. The widgets are
    // gathered before setTabOrder() below rearranges the ring being walked.
    for (QWidget* w = packPages_->nextInFocusChain(); w != packPages_; w = w->nextInFocusChain())
        if (packPages_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !chain.contains(w))
            chain << w;
    chain << last;
    // Each pair links a widget to the one before it, so the pairs must be set from front to back:
    // A to B, then B to C. In another order a later call would pull apart what an earlier one had
    // joined.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void SettingsWindow::showPage(int page) {
    // Moving the row sends currentRowChanged, which calls this method again with the same page.
    // That inner call finds the row already there, so it goes no deeper. The test is what ends it.
    if (pageList_->currentRow() != page)
        pageList_->setCurrentRow(page);
    // The list has four rows but the stack two pages: row 0 is the settings, and rows 1 to 3 share
    // PackPages, which is told which of its own pages to show. Row 2, "Our sounds", becomes
    // Page(1), so the rows must follow that enum's order.
    pages_->setCurrentIndex(page == 0 ? 0 : 1);
    if (page > 0)
        packPages_->showPage(PackPages::Page(page - 1));
    // Saving is for the settings; the pack's pages write as they go.
    save_->setVisible(page == 0);
    saveSystem_->setVisible(page == 0);
}

QLabel* SettingsWindow::addControl(const SettingInfo& info, QWidget* group) {
    const QString& n = info.name;
    // A setting with no branch below is still shown, with its key as the title and the game's own
    // help.
    QString title = n;
    QString help = info.help;
    // The game's own help is for the file and --help; a parent reads these.
    if (n == u"voice") {
        title = tr("The game speaks");
        help = tr("Spoken questions and words, for children who cannot read yet.");
    } else if (n == u"scale") {
        title = tr("Size");
        help = tr("How large the windows are drawn. Automatic picks the largest size that fits "
                  "the screen well.");
    } else if (n == u"fullscreen") {
        title = tr("Fill the whole screen");
        help = tr("The menu and the games fill the screen; %1 switches while playing.")
                   .arg(QStringLiteral("F11"));
    } else if (n == u"lock") {
        title = tr("Lock the game");
        help = tr("Full screen that a child cannot leave: the close button, Escape and %1 do "
                  "nothing. To end the game, a parent holds %2 down for two seconds.")
                   .arg(QStringLiteral("Alt+F4"), wayOut);
    } else if (n == u"language") {
        title = tr("Language");
        help = tr("The language of the texts, the words and the voice. Automatic follows the "
                  "desktop's language.");
    } else if (n == u"scan") {
        title = tr("Scanning, for one switch");
        help = tr("The highlight steps by itself over the choices, and any key or click chooses "
                  "what it is on.");
    } else if (n == u"scan_seconds") {
        title = tr("Time on each choice");
        help = tr("When scanning, how long the highlight stays on each choice.");
    } else if (n == u"howmany_up_to") {
        title = tr("How many counts up to");
        help = tr("Only the numbers up to it are shown: 3, then 5, for a child who is starting "
                  "to count.");
    } else if (n == u"whatisthis_choices") {
        title = tr("What is this shows");
        help = tr("Two pictures to choose from instead of three, for a child new to choosing.");
    } else if (n == u"shapecolor_find") {
        title = tr("Shape and Color asks for");
        help = tr("For a child who knows colors but not yet shapes: the color only, then the "
                  "shape, then both.");
    } else if (n == u"whatsound_choices") {
        title = tr("What sound shows");
        help = tr("Two words to choose from instead of three, for a child new to choosing.");
    } else if (n == u"whatsound_pictures") {
        title = tr("A picture with each word in What sound");
        help = tr("For a child who cannot read yet: the picture of each sound's thing above "
                  "its word, chosen like the word.");
    } else if (n == u"feedback") {
        title = tr("Say what a wrong choice was");
        help = tr("After a wrong choice the voice names what was chosen and asks again; silent "
                  "when the game does not speak.");
    } else if (n == u"level") {
        title = tr("Level");
        help = tr("Following the child, each game starts at its easiest and steps up and down, "
                  "up to the levels set here. Nothing is kept.");
    } else if (n == u"hint_seconds") {
        title = tr("Hint after a pause");
        help = tr("After this long with nothing chosen, the question is asked again and the "
                  "right choice gently marked.");
    } else if (n == u"pack") {
        title = tr("Our own recordings");
        help = tr("A pack of the family's own pictures, sounds and recordings: the game shows "
                  "its pictures and plays its sounds, and says a phrase in your voice where the "
                  "pack has it, and in its own voice elsewhere.");
    } else if (n == u"pack_with_builtin") {
        title = tr("Our pictures and sounds among the game's");
        help = tr("On: the pack's pictures and sounds are mixed with the game's own; off: only "
                  "the pack's.");
    } else if (n == u"answer_by_voice") {
        title = tr("Answer by voice");
        help = tr("In English, each game shows a microphone button: after a press (or the M "
                  "key) the child may say the answer. The microphone listens only then, and "
                  "nothing heard is kept.");
    } else if (n == u"dwell_seconds") {
        title = tr("Choose by resting the pointer");
        help = tr("For eye gaze or a head mouse: the pointer resting this long on a choice or "
                  "a button chooses it.");
    }

    // The entry is added first and filled through a reference, because makeControl() stores its
    // functions in it. Nothing may be added to controls_ while c is in use, or the reference could
    // dangle.
    controls_.push_back(Control{});
    controls_.back().info = info;
    Control& c = controls_.back();
    auto* grid = static_cast<QGridLayout*>(group->layout());
    // A setting takes three rows from here: the control, its help and its lock note. The pack
    // takes a fourth for the language warning. The next setting starts below the last of them.
    const int row = grid->rowCount();
    QWidget* control = makeControl(c, title);
    // makeControl() gives back a widget without a parent; from here on the group owns it.
    control->setParent(group);
    control->setObjectName(n);
    control->setAccessibleName(title);
    accessible::setHelp(control, help);
    QLabel* label = nullptr;
    if (qobject_cast<QCheckBox*>(control)) {
        grid->addWidget(control, row, 0, 1, 2);
    } else {
        label = new QLabel(title, group);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
    }
    auto* helpLabel = wrapped(help, group);
    helpLabel->setObjectName(n + QStringLiteral("-help"));
    helpLabel->setForegroundRole(QPalette::PlaceholderText);
    helpLabel->setContentsMargins(0, 0, 0, 8);
    grid->addWidget(helpLabel, row + 1, 0, 1, 2);
    // Made empty and hidden for every setting, since which ones are locked is known only when
    // load() reads the files, and can change at each read.
    c.lockNote = wrapped(QString(), group);
    c.lockNote->setObjectName(n + QStringLiteral("-locked"));
    c.lockNote->setContentsMargins(0, 0, 0, 8);
    c.lockNote->hide();
    grid->addWidget(c.lockNote, row + 2, 0, 1, 2);
    if (n == u"pack") {
        auto* language = wrapped(QString(), group);
        language->setObjectName(QStringLiteral("pack-language"));
        accessible::announced(language);
        language->setContentsMargins(0, 0, 0, 8);
        language->hide();
        grid->addWidget(language, row + 3, 0, 1, 2);
    }
    c.widget = control;
    // What was said of a try or a save is past once a setting changes.
    const auto past = [this] {
        // showStatus() makes problems bold and nothing else, so the font tells here whether an
        // error is on show. An error stays while the parent goes on changing things.
        if (status_ && !status_->font().bold())
            showStatus(tr("Save keeps the settings shown for you, in %1.").arg(userPath_), false);
    };
    // Except for the text field, whose textEdited is sent for typing alone, these signals also
    // come when load() or startFromDefaults() sets a value. A message meant to stay must therefore
    // be shown after such calls, not before them.
    if (auto* box = qobject_cast<QCheckBox*>(control))
        connect(box, &QCheckBox::toggled, this, past);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        connect(combo, &QComboBox::currentIndexChanged, this, past);
    else if (auto* spin = qobject_cast<QSpinBox*>(control))
        connect(spin, &QSpinBox::valueChanged, this, past);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textEdited, this, past);
    return label;
}

// A control by the setting's values: on|off a check box; a language and a size each a
// list of their own; seconds a number box; a few words or numbers a list; anything else
// the value as text.
QWidget* SettingsWindow::makeControl(Control& c, const QString& title) {
    // Besides making the widget, this fills c.value and c.set, which speak the words used in the
    // settings file; the rest of the window reads and changes a setting through them. The special
    // forms are tested before the general list, because "auto|code" and "auto|factor" have a bar
    // and no space too and would be taken for lists of plain words.
    const QString& values = c.info.values;
    if (values == u"on|off") {
        auto* box = new QCheckBox(title);
        c.value = [box] { return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off"); };
        // Whatever is not "on" clears the box, and value() then reports "off".
        c.set = [box](const QString& v) { box->setChecked(v == u"on"); };
        return box;
    }
    if (values.endsWith(u"seconds")) {
        const bool canBeOff = values.startsWith(u"off|");
        // The limits come from the game's own help, not from the text a parent sees, so changing
        // that help can change the range. Help without a range gives 1 to 60.
        const auto [least, most] = rangeIn(c.info.help, 1, 60);
        auto* box = new SecondsBox(least, most, canBeOff, nullptr);
        c.value = [box] {
            return box->isOff() ? QStringLiteral("off") : QString::number(box->value());
        };
        // setValue() keeps to the range: in a box for 5 to 60, a saved 90 is shown as 60. Text
        // that is not a number counts as 0 and ends at the minimum.
        c.set = [box](const QString& v) {
            if (v == u"off")
                box->setOff();
            else
                box->setValue(v.toInt());
        };
        return box;
    }
    auto* combo = new QComboBox;
    if (values == u"auto|code") {
        combo->addItem(tr("Automatic (%1)").arg(ownName(language::fromLocale())),
                       QStringLiteral("auto"));
        // The four as the game lists them, then any other it has.
        QStringList codes = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de"),
                             QStringLiteral("es")};
        // A shipped language beyond the four is added after them, and one of the four that is not
        // shipped is left out below, so the list offers no language the game lacks.
        for (const QString& code : language::shipped())
            if (!codes.contains(code))
                codes << code;
        for (const QString& code : codes)
            if (language::isShipped(code))
                combo->addItem(ownName(code), code);
    } else if (c.info.name == u"pack") {
        combo->addItem(tr("None: the game's own voice"), QStringLiteral("none"));
        // The folder's last part is what the setting stores; the title is for reading. A pack in
        // the folder "sample" titled "Sample: farm animals" is listed as "Sample: farm animals
        // (sample)" with "sample" as its data, which also tells apart two packs of the same title.
        for (const Pack& pack : availablePacks())
            combo->addItem(pack.title == pack.folder.section(u'/', -1)
                               ? pack.title
                               : tr("%1 (%2)").arg(pack.title, pack.folder.section(u'/', -1)),
                           pack.folder.section(u'/', -1));
    } else if (values == u"auto|factor") {
        combo->addItem(tr("Automatic (fits the screen)"), QStringLiteral("auto"));
        // From 50% to 400% in steps of 25. The data is the factor as text: 5 quarters show "125%"
        // and hold "1.25", and 4 hold "1". It has to match the saved value's text exactly, or
        // c.set adds that value as a row of its own.
        for (int quarters = 2; quarters <= 16; ++quarters)
            combo->addItem(tr("%1%").arg(quarters * 25), QString::number(quarters / 4.0));
    } else if (!values.contains(u' ') && values.contains(u'|')) {
        const QString& n = c.info.name;
        // The word itself stays the data and only the text shown is translated. A setting without
        // a wording here shows its values as they are.
        for (const QString& v : values.split(u'|')) {
            QString text = v;
            if (n == u"shapecolor_find")
                text = v == u"color"   ? tr("The color only")
                       : v == u"shape" ? tr("The shape only")
                                       : tr("The color and the shape");
            else if (n == u"level")
                text = v == u"auto" ? tr("Following the child") : tr("Fixed at the levels set");
            else if (n == u"whatisthis_choices")
                text = tr("%1 pictures").arg(v);
            else if (n == u"whatsound_choices")
                text = tr("%1 words").arg(v);
            combo->addItem(text, v);
        }
    } else {
        // No list fits, so the combo made above is dropped; it has no parent yet and nothing else
        // holds it.
        delete combo;
        auto* edit = new QLineEdit;
        // Trimmed, so a space typed before or after the value does not count as a change.
        c.value = [edit] { return edit->text().trimmed(); };
        c.set = [edit](const QString& v) { edit->setText(v); };
        return edit;
    }
    // Shared by every kind of list above: each row must carry its setting's value as data, since
    // the text shown is never read back.
    c.value = [combo] { return combo->currentData().toString(); };
    c.set = [combo](const QString& v) {
        int i = combo->findData(v);
        // A value the list lacks is still shown as it is, not changed behind the
        // parent's back.
        if (i < 0) {
            // The added row has the value as its data too, so value() gives back exactly what was
            // set and changes() sees no difference.
            combo->addItem(v, v);
            i = combo->count() - 1;
        }
        combo->setCurrentIndex(i);
    };
    return combo;
}

void SettingsWindow::load() {
    QStringList problems;
    // Everything the window knows of the files is read anew here: at the start, after a save, and
    // when the parent takes a file's values. Each time the controls lose what was not saved, so a
    // caller that wants to keep it must set it aside first.
    const Options options = readOptions({QStringLiteral("vellorin")}, &problems);
    userPath_ = userSettingsPath();
    systemPath_ = systemSettingsPath();
    locked_ = lockedSettings();
    const auto unreadable = [](const QString& path) {
        // A file that is not there is not a broken one: there is nothing in it to lose. exists()
        // follows a link and says no when its target is gone, so a link is asked for separately.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return false;
        QString why;
        readSettingsAt(path, &why);
        return !why.isEmpty();
    };
    // save() compares the files with these two states to see whether somebody else has written
    // since.
    userRead_ = stateOf(userPath_);
    systemRead_ = stateOf(systemPath_);
    userUnreadable_ = unreadable(userPath_);
    systemUnreadable_ = unreadable(systemPath_);
    systemWritable_ = maySave(systemPath_);
    fresh_ = false;

    for (Control& c : controls_) {
        c.set(settingValue(options, c.info.name));
        // The value to compare with is taken from the control, not from the file, because a
        // control may show a value differently. If 90 is held to 60 in a seconds box, 60 is what
        // was read, and the setting does not count as changed until the parent moves it.
        c.read = c.value();
        const bool locked = locked_.contains(c.info.name);
        // A locked setting can still be changed by somebody who may write the system's file;
        // save() keeps it out of the user's own.
        c.widget->setEnabled(!locked || systemWritable_);
        c.lockNote->setVisible(locked);
        if (locked)
            c.lockNote->setText(
                systemWritable_
                    ? tr("Locked for every user of this computer by the system's settings (%1): "
                         "only “For every user of this computer” changes it.")
                          .arg(systemPath_)
                    : tr("Locked for every user of this computer by the system's settings (%1).")
                          .arg(systemPath_));
        accessible::setNote(c.widget, locked ? c.lockNote->text() : QString());
    }

    // Tells why Save is greyed out: updateButtons() keeps it so until the defaults are chosen.
    if (userUnreadable_)
        problems
            << tr("Saving replaces %1: choose “Start from the defaults” first.").arg(userPath_);
    problems_->setVisible(!problems.isEmpty());
    // However much a damaged file holds, the frame stays small, so the settings and
    // "Start from the defaults" stay on the screen: a few problems are shown whole, more
    // (or long ones) by their first lines, one row each, and all of them in a list that
    // scrolls.
    constexpr qsizetype firstProblems = 3;
    constexpr qsizetype longProblem = 300;
    // Whole means at most three problems with none over 300 characters. Five problems give three
    // shortened rows, "and 2 more." and the list; two problems with a very long one give two
    // shortened rows and the list, without a count.
    bool whole = problems.size() <= firstProblems;
    for (const QString& p : std::as_const(problems))
        whole = whole && p.size() <= longProblem;
    QString text = tr("Some settings could not be read:");
    QString all;
    const QFontMetrics metrics(problemText_->font());
    // The width in pixels that one row may take. build() has already sized the window when this
    // first runs, so width() is a real one; 240 is the least, however narrow the window gets.
    const int room = std::max(240, width() - pageList_->width() - 80);
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const QString line = QStringLiteral("• ") + problems[i];
        all += (i > 0 ? QStringLiteral("\n") : QString()) + line;
        if (whole)
            text += u'\n' + line;
        else if (i < firstProblems)
            text += u'\n' + metrics.elidedText(line, Qt::ElideRight, room);
    }
    if (!whole && problems.size() > firstProblems)
        text += u'\n' + tr("and %1 more.").arg(problems.size() - firstProblems);
    problemText_->setText(text);
    auto* list = problems_->findChild<QPlainTextEdit*>(QStringLiteral("problemList"));
    list->setPlainText(whole ? QString() : all);
    list->setVisible(!whole);

    // The same order as the reasons in updateButtons(): no right to write, then a file that cannot
    // be read, then ready. The branches have no braces and one of two statements is compiled in,
    // so each must stay a single statement for the "else if" below to belong here.
    if (!systemWritable_)
#ifdef Q_OS_LINUX
        systemNote_->setText(tr("Only an administrator can change the settings of every user "
                                "(%1): start this program as one, for example with %2.")
                                 // pkexec passes no display: the command names it.
                                 .arg(systemPath_, QStringLiteral("pkexec env DISPLAY=$DISPLAY "
                                                                  "XAUTHORITY=$XAUTHORITY ") +
                                                       QCoreApplication::applicationFilePath()));
#else
        systemNote_->setText(tr("Only an administrator can change the settings of every user "
                                "(%1): start this program as one.")
                                 .arg(systemPath_));
#endif
    else if (systemUnreadable_)
        systemNote_->setText(
            tr("The settings of every user (%1) cannot be read, so they are not changed here.")
                .arg(systemPath_));
    else
        systemNote_->setText(tr("“For every user of this computer” saves the settings shown in "
                                "%1; a user's own saved settings still count, except for the "
                                "locked ones.")
                                 .arg(systemPath_));
    updateButtons();
}

void SettingsWindow::updateButtons() {
    // The user's unreadable file may be replaced once the parent has chosen the defaults. For the
    // system's file no such choice exists: it holds for other people too, so while it cannot be
    // read it is not saved.
    save_->setEnabled(!userUnreadable_ || fresh_);
    saveSystem_->setEnabled(systemWritable_ && !systemUnreadable_);
}

void SettingsWindow::startFromDefaults() {
    // A fresh Options holds the game's defaults. Locked settings keep their value, as the defaults
    // would not apply to them.
    const Options defaults;
    for (Control& c : controls_)
        if (!locked_.contains(c.info.name))
            c.set(settingValue(defaults, c.info.name));
    // Nothing is written yet. The mark lets save() replace an unreadable file of the user's, makes
    // it write the keys already in that file, and has closeEvent() ask even when no control
    // differs from what was read.
    fresh_ = true;
    updateButtons();
    showStatus(tr("Every setting is back to its default; choose Save to keep them."), false);
}

void SettingsWindow::tryGame() {
    const QString program = gameProgram();
    // An empty starter counts as a failed start, because calling it would throw.
    if (!starter || !starter(program, flags())) {
        showStatus(tr("The game %1 could not be started.").arg(program), true);
        return;
    }
    QString text = tr("The game has started with the settings shown; nothing is saved.");
    // A locked game cannot be closed in the usual ways, so the parent is told the way out before
    // needing it.
    for (const Control& c : controls_)
        if (c.info.name == u"lock" && c.value() == u"on")
            text += u' ' + tr("To end it, hold %1 down for two seconds.").arg(wayOut);
    showStatus(text, false);
}

SettingsWindow::FileState SettingsWindow::stateOf(const QString& path) {
    FileState state;
    const QFileInfo info(path);
    // A link whose target is gone still counts as something being there, so its appearing or going
    // is noticed.
    state.exists = info.exists() || info.isSymLink();
    if (state.exists) {
        QString why;
        // The bytes are kept rather than a time of change, so a file that was saved again with the
        // same content is not reported as changed. The reason for a failed read is not needed
        // here; load() and save() ask for it themselves.
        state.bytes = readContentFile(path, contentlimit::settings, &why);
    }
    return state;
}

QHash<QString, QString> SettingsWindow::changes() const {
    QHash<QString, QString> changed;
    for (const Control& c : controls_)
        if (const QString v = c.value(); v != c.read)
            changed.insert(c.info.name, v);
    return changed;
}

// True only when the file was written. A cancelled question, an error, or taking the file's values
// gives false, and closeEvent() then keeps the window open.
bool SettingsWindow::save(bool forEveryone) {
    const QString path = forEveryone ? systemPath_ : userPath_;
    // Another window, or the parent by hand, may have saved since this one read the file.
    if (stateOf(path) != (forEveryone ? systemRead_ : userRead_)) {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        tr("%1 has changed since this window read it, perhaps saved from "
                           "another window.")
                            .arg(path),
                        QMessageBox::Cancel, this);
        box.setInformativeText(tr("Take its values (your changes here are kept), or save yours "
                                  "over the same settings in it."));
        QPushButton* take = box.addButton(tr("Take the file's values"), QMessageBox::AcceptRole);
        take->setObjectName(QStringLiteral("takeFile"));
        QPushButton* over = box.addButton(tr("Save mine"), QMessageBox::DestructiveRole);
        over->setObjectName(QStringLiteral("saveOver"));
        // Enter and Escape both end in Cancel, so neither file nor changes are lost by a key
        // pressed too soon.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == take) {
            // Gathered before load(), which overwrites the controls and the values they are
            // compared with. If the parent changed the level and another window turned scanning
            // on, both are shown afterwards: scanning from the file, the level from here.
            const QHash<QString, QString> mine = changes();
            const bool fresh = fresh_;
            load();
            for (Control& c : controls_)
                if (mine.contains(c.info.name) && c.widget->isEnabled())
                    c.set(mine.value(c.info.name));
            // load() clears the mark, but the parent's choice to start from the defaults still
            // holds.
            fresh_ = fresh;
            updateButtons();
            showStatus(tr("The values of %1 are shown, with your changes; choose Save to keep "
                          "them.")
                           .arg(path),
                       false);
            // Nothing is written yet: the parent sees the mixture first. load() has taken the
            // file's new state, so the next Save does not ask again unless the file changes once
            // more.
            return false;
        }
        if (box.clickedButton() != over)
            return false;
    }
    // What the file holds now is kept; a file that cannot be read is replaced only when
    // the parent chose to start again.
    QByteArray old;
    QStringList inFile;
    if (QFileInfo::exists(path)) {
        QString why;
        // Read anew rather than taken from the state kept by load(): after "Save mine" the other
        // window's changes to other settings have to survive.
        old = readContentFile(path, contentlimit::settings, &why);
        if (!why.isEmpty()) {
            if (forEveryone || !fresh_) {
                showStatus(tr("Not saved: %1 cannot be read (%2).").arg(path, why), true);
                return false;
            }
            // The new file starts from nothing, so no part of what could not be read is carried
            // over.
            old.clear();
        } else {
            inFile = readSettingsAt(path, &why).play.keys();
        }
    }
    // Only what the parent changed is written: a value that came from the system's file or
    // the game's defaults stays theirs, and follows them when they change. Starting from
    // the defaults puts them over what the user's file held.
    const QHash<QString, QString> changed = changes();
    QList<SettingLine> lines;
    for (const Control& c : controls_) {
        // If the parent moved only the level, only the level is written. After a start from the
        // defaults, a key that stands in the user's file is written even when its control shows no
        // change; a key that is not there is not added for that reason alone.
        const bool wanted = changed.contains(c.info.name) ||
                            (fresh_ && !forEveryone && inFile.contains(c.info.name.toLower()));
        // A locked setting is written to the system's file or not at all.
        if (wanted && (forEveryone || !locked_.contains(c.info.name)))
            lines.append({c.info.name, c.value(), c.info.help});
    }
    // withSettings() changes these keys in the old bytes and leaves the rest, and with no lines it
    // gives the old bytes back. writeSettingsFile() then replaces the file whole, which is why the
    // message can promise that a failure left it as it was.
    const QString why = writeSettingsFile(path, withSettings(old, lines), forEveryone);
    if (!why.isEmpty()) {
        showStatus(tr("Not saved: %1 (%2). The file is as it was.").arg(why, path), true);
        return false;
    }
    // What was just written becomes the new starting point: no setting counts as changed, the mark
    // for the defaults is cleared, and the next Save compares with this file. The status comes
    // afterwards, because setting the controls can replace it.
    load();
    showStatus(tr("Saved in %1. The game uses these settings from its next start.").arg(path),
               false);
    return true;
}

void SettingsWindow::closeEvent(QCloseEvent* e) {
    // Starting from the defaults counts as unsaved even when no value differs, since saving would
    // still write to the user's file.
    if (changes().isEmpty() && !fresh_) {
        e->accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Some settings are changed and not saved."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setInformativeText(tr("Save them for you before the window closes?"));
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    // The same rule as the window's own button: while the user's file cannot be read and the
    // defaults were not chosen, only Discard or Cancel is left.
    box.button(QMessageBox::Save)->setEnabled(save_->isEnabled());
    const int answer = box.exec();
    // The window closes after a save only when it succeeded, so an error or a cancelled question
    // leaves the changes on the screen.
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && save(false)))
        e->accept();
    else
        e->ignore();
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Wheel)
        if (auto* w = qobject_cast<QWidget*>(watched); w && !w->hasFocus()) {
            // The turn is handed to the scroll area, and true keeps it from the list or number box
            // under the pointer. A box that has the focus is skipped by the test above and uses
            // the wheel itself.
            QCoreApplication::sendEvent(scroll_->viewport(), e);
            return true;
        }
    return QWidget::eventFilter(watched, e);
}

void SettingsWindow::showStatus(const QString& text, bool problem) {
    status_->setText(text);
    // Started from the window's own palette each time, so the red of an earlier problem does not
    // stay on the next message.
    QPalette colours = palette();
    if (problem)
        colours.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    status_->setPalette(colours);
    QFont font = status_->font();
    // More than looks: addControl() reads the bold font to tell a problem from an ordinary
    // message.
    font.setBold(problem);
    status_->setFont(font);
    accessible::announce(status_);
}
