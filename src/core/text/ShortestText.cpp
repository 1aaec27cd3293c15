// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortestText.h"

#include <dragonbox/dragonbox.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ExactDecimal.h"
#include "TBinaryValue.h"

namespace {

// From 2^53 up every double is a whole number, but its shortest digits fall
// short of its exact value.
constexpr double ExactWholeFrom = 9007199254740992.0;

// "nan", "-nan", "inf" or "-inf"; empty for a finite value.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return {};
}

// The fixed form of the shortest digits, without the sign.
std::string FixedForm(double value, const TDecimalDigits& shortest) {
  const std::string& digits = shortest.Digits;
  const auto count = static_cast<int>(digits.size());
  const int exponent = shortest.Exponent;
  if (exponent >= count - 1) {
    if (std::fabs(value) >= ExactWholeFrom) return FixedDigits(TBinaryValue::Of(value), 0);
    return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  }
  if (exponent >= 0) {
    std::string text = digits;
    text.insert(static_cast<std::size_t>(exponent + 1), 1, '.');
    return text;
  }
  return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

// The scientific form of the shortest digits, without the sign.
std::string ScientificForm(const TDecimalDigits& shortest) {
  std::string text(1, shortest.Digits[0]);
  if (shortest.Digits.size() > 1) {
    text += '.';
    text.append(shortest.Digits, 1);
  }
  text += shortest.Exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(shortest.Exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

TDecimalDigits ShortestDigits(double value) {
  if (value == 0) return {std::signbit(value), "0", 0};
  const auto decimal = jkj::dragonbox::to_decimal(value);
  std::string digits = std::to_string(decimal.significand);
  const int exponent = decimal.exponent + static_cast<int>(digits.size()) - 1;
  return {decimal.is_negative, std::move(digits), exponent};
}

std::string ShortestFixedText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const TDecimalDigits shortest = ShortestDigits(value);
  return (shortest.Negative ? "-" : "") + FixedForm(value, shortest);
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const TDecimalDigits shortest = ShortestDigits(value);
  std::string fixed = FixedForm(value, shortest);
  std::string scientific = ScientificForm(shortest);
  return (shortest.Negative ? "-" : "") + (scientific.size() < fixed.size() ? scientific : fixed);
}
