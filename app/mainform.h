// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dwell.h"
#include "keyring.h"

#include "soundchannel.h"
#include "tanigif.h"

#include <QWidget>

class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

// The main menu: the banner, the four games, the music choice and the close button.
class Tform_main : public QWidget {
    Q_OBJECT
public:
    explicit Tform_main(QWidget* parent = nullptr);
    ~Tform_main() override;

    // The game windows each button opens, created after the menu.
    struct Games {
        QDialog* howmany = nullptr;
        QDialog* wit = nullptr;
        QDialog* sac = nullptr;
        QDialog* ws = nullptr;
    };
    void setGames(const Games& games) { games_ = games; }

    // The creation handler, inside the error boundary, run once. The menu runs it as soon
    // as it is on screen: loading the MIDI synthesiser takes longer than all the rest of
    // start-up, and the child should see the menu meanwhile.
    void runCreationHandler();
    void FormCreate();
    void FormDestroy();
    void rad_music1Click();
    void rad_music2Click();
    void rad_music3Click();
    void rad_nomusicClick();
    void button_g1Click();
    void button_g2Click();
    void button_g3Click();
    void button_g4Click();
    void gif_bannerClick();
    void BitBtn1Click();
    void mplay_mainNotify() {}

signals:
    // The menu has been painted for the first time; its creation handler runs next.
    void onScreen();

public:
    TAniGIF* const gif_banner;
    SoundChannel* const mplay_main;
    QToolButton* const button_g1;
    QPlainTextEdit* const Memo1;
    QToolButton* const button_g2;
    QPlainTextEdit* const Memo2;
    QFrame* const Bevel1;
    QToolButton* const button_g3;
    QPlainTextEdit* const Memo3;
    QToolButton* const button_g4;
    QPlainTextEdit* const Memo4;
    QFrame* const Bevel2;
    QGroupBox* const box_music;
    QRadioButton* const rad_music1;
    QRadioButton* const rad_music2;
    QRadioButton* const rad_music3;
    QRadioButton* const rad_nomusic;
    QLabel* const Label1;
    QLabel* const Label2;
    QToolButton* const BitBtn1;

    // The keyboard and switch ring over the game and music buttons.
    KeyRing* keyRing() const { return ring_; }
    // The resting pointer's choosing, null when dwell is off.
    Dwell* dwell() const { return dwell_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void playPiece(int piece);
    KeyRing* ring_ = nullptr;
    Dwell* dwell_ = nullptr;
    void showGame(QDialog* game);
    // The banner rests while no one can see it: under a game, or the menu minimised.
    void restBannerWhileUnseen();
    bool underGame_ = false;
    bool bannerResting_ = false;

    Games games_;
    bool created_ = false;
};
