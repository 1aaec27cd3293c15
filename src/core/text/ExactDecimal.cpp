// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExactDecimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

#include "TBigUnsigned.h"

namespace {

using TDropped = TBigUnsigned::TDropped;

// Turns `number`, |value|'s significand, into the whole part of
// |value| * 10^scale = significand * 2^exponent * 5^scale * 2^scale, and
// tells what lies below it.
TDropped ScaleToWholePart(TBigUnsigned& number, const TBinaryValue& value, int scale) {
  const int twos = value.Exponent + scale;
  if (scale >= 0) {
    number.MultiplyByPowerOfFive(scale);
    if (twos >= 0) {
      number.ShiftLeft(twos);
      return TDropped::Nothing;
    }
    return number.ShiftRight(-twos);
  }
  TBigUnsigned divisor(1);
  divisor.MultiplyByPowerOfFive(-scale);
  if (twos >= 0)
    number.ShiftLeft(twos);
  else
    divisor.ShiftLeft(-twos);
  return number.DivideBy(divisor);
}

// The whole part of a number as decimal digits, and what lies below it.
struct TWholePart {
  std::string Digits;
  TDropped Dropped = TDropped::Nothing;
};

bool IsOdd(char digit) { return ((digit - '0') & 1) != 0; }

// The whole part rounded after its last `count` digits are taken off: to
// nearest, ties to even, on the digits taken off and what lay below them.
// Leading zeros are kept; a carry past the first digit makes the text one
// digit longer ("95" with one digit taken off gives "10").
std::string RoundOff(TWholePart whole, std::size_t count) {
  std::string& digits = whole.Digits;
  if (digits.size() < count + 1) digits.insert(0, count + 1 - digits.size(), '0');
  bool up = false;
  if (count == 0) {
    up = whole.Dropped == TDropped::AboveHalf ||
         (whole.Dropped == TDropped::Half && IsOdd(digits.back()));
  } else {
    const std::size_t keep = digits.size() - count;
    const char first = digits[keep];
    const bool rest = whole.Dropped != TDropped::Nothing ||
                      std::any_of(digits.begin() + static_cast<std::ptrdiff_t>(keep) + 1,
                                  digits.end(), [](char c) { return c != '0'; });
    up = first > '5' || (first == '5' && (rest || IsOdd(digits[keep - 1])));
    digits.resize(keep);
  }
  if (up) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  return digits;
}

// 10^0 to 10^19, the powers of ten below 2^64.
constexpr std::uint64_t PowerOfTen[] = {1u,
                                        10u,
                                        100u,
                                        1000u,
                                        10000u,
                                        100000u,
                                        1000000u,
                                        10000000u,
                                        100000000u,
                                        1000000000u,
                                        10000000000u,
                                        100000000000u,
                                        1000000000000u,
                                        10000000000000u,
                                        100000000000000u,
                                        1000000000000000u,
                                        10000000000000000u,
                                        100000000000000000u,
                                        1000000000000000000u,
                                        10000000000000000000u};
constexpr int MaxPowerOfTen = 19;

int DigitCount(std::uint64_t number) {
  int count = 1;
  while (count <= MaxPowerOfTen && number >= PowerOfTen[count]) ++count;
  return count;
}

// RoundOff on a whole part within 64 bits, as a number: without its last
// `count` (0 to 19) digits, rounded. With nothing taken off, the whole part
// must be below 2^64 - 1.
std::uint64_t RoundOff(std::uint64_t whole, TDropped dropped, int count) {
  std::uint64_t kept = whole;
  int againstHalf = 0;  // what is taken off against half of its last place
  if (count == 0) {
    againstHalf = dropped == TDropped::AboveHalf ? 1 : (dropped == TDropped::Half ? 0 : -1);
  } else {
    const std::uint64_t unit = PowerOfTen[count];
    kept = whole / unit;
    const std::uint64_t rest = whole % unit;
    const std::uint64_t toUnit = unit - rest;
    againstHalf = rest < toUnit ? -1 : (rest > toUnit || dropped != TDropped::Nothing ? 1 : 0);
  }
  const bool up = againstHalf > 0 || (againstHalf == 0 && (kept & 1) != 0);
  return up ? kept + 1 : kept;
}

std::string DecimalText(std::uint64_t number) {
  char digits[20];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  return std::string(digits, end);
}

// A decimal exponent no larger than that of the first significant digit of
// a value in [2^top, 2^(top + 1)): floor(top * log10(2)) - 1, with log10(2)
// as 1292913986 / 2^32 (a little below it, which the - 1 covers).
int DecimalExponentBelow(int top) {
  const std::int64_t scaled = std::int64_t{top} * 1292913986;
  return static_cast<int>(scaled >> 32) - 1;
}

}  // namespace

TDecimalDigits SignificantDigits(const TBinaryValue& value, int precision) {
  const auto count = static_cast<std::size_t>(precision);
  if (value.Significand == 0) return {value.Negative, std::string(count, '0'), 0};
  const int top = value.Exponent + 63 - std::countl_zero(value.Significand);
  // Scaled so that the whole part has at least `precision` digits (one or
  // two more), which the rounding then takes off.
  const int scale = precision - 1 - DecimalExponentBelow(top);
  TBigUnsigned number(value.Significand);
  const TDropped dropped = ScaleToWholePart(number, value, scale);
  const auto small = number.ToUint64();
  if (small && precision <= MaxPowerOfTen) {
    // The common case (a double's 17 digits, the readouts' 9): a whole part
    // within 64 bits, rounded as a number.
    const int length = DigitCount(*small);
    int exponent = length - 1 - scale;
    std::uint64_t kept = RoundOff(*small, dropped, length - precision);
    if (kept == PowerOfTen[precision]) {
      kept = PowerOfTen[precision - 1];
      ++exponent;
    }
    return {value.Negative, DecimalText(kept), exponent};
  }
  std::string whole = number.TakeDecimalDigits();
  const std::size_t length = whole.size();
  int exponent = static_cast<int>(length) - 1 - scale;
  std::string digits = RoundOff({std::move(whole), dropped}, length - count);
  if (digits.size() > count) {
    // Rounded up to the next power of ten.
    digits.pop_back();
    ++exponent;
  }
  return {value.Negative, std::move(digits), exponent};
}

std::string FixedDigits(const TBinaryValue& value, int decimals) {
  const auto count = static_cast<std::size_t>(decimals);
  TBigUnsigned number(value.Significand);
  const TDropped dropped = ScaleToWholePart(number, value, decimals);
  const auto small = number.ToUint64();
  std::string digits = small && *small < ~std::uint64_t{0}
                           ? DecimalText(RoundOff(*small, dropped, 0))
                           : RoundOff({number.TakeDecimalDigits(), dropped}, 0);
  if (digits.size() < count + 1) digits.insert(0, count + 1 - digits.size(), '0');
  if (count > 0) digits.insert(digits.size() - count, 1, '.');
  return digits;
}
