// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "options.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class PackPages;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// Where a parent sees and changes the game's [play] settings: each one a control with
// its help, in groups; tried in the game at once, or saved for this user or for every
// user of the computer. The game itself only reads them.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    // Starts `program` with `arguments` on its own; true when it started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit SettingsWindow(QWidget* parent = nullptr);

    // How "Try the game" starts the game; tests put their own.
    Starter starter;
    // The game's executable, beside this program's.
    static QString gameProgram();
    // The settings shown, as the game's flags: --name=value for each, in its order.
    QStringList flags() const;
    // A language by its own name, as a speaker of it looks for it.
    static QString languageName(const QString& code);
    // A language by its name in this window's language ("French" in English).
    static QString languageInWords(const QString& code);
    // The language the game speaks, as it reads its settings; automatic is the desktop's.
    static QString gameLanguage();
    // The family's pack: its pictures, its sounds and its voice, beside the settings.
    PackPages* packPages() const { return packPages_; }
    // Shows the settings (0) or one of the pack's pages (1 to 3).
    void showPage(int page);
    // The settings the parent changed since the files were read: name, value as shown.
    QHash<QString, QString> changes() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Control {
        SettingInfo info;
        QWidget* widget = nullptr;
        QLabel* lockNote = nullptr;
        std::function<QString()> value;          // as a file writes it
        std::function<void(const QString&)> set; // from a file's value
        QString read;                            // the value shown when the files were read
    };
    // A settings file as this window read it, to tell when another has changed it since.
    struct FileState {
        bool exists = false;
        QByteArray bytes;
        bool operator==(const FileState&) const = default;
    };
    static FileState stateOf(const QString& path);

    void build();
    // The keyboard's way through the window, as it reads from top to bottom.
    void orderTabs(QWidget* first, const QList<QWidget*>& last);
    // Adds the setting's rows to the group; gives its title's label, if it has one.
    QLabel* addControl(const SettingInfo& info, QWidget* group);
    QWidget* makeControl(Control& c, const QString& title);
    // Reads the files again and shows what the game would use.
    void load();
    // Says under the pack when its language is not the one chosen for the game.
    void watchPackLanguage();
    void startFromDefaults();
    void tryGame();
    // True when the file was written.
    bool save(bool forEveryone);
    void updateButtons();
    void showStatus(const QString& text, bool problem);

    std::vector<Control> controls_;
    QStringList locked_;
    QString userPath_;
    QString systemPath_;
    bool userUnreadable_ = false;   // the user's file is there and cannot be read
    bool systemUnreadable_ = false; // likewise the system's
    bool systemWritable_ = false;
    bool fresh_ = false; // the parent chose to start from the defaults
    FileState userRead_, systemRead_;
    QScrollArea* scroll_ = nullptr;
    QFrame* problems_ = nullptr;
    QLabel* problemText_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* systemNote_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveSystem_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QListWidget* pageList_ = nullptr;
    PackPages* packPages_ = nullptr;
};
