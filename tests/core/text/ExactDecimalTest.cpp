// SPDX-License-Identifier: GPL-3.0-or-later
// The exact decimal digits of doubles and extended reals where rounding can
// go wrong: halfway cases at many digits (ties to even), carries through
// nines into a new first digit, subnormals, the largest values, the ends of
// the exponent range and the zeros' signs. The expected digits were worked
// out with Python's exact decimals; they hold on every platform.
#include "ExactDecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ExtendedTestSupport.h"
#include "TBinaryValue.h"

namespace {

using extendedtest::ExtendedOfBits;

// The 80-bit extended format stores its leading integer bit, so a normal value must have bit 63
// set. With the biased exponent 16383, this pattern alone is 1.0: 2^63 times 2^-63.
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
// Every significand bit set gives the last value below a power of two. With the biased exponent
// 16382 that is (2^64 - 1) * 2^-64, or 1 - 2^-64.
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

// A value equals Significand * 2^Exponent, and the significand is not reduced: 1.0 stays 2^52 *
// 2^-52. The exponent is that of the lowest stored bit, so the smallest subnormal and the smallest
// normal double share -1074. For the largest extended real it is 32766 - 16383 - 63 = 16320.
TEST(ExactDecimalTest, BinaryPartsOfDoublesAndExtendedReals) {
  const struct {
    const char* Name;
    TBinaryValue Value;
    bool Negative;
    std::uint64_t Significand;
    int Exponent;
  } cases[] = {
      {"DoubleOne", TBinaryValue::Of(1.0), false, std::uint64_t{1} << 52, -52},
      {"DoubleMinusThree", TBinaryValue::Of(-3.0), true, std::uint64_t{3} << 51, -51},
      {"DoubleSmallestSubnormal", TBinaryValue::Of(std::numeric_limits<double>::denorm_min()),
       false, 1, -1074},
      {"DoubleSmallestNormal", TBinaryValue::Of(std::numeric_limits<double>::min()), false,
       std::uint64_t{1} << 52, -1074},
      {"DoubleMinusZero", TBinaryValue::Of(-0.0), true, 0, -1074},
      {"ExtendedOne", TBinaryValue::Of(ExtendedOfBits(false, 16383, TopBit)), false, TopBit, -63},
      {"ExtendedSmallestSubnormal", TBinaryValue::Of(ExtendedOfBits(true, 0, 1)), true, 1, -16445},
      {"ExtendedLargest", TBinaryValue::Of(ExtendedOfBits(false, 0x7FFE, AllOnes)), false, AllOnes,
       16320},
  };
  for (const auto& c : cases) {
    // The parts are compared one by one because a comparison of values could not tell -0.0 from
    // 0.0.
    EXPECT_EQ(c.Value.Negative, c.Negative) << c.Name;
    EXPECT_EQ(c.Value.Significand, c.Significand) << c.Name;
    EXPECT_EQ(c.Value.Exponent, c.Exponent) << c.Name;
  }
}

// The result holds exactly Precision digits, without point or sign, and Exponent is the power of
// ten of the first one. 0.375 to 2 digits leaves 37|5, a tie that goes to the even 38, so "38"
// with exponent -1 means 3.8e-1.
TEST(ExactDecimalTest, SignificantDigits) {
  // 1 + 2^-52 (53 significant digits, the last a 5), 1 - 2^-64 (64
  // digits), the extended real just below 10, 1/3 in 64 bits.
  const TBinaryValue onePlusUlp = TBinaryValue::Of(1.0 + 0x1p-52);
  // Its exact expansion has 64 digits and ends in ...7109375. Cut to 63 it is a true tie and the
  // odd 7 goes up to 8; cut to 62 the rest is 75, above half, so it rounds up whatever the parity.
  const TBinaryValue oneMinusUlp = TBinaryValue::Of(ExtendedOfBits(false, 16382, AllOnes));
  // This is 10 - 2^-60, or 9.999999999999999999133...: nineteen nines and then a 1. 19 digits
  // therefore keep the nines, while 17 digits carry through all of them to "1000..." and raise the
  // exponent from 0 to 1.
  const TBinaryValue belowTen = TBinaryValue::Of(ExtendedOfBits(false, 16386, 0x9FFFFFFFFFFFFFFF));
  // The nearest 64-bit significand lies slightly above one third, so the digits leave the row of
  // threes after the nineteenth. They must be those of the stored value, not of 1/3.
  const TBinaryValue third = TBinaryValue::Of(ExtendedOfBits(false, 16381, 0xAAAAAAAAAAAAAAAB));
  const struct {
    const char* Name;
    TBinaryValue Value;
    int Precision;
    const char* Digits;
    int Exponent;
  } cases[] = {
      // Halfway: the even neighbour, at 2 and at 52 digits.
      {"TieToEvenDown", TBinaryValue::Of(0.125), 2, "12", -1},
      {"TieToEvenUp", TBinaryValue::Of(0.375), 2, "38", -1},
      {"TieAtManyDigits", onePlusUlp, 52, "1000000000000000222044604925031308084726333618164062",
       0},
      {"AllDigits", onePlusUlp, 53, "10000000000000002220446049250313080847263336181640625", 0},
      {"TieAtManyDigitsUp", oneMinusUlp, 63,
       "999999999999999999945789891375724778299627359956502914428710938", -1},
      {"AboveTieAtManyDigits", oneMinusUlp, 62,
       "99999999999999999994578989137572477829962735995650291442871094", -1},
      // Nines carried into a new first digit, which moves the exponent.
      {"CarryIntoOne", oneMinusUlp, 17, "10000000000000000", 0},
      {"CarryIntoTen", belowTen, 17, "10000000000000000", 1},
      {"NinesKept", belowTen, 19, "9999999999999999999", 0},
      {"NinesThenOne", belowTen, 20, "99999999999999999991", 0},
      {"ThirdPastItsBits", third, 30, "333333333333333333342368351437", -1},
      // The ends of the ranges.
      {"DoubleLargest", TBinaryValue::Of(std::numeric_limits<double>::max()), 17,
       "17976931348623157", 308},
      {"DoubleSmallestSubnormal", TBinaryValue::Of(std::numeric_limits<double>::denorm_min()), 17,
       "49406564584124654", -324},
      {"ExtendedLargest", TBinaryValue::Of(ExtendedOfBits(false, 0x7FFE, AllOnes)), 21,
       "118973149535723176502", 4932},
      {"ExtendedLargestOneDigit", TBinaryValue::Of(ExtendedOfBits(false, 0x7FFE, AllOnes)), 1, "1",
       4932},
      {"ExtendedSmallestNormal", TBinaryValue::Of(ExtendedOfBits(false, 1, TopBit)), 21,
       "336210314311209350626", -4932},
      {"ExtendedLargestSubnormal", TBinaryValue::Of(ExtendedOfBits(false, 0, TopBit - 1)), 21,
       "336210314311209350590", -4932},
      {"ExtendedSmallestSubnormal", TBinaryValue::Of(ExtendedOfBits(true, 0, 1)), 20,
       "36451995318824746025", -4951},
      {"MinusZero", TBinaryValue::Of(-0.0), 3, "000", 0},
  };
  for (const auto& c : cases) {
    const TDecimalDigits digits = SignificantDigits(c.Value, c.Precision);
    EXPECT_EQ(digits.Digits, c.Digits) << c.Name;
    EXPECT_EQ(digits.Exponent, c.Exponent) << c.Name;
    // The sign travels beside the digits and survives a zero: -0.0 gives "000" with Negative set.
    EXPECT_EQ(digits.Negative, c.Value.Negative) << c.Name;
  }
}

// FixedDigits writes exactly Decimals places, with no point when there are none, and leaves out
// the sign even of a negative value; a caller that wants one must add it. For 1 - 2^-64 the digit
// after nineteen nines is a 4, so 19 decimals keep them and 18 carry into 1.000000000000000000.
TEST(ExactDecimalTest, FixedDigits) {
  const TBinaryValue oneMinusUlp = TBinaryValue::Of(ExtendedOfBits(false, 16382, AllOnes));
  const struct {
    const char* Name;
    TBinaryValue Value;
    int Decimals;
    const char* Text;
  } cases[] = {
      {"TieToEvenDown", TBinaryValue::Of(2.5), 0, "2"},
      {"TieToEvenUp", TBinaryValue::Of(3.5), 0, "4"},
      {"TieAtManyDecimals", TBinaryValue::Of(1.0 + 0x1p-52), 51,
       "1.000000000000000222044604925031308084726333618164062"},
      {"TieAtManyDecimalsUp", TBinaryValue::Of(1.0 + 0x3p-52), 51,
       "1.000000000000000666133814775093924254179000854492188"},
      {"NinesKept", oneMinusUlp, 19, "0.9999999999999999999"},
      {"NinesCarried", oneMinusUlp, 18, "1.000000000000000000"},
      {"CarryIntoANewDigit", TBinaryValue::Of(99.996), 2, "100.00"},
      {"BelowHalfOfTheLastPlace", TBinaryValue::Of(0.075), 2, "0.07"},
      {"ZeroAfterRounding", TBinaryValue::Of(-0.001), 2, "0.00"},
      {"ExtendedSmallestSubnormal", TBinaryValue::Of(ExtendedOfBits(false, 0, 1)), 2, "0.00"},
      {"MinusZero", TBinaryValue::Of(-0.0), 3, "0.000"},
      {"DoubleLargest", TBinaryValue::Of(std::numeric_limits<double>::max()), 0,
       "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
       "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
       "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
       "168738177180919299881250404026184124858368"},
  };
  // The largest double is an integer of 309 digits, and all of them are expected exactly, not
  // zeros after the seventeenth.
  for (const auto& c : cases) EXPECT_EQ(FixedDigits(c.Value, c.Decimals), c.Text) << c.Name;

  // The smallest subnormal to a thousand decimals: 323 zeros, then its
  // digits, rounded up at the last (...9936|6...).
  const std::string tiny =
      FixedDigits(TBinaryValue::Of(std::numeric_limits<double>::denorm_min()), 1000);
  // One zero, the point and 1000 decimals make 1002 characters.
  EXPECT_EQ(tiny.size(), 1002u);
  // The value is about 4.94e-324, so its first nonzero digit stands at decimal 324, after the "0."
  // and 323 zeros.
  EXPECT_EQ(tiny.substr(0, 2 + 323 + 10), "0." + std::string(323, '0') + "4940656458");
  EXPECT_EQ(tiny.substr(tiny.size() - 10), "7335989937");
}

}  // namespace
