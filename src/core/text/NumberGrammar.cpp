// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberGrammar.h"

#include "DecimalReader.h"
#include "FloatFormat.h"
#include "ShortestText.h"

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
  // which the reader takes in full ("5." and ".5" included).
  const TDecimalRead read = ReadDecimal(text, false);
  if (read.Length != text.size()) return std::nullopt;
  switch (read.Status) {
    case TDecimalStatus::Ok:
      break;
    case TDecimalStatus::TooSmall:
      // Below even the smallest subnormal, whose nearest double is zero.
      return negative ? -0.0 : 0.0;
    case TDecimalStatus::TooLarge:
    case TDecimalStatus::NotANumber:
      return std::nullopt;
  }
  return negative ? -read.Value : read.Value;
}

std::string FormatNumIOValue(double value) { return FormatFixedPoint(value, 8); }

std::string ShortestNumIOText(double value) { return ShortestFixedText(value); }
