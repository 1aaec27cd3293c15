// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QString>

// Numeric entry field: a one-line edit that holds only texts of the number
// grammar (see NumberGrammar.h: plain decimal notation, the point as the
// decimal separator, no exponent) whose number lies within
// RangeLow()..RangeHigh(), both bounds included; the empty text counts as 0.
//
// Every change of the text is checked, whether typed, deleted, pasted or
// written by the program with setText() or SetValue(). An accepted text
// becomes the last accepted text and then OnChange fires. A refused text is
// replaced at once by the last accepted text (a change again, so OnChange
// fires for that text) and the caret goes one place back from where it stood,
// silently. A text the program writes (SetValue, the re-check after a bound
// write) is shown from its first character: caret and view at the start.
// Writing a text equal to the current one is no change and fires
// nothing. The last accepted text starts empty, and the first bounds are
// -1.7e308..1.7e308, so a new field takes any number of the grammar.
class TNumIO : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr double DefaultRangeLow = -1.7e308;
  static constexpr double DefaultRangeHigh = 1.7e308;

  explicit TNumIO(QWidget* parent = nullptr);

  double RangeLow() const { return FRangeLow; }
  double RangeHigh() const { return FRangeHigh; }

  // Each bound write stores the bound unless the bounds would cross: a new
  // upper bound at or below the lower bound becomes the lower bound and the
  // old lower bound becomes the upper one; a new lower bound at or above the
  // upper bound becomes the upper bound and the old upper bound becomes the
  // lower one. Then the field forgets its last accepted text and checks its
  // current text, so a text outside the new bounds gives way to the empty
  // text (and an accepted one fires OnChange).
  void SetRangeLow(double value);
  void SetRangeHigh(double value);

  // The number of the current text; 0 for the empty text and for a text the
  // grammar refuses (which the field holds only while it has no accepted
  // text to put back).
  double Value() const;

  // Writes the value in fixed notation with eight decimals ("0.60000000");
  // the change check then accepts or refuses the new text.
  void SetValue(double value);

  // Help topic of the field; stored for the window, which opens the help.
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int context) { FHelpContext = context; }

 signals:
  // The text changed and was accepted (also the text put back after a
  // refusal).
  void OnChange(TNumIO* sender);

 private:
  bool Accepts(const QString& text) const;
  void CheckText(const QString& text);
  void RecheckAfterRangeChange();
  void ShowFromStart();

  double FRangeLow = DefaultRangeLow;
  double FRangeHigh = DefaultRangeHigh;
  QString FLastAccepted;
  int FHelpContext = 0;
};
