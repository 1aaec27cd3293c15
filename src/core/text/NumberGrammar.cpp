// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberGrammar.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "FloatFormat.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> ParseNumIOText(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0.0;
  text.remove_prefix(start);

  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;  // a sign alone

  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (!IsDigit(c)) {
      return std::nullopt;
    }
  }
  if (points > 1) return std::nullopt;
  if (text == ".") return negative ? -0.0 : 0.0;

  // The body is now digits with at most one point and at least one digit,
  // which std::from_chars reads in full ("5." and ".5" included).
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way: too large (a non-zero digit before the point)
    // or too small even for the smallest subnormal, which rounds to zero.
    const auto integerDigits = text.substr(0, text.find('.'));
    const bool tooLarge =
        std::any_of(integerDigits.begin(), integerDigits.end(), [](char c) { return c != '0'; });
    if (tooLarge) return std::nullopt;
    value = 0.0;
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string FormatNumIOValue(double value) { return FormatFixedPoint(value, 8); }

std::string ShortestNumIOText(double value) {
  // Fixed notation, as few digits as read back exactly; std::to_chars
  // ignores the locale. 330 characters hold the longest finite double.
  char buffer[330];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return {};
  return std::string(buffer, end);
}
