// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalReader.h"

#include <fast_float/fast_float.h>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace {

// Lets fast_float parse the start of the text, then judges the outcome from the characters it
// consumed. An infinity or a zero is ambiguous by itself, so the digits of the significand decide
// whether it was written that way or came from rounding.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TDecimalRead ReadDecimal(std::string_view text, bool exponent) {
  TDecimalRead read;
  const char* first = text.data();
  const char* last = first + text.size();
  double value = 0;
  const auto result = fast_float::from_chars(
      first, last, value,
      exponent ? fast_float::chars_format::general : fast_float::chars_format::fixed);
  if (result.ec != std::errc()) return read;
  read.Value = value;
  read.Length = static_cast<std::size_t>(result.ptr - first);
  read.Status = TDecimalStatus::Ok;
  // A number written in digits (rather than "inf" or "nan") that rounded to
  // an infinity or to zero lies beyond the doubles.
  const std::string_view number = text.substr(0, read.Length);
  // The exponent is cut off so that its digits do not count: in "0e5" the 5 would otherwise make a
  // true zero look TooSmall.
  const std::string_view significand = number.substr(0, number.find_first_of("eE"));
  const bool digits = std::any_of(significand.begin(), significand.end(), IsDigit);
  if (digits && std::isinf(value)) {
    read.Status = TDecimalStatus::TooLarge;
  } else if (value == 0 && std::any_of(significand.begin(), significand.end(),
                                       [](char c) { return c >= '1' && c <= '9'; })) {
    read.Status = TDecimalStatus::TooSmall;
  }
  return read;
}
