// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest texts of doubles: the digits and where the point goes, the
// whole numbers past 2^53 written exactly, and the choice between the fixed
// and the scientific form.
#include "ShortestText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(ShortestTextTest, FixedAndShortestForms) {
  const struct {
    const char* Name;
    double Value;
    std::string Fixed;
    std::string Shortest;
  } cases[] = {
      {"Fraction", 1.5, "1.5", "1.5"},
      {"Quarter", 0.25, "0.25", "0.25"},
      {"WholeNumber", 100.0, "100", "100"},
      {"MinusZero", -0.0, "-0", "-0"},
      // As long either way: the fixed form.
      {"TieGoesToFixed", 0.001, "0.001", "0.001"},
      {"ShorterScientific", 0.0001, "0.0001", "1e-04"},
      {"ShorterScientificWhole", 1e5, "100000", "1e+05"},
      // From 2^53 up the fixed form has every digit of the exact value, not
      // the shortest digits and zeros.
      {"AboveTwoTo53", 9007199254740994.0, "9007199254740994", "9007199254740994"},
      {"TwoTo60", 0x1p60, "1152921504606846976", "1152921504606846976"},
      {"NearestToTenTo23", 1e23, "99999999999999991611392", "1e+23"},
      {"ExactTenTo22", 1e22, "10000000000000000000000", "1e+22"},
      {"SmallestNormal", std::numeric_limits<double>::min(),
       "0." + std::string(307, '0') + "22250738585072014", "2.2250738585072014e-308"},
      {"SmallestSubnormal", -std::numeric_limits<double>::denorm_min(),
       "-0." + std::string(323, '0') + "5", "-5e-324"},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
      {"MinusNaN", -std::numeric_limits<double>::quiet_NaN(), "-nan", "-nan"},
      {"MinusInfinity", -std::numeric_limits<double>::infinity(), "-inf", "-inf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestFixedText(c.Value), c.Fixed) << c.Name;
    EXPECT_EQ(ShortestText(c.Value), c.Shortest) << c.Name;
  }
  const std::string largest = ShortestFixedText(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(ShortestText(std::numeric_limits<double>::max()), "1.7976931348623157e+308");
}

TEST(ShortestTextTest, DigitsAndExponent) {
  const struct {
    double Value;
    bool Negative;
    const char* Digits;
    int Exponent;
  } cases[] = {
      {0.25, false, "25", -1},
      {-1e23, true, "1", 23},
      {0.1, false, "1", -1},
      {123.456, false, "123456", 2},
      {-0.0, true, "0", 0},
      {std::numeric_limits<double>::denorm_min(), false, "5", -324},
      {1e21, false, "1", 21},
      {std::numeric_limits<double>::max(), false, "17976931348623157", 308},
  };
  for (const auto& c : cases) {
    const TDecimalDigits digits = ShortestDigits(c.Value);
    EXPECT_EQ(digits.Negative, c.Negative) << c.Value;
    EXPECT_EQ(digits.Digits, c.Digits) << c.Value;
    EXPECT_EQ(digits.Exponent, c.Exponent) << c.Value;
  }
}

}  // namespace
