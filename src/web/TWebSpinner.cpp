// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebSpinner.h"

#include <algorithm>

// Keeps a position within its limits: setting clamps it, while a press at an end changes nothing.
void TWebSpinner::SetPosition(int value) { FPosition = std::clamp(value, FMin, FMax); }

bool TWebSpinner::Press(bool up) {
  if (up) {
    if (FPosition >= FMax) return false;
    ++FPosition;
  } else {
    if (FPosition <= FMin) return false;
    --FPosition;
  }
  return true;
}
