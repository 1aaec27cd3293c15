// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal texts read as doubles: how far a number goes, the words for the
// infinities and NaN, rounding that needs every digit, and the values beyond
// the doubles at either end.
#include "DecimalReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const char* NameOf(TDecimalStatus status) {
  switch (status) {
    case TDecimalStatus::Ok:
      return "ok";
    case TDecimalStatus::NotANumber:
      return "not a number";
    case TDecimalStatus::TooLarge:
      return "too large";
    case TDecimalStatus::TooSmall:
      return "too small";
  }
  return "?";
}

TEST(DecimalReaderTest, ReadsTheLongestNumber) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr bool Exponent = true;
  constexpr bool Fixed = false;
  const struct {
    std::string Text;
    bool WithExponent;
    TDecimalStatus Status;
    double Value;
    std::size_t Length;
  } cases[] = {
      {"5.", Exponent, TDecimalStatus::Ok, 5.0, 2},
      {".5", Exponent, TDecimalStatus::Ok, 0.5, 2},
      {"-.5", Exponent, TDecimalStatus::Ok, -0.5, 3},
      {"1.5e+3x", Exponent, TDecimalStatus::Ok, 1500.0, 6},
      {"1.5e3", Fixed, TDecimalStatus::Ok, 1.5, 3},
      {"1e", Exponent, TDecimalStatus::Ok, 1.0, 1},  // no digits after the e
      {"1e-", Exponent, TDecimalStatus::Ok, 1.0, 1},
      {"1.2.3", Exponent, TDecimalStatus::Ok, 1.2, 3},
      {"+1", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {" 1", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {".", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {"-", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {"", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {"e5", Exponent, TDecimalStatus::NotANumber, 0, 0},
      {"inf", Exponent, TDecimalStatus::Ok, Inf, 3},
      {"-Infinity", Exponent, TDecimalStatus::Ok, -Inf, 9},
      {"infinit", Exponent, TDecimalStatus::Ok, Inf, 3},
      // Rounding that the digits far to the right decide: 2^53 + 1 is
      // halfway between two doubles and goes to the even one, anything above
      // it to the upper one.
      {"9007199254740993", Exponent, TDecimalStatus::Ok, 9007199254740992.0, 16},
      {"9007199254740993.0000000000000000000000000000001", Exponent, TDecimalStatus::Ok,
       9007199254740994.0, 48},
      {"0." + std::string(800, '0') + "1e805", Exponent, TDecimalStatus::Ok, 10000.0, 807},
      // The ends: halfway to the smallest subnormal rounds to zero, just past
      // it to the subnormal; the largest double, and past its upper halfway
      // point infinity.
      {"2.4703282292062327e-324", Exponent, TDecimalStatus::TooSmall, 0.0, 23},
      {"-1e-400", Exponent, TDecimalStatus::TooSmall, -0.0, 7},
      {"2.4703282292062328e-324", Exponent, TDecimalStatus::Ok,
       std::numeric_limits<double>::denorm_min(), 23},
      {"1.7976931348623158e308", Exponent, TDecimalStatus::Ok, std::numeric_limits<double>::max(),
       22},
      {"1.7976931348623159e308", Exponent, TDecimalStatus::TooLarge, Inf, 22},
      {"-1e400", Exponent, TDecimalStatus::TooLarge, -Inf, 6},
      {"1" + std::string(400, '0'), Fixed, TDecimalStatus::TooLarge, Inf, 401},
      {"0." + std::string(400, '0') + "1", Fixed, TDecimalStatus::TooSmall, 0.0, 403},
      {"0e999999", Exponent, TDecimalStatus::Ok, 0.0, 8},  // zero is no underflow
  };
  for (const auto& c : cases) {
    const std::string shown = c.Text.substr(0, 30);
    const TDecimalRead read = ReadDecimal(c.Text, c.WithExponent);
    EXPECT_STREQ(NameOf(read.Status), NameOf(c.Status)) << shown;
    if (c.Status == TDecimalStatus::NotANumber) continue;
    EXPECT_EQ(read.Value, c.Value) << shown;
    EXPECT_EQ(std::signbit(read.Value), std::signbit(c.Value)) << shown;
    EXPECT_EQ(read.Length, c.Length) << shown;
  }
}

TEST(DecimalReaderTest, ReadsNaNWithItsSign) {
  const struct {
    const char* Text;
    bool Negative;
    std::size_t Length;
  } cases[] = {
      {"nan", false, 3},  {"-NaN", true, 4},      {"nan(ab_1)", false, 9},
      {"nan(", false, 3}, {"nan(a-b)", false, 3},
  };
  for (const auto& c : cases) {
    const TDecimalRead read = ReadDecimal(c.Text, true);
    EXPECT_EQ(read.Status, TDecimalStatus::Ok) << c.Text;
    EXPECT_TRUE(std::isnan(read.Value)) << c.Text;
    EXPECT_EQ(std::signbit(read.Value), c.Negative) << c.Text;
    EXPECT_EQ(read.Length, c.Length) << c.Text;
  }
}

}  // namespace
