// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloatFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// std::to_chars into a buffer that grows until the text fits.
template <class Real>
std::string ToChars(Real value, std::chars_format format, int digits) {
  std::string buffer(static_cast<std::size_t>(digits) + 64, '\0');
  for (;;) {
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, digits);
    if (ec == std::errc()) {
      buffer.resize(static_cast<std::size_t>(end - buffer.data()));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool AllZeroDigits(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, char separator, int precision) {
  if (IsNan(value)) return "NAN";
  if (IsInf(value)) return value > 0 ? "INF" : "-INF";
  decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
  precision = std::clamp(precision, 1, kMaxFixedPrecision);

  // The decimal exponent of the value rounded to `precision` digits.
  const std::string sci =
      ToChars(LongDoubleOf(value), std::chars_format::scientific, precision - 1);
  const auto ePos = sci.find('e');
  const int exponent = value == 0 ? 0 : std::atoi(sci.c_str() + ePos + 1);

  std::string text;
  if (exponent + 1 > precision) {
    // Too many digits before the point: scientific notation.
    const int absExp = std::abs(exponent);
    text = sci.substr(0, ePos) + (exponent < 0 ? "E-" : "E+") + (absExp < 10 ? "0" : "") +
           std::to_string(absExp);
  } else {
    const int shown = std::min(decimals, precision - std::max(exponent + 1, 0));
    text = ToChars(LongDoubleOf(value), std::chars_format::fixed, shown);
    if (decimals > 0) {
      if (shown == 0) text += '.';
      text.append(static_cast<std::size_t>(decimals - shown), '0');
    }
    if (text.front() == '-' && AllZeroDigits(text)) text.erase(0, 1);
  }
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

std::string FormatFixedPoint(double value, int decimals) {
  return ToChars(value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxFixedDecimals));
}

std::string ExtendedHex(Extended value) {
  char text[21];
  std::snprintf(text, sizeof text, "%04x%016llx", static_cast<unsigned>(SignAndExponentOf(value)),
                static_cast<unsigned long long>(SignificandOf(value)));
  return text;
}
