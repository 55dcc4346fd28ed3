// SPDX-FileCopyrightText: 2026 The Vellorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameform.h"
#include "level.h"

#include <QPixmap>
#include <array>

class QFrame;

// The name lists; entry 0 is never shown.
extern const std::array<const char*, 8> color_names;
extern const std::array<const char*, 6> shape_names;
// The colour painted for each colour index (entry 0 unused).
QColor colorValue(int color);

// Paints one figure: white all over, then the shape in the colour.
void DrawFigure(QPixmap& image, int color, int shape);

// A paintable picture that reports clicks.
class PaintedImage : public ClickableLabel {
    Q_OBJECT
public:
    PaintedImage(QWidget* parent, int width, int height);
    QPixmap& canvas() { return canvas_; }
    const QPixmap& canvas() const { return canvas_; }
    // Shows what was painted on the canvas.
    void refresh() { setPixmap(canvas_); }

private:
    QPixmap canvas_;
};

// Shape and Color: three figures of different colours and shapes; the child clicks
// the one named by colour and shape.
class Tform_sac : public GameForm {
    Q_OBJECT
public:
    explicit Tform_sac(QWidget* parent = nullptr);

    void StartRound() override;
    int answer() const override { return answer_; }
    void button_againClick() override;
    void button_exitClick() override;

    int figureColor(int k) const { return colors_[k - 1]; }
    int figureShape(int k) const { return shapes_[k - 1]; }
    int targetColor() const { return target_color_; }
    int targetShape() const { return target_shape_; }
    // What the round asks for: 0 the colour, 1 the shape, 2 both.
    int finds() const { return level_.value(); }

    QLabel* const label_color;
    QLabel* const label_shape;
    QLabel* const label_color1;
    QLabel* const label_shape1;
    QFrame* const panel_sac;
    std::array<PaintedImage*, 3> image_sac;
    SoundChannel* const mplay_sac;

protected:
    void roundSolved(int wrongChoices) override { level_.solved(wrongChoices); }
    QString wrongPhrase(int k) const override;
    recogniser::RoundKind voiceKind() const override {
        return recogniser::RoundKind::ShapeAndColor;
    }
    QStringList voiceWords(int k) const override;

private:
    LevelLadder level_;
    std::array<int, 3> colors_{};
    std::array<int, 3> shapes_{};
    int answer_ = 0;
    int target_color_ = 0;
    int target_shape_ = 0;
};
