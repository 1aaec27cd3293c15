// Fixed notation of the peak display: 2 decimals, at most 9 significant
// digits, scientific notation past 9 digits before the point.
#include "FloatFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

// Checks FormatFixed against a table in which each row holds a value, its formatting arguments and
// the exact text expected, and runs as a test of its own named after the row.
struct FormatCase {
  const char* Name;
  Extended Value;
  int Decimals;
  char Separator;
  const char* Expected;
  // GoogleTest finds this operator when it prints a parameter, so a failure shows the row's name
  // instead of the struct's raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const FormatCase& c) { return out << c.Name; }
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Separator), c.Expected);
}

// Names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores. 0.125, 0.375 and 12.5 are exact in binary, so those rows are true ties and go to
// the even digit: 0.12, 0.38 and 12. Notation depends on the rounded value: 999999999.4 rounds to
// 999999999 and stays fixed, while 999999999.6 rounds to 1000000000, ten digits, and turns
// scientific.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFixedTest,
    ::testing::Values(
        FormatCase{"FirstPeak", 0x1.0000254a26502f74p+1L, 2, '.', "2.00"},
        FormatCase{"SquareRootOf20", std::sqrt(20.0L), 3, '.', "4.472"},
        FormatCase{"CommaSeparator", 2.0L, 2, ',', "2,00"},
        FormatCase{"Negative", -2.5L, 2, '.', "-2.50"},
        FormatCase{"NegativeRoundingToZero", -0.001L, 2, '.', "0.00"},
        FormatCase{"MinusZero", -0.0L, 2, '.', "0.00"},
        FormatCase{"LeadingZero", 0.25L, 2, '.', "0.25"},
        FormatCase{"RoundsUpAcrossTheDigits", 99.996L, 2, '.', "100.00"},
        FormatCase{"HalfwayTiesToEvenDown", 0.125L, 2, '.', "0.12"},
        FormatCase{"HalfwayTiesToEvenUp", 0.375L, 2, '.', "0.38"},
        FormatCase{"NoDecimals", 12.5L, 0, '.', "12"},
        // At most 9 significant digits: the digits past them show as zeros.
        FormatCase{"EightDigitsBeforeThePoint", 12345678.987L, 2, '.', "12345679.00"},
        FormatCase{"NineDigitsBeforeThePoint", 123456789.4L, 2, '.', "123456789.00"},
        FormatCase{"NineNinesStayFixed", 999999999.4L, 2, '.', "999999999.00"},
        // Past 9 digits before the point: scientific, 9 significant digits.
        FormatCase{"TenDigitsBeforeThePoint", 1234567890.0L, 2, '.', "1.23456789E+09"},
        FormatCase{"NegativeTenDigits", -1234567890.0L, 2, '.', "-1.23456789E+09"},
        FormatCase{"RoundingCarriesIntoATenthDigit", 999999999.6L, 2, '.', "1.00000000E+09"},
        FormatCase{"ScientificUsesTheSeparator", 1e300L, 2, ',', "1,00000000E+300"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
