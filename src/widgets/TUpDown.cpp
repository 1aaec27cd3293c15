// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDown.h"

#include <QAbstractButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Keeps a position inside a 16-bit range and moves it by one per press or auto-repeat of two arrow
// buttons. Both buttons lead to Step, which checks the limit, changes the position and then emits
// OnClick, while the setters change the state silently. The setters keep FMin <= FPosition <=
// FMax, which Step relies on.
int ClampToInt16(int value) {
  return std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                    static_cast<int>(std::numeric_limits<std::int16_t>::max()));
}

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumSize(1, 1);
  return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent),
      FNextButton(MakeArrow(this, Qt::UpArrow, "NextButton")),
      FPrevButton(MakeArrow(this, Qt::DownArrow, "PrevButton")) {
  setFocusPolicy(Qt::NoFocus);
  // pressed() comes on the press and again on every auto-repeat step, which
  // is when a held arrow moves the position.
  connect(FNextButton, &QAbstractButton::pressed, this, [this] { Step(TUDBtnType::btNext); });
  connect(FPrevButton, &QAbstractButton::pressed, this, [this] { Step(TUDBtnType::btPrev); });
  resize(sizeHint());
}

void TUpDown::SetMin(int value) {
  FMin = ClampToInt16(value);
  // The other limit has to follow before the position is clamped, because std::clamp needs its low
  // bound not above its high one. With 0..100 and position 0, SetMin(150) gives 150..150 and
  // position 150.
  FMax = std::max(FMax, FMin);
  FPosition = std::clamp(FPosition, FMin, FMax);
}

void TUpDown::SetMax(int value) {
  FMax = ClampToInt16(value);
  FMin = std::min(FMin, FMax);
  FPosition = std::clamp(FPosition, FMin, FMax);
}

void TUpDown::SetPosition(int value) { FPosition = std::clamp(value, FMin, FMax); }

QSize TUpDown::sizeHint() const { return QSize(16, 24); }

void TUpDown::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The upper arrow takes the upper half, the lower arrow the rest.
  const int w = width();
  // An odd height gives the spare pixel to the lower arrow: 25 splits into 12 and 13.
  const int upper = height() / 2;
  FNextButton->setGeometry(0, 0, w, upper);
  FPrevButton->setGeometry(0, upper, w, height() - upper);
}

void TUpDown::Step(TUDBtnType button) {
  if (button == TUDBtnType::btNext) {
    if (FPosition >= FMax) return;
    ++FPosition;
  } else {
    if (FPosition <= FMin) return;
    --FPosition;
  }
  // Reached only after a real move, so a handler already reads the new Position().
  emit OnClick(this, button);
}
