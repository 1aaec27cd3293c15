// SPDX-License-Identifier: GPL-3.0-or-later
// The whole numbers under the exact decimal digits: what a division and a
// right shift keep and what they tell of the part they drop, the long
// division's rare steps, the decimal digits, and the size limit. The
// expected figures were worked out with Python's integers.
#include "TBigUnsigned.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TDropped = TBigUnsigned::TDropped;

// Gives each kind of remainder a word, so that a failed EXPECT_STREQ prints "half" against "below
// half" instead of bare numbers.
const char* NameOf(TDropped dropped) {
  switch (dropped) {
    case TDropped::Nothing:
      return "nothing";
    case TDropped::BelowHalf:
      return "below half";
    case TDropped::Half:
      return "half";
    case TDropped::AboveHalf:
      return "above half";
  }
  // Reached only by a value that is none of the four enumerators. It matches no expected word, so
  // such a result fails the test.
  return "?";
}

// DivideBy leaves the quotient in the number itself and returns how the remainder compares with
// half the divisor. For example, 2^64 - 1 by 10 leaves 1844674407370955161 and a remainder of 5,
// exactly Half; 2^64 + 1 leaves 7, AboveHalf, and 2^64 - 3 leaves 3, BelowHalf.
TEST(BigUnsignedTest, DivisionKeepsTheQuotientAndTellsTheRemainder) {
  const struct {
    const char* Name;
    // Each limb holds 32 bits, so {0x1, 0x0, 0x1} is 2^64 + 1. In AddBackOnce, 2^96 by that gives
    // 2^32 - 1 with remainder 2^64 - 2^32 + 1, more than half the divisor.
    std::vector<std::uint32_t> Dividend;  // limbs, least significant first
    std::vector<std::uint32_t> Divisor;
    const char* Quotient;
    TDropped Dropped;
  } cases[] = {
      // The first guess of a quotient limb is one too large and the divisor
      // is added back.
      {"AddBackOnce", {0x0, 0x0, 0x0, 0x1}, {0x1, 0x0, 0x1}, "4294967295", TDropped::AboveHalf},
      {"AddBackTopHalfSet",
       {0x0, 0x0, 0x0, 0x80000001},
       {0x1, 0x0, 0x80000001},
       "4294967295",
       TDropped::AboveHalf},
      {"AddBackQuotientOne",
       {0x0, 0x0, 0x0, 0x1},
       {0x1, 0x0, 0x80000000},
       "1",
       TDropped::AboveHalf},
      // 5^60 * 2^50 / 5^60, and 77.5, 77.5 - a little, 77.5 + a little times
      // 2 * 5^60.
      {"ExactPowerOfFive",
       {0x0, 0x36440000, 0x8b251964, 0x4075d890, 0x85e68891, 0x27d3c9c9},
       {0x46590d91, 0x762422c9, 0xa224501d, 0xf2726179, 0x9f4},
       "1125899906842624",
       TDropped::Nothing},
      {"HalfOfALongDivisor",
       {0x97eb36cb, 0x87e10fdd, 0x2bfc81d6, 0xcb4104a5, 0x6074e},
       {0x8cb21b22, 0xec484592, 0x4448a03a, 0xe4e4c2f3, 0x13e9},
       "77",
       TDropped::Half},
      {"BelowHalfOfALongDivisor",
       {0x97eb36ca, 0x87e10fdd, 0x2bfc81d6, 0xcb4104a5, 0x6074e},
       {0x8cb21b22, 0xec484592, 0x4448a03a, 0xe4e4c2f3, 0x13e9},
       "77",
       TDropped::BelowHalf},
      {"AboveHalfOfALongDivisor",
       {0x97eb36cc, 0x87e10fdd, 0x2bfc81d6, 0xcb4104a5, 0x6074e},
       {0x8cb21b22, 0xec484592, 0x4448a03a, 0xe4e4c2f3, 0x13e9},
       "77",
       TDropped::AboveHalf},
      // 12345, 5e29 - 1, 5e29 and 1e30 by 1e30.
      {"DividendBelowDivisor",
       {0x3039},
       {0x40000000, 0x4674edea, 0x9f2c9cd0, 0xc},
       "0",
       TDropped::BelowHalf},
      {"DividendBelowHalf",
       {0x1fffffff, 0x233a76f5, 0x4f964e68, 0x6},
       {0x40000000, 0x4674edea, 0x9f2c9cd0, 0xc},
       "0",
       TDropped::BelowHalf},
      {"DividendIsHalf",
       {0x20000000, 0x233a76f5, 0x4f964e68, 0x6},
       {0x40000000, 0x4674edea, 0x9f2c9cd0, 0xc},
       "0",
       TDropped::Half},
      {"DividendEqualsDivisor",
       {0x40000000, 0x4674edea, 0x9f2c9cd0, 0xc},
       {0x40000000, 0x4674edea, 0x9f2c9cd0, 0xc},
       "1",
       TDropped::Nothing},
      // 2^64 - 1, 2^64 + 1 and 2^64 - 3 by 10.
      {"OneLimbHalf", {0xffffffff, 0xffffffff}, {0xa}, "1844674407370955161", TDropped::Half},
      {"OneLimbAboveHalf", {0x1, 0x0, 0x1}, {0xa}, "1844674407370955161", TDropped::AboveHalf},
      {"OneLimbBelowHalf",
       {0xfffffffd, 0xffffffff},
       {0xa},
       "1844674407370955161",
       TDropped::BelowHalf},
  };
  for (const auto& c : cases) {
    TBigUnsigned number = TBigUnsigned::FromLimbs(c.Dividend);
    // The division has to come before the digits are read, since reading them uses the number up.
    const TDropped dropped = number.DivideBy(TBigUnsigned::FromLimbs(c.Divisor));
    EXPECT_EQ(number.TakeDecimalDigits(), c.Quotient) << c.Name;
    EXPECT_STREQ(NameOf(dropped), NameOf(c.Dropped)) << c.Name;
  }
}

// The dropped bits are measured against half of 2^Bits: 0b1011 >> 2 keeps 2 and drops 3 out of 4,
// which is above the half of 2.
TEST(BigUnsignedTest, RightShiftTellsWhatItDropped) {
  const struct {
    std::vector<std::uint32_t> Number;
    // May exceed the number's own length: 2^96 >> 97 drops exactly half of 2^97, while >> 200
    // drops far less than half.
    int Bits;
    const char* Kept;
    // A single low bit must still count, however far down it lies: 2^95 + 1 >> 95 drops just 1,
    // which is BelowHalf and not Nothing.
    TDropped Dropped;
  } cases[] = {
      {{0b1011}, 2, "2", TDropped::AboveHalf},
      {{0b1010}, 2, "2", TDropped::Half},
      {{0b1001}, 2, "2", TDropped::BelowHalf},
      {{0b1000}, 2, "2", TDropped::Nothing},
      {{0b1000}, 0, "8", TDropped::Nothing},
      // Everything shifted out.
      {{5}, 10, "0", TDropped::BelowHalf},
      {{512}, 10, "0", TDropped::Half},
      {{0x0, 0x0, 0x0, 0x1}, 97, "0", TDropped::Half},                         // 2^96
      {{0x0, 0x0, 0x0, 0x1}, 200, "0", TDropped::BelowHalf},                   // 2^96
      {{0x0, 0x80000000, 0x1}, 64, "1", TDropped::Half},                       // 2^64 + 2^63
      {{0x1, 0x0, 0x80000000}, 95, "1", TDropped::BelowHalf},                  // 2^95 + 1
      {{0xffffffff, 0xffffffff, 0x1}, 33, "4294967295", TDropped::AboveHalf},  // 2^65 - 1
  };
  for (const auto& c : cases) {
    TBigUnsigned number = TBigUnsigned::FromLimbs(c.Number);
    const TDropped dropped = number.ShiftRight(c.Bits);
    // The label shows the lowest limb alone, so 2^96 appears as 0; the shift count tells such rows
    // apart.
    EXPECT_EQ(number.TakeDecimalDigits(), c.Kept) << c.Number[0] << " >> " << c.Bits;
    EXPECT_STREQ(NameOf(dropped), NameOf(c.Dropped)) << c.Number[0] << " >> " << c.Bits;
  }
}

TEST(BigUnsignedTest, DecimalDigitsOfLongNumbers) {
  TBigUnsigned fives(1);
  // 5^100 has 70 digits. Split into nines from the right it reads 7888609, 052210118, 054117285
  // and so on, so inner groups must keep their leading zeros.
  fives.MultiplyByPowerOfFive(100);
  EXPECT_EQ(fives.TakeDecimalDigits(),
            "7888609052210118054117285652827862296732064351090230047702789306640625");
  // Taking the digits leaves zero behind, so a number can be written out only once.
  EXPECT_TRUE(fives.IsZero());

  // 10^60 * 2^10: runs of zeros inside, nine digits at a time.
  TBigUnsigned tens(1);
  tens.MultiplyByPowerOfFive(60);
  // 5^60 * 2^70 is 10^60 * 2^10, hence 1024 followed by sixty zeros.
  tens.ShiftLeft(70);
  EXPECT_EQ(tens.TakeDecimalDigits(), "1024" + std::string(60, '0'));

  const std::uint32_t tenToThe27Plus1[] = {0xe8000001, 0x9fd0803c, 0x33b2e3c};
  EXPECT_EQ(TBigUnsigned::FromLimbs(tenToThe27Plus1).TakeDecimalDigits(),
            "1000000000000000000000000001");

  // A carry through every limb.
  const std::uint32_t allOnes[] = {0xffffffff, 0xffffffff, 0xffffffff};
  TBigUnsigned carried = TBigUnsigned::FromLimbs(allOnes);
  // The carry leaves three zero limbs and needs a fourth one holding 1.
  carried.Increment();
  EXPECT_EQ(carried.TakeDecimalDigits(), "79228162514264337593543950336");  // 2^96

  // Zero is written as one digit, not as an empty string.
  EXPECT_EQ(TBigUnsigned(0).TakeDecimalDigits(), "0");
  // The largest 64-bit value fills two limbs, so the constructor must keep both halves.
  EXPECT_EQ(TBigUnsigned(18446744073709551615u).TakeDecimalDigits(), "18446744073709551615");
}

// Past its size the number refuses to grow instead of writing beyond its
// limbs.
TEST(BigUnsignedTest, RefusesToGrowPastItsSize) {
  TBigUnsigned shifted(1);
  // 2^kMaxBits needs kMaxBits + 1 bits, one more than allowed.
  EXPECT_THROW(shifted.ShiftLeft(TBigUnsigned::kMaxBits), std::length_error);
  TBigUnsigned multiplied(1);
  // The power must stay too large for kMaxBits; if that limit is raised enough for 5^10000 to fit,
  // this expectation fails.
  EXPECT_THROW(multiplied.MultiplyByPowerOfFive(10000), std::length_error);  // 23220 bits
  TBigUnsigned largest(1);
  // This takes kMaxBits - 63 bits, which is within the limit, so the shift must not throw.
  largest.ShiftLeft(TBigUnsigned::kMaxBits - 64);
  EXPECT_FALSE(largest.IsZero());
}

}  // namespace
