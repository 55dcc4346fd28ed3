// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

class Microphone;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTemporaryFile;
class QTreeWidget;
class SoundChannel;
class SquareChooser;

// A family's own pack made and changed: their pictures, their sounds and their voice for
// the game's phrases, each page under the pack chosen at the top. Everything is written
// through the pack writer; the game only reads it.
class PackPages : public QWidget {
    Q_OBJECT
public:
    enum Page { Pictures, Sounds, Voice };

    explicit PackPages(QWidget* parent = nullptr);
    ~PackPages() override;

    void showPage(Page page);
    // The pack the pages show, and its language; empty when none is chosen.
    QString pack() const;
    QString language() const;

    // How a file is chosen to open; tests put their own.
    std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>
        chooseFile;
    // The microphone, made when a page first needs it.
    Microphone* microphone();

    // A picture a parent chose, read with a limit so a huge one is refused; `why` when not.
    static QImage readPicture(const QString& path, QString* why);

signals:
    // Something was written into the pack: it is on the disk now, for the game to use.
    void packWritten(const QString& pack);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // One recording a parent makes or imports, and listens to: the word of a thing, its
    // question, a sound.
    struct Take {
        QByteArray wave;
        QPushButton* record = nullptr;
        QPushButton* listen = nullptr;
        QProgressBar* meter = nullptr;
        QLabel* state = nullptr;
    };

    void buildChooser();
    QWidget* buildPictures();
    QWidget* buildSounds();
    QWidget* buildVoice();
    QWidget* takeRow(Take& take, const QString& name, bool importSound);
    void setTake(Take& take, const QByteArray& wave, const QString& problem);
    void clearTake(Take& take);
    void importWave(Take& take, bool anySound);

    void fillPacks(const QString& select);
    void packChosen();
    void showLanguageNote();
    void makePack();
    void refresh();
    void refreshPictures();
    void refreshSounds();
    void refreshVoice();
    void updateVoiceButtons();

    void choosePicture();
    void addPicture();
    void addSound();
    void recordPhrase();
    void removeThing(bool picture);
    // Asks before anything is taken away, Cancel first; true when the parent chose Remove.
    bool askToRemove(const QString& question);

    // Starts or stops the microphone for a button; `done` receives what it made.
    // `line` says a recording is under way.
    void record(QPushButton* button, QProgressBar* meter, QLabel* line,
                std::function<void(const QByteArray&, const QString&)> done);
    void listen(const QString& path);
    void listen(const QByteArray& wave);
    static void say(QLabel* label, const QString& text, bool problem);

    bool filled_ = false;
    QHash<QString, QString> languages_; // pack → language, for packs made here and not yet saved
    QComboBox* packs_ = nullptr;
    QFrame* newPack_ = nullptr;
    QLineEdit* newName_ = nullptr;
    QComboBox* newLanguage_ = nullptr;
    QLabel* newNote_ = nullptr;
    QLabel* languageNote_ = nullptr; // when the pack's language is not the game's
    QStackedWidget* stack_ = nullptr;

    QListWidget* pictures_ = nullptr;
    QLabel* pictureStatus_ = nullptr;
    QFrame* newPicture_ = nullptr;
    SquareChooser* square_ = nullptr;
    QLineEdit* pictureWord_ = nullptr;
    QImage picture_;
    Take pictureWordTake_, questionTake_;

    QListWidget* sounds_ = nullptr;
    QLabel* soundStatus_ = nullptr;
    QFrame* newSound_ = nullptr;
    QLineEdit* soundWord_ = nullptr;
    Take soundTake_, soundWordTake_;

    QTreeWidget* phrases_ = nullptr;
    QLabel* voiceStatus_ = nullptr;
    QPushButton* recordPhrase_ = nullptr;
    QPushButton* listenPhrase_ = nullptr;
    QPushButton* removePhrase_ = nullptr;
    QProgressBar* phraseMeter_ = nullptr;

    Microphone* microphone_ = nullptr;
    QPushButton* recording_ = nullptr; // the button whose recording is under way
    QProgressBar* meter_ = nullptr;
    std::function<void(const QByteArray&, const QString&)> done_;
    std::unique_ptr<SoundChannel> player_;
    std::unique_ptr<QTemporaryFile> playing_;
};
