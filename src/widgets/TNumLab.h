// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

// Numeric display: a caption on the left and, from LeftSpace() on, a value
// field with a sunken frame showing a number in fixed-point notation.
//
// The value field's frame box is LabelWidth() + 2 pixels wide and as high as
// the control; a 2-pixel lowered bevel (grey and black on the top and left,
// white and silver on the bottom and right) lines its inside. The number is
// centred in it; the caption ends 5 pixels left of the frame box, vertically
// centred. Both are black on silver, in the widget's font.
//
// The number's text has Precision() decimals, a leading "-" for a negative
// value, no plus sign and no padding, and always a point as the separator.
// A text wider than LabelWidth() - 6 pixels in the widget's font is replaced
// by the overflow indicator.
//
// A screen reader reads the value's text through TAccessibleNumLab.
class TNumLab : public QWidget {
  Q_OBJECT

 public:
  explicit TNumLab(QWidget* parent = nullptr);

  double Value() const { return FValue; }
  // A value different from the current one recomputes the text and repaints
  // at once; an equal value changes nothing.
  void SetValue(double value);

  // What the value field shows: the number's text or the overflow indicator.
  QString ValueText() const { return FValueText; }

  QString LeftText() const { return FLeftText; }
  void SetLeftText(const QString& text);

  int Precision() const { return FPrecision; }
  // Digits after the point, clamped to 0..MaxPrecision.
  void SetPrecision(int digits);
  static constexpr int MaxPrecision = 50;

  int LeftSpace() const { return FLeftSpace; }  // pixels from the left edge to the value field

  int LabelWidth() const { return FLabelWidth; }  // value field's width without its frame
  void SetLabelWidth(int pixels);

  QString OverflowIndicator() const { return FOverflowIndicator; }
  void SetOverflowIndicator(const QString& text);

  // Where the value's text is centred: the value field inside its bevel,
  // in the widget's coordinates.
  QRect ValueTextBox() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Recomputes the text; only a changed text repaints.
  void UpdateValueText();

  double FValue = 0.0;
  int FPrecision = 2;
  static constexpr int FLeftSpace = 38;
  int FLabelWidth = 80;
  QString FLeftText;
  QString FOverflowIndicator = QStringLiteral("*********");
  QString FValueText;
};
