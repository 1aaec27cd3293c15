// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ExactDecimal.h"
#include "TBinaryValue.h"

namespace {

// Writes reals as text from their binary value, leaving the decimal digits and their rounding to
// ExactDecimal. FormatFixed rounds once to find the decimal exponent, picks the notation from it,
// and for fixed notation rounds the binary value afresh, so no rounding builds on another.
// FormatFixedPoint has no limit on significant digits, and ExtendedHex bypasses decimals
// altogether.
bool AllZeroDigits(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, char separator, int precision) {
  if (IsNan(value)) return "NAN";
  if (IsInf(value)) return value > 0 ? "INF" : "-INF";
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  precision = std::clamp(precision, 1, kMaxFixedPrecision);

  // The value rounded to `precision` digits, and the decimal exponent of its
  // first one.
  const TBinaryValue binary = TBinaryValue::Of(value);
  // The exponent is taken after rounding, so 999999999.6 at precision 9 has exponent 9 and becomes
  // "1.00000000E+09".
  const TDecimalDigits rounded = SignificantDigits(binary, precision);
  const int exponent = rounded.Exponent;
  std::string text = binary.Negative ? "-" : "";
  if (exponent + 1 > precision) {
    // Too many digits before the point: scientific notation.
    text += rounded.Digits[0];
    if (precision > 1) {
      text += separator;
      text.append(rounded.Digits, 1);
    }
    const int absExp = std::abs(exponent);
    text += exponent < 0 ? "E-" : "E+";
    if (absExp < 10) text += '0';
    text += std::to_string(absExp);
    return text;
  }
  // For 12345.678 with 6 decimals and precision 9, exponent 4 leaves min(6, 9 - 5) = 4 decimals,
  // and two zeros fill the rest.
  const int shown = std::min(decimals, precision - std::max(exponent + 1, 0));
  text += FixedDigits(binary, shown);
  if (decimals > 0) {
    // FixedDigits writes no point for 0 decimals, so the padding zeros need one first.
    if (shown == 0) text += '.';
    text.append(static_cast<std::size_t>(decimals - shown), '0');
  }
  if (text.front() == '-' && AllZeroDigits(text)) text.erase(0, 1);
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

std::string FormatFixedPoint(double value, int decimals) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const std::string digits =
      FixedDigits(TBinaryValue::Of(value), std::clamp(decimals, 0, kMaxFixedDecimals));
  return std::signbit(value) ? "-" + digits : digits;
}

std::string ExtendedHex(Extended value) {
  // Four digits, sixteen digits and the terminating null.
  char text[21];
  std::snprintf(text, sizeof text, "%04x%016llx", static_cast<unsigned>(SignAndExponentOf(value)),
                static_cast<unsigned long long>(SignificandOf(value)));
  return text;
}
