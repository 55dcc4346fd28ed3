// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label or still picture that reports clicks like a button: press and release inside it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    // A still picture (a resource or a file) shown at its own size. It is read when
    // the control is first shown: most windows are made long before they appear.
    ClickableLabel(const QString& picture, QWidget* parent);
    QString picture() const { return picture_; }

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    QString picture_;
};
