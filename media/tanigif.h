// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clickablelabel.h"

#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <memory>

struct GifPicture;

// The animated picture control: shows one GIF picture, animates it (looping, each
// frame for the delay the file gives), shows a chosen frame, loads another GIF file,
// and reports clicks.
class TAniGIF : public ClickableLabel {
    Q_OBJECT
public:
    // picture: the picture the control carries with its window (a resource path), or
    // empty for an empty control.
    explicit TAniGIF(QWidget* parent = nullptr, const QString& picture = QString());

    // Animate, looping, until Stop.
    void Play();
    // Stop; the current frame stays.
    void Stop();
    // Replace the picture by a GIF file, resolved against the current directory, and
    // show it at once. Throws PlatformError naming the file when it cannot be read; the
    // control is then empty.
    void ReadGIF(const QString& path);
    // The same, returning the message instead of throwing it (empty when all is well),
    // for a caller that loads several pictures and reports them together.
    QString loadGIF(const QString& path);
    // Why a GIF file cannot be shown, or empty when it can: read and decoded, not drawn;
    // without `decode`, read only as far as its size and frames.
    static QString pictureProblem(const QString& path, bool decode = true);
    // A carried picture drawn scaled to its control's size, when a layout gives it
    // another size than its own.
    void setFitToSize(bool on) { fitToSize_ = on; }
    // Show the frame with this 0-based number (kept while not playing).
    void Frame(qint16 frame);

    int frame() const { return current_; }
    // How long the frame shown stays, in milliseconds.
    int frameDelay() const { return delay(); }
    int frameCount() const;
    bool isPlaying() const { return playing_; }
    QString pictureName() const { return name_; }
    // The picture of the frame shown (null when empty), for tests and checks.
    QPixmap framePixmap() const;

protected:
    // Only a picture on show moves: a hidden one costs nothing, and goes on from the
    // same frame when it shows again.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showFrame(int frame);
    QPixmap fitted(int frame);
    void advance();
    int delay() const;

    std::shared_ptr<GifPicture> picture_;
    QString name_;
    int current_ = 0;
    bool playing_ = false;
    QTimer timer_{this}; // a child, so it is known as part of its window
    QHash<int, QPixmap> scaled_;
    QSize scaledFor_;
    bool loaded_ = false; // the picture came from ReadGIF
    bool fitToSize_ = false;
};
