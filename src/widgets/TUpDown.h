// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>

#include "TUDBtnType.h"

class QToolButton;

// Spin button: a vertical pair of arrows that steps a whole-number position
// within Min()..Max() (16-bit signed values) by one, without wrapping round.
//
// A press on an arrow, and each repetition while it is held down, moves the
// position by one and fires OnClick with the arrow's direction; an arrow
// whose move would pass Min or Max leaves the position and fires nothing.
// Setting the position from the program fires nothing, and the spinner
// writes its position nowhere. The arrows take no keyboard focus, and the
// spinner stays out of the tab chain, so a click leaves the focus where it
// was.
class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }

  // Values are clamped to -32768..32767. A new Min above Max raises Max to
  // it, a new Max below Min lowers Min to it, and the position is clamped
  // into the range; none of this fires OnClick.
  void SetMin(int value);
  void SetMax(int value);
  void SetPosition(int value);

  // The arrows' buttons, for the window's styling and for tests.
  QToolButton* NextButton() const { return FNextButton; }
  QToolButton* PrevButton() const { return FPrevButton; }

  QSize sizeHint() const override;

 signals:
  void OnClick(TUpDown* sender, TUDBtnType button);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(TUDBtnType button);

  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  QToolButton* FNextButton = nullptr;  // owned by this widget
  QToolButton* FPrevButton = nullptr;  // owned by this widget
};
