// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed notation of the peak display (2 decimals, at most 9 significant
// digits, scientific notation past 9 digits before the point).
#include "FloatFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "ExtendedTestSupport.h"

namespace {

struct FormatCase {
  const char* Name;
  Extended Value;
  int Decimals;
  char Separator;
  const char* Expected;
  friend std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.Name; }
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Separator), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    ::testing::Values(
        FormatCase{"FirstPeak", EXTENDED_LITERAL(0x1.0000254a26502f74p+1), 2, '.', "2.00"},
        FormatCase{"SquareRootOf20", SquareRoot(EXTENDED_LITERAL(20.0)), 3, '.', "4.472"},
        FormatCase{"CommaSeparator", EXTENDED_LITERAL(2.0), 2, ',', "2,00"},
        FormatCase{"Negative", -EXTENDED_LITERAL(2.5), 2, '.', "-2.50"},
        FormatCase{"NegativeRoundingToZero", -EXTENDED_LITERAL(0.001), 2, '.', "0.00"},
        FormatCase{"MinusZero", -EXTENDED_LITERAL(0.0), 2, '.', "0.00"},
        FormatCase{"LeadingZero", EXTENDED_LITERAL(0.25), 2, '.', "0.25"},
        FormatCase{"RoundsUpAcrossTheDigits", EXTENDED_LITERAL(99.996), 2, '.', "100.00"},
        FormatCase{"HalfwayTiesToEvenDown", EXTENDED_LITERAL(0.125), 2, '.', "0.12"},
        FormatCase{"HalfwayTiesToEvenUp", EXTENDED_LITERAL(0.375), 2, '.', "0.38"},
        FormatCase{"NoDecimals", EXTENDED_LITERAL(12.5), 0, '.', "12"},
        // At most 9 significant digits: the digits past them show as zeros.
        FormatCase{"EightDigitsBeforeThePoint", EXTENDED_LITERAL(12345678.987), 2, '.',
                   "12345679.00"},
        FormatCase{"NineDigitsBeforeThePoint", EXTENDED_LITERAL(123456789.4), 2, '.',
                   "123456789.00"},
        FormatCase{"NineNinesStayFixed", EXTENDED_LITERAL(999999999.4), 2, '.', "999999999.00"},
        // Past 9 digits before the point: scientific, 9 significant digits.
        FormatCase{"TenDigitsBeforeThePoint", EXTENDED_LITERAL(1234567890.0), 2, '.',
                   "1.23456789E+09"},
        FormatCase{"NegativeTenDigits", -EXTENDED_LITERAL(1234567890.0), 2, '.', "-1.23456789E+09"},
        FormatCase{"RoundingCarriesIntoATenthDigit", EXTENDED_LITERAL(999999999.6), 2, '.',
                   "1.00000000E+09"},
        FormatCase{"ScientificUsesTheSeparator", EXTENDED_LITERAL(1e300), 2, ',',
                   "1,00000000E+300"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Any precision the contract allows gives the whole text: it reads back
// within half a unit of its last kept digit and is no longer than
// precision + decimals + 8. The large precisions are the ones a fixed-size
// buffer would cut short; the values span the fixed and the scientific forms
// and the extremes of the extended range.
TEST(FormatFixedTest, EveryAllowedPrecisionReadsBack) {
#ifdef _WIN32
  // The read-back is the C library's strtold, and MinGW's misreads the
  // largest exponents ("7.4358218459826985313828990814E+4930" reads as 0).
  GTEST_SKIP() << "MinGW's strtold is no oracle for the largest exponents";
#endif
  const Extended values[] = {
      EXTENDED_LITERAL(0.0), EXTENDED_LITERAL(1.0) / EXTENDED_LITERAL(3.0),
      -EXTENDED_LITERAL(2.0) / EXTENDED_LITERAL(3.0), EXTENDED_LITERAL(0x1.0000254a26502f74p+1),
      EXTENDED_LITERAL(123456789.987654321), -EXTENDED_LITERAL(9.87654321e25),
      // near the top, where rounding cannot carry past the largest value
      std::numeric_limits<Extended>::max() / 16, std::numeric_limits<Extended>::denorm_min()};
  for (const Extended value : values) {
    for (const int decimals : {0, 2, 40}) {
      for (int precision = 1; precision <= kMaxFixedPrecision; ++precision) {
        const std::string text = FormatFixed(value, decimals, '.', precision);
        const std::string where = text.substr(0, 40) + " (precision " + std::to_string(precision) +
                                  ", decimals " + std::to_string(decimals) + ")";
        ASSERT_FALSE(text.empty()) << where;
        ASSERT_LE(text.size(), static_cast<std::size_t>(precision + decimals + 8)) << where;
        char* end = nullptr;
        const long double back = std::strtold(text.c_str(), &end);
        ASSERT_EQ(*end, '\0') << where;
        // A unit of the last kept digit: the last decimal, or the last of the
        // `precision` significant digits, whichever is larger.
        const long double v = LongDoubleOf(value);
        const int exponent = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
        const long double unit =
            std::max(std::pow(10.0L, -decimals), std::pow(10.0L, exponent - precision + 1));
        // Reading back rounds once more, by at most half an ulp of the value.
        const long double readSlack = std::fabs(v) * 0x1p-63L;
        ASSERT_LE(std::fabs(back - v), unit * 0.5000001L + readSlack) << where;
      }
    }
  }
}

// Outside the contract the arguments are clamped to it.
TEST(FormatFixedTest, ClampsDecimalsAndPrecision) {
  const Extended third = EXTENDED_LITERAL(1.0) / EXTENDED_LITERAL(3.0);
  EXPECT_EQ(FormatFixed(third, -5, '.'), FormatFixed(third, 0, '.'));
  EXPECT_EQ(FormatFixed(third, 2, '.', 0), FormatFixed(third, 2, '.', 1));
  EXPECT_EQ(FormatFixed(third, kMaxFixedDecimals + 1, '.', kMaxFixedPrecision + 1000000),
            FormatFixed(third, kMaxFixedDecimals, '.', kMaxFixedPrecision));
  EXPECT_EQ(FormatFixedPoint(0.5, kMaxFixedDecimals + 1), FormatFixedPoint(0.5, kMaxFixedDecimals));
}

// The ends of the extended range and the digits past the double's: the
// largest value (scientific, three digits of exponent for any precision), the
// smallest subnormal of either sign (zero, without a sign), the nines of
// 1 - 2^-64 and of the value just below 10, carried or kept.
TEST(FormatFixedTest, EndsOfTheExtendedRange) {
  using extendedtest::ExtendedOfBits;
  const Extended largest = ExtendedOfBits(false, 0x7FFE, ~std::uint64_t{0});
  const Extended tiny = ExtendedOfBits(false, 0, 1);
  const Extended oneMinusUlp = ExtendedOfBits(false, 16382, ~std::uint64_t{0});
  const Extended belowTen = ExtendedOfBits(false, 16386, 0x9FFFFFFFFFFFFFFF);
  const struct {
    const char* Name;
    Extended Value;
    int Decimals;
    int Precision;
    const char* Text;
  } cases[] = {
      {"Largest", largest, 2, 9, "1.18973150E+4932"},
      {"LargestOneDigit", -largest, 2, 1, "-1E+4932"},
      {"LargestAllDigits", largest, 0, 21, "1.18973149535723176502E+4932"},
      {"SmallestSubnormal", tiny, 2, 9, "0.00"},
      {"MinusSmallestSubnormal", -tiny, 40, 9, "0.0000000000000000000000000000000000000000"},
      {"NinesCarried", oneMinusUlp, 2, 9, "1.00"},
      {"NinesKept", oneMinusUlp, 20, 21, "0.99999999999999999995"},
      {"CarriedIntoTen", belowTen, 2, 9, "10.00"},
      {"CarriedPastThePrecision", belowTen, 2, 1, "1E+01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.Value, c.Decimals, '.', c.Precision), c.Text) << c.Name;
}

}  // namespace
