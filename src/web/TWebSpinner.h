// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The spin arrows beside a field of the page's panel, as the desktop's
// TUpDown counts them: a whole-number position within Min()..Max() that an
// arrow moves by one, without wrapping round. An arrow whose move would pass
// an end leaves the position and does nothing.
class TWebSpinner {
 public:
  TWebSpinner(int min, int max) : FMin(min), FMax(max < min ? min : max) {}

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }
  // Clamped into Min()..Max(); an arrow is not pressed by it.
  void SetPosition(int value);

  // The upper (up = true) or lower arrow pressed: whether it moved.
  bool Press(bool up);

 private:
  int FMin;
  int FMax;
  int FPosition = 0;
};
