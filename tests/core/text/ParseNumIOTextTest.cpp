// SPDX-License-Identifier: GPL-3.0-or-later
// Reading an entry field's text by the number grammar.
#include "NumberGrammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

// Runs the entry-field parser over a table of texts, each paired with the exact double it must
// give or with nullopt when it must be refused. Each table row becomes a test of its own, named
// after its first member and printed through PrintTo when it fails. The sign of zero has a
// separate test, since comparing values cannot show it.
struct GrammarCase {
  const char* name;
  std::string text;
  std::optional<double> number;  // nullopt: refused
};

// GoogleTest finds this by argument-dependent lookup. Cutting at 40 characters keeps the texts of
// 400 and more digits from flooding the output.
void PrintTo(const GrammarCase& c, std::ostream* os) {
  *os << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "..." : "") << '"';
}

class ParseNumIOTextTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(ParseNumIOTextTest, ReadsTheNumberOrRefuses) {
  const GrammarCase& c = GetParam();
  const std::optional<double> got = ParseNumIOText(c.text);
  // Must be an assertion that stops the test: past it, a case that expects a number is known to
  // have one to dereference.
  ASSERT_EQ(got.has_value(), c.number.has_value());
  if (c.number) {
    EXPECT_EQ(*got, *c.number);  // bit-exact: the nearest double
  }
}

// 9007199254740993 is 2^53 + 1, midway between the doubles ending in 992 and 994. Alone it ties to
// the even 992; the tiny tail puts it above the midpoint, so 994 is nearest. Dropping the late
// digits would give 992.
const std::string kHalfwayPlusTiny = "9007199254740993.0000000000000000000000000001";
// Nearly 10^400, past the largest double of about 1.8 * 10^308, so it is refused rather than read
// as infinity.
const std::string kTooLarge = std::string(400, '9');
// This is 10^-401, far below half the smallest subnormal, so it rounds to zero and is still
// accepted.
const std::string kTooSmall = "0." + std::string(400, '0') + "1";

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumIOTextTest,
    ::testing::Values(
        // Accepted.
        GrammarCase{"Integer", "5", 5.0}, GrammarCase{"PlusSign", "+5", 5.0},
        GrammarCase{"NegativeDecimal", "-2.5", -2.5}, GrammarCase{"LeadingPoint", ".5", 0.5},
        GrammarCase{"TrailingPoint", "5.", 5.0}, GrammarCase{"LonePoint", ".", 0.0},
        GrammarCase{"MinusPoint", "-.", 0.0}, GrammarCase{"PlusPoint", "+.", 0.0},
        GrammarCase{"Empty", "", 0.0}, GrammarCase{"OnlySpaces", "   ", 0.0},
        GrammarCase{"LeadingSpaces", "  -2.5", -2.5}, GrammarCase{"LeadingZeros", "007.250", 7.25},
        GrammarCase{"NearestDoubleOfOneTenth", "0.1", 0.1},
        GrammarCase{"EightDecimals", "0.60000000", 0.6},
        GrammarCase{"HalfwayTiesToEven", "9007199254740993", 9007199254740992.0},
        GrammarCase{"LongDigitStringRoundsUp", kHalfwayPlusTiny, 9007199254740994.0},
        GrammarCase{"LargestDouble",
                    "179769313486231570000000000000000000000000000000000000000000"
                    "000000000000000000000000000000000000000000000000000000000000"
                    "000000000000000000000000000000000000000000000000000000000000"
                    "000000000000000000000000000000000000000000000000000000000000"
                    "000000000000000000000000000000000000000000000000000000000000"
                    "000000000",
                    std::numeric_limits<double>::max()},
        GrammarCase{"BelowSmallestSubnormal", kTooSmall, 0.0},
        // Refused.
        GrammarCase{"MinusAlone", "-", std::nullopt}, GrammarCase{"PlusAlone", "  +", std::nullopt},
        GrammarCase{"Exponent", "1e3", std::nullopt}, GrammarCase{"Comma", "0,5", std::nullopt},
        GrammarCase{"InnerBlank", "1 0", std::nullopt},
        GrammarCase{"TrailingBlank", "5 ", std::nullopt},
        GrammarCase{"BlankAfterSign", "- 5", std::nullopt},
        GrammarCase{"DoubleSign", "--5", std::nullopt},
        GrammarCase{"TwoPointsTogether", "5..", std::nullopt},
        GrammarCase{"TwoPointsApart", "5.5.", std::nullopt},
        GrammarCase{"Tab", "\t5", std::nullopt}, GrammarCase{"Letters", "nan", std::nullopt},
        GrammarCase{"BeyondLargestDouble", kTooLarge, std::nullopt}),
    [](const ::testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

// -0.0 == 0.0 holds, so only signbit tells the two apart.
TEST(ParseNumIOTextTest, KeepsTheSignOfNegativeZero) {
  EXPECT_TRUE(std::signbit(*ParseNumIOText("-0")));
  EXPECT_FALSE(std::signbit(*ParseNumIOText("0")));
}

}  // namespace
