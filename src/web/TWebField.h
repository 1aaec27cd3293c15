// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

// One numeric field of the page's panel, as the desktop's TNumIO keeps it:
// a text of the number grammar (NumberGrammar.h) whose number lies within
// RangeLow()..RangeHigh(), both included; the empty text counts as 0.
//
// Every new text is checked. An accepted one becomes the last accepted text
// and counts as a change (Edit and Write return true: the page hands the
// value over). A refused one gives way to the last accepted text, which is
// checked in its turn: it counts as a change too when it is accepted (it
// always is, or it is the empty text, which then stays). A text equal to the
// current one is no change. The last accepted text starts empty and the
// bounds at -1.7e308..1.7e308.
class TWebField {
 public:
  TWebField() = default;
  // A field showing `text`, as the designed form gives it, not yet checked.
  explicit TWebField(std::string text) : FText(std::move(text)) {}

  const std::string& Text() const { return FText; }
  double RangeLow() const { return FRangeLow; }
  double RangeHigh() const { return FRangeHigh; }

  // The number of the current text; 0 for the empty text and for a text the
  // grammar refuses.
  double Value() const;

  // Whether `text` would be taken under the current bounds.
  bool Accepts(const std::string& text) const;

  // A text typed, pasted or deleted into the field; returns whether the
  // field changed to an accepted text (the typed one or the one put back).
  // Refused() then tells whether it was the typed text that was refused.
  bool Edit(const std::string& text);
  bool Refused() const { return FRefused; }

  // The value in fixed notation with eight decimals, checked as Edit checks
  // a typed text.
  bool Write(double value);

  // The bounds, each written as TNumIO writes it (a bound that would cross
  // the other swaps them); the field then forgets its last accepted text and
  // checks its current one. Returns whether that made an accepted change.
  bool SetRangeLow(double value);
  bool SetRangeHigh(double value);

 private:
  bool Recheck();

  std::string FText;
  std::string FLastAccepted;
  double FRangeLow = -1.7e308;
  double FRangeHigh = 1.7e308;
  bool FRefused = false;
};
