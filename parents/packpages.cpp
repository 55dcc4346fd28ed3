// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "packpages.h"

#include "accessible.h"
#include "language.h"
#include "microphone.h"
#include "pack.h"
#include "packwriter.h"
#include "picturemaker.h"
#include "recording.h"
#include "settingswindow.h"
#include "soundchannel.h"
#include "soundimport.h"
#include "squarechooser.h"
#include "voicecatalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// A word as a child reads it under a picture.
constexpr int longestWord = 40;
// A recording to import: ten seconds of the widest wave a parent might have, and room.
constexpr qint64 largestWaveFile = 64 * 1024 * 1024;
// A picture to read: its pixels at most this many megabytes, so a huge one is refused
// before it is decoded.
constexpr int pictureMegabytes = 128;
// Each side is held to this besides the limit on pixels, because a long thin picture passes that
// one: 20000 by 10 pixels needs only 800,000 bytes decoded, yet is refused for its width.
constexpr int largestSide = 12000;

// The object name is more than a label for tools: micNote and voiceHelp have no member of their
// own and are found again through findChild by this name, so renaming one means changing its
// lookups too.
QLabel* plain(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText); // words and names typed by a parent
    label->setWordWrap(true);
    return label;
}

// Names matter here as well: updateVoiceButtons finds the importPhrase button by its object name.
QPushButton* button(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// The range is the one meterValue answers in, 0 to 100; the two must change together.
QProgressBar* meter(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setFixedWidth(90);
    bar->setAccessibleName(QCoreApplication::translate("PackPages", "Loudness"));
    return bar;
}

// The meter in decibels, as loudness is heard: empty at -50 dBFS, full at -6 dBFS, where
// loud speech close to a microphone peaks.
int meterValue(double peak) {
    // Silence is answered first, since the logarithm of 0 is minus infinity and could not be
    // turned into an int.
    if (peak <= 0)
        return 0;
    // A peak of 0.1 is -20 dB, so (−20 + 50) / 44 gives 68; 0.01 is -40 dB and gives 23. At 0.001,
    // or -60 dB, the sum is negative and is held at 0; at full scale, 0 dB, it comes to 114 and is
    // held at 100.
    const double decibels = 20 * std::log10(peak);
    return std::clamp(int(std::lround((decibels + 50) / 44 * 100)), 0, 100);
}

// A recording from a 16-bit wave file, made into a phrase.
QByteArray waveFromFile(const QString& path, QString* why) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = QCoreApplication::translate("PackPages", "%1 cannot be read.").arg(path);
        return {};
    }
    // The size is looked at before readAll, so a huge file chosen by mistake is never taken into
    // memory.
    if (f.size() > largestWaveFile) {
        *why =
            QCoreApplication::translate("PackPages", "%1 is too long for a recording.").arg(path);
        return {};
    }
    QList<qint16> samples;
    int channels = 0, rate = 0;
    if (!recording::readWave(f.readAll(), &samples, &channels, &rate, why))
        return {};
    // The problem is handed on whatever the outcome. Callers judge success by the wave alone, and
    // show the text only when the wave is empty.
    recording::Result result = recording::finish(samples, channels, rate);
    *why = result.problem;
    return result.wave;
}

// A sound for What sound, from a file of any kind the sound library decodes.
QByteArray soundFromFile(const QString& path, QString* why) {
    // Answers by the same rule as waveFromFile, an empty wave meaning failure, so importWave can
    // use either one in the same way.
    recording::Result result = soundimport::importSound(path);
    *why = result.problem;
    return result.wave;
}

// The words of each phrase in a language, as the game's voice says them.
QHash<QString, QString> phraseWords(const QString& language) {
    // Reads lines of a key, a tab and the words. With no file for the language the hash stays
    // empty, and refreshVoice then shows the bare keys instead of the words.
    QHash<QString, QString> words;
    QFile f(QStringLiteral(":/voices/%1.txt").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        return words;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith('#'))
            continue;
        // Above 0 rather than at least 0: a line without a tab gives -1 and one with an empty key
        // gives 0, and both are passed over. Trimming the words also takes off the carriage return
        // of a file with Windows line ends.
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            words.insert(QString::fromUtf8(line.left(tab)),
                         QString::fromUtf8(line.mid(tab + 1)).trimmed());
    }
    return words;
}

// The group of the game a phrase belongs to, by its key's beginning.
int groupOf(const QString& key) {
    // The place in this list is the index into the headings refreshVoice makes, so both lists must
    // keep the same order and length. A key beginning with "number-" gives 1, as does one
    // beginning with "howmany-", and lands under "How many".
    static const QList<QStringList> starts = {
        {QStringLiteral("menu-")},       {QStringLiteral("howmany-"), QStringLiteral("number-")},
        {QStringLiteral("whatisthis-")}, {QStringLiteral("shapecolor-")},
        {QStringLiteral("whatsound-")},  {QStringLiteral("praise-")},
        {QStringLiteral("feedback-")}};
    for (qsizetype g = 0; g < starts.size(); ++g)
        for (const QString& s : starts[g])
            if (key.startsWith(s))
                return int(g);
    // A key with none of these beginnings goes to the last group, index 6, so the answer is always
    // a valid index into the headings.
    return int(starts.size()) - 1;
}

// The one place here that spells out where a phrase's recording lies. It must agree with where
// packwriter::savePhrase puts the file: the "Recorded" mark, Listen and Remove all depend on
// finding it there.
QString phraseFile(const QString& pack, const QString& language, const QString& key) {
    return QDir(packwriter::folder(pack))
        .filePath(QStringLiteral("voice/%1/%2.wav").arg(language, key));
}
} // namespace

PackPages::PackPages(QWidget* parent) : QWidget(parent) {
    // Set before the pages are built; every choice of a file on them goes through this member, so
    // replacing it replaces the dialog everywhere. An empty path means the parent cancelled.
    chooseFile = [](QWidget* over, const QString& caption, const QString& filter) {
        return QFileDialog::getOpenFileName(over, caption, QDir::homePath(), filter);
    };
    // The layout must exist before buildChooser, which fetches it back through layout() and adds
    // its rows to it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildChooser();
    // The order in which pages are added must be that of the Page values: showPage turns a Page
    // into an index, and listen compares the index with Pictures and Sounds to find the right
    // status line.
    stack_ = new QStackedWidget(this);
    stack_->addWidget(buildPictures());
    stack_->addWidget(buildSounds());
    stack_->addWidget(buildVoice());
    layout->addWidget(stack_, 1);
}

PackPages::~PackPages() {
    // Done in the body, which runs before any member is destroyed, so the player is closed before
    // the temporary file in playing_ goes, whatever order the members are declared in.
    if (player_)
        player_->Close();
}

void PackPages::showPage(Page page) {
    // Before the first showing there is no pack to speak of yet; the note is then left to
    // fillPacks, which ends in packChosen.
    stack_->setCurrentIndex(int(page));
    // The game's language may have been saved since.
    if (filled_)
        showLanguageNote();
}

// Taken from the entry's data, not its text, which may read "Title (name)". The entry "New pack…"
// carries an empty name, so an empty answer means throughout that no pack is chosen.
QString PackPages::pack() const {
    return packs_->currentData().toString();
}

// With no pack chosen the name is empty, has no entry in languages_, and the answer is an empty
// string.
QString PackPages::language() const {
    return languages_.value(pack());
}

void PackPages::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The packs are read, and the microphone looked for, once the pages are seen.
    if (filled_)
        return;
    // Show events come again whenever the widget is hidden and shown, so this is done once only:
    // filling again would throw the parent back to the first pack and clear half-made recordings.
    filled_ = true;
    microphone();
    fillPacks({});
}

// One microphone serves every Record button. It is made on the first call, so its two signals are
// connected once, and which button, meter and callback they serve is told by recording_, meter_
// and done_, set in record().
Microphone* PackPages::microphone() {
    if (microphone_)
        return microphone_;
    microphone_ = new Microphone(this);
    connect(microphone_, &Microphone::level, this, [this](double peak) {
        if (meter_)
            meter_->setValue(meterValue(peak));
    });
    connect(microphone_, &Microphone::finished, this,
            [this](const QByteArray& wave, const QString& problem) {
                auto done = std::move(done_);
                // A moved-from std::function may still hold something, so it is emptied
                // explicitly; otherwise a later finish could call the old callback again.
                done_ = {};
                if (recording_) {
                    recording_->setText(tr("Record"));
                    accessible::setBusy(recording_, false);
                }
                if (meter_)
                    meter_->setValue(0);
                // Everything is forgotten before the callback runs, because the callback looks at
                // it: recordPhrase's ends in updateVoiceButtons, which keeps Record enabled while
                // recording_ is the phrase button, even with no phrase chosen.
                recording_ = nullptr;
                meter_ = nullptr;
                if (done)
                    done(wave, problem);
            });
    // The label is made, hidden, by buildChooser. It appears only when there is no microphone, and
    // tells the parent that importing still works.
    auto* note = findChild<QLabel*>(QStringLiteral("micNote"));
    if (!microphone_->available() && note)
        say(note,
            tr("No microphone: %1 Recordings can still be imported from wave files.")
                .arg(microphone_->reason()),
            true);
    return microphone_;
}

// Every status line and note goes through here. An empty text hides the label, so clearing a
// message and hiding it are the same call.
void PackPages::say(QLabel* label, const QString& text, bool problem) {
    label->setText(text);
    // The colours start afresh from the parent's palette each time, not from the label's own;
    // otherwise the red of one problem would remain on the good news after it.
    QPalette colours = label->parentWidget()->palette();
    if (problem)
        colours.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
    label->setPalette(colours);
    accessible::announce(label);
    label->setVisible(!text.isEmpty());
}

void PackPages::buildChooser() {
    auto* row = new QHBoxLayout;
    auto* title = new QLabel(tr("The family's pack"), this);
    packs_ = new QComboBox(this);
    packs_->setObjectName(QStringLiteral("packChooser"));
    accessible::speakValue(packs_);
    title->setBuddy(packs_);
    // During fillPacks the signals of the list are blocked, so this fires only for the parent's
    // own choice; fillPacks calls packChosen itself.
    connect(packs_, &QComboBox::currentIndexChanged, this, &PackPages::packChosen);
    row->addWidget(title);
    row->addWidget(packs_, 1);
    // Sound only because the constructor made this very layout a QVBoxLayout before calling here.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addLayout(row);

    newPack_ = new QFrame(this);
    newPack_->setObjectName(QStringLiteral("newPack"));
    newPack_->setFrameShape(QFrame::StyledPanel);
    accessible::plainContainer(newPack_);
    auto* form = new QGridLayout(newPack_);
    newName_ = new QLineEdit(newPack_);
    newName_->setObjectName(QStringLiteral("newPackName"));
    // The same limit of 64 characters that makePack states when it refuses a name.
    newName_->setMaxLength(64);
    newLanguage_ = new QComboBox(newPack_);
    newLanguage_->setObjectName(QStringLiteral("newPackLanguage"));
    accessible::speakValue(newLanguage_);
    auto* nameTitle = new QLabel(tr("Name of the new pack"), newPack_);
    nameTitle->setBuddy(newName_);
    auto* languageTitle = new QLabel(tr("Its language"), newPack_);
    languageTitle->setBuddy(newLanguage_);
    auto* make = button(tr("Make the pack"), QStringLiteral("makePack"), newPack_);
    connect(make, &QPushButton::clicked, this, &PackPages::makePack);
    // Return in the name field does the same as the button, so the form can be completed from the
    // keyboard.
    connect(newName_, &QLineEdit::returnPressed, this, &PackPages::makePack);
    form->addWidget(nameTitle, 0, 0);
    form->addWidget(newName_, 0, 1);
    form->addWidget(languageTitle, 1, 0);
    form->addWidget(newLanguage_, 1, 1, Qt::AlignLeft);
    form->addWidget(make, 2, 1, Qt::AlignLeft);
    newPack_->hide();
    layout->addWidget(newPack_);
    newNote_ = plain(this, QStringLiteral("packNote"));
    accessible::announced(newNote_);
    newNote_->hide();
    layout->addWidget(newNote_);
    languageNote_ = plain(this, QStringLiteral("packLanguageNote"));
    accessible::announced(languageNote_);
    languageNote_->hide();
    layout->addWidget(languageNote_);
    // Once something is in the pack, the note on how a new one is written is past.
    connect(this, &PackPages::packWritten, newNote_, [this] { say(newNote_, {}, false); });
    // This label has no member; microphone() looks it up by name once it knows whether there is a
    // microphone.
    plain(this, QStringLiteral("micNote"))->hide();
    accessible::announced(findChild<QLabel*>(QStringLiteral("micNote")));
    layout->addWidget(findChild<QLabel*>(QStringLiteral("micNote")));
}

void PackPages::fillPacks(const QString& select) {
    // Without the blocker, clear() and the first addItem would each change the current entry and
    // run packChosen on a half-filled list. The pages are refreshed once instead, by the direct
    // call at the end.
    const QSignalBlocker quiet(packs_);
    packs_->clear();
    // Only the user's own packs can be changed: a pack of every user's is the system's.
    for (const Pack& p : availablePacks()) {
        // The folder's last part is the pack's name. The folder must also be the very one the pack
        // writer would use for that name, so a pack of the same name installed elsewhere is left
        // out.
        const QString name = p.folder.section(u'/', -1);
        if (QDir::cleanPath(p.folder) != QDir::cleanPath(packwriter::folder(name)))
            continue;
        packs_->addItem(p.title == name ? name : tr("%1 (%2)").arg(p.title, name), name);
        // A pack in a language the game does not ship is treated as one in the game's language,
        // since the language decides which folder recordings go to and which phrase words are
        // shown.
        languages_.insert(name, language::isShipped(p.language) ? p.language
                                                                : SettingsWindow::gameLanguage());
    }
    // Made here, and kept by the pack writer with their first recording.
    for (auto it = languages_.cbegin(); it != languages_.cend(); ++it)
        if (packs_->findData(it.key()) < 0)
            packs_->addItem(it.key(), it.key());
    // The empty name is the mark that pack() and packChosen go by. It is added last, so index 0 is
    // a real pack whenever there is one.
    packs_->addItem(tr("New pack…"), QString());
    // The first pack unless one is named: "New pack…" is named by no name.
    const int i = select.isEmpty() ? -1 : packs_->findData(select);
    // A name that is not found gives -1 and falls back to the first entry. With no packs at all
    // that entry is "New pack…", and packChosen opens the form.
    packs_->setCurrentIndex(i >= 0 ? i : 0);
    packChosen();
}

void PackPages::packChosen() {
    // The whole widget follows from this: with no pack the form is shown and the pages are
    // disabled, and with a pack it is the other way round. The methods behind the pages' buttons
    // rely on it and do not check for an empty pack again.
    const bool none = pack().isEmpty();
    accessible::updateValue(packs_); // the list may be filled quietly
    // The languages are filled in the first time the form is needed, and kept after that.
    if (none && newLanguage_->count() == 0) {
        const QStringList codes = language::shipped();
        for (const QString& code : codes)
            newLanguage_->addItem(SettingsWindow::languageName(code), code);
    }
    // A new pack speaks the game's language, so its recordings are heard.
    if (none)
        newLanguage_->setCurrentIndex(
            std::max(0, newLanguage_->findData(SettingsWindow::gameLanguage())));
    newPack_->setVisible(none);
    stack_->setEnabled(!none);
    // Any earlier note is cleared with each change of pack, so a caller with something to say,
    // such as makePack, has to say it after this has run.
    say(newNote_, {}, false);
    showLanguageNote();
    if (none)
        newName_->setFocus();
    refresh();
}

void PackPages::showLanguageNote() {
    const QString game = SettingsWindow::gameLanguage();
    // An empty text hides the note, which is the case with no pack and when the languages agree.
    // The problem colour then makes no difference.
    say(languageNote_,
        pack().isEmpty() || language() == game
            ? QString()
            : tr("The game is in %1; this pack speaks %2: its recordings will not be heard.")
                  .arg(SettingsWindow::languageInWords(game),
                       SettingsWindow::languageInWords(language())),
        true);
}

void PackPages::makePack() {
    const QString name = newName_->text().trimmed();
    // Checked after trimming, so a stray space around the name does no harm, while one inside it
    // is left for isPackName to judge.
    if (!isPackName(name)) {
        say(newNote_,
            tr("A pack's name is one word of letters, digits, '-', '_' and '.', at most 64 "
               "characters."),
            true);
        return;
    }
    // Putting the name in languages_ is what makes fillPacks list a pack that has no folder yet. A
    // name already in the list is simply chosen: it keeps its own language, and the one in the
    // form is ignored.
    if (packs_->findData(name) < 0)
        languages_.insert(name, newLanguage_->currentData().toString());
    // The form goes: the keyboard stays with the pack rather than leaving the page.
    const bool typing = newPack_->isAncestorOf(QApplication::focusWidget());
    // Where the keyboard was is asked before this call, because it hides the form and the focus
    // leaves with it.
    fillPacks(name);
    if (typing)
        packs_->setFocus(Qt::OtherFocusReason);
    newName_->clear();
    // Last of all, since fillPacks goes through packChosen, which clears this same note.
    say(newNote_,
        tr("The pack “%1” is written with its first recording, picture or sound.").arg(name),
        false);
}

// All three pages are brought up to date, also those not on show, so showPage has only to switch
// between them.
void PackPages::refresh() {
    refreshPictures();
    refreshSounds();
    refreshVoice();
}

// Pictures

QImage PackPages::readPicture(const QString& path, QString* why) {
    // A null image is the sign of failure, with the reason in `why`. Used both for a picture the
    // parent opens and for the small pictures in the list.
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // For formats that state it, the size comes from the header without decoding. Where it cannot
    // be told it is (-1, -1), which passes the checks below; the allocation limit then guards the
    // decoding itself.
    const QSize size = reader.size();
    if (!reader.canRead()) {
        *why = tr("%1 is not a picture this program can read.").arg(path);
        return {};
    }
    // Four bytes a pixel against 128 MB, or 134,217,728 bytes: 6000 by 5500 needs 132,000,000 and
    // is read, 6000 by 5600 needs 134,400,000 and is refused.
    if (size.width() > largestSide || size.height() > largestSide ||
        qint64(size.width()) * size.height() * 4 > qint64(pictureMegabytes) << 20) {
        *why = tr("%1 is too large a picture (%2 by %3 pixels).")
                   .arg(path)
                   .arg(size.width())
                   .arg(size.height());
        return {};
    }
    // A static setting of QImageReader, in megabytes, so it holds for every picture the program
    // reads from then on, not just this one.
    QImageReader::setAllocationLimit(pictureMegabytes);
    // Scaling while reading spares the memory of the full picture where the format can do it. Both
    // sizes are those before the turning asked for by setAutoTransform, which Qt applies after
    // scaling, so a photograph taken sideways keeps its proportions.
    if (const QSize kept = picturemaker::readSize(size); kept != size)
        reader.setScaledSize(kept);
    const QImage image = reader.read();
    if (image.isNull()) {
        *why = tr("%1 cannot be read as a picture (%2).").arg(path, reader.errorString());
        return {};
    }
    return image;
}

QWidget* PackPages::buildPictures() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("picturesPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    pictureStatus_ = plain(page, QStringLiteral("pictureStatus"));
    accessible::announced(pictureStatus_);
    pictures_ = new QListWidget(page);
    pictures_->setObjectName(QStringLiteral("pictures"));
    pictures_->setIconSize(QSize(64, 64));
    auto* buttons = new QHBoxLayout;
    auto* add = button(tr("Add a picture…"), QStringLiteral("addPicture"), page);
    auto* remove = button(tr("Remove"), QStringLiteral("removePicture"), page);
    accessible::nameButton(remove, tr("Remove the chosen picture"));
    remove->setEnabled(false);
    // The row is -1 when nothing is chosen.
    connect(pictures_, &QListWidget::currentRowChanged, remove,
            [remove](int row) { remove->setEnabled(row >= 0); });
    connect(add, &QPushButton::clicked, this, &PackPages::choosePicture);
    connect(remove, &QPushButton::clicked, this, [this] { removeThing(true); });
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();

    newPicture_ = new QFrame(page);
    newPicture_->setObjectName(QStringLiteral("newPicture"));
    newPicture_->setFrameShape(QFrame::StyledPanel);
    accessible::plainContainer(newPicture_);
    auto* form = new QVBoxLayout(newPicture_);
    form->addWidget(new QLabel(tr("Drag the square over the part to keep; its corner or the "
                                  "mouse wheel makes it larger or smaller."),
                               newPicture_));
    square_ = new SquareChooser(newPicture_);
    square_->setObjectName(QStringLiteral("square"));
    form->addWidget(square_, 1);
    auto* wordRow = new QHBoxLayout;
    auto* wordTitle = new QLabel(tr("Its word"), newPicture_);
    pictureWord_ = new QLineEdit(newPicture_);
    pictureWord_->setObjectName(QStringLiteral("pictureWord"));
    pictureWord_->setMaxLength(longestWord);
    wordTitle->setBuddy(pictureWord_);
    wordRow->addWidget(wordTitle);
    wordRow->addWidget(pictureWord_, 1);
    form->addLayout(wordRow);
    // The row is built under this widget and moves into the form when added. Its name also picks
    // its title and the spoken names of its buttons, so it is not free to change.
    form->addWidget(takeRow(pictureWordTake_, QStringLiteral("pictureWordTake"), false));
    form->addWidget(takeRow(questionTake_, QStringLiteral("questionTake"), false));
    auto* formButtons = new QHBoxLayout;
    auto* addNow = button(tr("Add"), QStringLiteral("addPictureNow"), newPicture_);
    auto* cancel = button(tr("Cancel"), QStringLiteral("cancelPicture"), newPicture_);
    connect(addNow, &QPushButton::clicked, this, &PackPages::addPicture);
    // Cancel only hides the form. Nothing is cleared here because choosePicture clears the word
    // and both recordings each time it opens the form.
    connect(cancel, &QPushButton::clicked, newPicture_, &QWidget::hide);
    setTabOrder(cancel, addNow); // as they are drawn
    formButtons->addStretch();
    formButtons->addWidget(cancel);
    formButtons->addWidget(addNow);
    form->addLayout(formButtons);
    newPicture_->hide();

    layout->addWidget(pictures_, 1);
    layout->addLayout(buttons);
    layout->addWidget(newPicture_, 3);
    layout->addWidget(pictureStatus_);
    pictureStatus_->hide();
    return page;
}

void PackPages::refreshPictures() {
    pictures_->clear();
    newPicture_->hide();
    // The status line is cleared and the form hidden as part of the refresh, so addPicture and
    // removeThing refresh first and report afterwards; the other way round their message would be
    // lost.
    say(pictureStatus_, {}, false);
    if (pack().isEmpty())
        return;
    QList<packwriter::Thing> things;
    QString why;
    if (!packwriter::pictures(pack(), &things, &why)) {
        say(pictureStatus_, tr("The pack's pictures cannot be read: %1").arg(why), true);
        return;
    }
    const QDir folder(packwriter::folder(pack()));
    for (const packwriter::Thing& t : things) {
        auto* item = new QListWidgetItem(t.word, pictures_);
        // The key, not the word, is what removeThing hands to the pack writer.
        item->setData(Qt::UserRole, t.key);
        // A picture file that is missing or damaged is not reported here: its entry is listed
        // without an icon, and so can still be chosen and removed.
        QString unused;
        const QImage thumb =
            readPicture(folder.filePath(QStringLiteral("images/wit/%1.gif").arg(t.key)), &unused);
        if (!thumb.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(thumb)));
    }
}

void PackPages::choosePicture() {
    QStringList patterns;
    const QList<QByteArray> readable = QImageReader::supportedImageFormats();
    // Only formats this Qt can decode are offered, since some come with plugins that may be
    // absent: without WebP support the filter has no "*.webp".
    for (const char* format : {"jpg", "jpeg", "png", "gif", "bmp", "webp"})
        if (readable.contains(format))
            patterns << QStringLiteral("*.%1").arg(QLatin1String(format));
    const QString path =
        chooseFile(this, tr("Open a picture"), tr("Pictures (%1)").arg(patterns.join(u' ')));
    if (path.isEmpty())
        return;
    QString why;
    const QImage image = readPicture(path, &why);
    // The form is touched only after the picture has been read, so a failed choice leaves an
    // earlier picture, its word and its recordings as they were.
    if (image.isNull()) {
        say(pictureStatus_, why, true);
        return;
    }
    picture_ = image;
    square_->setImage(image);
    pictureWord_->clear();
    // Without this the voice recorded for an earlier picture would be ready to be added to the new
    // one.
    clearTake(pictureWordTake_);
    clearTake(questionTake_);
    say(pictureStatus_, {}, false);
    newPicture_->show();
    pictureWord_->setFocus();
}

void PackPages::addPicture() {
    const QString word = pictureWord_->text().trimmed();
    // The word and its recording are required. The question is not checked, being optional: when
    // it was not recorded, an empty wave is passed on.
    if (word.isEmpty() || pictureWordTake_.wave.isEmpty()) {
        say(pictureStatus_, tr("Type the picture's word and record it first."), true);
        return;
    }
    QString why;
    const int key = packwriter::addPicture(pack(), language(), picture_, square_->square(), word,
                                           pictureWordTake_.wave, questionTake_.wave, &why);
    // A key of 0 means failure. The form stays open with its picture, word and recordings, so the
    // parent can try again without recording anew.
    if (key == 0) {
        say(pictureStatus_, tr("“%1” was not added: %2").arg(word, why), true);
        return;
    }
    refreshPictures();
    say(pictureStatus_, tr("“%1” is added.").arg(word), false);
    emit packWritten(pack());
}

void PackPages::removeThing(bool picture) {
    QListWidget* list = picture ? pictures_ : sounds_;
    QLabel* status = picture ? pictureStatus_ : soundStatus_;
    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    // Copied now, because the refresh after a removal clears the list and deletes the item, while
    // the last message still needs the word.
    const QString word = item->text();
    QString why;
    const int key = item->data(Qt::UserRole).toInt();
    const int recordings = picture ? packwriter::pictureRecordings(pack(), key)
                                   : packwriter::soundRecordings(pack(), key);
    // The count is put in first and the word last. For three recordings, replacing %1 by the text
    // "%1" and %2 by 3 leaves “%1” and "its 3 recordings"; question.arg(word) then fills in the
    // word. As nothing is replaced after that, a word containing "%2" is shown as typed.
    QString question;
    if (recordings == 0)
        question = picture ? tr("Remove the picture “%1”?") : tr("Remove the sound “%1”?");
    else if (recordings == 1)
        question = picture ? tr("Remove the picture “%1” and its recording?")
                           : tr("Remove the sound “%1” and its recording?");
    else
        question = (picture ? tr("Remove the picture “%1” and its %2 recordings?")
                            : tr("Remove the sound “%1” and its %2 recordings?"))
                       .arg(QStringLiteral("%1"), QString::number(recordings));
    if (!askToRemove(question.arg(word)))
        return;
    const bool done = picture ? packwriter::removePicture(pack(), key, &why)
                              : packwriter::removeSound(pack(), key, &why);
    if (!done) {
        say(status, tr("“%1” was not removed: %2").arg(word, why), true);
        return;
    }
    picture ? refreshPictures() : refreshSounds();
    say(status, tr("“%1” is removed.").arg(word), false);
}

bool PackPages::askToRemove(const QString& question) {
    QMessageBox box(QMessageBox::Question, tr("Remove"),
                    question + u' ' + tr("It cannot be brought back."), QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText); // words typed by a parent
    QPushButton* remove = box.addButton(tr("Remove"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmRemove"));
    // Enter, Escape and closing the box all come to Cancel; only pressing Remove itself answers
    // true.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == remove;
}

// A recording's row

QWidget* PackPages::takeRow(Take& take, const QString& name, bool importSound) {
    // Builds the row and fills in the take's record, meter, listen and state pointers. This must
    // happen before setTake or clearTake is called on that take, as both use them.
    auto* row = new QWidget(this);
    row->setObjectName(name);
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QString title = tr("The word, in your voice");
    if (name == u"questionTake")
        title = tr("The question “Where is …?”, if you like");
    else if (name == u"soundTake")
        title = tr("The sound");
    layout->addWidget(new QLabel(title, row), 0, 0, 1, 6);
    take.record = button(tr("Record"), name + QStringLiteral("Record"), row);
    take.meter = meter(row, name + QStringLiteral("Meter"));
    auto* import = button(tr("Import a file…"), name + QStringLiteral("Import"), row);
    take.listen = button(tr("Listen"), name + QStringLiteral("Listen"), row);
    take.listen->setEnabled(false);
    take.state = plain(row, name + QStringLiteral("State"));
    accessible::announced(take.state);
    // Two rows of the same buttons in one form: each named for its recording.
    if (name == u"questionTake") {
        accessible::nameButton(take.record, tr("Record the question"),
                               tr("Stop recording the question"));
        accessible::nameButton(import, tr("Import the question from a file…"));
        accessible::nameButton(take.listen, tr("Listen to the question"));
    } else if (name == u"soundTake") {
        accessible::nameButton(take.record, tr("Record the sound"), tr("Stop recording the sound"));
        accessible::nameButton(import, tr("Import the sound from a file…"));
        accessible::nameButton(take.listen, tr("Listen to the sound"));
    } else {
        accessible::nameButton(take.record, tr("Record the word"), tr("Stop recording the word"));
        accessible::nameButton(import, tr("Import the word from a file…"));
        accessible::nameButton(take.listen, tr("Listen to the word"));
    }
    // The connections keep this pointer for as long as the row lives, so the Take must be a member
    // of this object and never a local variable.
    Take* t = &take;
    connect(take.record, &QPushButton::clicked, this, [this, t] {
        record(t->record, t->meter, t->state,
               [this, t](const QByteArray& wave, const QString& problem) {
                   setTake(*t, wave, problem);
               });
    });
    connect(import, &QPushButton::clicked, this,
            [this, t, importSound] { importWave(*t, importSound); });
    // The wave is read at the moment of the click, so Listen always plays the latest recording.
    connect(take.listen, &QPushButton::clicked, this, [this, t] { listen(t->wave); });
    layout->addWidget(take.record, 1, 0);
    layout->addWidget(take.meter, 1, 1);
    layout->addWidget(import, 1, 2);
    layout->addWidget(take.listen, 1, 3);
    layout->addWidget(take.state, 1, 4);
    layout->setColumnStretch(4, 1);
    // Gives the row its starting state; it comes last because it needs the Listen button and the
    // state line made above.
    clearTake(take);
    return row;
}

void PackPages::setTake(Take& take, const QByteArray& wave, const QString& problem) {
    if (wave.isEmpty()) {
        // A failed try keeps the recording there was.
        say(take.state, problem, true);
        return;
    }
    // The time is worked out from the size: 44 + 5 * rate bytes hold 2.5 * rate samples, which is
    // shown as 2.5 seconds.
    take.wave = wave;
    take.listen->setEnabled(true);
    // 44 bytes of header, then two bytes a sample at the phrase rate.
    const double seconds = double(wave.size() - 44) / (2 * recording::rate);
    say(take.state, tr("Recorded: %1 seconds.").arg(seconds, 0, 'f', 1), false);
}

void PackPages::clearTake(Take& take) {
    take.wave.clear();
    take.listen->setEnabled(false);
    say(take.state, tr("Nothing recorded yet."), false);
}

// Cancelling the dialog leaves the take alone, and a file that cannot be used goes to setTake as
// an empty wave, which also keeps the recording there was.
void PackPages::importWave(Take& take, bool anySound) {
    const QString path =
        chooseFile(this, tr("Open a recording"),
                   anySound ? tr("Sounds (%1)").arg(QStringLiteral("*.wav *.ogg *.flac *.mp3"))
                            : tr("Wave files (%1)").arg(QStringLiteral("*.wav")));
    if (path.isEmpty())
        return;
    QString why;
    const QByteArray wave = anySound ? soundFromFile(path, &why) : waveFromFile(path, &why);
    setTake(take, wave, why);
}

// Sounds

QWidget* PackPages::buildSounds() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("soundsPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    soundStatus_ = plain(page, QStringLiteral("soundStatus"));
    accessible::announced(soundStatus_);
    sounds_ = new QListWidget(page);
    sounds_->setObjectName(QStringLiteral("sounds"));
    auto* buttons = new QHBoxLayout;
    auto* add = button(tr("Add a sound…"), QStringLiteral("addSound"), page);
    auto* listenButton = button(tr("Listen"), QStringLiteral("listenSound"), page);
    auto* remove = button(tr("Remove"), QStringLiteral("removeSound"), page);
    accessible::nameButton(listenButton, tr("Listen to the chosen sound"));
    accessible::nameButton(remove, tr("Remove the chosen sound"));
    listenButton->setEnabled(false);
    remove->setEnabled(false);
    connect(sounds_, &QListWidget::currentRowChanged, this, [listenButton, remove](int row) {
        listenButton->setEnabled(row >= 0);
        remove->setEnabled(row >= 0);
    });
    // The form is cleared on opening, not on Cancel, so nothing of an abandoned sound carries over
    // into the next one.
    connect(add, &QPushButton::clicked, this, [this] {
        soundWord_->clear();
        clearTake(soundTake_);
        clearTake(soundWordTake_);
        newSound_->show();
    });
    connect(listenButton, &QPushButton::clicked, this, [this] {
        // Plays the file in the pack, found by the item's key, not a take in memory. The path must
        // match where packwriter::addSound stores the sound.
        if (const QListWidgetItem* item = sounds_->currentItem())
            listen(QDir(packwriter::folder(pack()))
                       .filePath(QStringLiteral("sound/whatsound/%1.wav")
                                     .arg(item->data(Qt::UserRole).toInt())));
    });
    connect(remove, &QPushButton::clicked, this, [this] { removeThing(false); });
    buttons->addWidget(add);
    buttons->addWidget(listenButton);
    buttons->addWidget(remove);
    buttons->addStretch();

    newSound_ = new QFrame(page);
    newSound_->setObjectName(QStringLiteral("newSound"));
    newSound_->setFrameShape(QFrame::StyledPanel);
    accessible::plainContainer(newSound_);
    auto* form = new QVBoxLayout(newSound_);
    // Only this row may import any kind of sound; the word below it, being a phrase, accepts wave
    // files alone.
    form->addWidget(takeRow(soundTake_, QStringLiteral("soundTake"), true));
    auto* wordRow = new QHBoxLayout;
    auto* wordTitle = new QLabel(tr("Its word"), newSound_);
    soundWord_ = new QLineEdit(newSound_);
    soundWord_->setObjectName(QStringLiteral("soundWord"));
    soundWord_->setMaxLength(longestWord);
    wordTitle->setBuddy(soundWord_);
    wordRow->addWidget(wordTitle);
    wordRow->addWidget(soundWord_, 1);
    form->addLayout(wordRow);
    form->addWidget(takeRow(soundWordTake_, QStringLiteral("soundWordTake"), false));
    auto* formButtons = new QHBoxLayout;
    auto* addNow = button(tr("Add"), QStringLiteral("addSoundNow"), newSound_);
    auto* cancel = button(tr("Cancel"), QStringLiteral("cancelSound"), newSound_);
    connect(addNow, &QPushButton::clicked, this, &PackPages::addSound);
    connect(cancel, &QPushButton::clicked, newSound_, &QWidget::hide);
    // By default Tab follows the order of creation, where Add comes first, while Cancel is drawn
    // first.
    setTabOrder(cancel, addNow);
    formButtons->addStretch();
    formButtons->addWidget(cancel);
    formButtons->addWidget(addNow);
    form->addLayout(formButtons);
    newSound_->hide();

    layout->addWidget(sounds_, 1);
    layout->addLayout(buttons);
    layout->addWidget(newSound_);
    layout->addWidget(soundStatus_);
    soundStatus_->hide();
    return page;
}

void PackPages::refreshSounds() {
    sounds_->clear();
    newSound_->hide();
    // As with the pictures, this clears the status line, so a message about an added or removed
    // sound must come after the refresh.
    say(soundStatus_, {}, false);
    if (pack().isEmpty())
        return;
    QList<packwriter::Thing> things;
    QString why;
    if (!packwriter::sounds(pack(), &things, &why)) {
        say(soundStatus_, tr("The pack's sounds cannot be read: %1").arg(why), true);
        return;
    }
    for (const packwriter::Thing& t : things)
        (new QListWidgetItem(t.word, sounds_))->setData(Qt::UserRole, t.key);
}

void PackPages::addSound() {
    const QString word = soundWord_->text().trimmed();
    // All three parts are needed, unlike a picture, whose question may be left out.
    if (soundTake_.wave.isEmpty() || word.isEmpty() || soundWordTake_.wave.isEmpty()) {
        say(soundStatus_, tr("Record the sound, then type its word and record it first."), true);
        return;
    }
    QString why;
    const int key =
        packwriter::addSound(pack(), language(), soundTake_.wave, word, soundWordTake_.wave, &why);
    if (key == 0) {
        say(soundStatus_, tr("“%1” was not added: %2").arg(word, why), true);
        return;
    }
    // Refreshing also closes the form, so it is done only once the sound is in the pack; after a
    // failure the form and its recordings stay.
    refreshSounds();
    say(soundStatus_, tr("“%1” is added.").arg(word), false);
    emit packWritten(pack());
}

// Voice

QWidget* PackPages::buildVoice() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("voicePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    phrases_ = new QTreeWidget(page);
    phrases_->setObjectName(QStringLiteral("phrases"));
    phrases_->setColumnCount(2);
    phrases_->setHeaderLabels({tr("What the game says"), tr("Your recording")});
    phrases_->setUniformRowHeights(true);
    // The phrases take whatever width is left. The second column must not stretch as well, and
    // keeps the width refreshVoice gives it.
    phrases_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    phrases_->header()->setStretchLastSection(false);
    connect(phrases_, &QTreeWidget::currentItemChanged, this, &PackPages::updateVoiceButtons);
    auto* buttons = new QHBoxLayout;
    recordPhrase_ = button(tr("Record"), QStringLiteral("recordPhrase"), page);
    phraseMeter_ = meter(page, QStringLiteral("phraseMeter"));
    auto* import = button(tr("Import a file…"), QStringLiteral("importPhrase"), page);
    listenPhrase_ = button(tr("Listen"), QStringLiteral("listenPhrase"), page);
    removePhrase_ = button(tr("Remove"), QStringLiteral("removePhrase"), page);
    accessible::nameButton(recordPhrase_, tr("Record the phrase"), tr("Stop recording the phrase"));
    accessible::nameButton(import, tr("Import the phrase from a file…"));
    accessible::nameButton(listenPhrase_, tr("Listen to your recording of the phrase"));
    accessible::nameButton(removePhrase_, tr("Remove your recording of the phrase"));
    connect(recordPhrase_, &QPushButton::clicked, this, &PackPages::recordPhrase);
    connect(import, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = phrases_->currentItem();
        // The group headings carry no key, and nothing can be saved for them.
        if (!item || item->data(0, Qt::UserRole).toString().isEmpty())
            return;
        const QString path = chooseFile(this, tr("Open a recording"),
                                        tr("Wave files (%1)").arg(QStringLiteral("*.wav")));
        if (path.isEmpty())
            return;
        QString why;
        const QByteArray wave = waveFromFile(path, &why);
        const QString key = item->data(0, Qt::UserRole).toString();
        if (wave.isEmpty()) {
            say(voiceStatus_, why, true);
            return;
        }
        // Unlike the takes of the other two pages, an imported phrase goes into the pack at once;
        // there is no Add to confirm it.
        if (!packwriter::savePhrase(pack(), language(), key, wave, &why)) {
            say(voiceStatus_, tr("Not saved: %1").arg(why), true);
            return;
        }
        say(voiceStatus_, tr("Saved in your voice: “%1”.").arg(item->text(0)), false);
        updateVoiceButtons();
        emit packWritten(pack());
    });
    connect(listenPhrase_, &QPushButton::clicked, this, [this] {
        if (const QTreeWidgetItem* item = phrases_->currentItem())
            listen(phraseFile(pack(), language(), item->data(0, Qt::UserRole).toString()));
    });
    connect(removePhrase_, &QPushButton::clicked, this, [this] {
        const QTreeWidgetItem* item = phrases_->currentItem();
        if (!item || !askToRemove(tr("Remove your recording of “%1”? The game says it in its "
                                     "own voice again.")
                                      .arg(item->text(0))))
            return;
        QString why;
        if (!packwriter::removePhrase(pack(), language(), item->data(0, Qt::UserRole).toString(),
                                      &why)) {
            say(voiceStatus_, tr("Not removed: %1").arg(why), true);
            return;
        }
        say(voiceStatus_,
            tr("Removed: the game says “%1” in its own voice again.").arg(item->text(0)), false);
        // Looks for the file again, finds it gone, clears the "Recorded" mark and disables Listen
        // and Remove.
        updateVoiceButtons();
    });
    buttons->addWidget(recordPhrase_);
    buttons->addWidget(phraseMeter_);
    buttons->addWidget(import);
    buttons->addWidget(listenPhrase_);
    buttons->addWidget(removePhrase_);
    buttons->addStretch();
    voiceStatus_ = plain(page, QStringLiteral("voiceStatus"));
    accessible::announced(voiceStatus_);
    voiceStatus_->hide();
    // Left empty here: its text names the pack's language, so refreshVoice finds the label by name
    // and fills it in.
    layout->addWidget(plain(page, QStringLiteral("voiceHelp")));
    layout->addWidget(phrases_, 1);
    layout->addLayout(buttons);
    layout->addWidget(voiceStatus_);
    return page;
}

void PackPages::refreshVoice() {
    phrases_->clear();
    say(voiceStatus_, {}, false);
    auto* help = findChild<QLabel*>(QStringLiteral("voiceHelp"));
    if (pack().isEmpty()) {
        help->clear();
        // With the tree empty there is no current phrase, so this disables the buttons, except
        // Record while a phrase is still being recorded.
        updateVoiceButtons();
        return;
    }
    help->setText(tr("Choose a phrase, then Record: what you say replaces the game's voice for "
                     "it, in %1.")
                      .arg(SettingsWindow::languageName(language())));
    const QHash<QString, QString> words = phraseWords(language());
    const QStringList titles = {tr("The menu"),
                                tr("How many"),
                                tr("What is this"),
                                tr("Shape and Color"),
                                tr("What sound"),
                                tr("Praise"),
                                tr("Kind words after a wrong choice")};
    // One heading for each title, in the same order, so that groupOf's answer can be used directly
    // as an index.
    QList<QTreeWidgetItem*> groups;
    for (const QString& t : titles) {
        auto* group = new QTreeWidgetItem(phrases_, {t});
        // Enabled but not selectable: a heading serves only to open and close its group.
        group->setFlags(Qt::ItemIsEnabled);
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        groups << group;
    }
    // The key "x" is made up just to get the folder from phraseFile. The folder is then listed
    // once, instead of asking the disk about every phrase; if it does not exist yet, the list is
    // empty and nothing is marked.
    const QString folder = QFileInfo(phraseFile(pack(), language(), QStringLiteral("x"))).path();
    const QStringList recorded = QDir(folder).entryList({QStringLiteral("*.wav")}, QDir::Files);
    for (const QString& key : voicekey::all()) {
        // A phrase without words in the language's list is shown by its key.
        auto* item = new QTreeWidgetItem(groups[groupOf(key)], {words.value(key, key)});
        item->setData(0, Qt::UserRole, key);
        item->setToolTip(0, key);
        if (recorded.contains(key + QStringLiteral(".wav")))
            item->setText(1, tr("Recorded"));
    }
    phrases_->expandAll();
    phrases_->resizeColumnToContents(1);
    updateVoiceButtons();
}

void PackPages::updateVoiceButtons() {
    QTreeWidgetItem* item = phrases_->currentItem();
    const QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
    // The file on disk decides, not anything remembered, so this can be called after a save or a
    // removal alike and puts the mark of the current phrase right.
    const bool recorded = !key.isEmpty() && QFileInfo::exists(phraseFile(pack(), language(), key));
    if (item && !key.isEmpty())
        item->setText(1, recorded ? tr("Recorded") : QString());
    // Recording goes on even when the phrase is no longer chosen.
    recordPhrase_->setEnabled(!key.isEmpty() || recording_ == recordPhrase_);
    listenPhrase_->setEnabled(recorded);
    removePhrase_->setEnabled(recorded);
    findChild<QPushButton*>(QStringLiteral("importPhrase"))->setEnabled(!key.isEmpty());
}

void PackPages::recordPhrase() {
    QTreeWidgetItem* item = phrases_->currentItem();
    const QString key = item ? item->data(0, Qt::UserRole).toString() : QString();
    // A click with no phrase chosen is let through when this button is recording, since it then
    // means Stop.
    if (key.isEmpty() && recording_ != recordPhrase_)
        return;
    // Copied at the start, because the parent may choose another phrase or pack while speaking:
    // the recording is saved for what was chosen when it began. On the click that means Stop these
    // copies go unused, as record() returns without keeping the callback.
    const QString pack = this->pack(), language = this->language();
    const QString words = item ? item->text(0) : QString();
    record(recordPhrase_, phraseMeter_, voiceStatus_,
           [this, pack, language, key, words](const QByteArray& wave, const QString& problem) {
               if (wave.isEmpty()) {
                   say(voiceStatus_, problem, true);
                   return;
               }
               QString why;
               if (!packwriter::savePhrase(pack, language, key, wave, &why)) {
                   say(voiceStatus_, tr("Not saved: %1").arg(why), true);
                   return;
               }
               say(voiceStatus_, tr("Saved in your voice: “%1”.").arg(words), false);
               updateVoiceButtons();
               emit packWritten(pack);
           });
}

// The microphone and the player

void PackPages::record(QPushButton* button, QProgressBar* meter, QLabel* line,
                       std::function<void(const QByteArray&, const QString&)> done) {
    Microphone* mic = microphone();
    if (mic->isRecording()) {
        // Asked before stop(), because the finished handler sets recording_ to null. With the same
        // button the click meant Stop and ends here. With another, the old recording ends and a
        // new one starts at once, which counts on finished having come by the time stop() returns:
        // a later one would take the new recording's callback.
        const bool same = recording_ == button;
        mic->stop();
        if (same)
            return;
    }
    // A recording that cannot start is reported through the same callback as one that failed, with
    // an empty wave, so callers have one path for problems. The buttons and members are left
    // untouched.
    if (!mic->available() || !mic->start()) {
        done({}, mic->reason());
        return;
    }
    // Set only once the microphone has started, so recording_ never names a button that is not
    // recording.
    recording_ = button;
    meter_ = meter;
    done_ = std::move(done);
    button->setText(tr("Stop"));
    say(line, tr("Recording: speak now, then choose Stop."), false);
    accessible::setBusy(button, true);
}

void PackPages::listen(const QString& path) {
    // The message belongs on the page the parent is looking at, as the status lines of the other
    // pages are out of sight.
    QLabel* status = stack_->currentIndex() == Pictures ? pictureStatus_
                     : stack_->currentIndex() == Sounds ? soundStatus_
                                                        : voiceStatus_;
    // Starting the audio and making the player happen together at the first Listen, which is why a
    // missing sound card is mentioned only that once.
    if (!player_) {
        // Without a sound card the game's channel plays silently; the parent is told once.
        const QString why = SoundChannel::startAudio();
        if (!why.isEmpty())
            say(status, why, true);
        player_ = std::make_unique<SoundChannel>();
    }
    player_->setFileName(path);
    // An empty answer means success. Playing is tried only after opening has worked, so the reason
    // shown is that of the first step to fail.
    QString why = player_->tryOpen();
    if (why.isEmpty())
        why = player_->tryPlay();
    if (!why.isEmpty())
        say(status, why, true);
}

void PackPages::listen(const QByteArray& wave) {
    // The player must let go of the old file first: giving playing_ a new value below destroys the
    // old QTemporaryFile, which deletes its file.
    if (player_)
        player_->Close();
    // Kept in a member because the player opens it by name and may still be playing after this
    // method returns; a local one would delete its file at the end of the call.
    playing_ = std::make_unique<QTemporaryFile>(
        QDir::temp().filePath(QStringLiteral("vellorin-listen-XXXXXX.wav")));
    // The flush matters: the player reads the file by its name and would miss bytes still waiting
    // in this object's buffer.
    if (!playing_->open() || playing_->write(wave) != wave.size() || !playing_->flush())
        return;
    listen(playing_->fileName());
}
