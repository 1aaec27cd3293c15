// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebField.h"

#include <optional>

#include "NumberGrammar.h"

double TWebField::Value() const { return ParseNumIOText(FText).value_or(0.0); }

bool TWebField::Accepts(const std::string& text) const {
  const std::optional<double> number = ParseNumIOText(text);
  return number && *number >= FRangeLow && *number <= FRangeHigh;
}

bool TWebField::Edit(const std::string& text) {
  FRefused = false;
  if (text == FText) return false;
  FText = text;
  if (Accepts(FText)) {
    FLastAccepted = FText;
    return true;
  }
  FRefused = true;
  // The last accepted text comes back: accepted under the current bounds,
  // or the empty text, which stays whether taken or not.
  if (FLastAccepted == FText) return false;
  FText = FLastAccepted;
  return Accepts(FText);
}

bool TWebField::Write(double value) { return Edit(FormatNumIOValue(value)); }

bool TWebField::SetRangeLow(double value) {
  if (value >= FRangeHigh) {
    FRangeLow = FRangeHigh;
    FRangeHigh = value;
  } else {
    FRangeLow = value;
  }
  return Recheck();
}

bool TWebField::SetRangeHigh(double value) {
  if (value <= FRangeLow) {
    FRangeHigh = FRangeLow;
    FRangeLow = value;
  } else {
    FRangeHigh = value;
  }
  return Recheck();
}

// The current text checked afresh with nothing to fall back on: kept and
// counted as a change when accepted, else the empty text.
bool TWebField::Recheck() {
  FLastAccepted.clear();
  FRefused = false;
  if (Accepts(FText)) {
    FLastAccepted = FText;
    return true;
  }
  FRefused = true;
  if (FText.empty()) return false;
  FText.clear();
  return Accepts(FText);
}
