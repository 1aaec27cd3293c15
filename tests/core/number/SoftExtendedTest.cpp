// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 unit, bit for bit: random
// operand pairs from several ranges for + - * / and the square root, the
// conversions, the comparisons and whole-number functions, the edges
// (subnormal results, overflow, ties, signed zeros, NaNs and infinities,
// the encodings the x87 does not produce), and the literal reader against
// the compiler's L literals and the C library's strtold. Runs wherever long
// double is the x87 format, whichever type Extended is.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TExtendedLiteral.h"
#include "TSoftExtended.h"

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

namespace {

using S = TSoftExtended;

// Hard and Soft are the bridge between the two types. A reference result is computed on long
// doubles made by Hard and brought back by Soft, so that both sides can be compared as S.
long double Hard(S x) { return x.ToLongDouble(); }
S Soft(long double x) { return S::FromLongDouble(x); }

// Four hex digits of sign and exponent, a colon and sixteen of the significand: 1 prints as
// 3fff:8000000000000000. That is 21 characters, which fit the buffer with their terminator.
// EdgesMatchTheX87 compares with this text, so the format is part of a test.
std::string Bits(S x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.SignAndExponent(),
                static_cast<unsigned long long>(x.Significand()));
  return text;
}

// Compares the encoding and not the value, because == would take +0 and -0 as equal and a NaN as
// different from itself.
bool SameBits(S a, S b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

// The exponent is the biased one and is cut to 16 bits, so a caller has to keep it within 0 to
// 0x7FFF first: -1 would turn into 0xFFFF. The integer bit is the caller's to set as well, which
// lets SpecialValues spell out encodings such as the unnormal.
S Make(bool negative, int exponent, std::uint64_t significand) {
  return S::FromBits(negative, static_cast<std::uint16_t>(exponent), significand);
}

// A random value with a biased exponent in [low, high]: the integer bit set
// for a normal exponent, clear for 0 (a subnormal).
S RandomIn(std::mt19937_64& random, int low, int high) {
  // Drawing the exponent evenly gives each binade the same chance. The callers stop at 32766
  // because 0x7FFF would mean an infinity or a NaN.
  const int e = std::uniform_int_distribution<int>(low, high)(random);
  const std::uint64_t sig = random();
  // With exponent 0 the shift clears bit 63; left set, it would make a pseudo-denormal instead of
  // a subnormal.
  return Make((random() & 1) != 0, e, e == 0 ? sig >> 1 : sig | (1ull << 63));
}

// Values that the arithmetic treats specially, the x87's own encodings and
// the ones it does not produce.
std::vector<S> SpecialValues() {
  // Several tests draw from this list by a random index modulo its size, so entries can be added
  // anywhere. A new encoding with a clear integer bit and a nonzero exponent is then dropped by
  // ValidSpecialValues.
  return {
      Make(false, 0, 0),                         // +0
      Make(true, 0, 0),                          // -0
      Make(false, 0x7FFF, 1ull << 63),           // +inf
      Make(true, 0x7FFF, 1ull << 63),            // -inf
      Make(true, 0x7FFF, 0xC000000000000000u),   // default NaN
      Make(false, 0x7FFF, 0xC000000000000001u),  // quiet NaN
      Make(false, 0x7FFF, 0xE123456789ABCDEFu),  // quiet NaN, larger payload
      Make(true, 0x7FFF, 0xE123456789ABCDEFu),   // the same, negative
      Make(false, 0x7FFF, 0x8000000000000001u),  // signalling NaN
      Make(true, 0x7FFF, 0xA000000000000000u),   // signalling NaN
      Make(false, 0, 1),                         // smallest subnormal
      Make(true, 0, 0x7FFFFFFFFFFFFFFFu),        // largest subnormal
      Make(false, 0, 0x8000000000000000u),       // pseudo-denormal
      Make(true, 0, 0xC000000000000001u),        // pseudo-denormal
      Make(false, 1, 1ull << 63),                // smallest normal
      Make(false, 0x7FFE, ~0ull),                // largest finite
      Make(true, 0x7FFE, ~0ull),
      Make(false, 0x3FFF, 1ull << 63),           // 1
      Make(true, 0x3FFF, 1ull << 63),            // -1
      Make(false, 0x4000, 0xC000000000000000u),  // 3
      Make(false, 0x3FFF, 0x4000000000000000u),  // unnormal
      Make(false, 0x7FFF, 0),                    // pseudo-infinity
      Make(true, 0x7FFF, 0x4000000000000000u),   // pseudo-NaN
  };
}

// An operation added here needs its place in AllOps and its case in NameOf, HardOp and SoftOp. The
// last two both fall back to 0, so an operation missing from both would compare 0 with 0 and pass.
enum class TOp { Add, Sub, Mul, Div, Sqrt };
constexpr TOp AllOps[] = {TOp::Add, TOp::Sub, TOp::Mul, TOp::Div, TOp::Sqrt};
const char* NameOf(TOp op) {
  switch (op) {
    case TOp::Add:
      return "+";
    case TOp::Sub:
      return "-";
    case TOp::Mul:
      return "*";
    case TOp::Div:
      return "/";
    case TOp::Sqrt:
      return "sqrt";
  }
  return "?";
}

// The operation on the x87, with operands it has to load at run time.
long double HardOp(TOp op, S a, S b) {
  // Without volatile the compiler could work out the result itself, and the test would then
  // compare with the compiler's arithmetic and its choice of NaN bits instead of the unit's.
  volatile long double x = Hard(a);
  volatile long double y = Hard(b);
  switch (op) {
    case TOp::Add:
      return x + y;
    case TOp::Sub:
      return x - y;
    case TOp::Mul:
      return x * y;
    case TOp::Div:
      return x / y;
    case TOp::Sqrt:
      // The long double overload is chosen by the type of x; y plays no part here.
      return std::sqrt(x);
  }
  return 0;
}

// The same switch as HardOp on the software type. The two must stay in step, since CheckOp sets
// their results side by side.
S SoftOp(TOp op, S a, S b) {
  switch (op) {
    case TOp::Add:
      return a + b;
    case TOp::Sub:
      return a - b;
    case TOp::Mul:
      return a * b;
    case TOp::Div:
      return a / b;
    case TOp::Sqrt:
      return a.Sqrt();
  }
  return 0;
}

// Counts the operations whose bits differ and keeps the first few.
class TMismatches {
 public:
  // The text calls the second value x87, but it is whatever reference the caller passes: the C
  // library's result in some tests, the expected neighbour in the halfway test.
  void Check(const std::string& what, S soft, S hard) {
    if (SameBits(soft, hard)) return;
    // The count is raised before the limit is tested, so it goes on past five while the text stops
    // growing. A broken operation thus reports its full extent without flooding the log.
    if (++FCount <= 5) FText += "  " + what + ": soft " + Bits(soft) + ", x87 " + Bits(hard) + "\n";
  }
  int Count() const { return FCount; }
  const std::string& Text() const { return FText; }

 private:
  int FCount = 0;
  std::string FText;
};

// The label gives the operands as bits, so a failing pair can be written straight into Make as a
// named case. For the square root, b is left out of the label because it has no effect.
void CheckOp(TMismatches& m, TOp op, S a, S b) {
  const std::string what =
      op == TOp::Sqrt ? std::string("sqrt ") + Bits(a) : Bits(a) + " " + NameOf(op) + " " + Bits(b);
  m.Check(what, SoftOp(op, a, b), Soft(HardOp(op, a, b)));
}

// A source of operand pairs for the random table.
struct TPairSource {
  const char* Name;
  // The generator is passed by reference and shared by the sources, so a change in how many
  // numbers one source draws also changes the pairs of the sources after it.
  std::function<std::pair<S, S>(std::mt19937_64&)> Pair;
};

std::vector<TPairSource> PairSources() {
  // The last source captures this list by value, because its function is called after PairSources
  // has returned.
  const std::vector<S> special = SpecialValues();
  return {
      {"any exponent",
       [](std::mt19937_64& r) { return std::pair(RandomIn(r, 0, 32766), RandomIn(r, 0, 32766)); }},
      {"exponents within 70",
       [](std::mt19937_64& r) {
         // With a between 16000 and 16800, an offset of up to 70 leaves b's exponent between 15930
         // and 16870, far from both ends of the range.
         const S a = RandomIn(r, 16000, 16800);
         // A distance of 70 goes beyond the 64 bits of the significand, so some smaller operands
         // lie wholly below the larger one's last place and can matter only to the rounding.
         const int e = a.BiasedExponent() + std::uniform_int_distribution<int>(-70, 70)(r);
         // Equal bounds make RandomIn give exactly this exponent, with a random sign and
         // significand.
         return std::pair(a, RandomIn(r, std::min(e, 32766), std::min(e, 32766)));
       }},
      {"close together (cancellation)",
       [](std::mt19937_64& r) {
         const S a = RandomIn(r, 1, 32766);
         // b: a few units in the last place away, or a neighbour binade's edge.
         const auto steps = std::uniform_int_distribution<std::int64_t>(-3000, 3000)(r);
         // The unsigned sum wraps modulo 2^64, so a negative step subtracts.
         std::uint64_t sig = a.Significand() + static_cast<std::uint64_t>(steps);
         int e = a.BiasedExponent();
         // Leaving the binade clears the top bit in either direction: 0x8000000000000000 - 1 gives
         // 0x7FFFFFFFFFFFFFFF, and 0xFFFFFFFFFFFFFFFF + 1 wraps to 0. The significand is then
         // drawn anew, close to the top or the bottom of a binade, and the exponent moves by one.
         if ((sig >> 63) == 0) {
           sig = (r() & 1) != 0 ? ~0ull - (r() & 0xFFFF) : (1ull << 63) | (r() & 0xFFFF);
           e += (r() & 1) != 0 ? 1 : -1;
           // Exponent 0 with the integer bit set would be a pseudo-denormal, which this source
           // does not mean to give.
           if (e < 1) e = 1;
         }
         // In seven of eight pairs the signs agree and the subtraction cancels; in the eighth they
         // differ and the addition does.
         return std::pair(a, Make((r() & 7) != 0 ? a.Negative() : !a.Negative(), e, sig));
       }},
      {"subnormal results",
       [](std::mt19937_64& r) {
         // Products and quotients that land below the smallest normal.
         // The result's biased exponent is about `below` (from -70 to 2):
         // a's plus b's less 16383 for *, a's less b's plus 16383 for /.
         const S a = RandomIn(r, 1, 16383);
         // A result whose leading bit has biased exponent -62 is the smallest subnormal, so the
         // range down to -70 also brings results that round to zero.
         const int below = std::uniform_int_distribution<int>(-70, 2)(r);
         // With a at 10000 and below at -20, the product's b gets 6363, and 10000 + 6363 - 16383 =
         // -20. The quotient's b gets 26403, and 10000 - 26403 + 16383 = -20. The max is for a
         // large a, where the first form would fall below 0.
         const int e = (r() & 1) != 0 ? std::max(16383 - a.BiasedExponent() + below, 0)
                                      : a.BiasedExponent() + 16383 - below;
         // The quotient's exponent can reach 16383 + 16383 + 70 = 32836, so it is capped at the
         // largest finite one.
         return std::pair(a, RandomIn(r, std::min(e, 32766), std::min(e, 32766)));
       }},
      {"subnormal operands",
       [](std::mt19937_64& r) { return std::pair(RandomIn(r, 0, 70), RandomIn(r, 0, 70)); }},
      {"overflow",
       [](std::mt19937_64& r) {
         const S a = RandomIn(r, 16383, 32766);
         // 49149 is 32766 + 16383, so the product's exponent comes out near 32766, the last finite
         // one. With a at 20000 and an offset of 0, b gets 29149, and 20000 + 29149 - 16383 =
         // 32766. The offset puts products on both sides of the limit.
         const int e = 49149 - a.BiasedExponent() + std::uniform_int_distribution<int>(-2, 2)(r);
         return std::pair(a, RandomIn(r, std::min(e, 32766), std::min(e, 32766)));
       }},
      {"ties",
       [](std::mt19937_64& r) {
         // b is a half, one or three halves of a's last place, or a short
         // integer: sums and products that fall exactly between neighbours.
         const S a = RandomIn(r, 200, 32000);
         const int kind = static_cast<int>(r() % 3);
         if (kind == 2) {
           // An integer up to 63 adds at most six bits to a product, so the part to be rounded off
           // is short and is often exactly a half.
           return std::pair(a, S(static_cast<int>(r() % 63) + 1));
         }
         // The last place of a is 63 binades below its leading bit. For a = 1 (16383), kind 0
         // gives 16319, which is 2^-64 or half a place; kind 1 gives 16320 with significand 1.5,
         // which is three halves of a place. As a starts at 200, the exponent stays normal.
         const int e = a.BiasedExponent() - 64 + kind;
         return std::pair(a, Make((r() & 1) != 0, e, kind == 0 ? 1ull << 63 : 0xC000000000000000u));
       }},
      {"short integers",
       [](std::mt19937_64& r) {
         const auto n = [&r] {
           // Zero is in the range, so divisions by zero and 0 / 0 turn up, as do square roots of
           // negative numbers. Sums, differences and products of such integers are exact.
           return S(static_cast<int>(std::uniform_int_distribution<int>(-1000, 1000)(r)));
         };
         return std::pair(n(), n());
       }},
      {"special values",
       [special](std::mt19937_64& r) {
         const auto pick = [&] {
           // Each operand is special or ordinary with even chances, so about a quarter of the
           // pairs join two special values.
           return (r() & 1) != 0 ? special[r() % special.size()] : RandomIn(r, 0, 32766);
         };
         // The order in which the two calls run is left to the compiler, so the same seed may give
         // the operands swapped elsewhere. The bits in the message identify a failing pair, not
         // its index.
         return std::pair(pick(), pick());
       }},
  };
}

// Each source gives this many pairs; every pair goes through all five
// operations (the square root takes the first operand).
constexpr int PairsPerSource = 40000;

TEST(SoftExtendedTest, ArithmeticMatchesTheX87BitForBit) {
  // The fixed seed makes a run repeatable with the same compiler and library; the algorithm of
  // uniform_int_distribution is the library's own, so another library may draw other pairs.
  std::mt19937_64 random(20260418);
  for (const TPairSource& source : PairSources()) {
    // A fresh counter for each source, so that each reports its own first five mismatches under
    // its name.
    TMismatches mismatches;
    for (int i = 0; i < PairsPerSource; ++i) {
      const auto [a, b] = source.Pair(random);
      for (const TOp op : AllOps) CheckOp(mismatches, op, a, b);
    }
    EXPECT_EQ(mismatches.Count(), 0) << source.Name << ":\n" << mismatches.Text();
  }
}

// Named cases that the random table reaches only by chance.
TEST(SoftExtendedTest, EdgesMatchTheX87) {
  const S one = 1;
  const S pz = Make(false, 0, 0);
  const S nz = Make(true, 0, 0);
  const S inf = Make(false, 0x7FFF, 1ull << 63);
  const S max = Make(false, 0x7FFE, ~0ull);
  const S minNormal = Make(false, 1, 1ull << 63);
  const S tiny = Make(false, 0, 1);
  // qnan and snan share the payload 5 and differ only in bit 62, the quiet bit. A case with snan
  // therefore shows whether the result is made quiet and whether the payload is kept.
  const S qnan = Make(false, 0x7FFF, 0xC000000000000005u);
  const S snan = Make(false, 0x7FFF, 0x8000000000000005u);
  const S x = Make(false, 0x4005, 0x9ABCDEF012345679u);
  struct TCase {
    const char* Name;
    TOp Op;
    // B is a filler for the square root, where the cases pass one.
    S A, B;
  };
  // Plain ints and doubles among the operands convert to S. The operand tiny * 3 is itself worked
  // out by the software type.
  const TCase cases[] = {
      {"0 - 0", TOp::Sub, pz, pz},
      {"-0 + 0", TOp::Add, nz, pz},
      {"-0 + -0", TOp::Add, nz, nz},
      {"-0 - 0", TOp::Sub, nz, pz},
      {"x - x", TOp::Sub, x, x},
      {"-x + x", TOp::Add, -x, x},
      {"-0 * 5", TOp::Mul, nz, 5},
      {"0 / -5", TOp::Div, pz, -5},
      {"1 / -0", TOp::Div, one, nz},
      {"0 / 0", TOp::Div, pz, pz},
      {"inf - inf", TOp::Sub, inf, inf},
      {"0 * inf", TOp::Mul, pz, inf},
      {"inf / inf", TOp::Div, inf, -inf},
      {"sqrt -1", TOp::Sqrt, -one, one},
      {"sqrt -0", TOp::Sqrt, nz, one},
      {"sqrt -inf", TOp::Sqrt, -inf, one},
      {"sqrt inf", TOp::Sqrt, inf, one},
      {"sqrt smallest subnormal", TOp::Sqrt, tiny, one},
      {"NaN + 1", TOp::Add, qnan, one},
      {"1 * sNaN", TOp::Mul, one, snan},
      {"sNaN + NaN", TOp::Add, snan, qnan},
      {"NaN / -NaN", TOp::Div, qnan, -qnan},
      {"-NaN / NaN", TOp::Div, -qnan, qnan},
      {"inf + NaN", TOp::Add, inf, qnan},
      {"sqrt sNaN", TOp::Sqrt, snan, one},
      {"max + max", TOp::Add, max, max},
      {"max * 2", TOp::Mul, max, 2},
      {"-max * max", TOp::Mul, -max, max},
      {"max / 0.5", TOp::Div, max, 0.5},
      {"smallest normal / 2", TOp::Div, minNormal, 2},
      {"smallest subnormal / 2 (tie to 0)", TOp::Mul, tiny, 0.5},
      {"3 smallest subnormals / 2 (tie up)", TOp::Mul, tiny * 3, 0.5},
      {"smallest normal - smallest subnormal", TOp::Sub, minNormal, tiny},
      {"largest subnormal + smallest subnormal", TOp::Add, Make(false, 0, ~0ull >> 1), tiny},
      {"1 + 2^-64 (tie, down to even)", TOp::Add, one, Make(false, 0x3FFF - 64, 1ull << 63)},
      {"1 + 3*2^-65", TOp::Add, one, Make(false, 0x3FFF - 64, 0xC000000000000000u)},
      {"(1 + 2^-63) + 2^-64 (tie, up to even)", TOp::Add, Make(false, 0x3FFF, (1ull << 63) | 1),
       Make(false, 0x3FFF - 64, 1ull << 63)},
      {"1 - 2^-65", TOp::Sub, one, Make(false, 0x3FFF - 65, 1ull << 63)},
      {"1 - 2^-200", TOp::Sub, one, Make(false, 0x3FFF - 200, 1ull << 63)},
      {"pseudo-denormal + 0", TOp::Add, Make(false, 0, 1ull << 63), pz},
      {"pseudo-denormal * 1", TOp::Mul, Make(false, 0, 0xC000000000000001u), one},
      {"pseudo-denormal - smallest normal", TOp::Sub, Make(false, 0, 1ull << 63), minNormal},
      {"unnormal + 1", TOp::Add, Make(false, 0x3FFF, 1ull << 62), one},
      {"pseudo-infinity * 1", TOp::Mul, Make(false, 0x7FFF, 0), one},
      {"pseudo-NaN + NaN", TOp::Add, Make(false, 0x7FFF, 1ull << 62), qnan},
      {"sqrt unnormal", TOp::Sqrt, Make(false, 0x3FFF, 1ull << 62), one},
  };
  for (const TCase& c : cases) {
    // The operations are repeated for the message, which is built only on a failure; their
    // operands are fixed, so they give the same bits again.
    EXPECT_TRUE(SameBits(SoftOp(c.Op, c.A, c.B), Soft(HardOp(c.Op, c.A, c.B))))
        << c.Name << ": soft " << Bits(SoftOp(c.Op, c.A, c.B)) << ", x87 "
        << Bits(Soft(HardOp(c.Op, c.A, c.B)));
  }
  // The signs of zero and the default NaN, spelled out.
  EXPECT_EQ(Bits(x - x), "0000:0000000000000000");
  // Rounding to nearest, x - x is +0, but the sum of two negative zeros keeps its minus. These
  // lines expect fixed text, so they hold the software type to it without asking the x87.
  EXPECT_EQ(Bits(nz + nz), "8000:0000000000000000");
  EXPECT_EQ(Bits(pz / pz), "ffff:c000000000000000");
}

TEST(SoftExtendedTest, ComparisonsAndClassificationMatchTheX87) {
  std::mt19937_64 random(7);
  const std::vector<S> special = SpecialValues();
  int wrong = 0;
  std::string first;
  for (int i = 0; i < 200000; ++i) {
    const auto pick = [&] {
      switch (random() % 4) {
        case 0:
          return special[random() % special.size()];
        case 1:
          // Whole numbers from -3 to 3 make equal pairs, zeros and opposite signs common, which
          // random exponents hardly ever do.
          return S(static_cast<int>(random() % 7) - 3);
        default:
          return RandomIn(random, 0, 32766);
      }
    };
    const S a = pick();
    // In a quarter of the rounds b is a itself. That exercises equality and, when a is a NaN, the
    // rule that it does not equal itself.
    const S b = (random() & 3) == 0 ? a : pick();
    volatile long double hx = Hard(a);
    volatile long double hy = Hard(b);
    const long double x = hx;
    const long double y = hy;
    // The two arrays run in parallel, and the index in the message is the position here: 0 to 5
    // are the relations in the order written, 6 to 9 are IsNan, IsInf, IsFinite and SignBit of a.
    // A new test must go to the same place in both.
    const bool soft[] = {a<b, a <= b, a> b, a >= b,    a == b,       a != b,
                         a.IsNan(),         a.IsInf(), a.IsFinite(), a.SignBit()};
    const bool hard[] = {x<y, x <= y, x> y, x >= y,        x == y,           x != y,
                         std::isnan(x),     std::isinf(x), std::isfinite(x), std::signbit(x)};
    for (std::size_t k = 0; k < std::size(soft); ++k) {
      // The count rises only on a mismatch, since && stops before it otherwise, and the text
      // describes the first one.
      if (soft[k] != hard[k] && ++wrong == 1) {
        first = "test " + std::to_string(k) + " on " + Bits(a) + ", " + Bits(b);
      }
    }
  }
  EXPECT_EQ(wrong, 0) << first;
}

TEST(SoftExtendedTest, UnaryMinusAndAbsoluteValueTouchOnlyTheSign) {
  for (const S v : SpecialValues()) {
    volatile long double h = Hard(v);
    // A minus done as 0 - v would fail here: it turns +0 into +0 instead of -0, and it makes a
    // signalling NaN quiet.
    EXPECT_TRUE(SameBits(-v, Soft(-h))) << Bits(v);
    EXPECT_TRUE(SameBits(v.Abs(), Soft(std::fabs(h)))) << Bits(v);
  }
}

TEST(SoftExtendedTest, ConversionsFromAndToDoubleMatchTheX87) {
  std::mt19937_64 random(11);
  TMismatches from;
  int toDouble = 0, toFloat = 0;
  std::string firstTo;
  for (int i = 0; i < 200000; ++i) {
    // Any double pattern: NaNs, subnormals and infinities included.
    const std::uint64_t bits = random();
    volatile double d = std::bit_cast<double>(bits);
    // The label holds the double's bit pattern as a decimal integer, not its value, so that NaNs
    // can be told apart.
    from.Check("from double " + std::to_string(bits), S(static_cast<double>(d)),
               Soft(static_cast<long double>(d)));
    // Extended values around double's and float's ranges, ties included.
    S v = (random() & 1) != 0 ? RandomIn(random, 16383 - 1100, 16383 + 1030)
                              : RandomIn(random, 16383 - 160, 16383 + 130);
    // A double keeps 53 of the 64 bits and drops 11. Setting those to 0x400 leaves exactly half a
    // unit, a tie for a normal double. A float drops 40 bits, so for it this is no tie in general.
    if ((random() & 3) == 0) {
      v = Make(v.Negative(), v.BiasedExponent(), (v.Significand() & ~0x7FFull) | 0x400);
    }
    // This comes last so that a special value replaces whatever was drawn. The two calls return
    // equal lists, so an index taken from one size fits the other.
    if ((random() & 15) == 0) v = SpecialValues()[random() % SpecialValues().size()];
    volatile long double h = Hard(v);
    const double hd = static_cast<double>(h);
    const double sd = static_cast<double>(v);
    // The patterns are compared, because == would fail for equal NaNs and overlook the sign of a
    // zero.
    if (std::bit_cast<std::uint64_t>(hd) != std::bit_cast<std::uint64_t>(sd) && ++toDouble == 1) {
      firstTo = "to double " + Bits(v);
    }
    const float hf = static_cast<float>(h);
    const float sf = static_cast<float>(v);
    if (std::bit_cast<std::uint32_t>(hf) != std::bit_cast<std::uint32_t>(sf) && ++toFloat == 1) {
      // The text is appended to the one for double, and both expectations below print the whole,
      // so read the part that names the failing type.
      firstTo += " to float " + Bits(v);
    }
  }
  EXPECT_EQ(from.Count(), 0) << from.Text();
  EXPECT_EQ(toDouble, 0) << firstTo;
  EXPECT_EQ(toFloat, 0) << firstTo;
}

TEST(SoftExtendedTest, ConversionsFromAndToIntegersMatchStaticCast) {
  std::mt19937_64 random(13);
  TMismatches from;
  for (int i = 0; i < 100000; ++i) {
    // The random shift spreads the values over lengths from 1 to 64 bits; unshifted numbers alone
    // would nearly all be huge.
    const auto n64 = static_cast<long long>(random() >> (random() % 64));
    const long long n = (random() & 1) != 0 ? n64 : -n64;
    volatile long long vn = n;
    // A long long fits the 64-bit significand, so the conversion has nothing to round and the bits
    // must be exact.
    from.Check("from " + std::to_string(n), S(n), Soft(static_cast<long double>(vn)));
    // The cast keeps the low 32 bits, so the int takes both signs whatever the sign of n.
    volatile int vi = static_cast<int>(n);
    from.Check("from int", S(static_cast<int>(n)), Soft(static_cast<long double>(vi)));
  }
  EXPECT_EQ(from.Count(), 0) << from.Text();

  // Truncation toward zero, in range: halves, values just inside the ends.
  int wrong = 0;
  std::string first;
  for (int i = 0; i < 100000; ++i) {
    // Exponents up to 16383 + 62 keep the magnitude below 2^63, and the + 30 further down keeps it
    // below 2^31, so both casts are defined. The lower end, an eighth, gives values that truncate
    // to 0.
    const S v = RandomIn(random, 16383 - 3, 16383 + 62);
    volatile long double h = Hard(v);
    if (static_cast<long long>(v) != static_cast<long long>(h) && ++wrong == 1) first = Bits(v);
    const S small = RandomIn(random, 16383 - 3, 16383 + 30);
    volatile long double hs = Hard(small);
    if (static_cast<int>(small) != static_cast<int>(hs) && ++wrong == 1) first = Bits(small);
  }
  EXPECT_EQ(wrong, 0) << first;
  // The most negative numbers are written as a difference because C++ has no negative literals:
  // 9223372036854775808 by itself does not fit a long long.
  const S ends[] = {S(-9223372036854775807LL - 1),
                    S(9223372036854775807LL) - 1024,
                    S(-2147483647 - 1),
                    S(2147483647),
                    S(-0.75),
                    Make(true, 0, 0)};
  for (const S v : ends) {
    volatile long double h = Hard(v);
    EXPECT_EQ(static_cast<long long>(v), static_cast<long long>(h)) << Bits(v);
    EXPECT_EQ(static_cast<int>(v), static_cast<int>(h)) << Bits(v);
  }
}

// Out of the integer's range (undefined for static_cast in C++, but the x87
// stores its "integer indefinite", the most negative value, and so does the
// software type).
TEST(SoftExtendedTest, OutOfRangeIntegersAreTheX87sIndefinite) {
  const S nan = Make(false, 0x7FFF, 0xC000000000000000u);
  const S inf = Make(false, 0x7FFF, 1ull << 63);
  // 9223372036854775808.0 is 2^63, the first value too large. The expected result is the fixed
  // minimum, since a static_cast of the long double would be undefined here.
  for (const S v : {S(9.3e18), S(-9.3e18), S(1e300), S(9223372036854775808.0), inf, -inf, nan}) {
    EXPECT_EQ(static_cast<long long>(v), std::numeric_limits<long long>::min()) << Bits(v);
  }
  // 2147483648.0 is 2^31, the first value too large for an int, and -2147483649.0 is the first
  // whole number too small.
  for (const S v : {S(2147483648.0), S(-2147483649.0), S(1e300), inf, nan}) {
    EXPECT_EQ(static_cast<int>(v), std::numeric_limits<int>::min()) << Bits(v);
  }
}

// The encodings that the arithmetic treats as invalid are left out: the C
// library's whole-number functions work on the bits and give them their own
// meanings.
std::vector<S> ValidSpecialValues() {
  std::vector<S> values;
  for (const S v : SpecialValues()) {
    const bool integerBit = (v.Significand() >> 63) != 0;
    // Exponent 0 passes with or without the integer bit, which keeps the zeros, subnormals and
    // pseudo-denormals. With a larger exponent a clear integer bit marks the unnormal, the
    // pseudo-infinity and the pseudo-NaN, which are dropped.
    if (v.BiasedExponent() == 0 || integerBit) values.push_back(v);
  }
  return values;
}

TEST(SoftExtendedTest, WholeNumbersAndRemaindersMatchTheCLibrary) {
  std::mt19937_64 random(17);
  TMismatches m;
  for (int i = 0; i < 100000; ++i) {
    S v = RandomIn(random, 16383 - 3, 16383 + 66);
    // Random significands almost never hit a half exactly, so one value in eight is a multiple of
    // 0.25 between -250 and 250.
    if ((random() & 7) == 0) {
      // Exact halves and quarters.
      v = S(static_cast<int>(random() % 2001) - 1000) * S(0.25);
    }
    if ((random() & 31) == 0) v = ValidSpecialValues()[random() % ValidSpecialValues().size()];
    volatile long double h = Hard(v);
    m.Check("floor " + Bits(v), v.Floor(), Soft(std::floor(h)));
    m.Check("ceil " + Bits(v), v.Ceil(), Soft(std::ceil(h)));
    m.Check("trunc " + Bits(v), v.Trunc(), Soft(std::trunc(h)));
    // Round takes a half away from zero and NearbyInt, in the default rounding mode, to the even
    // neighbour: 2.5 gives 3 here and 2 in the next line.
    m.Check("round " + Bits(v), v.Round(), Soft(std::round(h)));
    m.Check("nearbyint " + Bits(v), v.NearbyInt(), Soft(std::nearbyint(h)));
    // Half of the divisors are near 1 and leave ordinary remainders. The others have any finite
    // exponent: a huge one returns v itself, a tiny one makes the quotient enormous while the
    // remainder still has to be exact.
    const S d =
        (random() & 1) != 0 ? RandomIn(random, 16383 - 10, 16383 + 10) : RandomIn(random, 0, 32766);
    volatile long double hd = Hard(d);
    m.Check("fmod " + Bits(v) + " " + Bits(d), v.Fmod(d), Soft(std::fmod(h, hd)));
  }
  EXPECT_EQ(m.Count(), 0) << m.Text();
}

TEST(SoftExtendedTest, LimitsAndConstantsAreTheX87Types) {
  using L = std::numeric_limits<long double>;
  using N = std::numeric_limits<S>;
  // Compared as bits, so that the NaN below can be checked in the same way as the numbers.
  EXPECT_TRUE(SameBits(N::max(), Soft(L::max())));
  EXPECT_TRUE(SameBits(N::lowest(), Soft(L::lowest())));
  EXPECT_TRUE(SameBits(N::min(), Soft(L::min())));
  EXPECT_TRUE(SameBits(N::denorm_min(), Soft(L::denorm_min())));
  EXPECT_TRUE(SameBits(N::epsilon(), Soft(L::epsilon())));
  EXPECT_TRUE(SameBits(N::infinity(), Soft(L::infinity())));
  EXPECT_TRUE(SameBits(N::quiet_NaN(), Soft(L::quiet_NaN())));
  EXPECT_EQ(N::digits, L::digits);
  EXPECT_EQ(N::max_exponent, L::max_exponent);
  EXPECT_EQ(N::min_exponent, L::min_exponent);
  EXPECT_TRUE(SameBits(std::numbers::pi_v<S>, Soft(std::numbers::pi_v<long double>)));
  EXPECT_TRUE(SameBits(std::numbers::e_v<S>, Soft(std::numbers::e_v<long double>)));
  EXPECT_TRUE(SameBits(std::numbers::sqrt2_v<S>, Soft(std::numbers::sqrt2_v<long double>)));
  EXPECT_TRUE(SameBits(std::numbers::ln2_v<S>, Soft(std::numbers::ln2_v<long double>)));
}

// A literal as the compiler reads it, with the software suffix, and as text.
struct TLiteral {
  const char* Text;
  long double Compiler;
  // Soft is a value here; in CheckLiterals, l.Soft is this member and Soft(...) the conversion
  // function.
  S Soft;
};

// Each literal is checked two ways: the suffix against the compiler's L literal, then the parsed
// text against the suffix. If both hold, the three readings agree.
void CheckLiterals(const std::vector<TLiteral>& literals) {
  for (const TLiteral& l : literals) {
    EXPECT_TRUE(SameBits(l.Soft, Soft(l.Compiler)))
        << l.Text << ": _extended " << Bits(l.Soft) << ", L " << Bits(Soft(l.Compiler));
    // A sign inside the macro's parentheses is C++'s unary minus.
    const std::string text = l.Text;
    const bool minus = text.front() == '-';
    const auto parsed = TExtendedLiteral::Parse(minus ? text.substr(1) : text);
    // Needed before parsed is dereferenced. A failure leaves CheckLiterals at once, so the
    // literals after it in the list go unchecked.
    ASSERT_TRUE(parsed.has_value()) << l.Text;
    EXPECT_TRUE(SameBits(minus ? -*parsed : *parsed, l.Soft)) << l.Text;
  }
}

TEST(SoftExtendedTest, EveryLiteralOfTheCoreIsTheCompilersLiteral) {
  const std::vector<TLiteral> core = {
#include "CoreLiterals.inc"
  };
  // An empty list would pass CheckLiterals without testing anything.
  EXPECT_GE(core.size(), 10u);  // the list was generated
  CheckLiterals(core);
}

TEST(SoftExtendedTest, LiteralsAreTheCompilersLiterals) {
  // Among these are the ends of the range and hexadecimal texts longer than 64 bits. Of the
  // latter, the one ending in 6a8 lies a quarter of a unit above a representable value and rounds
  // down; the one ending in 6b8 lies three quarters above it and rounds up.
  CheckLiterals({
      {"9.81", 9.81L, 9.81_extended},
      {"0.1", 0.1L, 0.1_extended},
      {"0.9993", 0.9993L, 0.9993_extended},
      {"1e-15", 1e-15L, 1e-15_extended},
      {"0x1.921fb54442d1846ap+1", 0x1.921fb54442d1846ap+1L, 0x1.921fb54442d1846ap+1_extended},
      {"0x1.921fb54442d1846a8p+1", 0x1.921fb54442d1846a8p+1L, 0x1.921fb54442d1846a8p+1_extended},
      {"0x1.921fb54442d1846b8p+1", 0x1.921fb54442d1846b8p+1L, 0x1.921fb54442d1846b8p+1_extended},
      {"0x0.0001p-16380", 0x0.0001p-16380L, 0x0.0001p-16380_extended},
      {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L,
       3.14159265358979323846264338327950288_extended},
      {"1.18973149535723176502e+4932", 1.18973149535723176502e+4932L,
       1.18973149535723176502e+4932_extended},
      {"3.36210314311209350626e-4932", 3.36210314311209350626e-4932L,
       3.36210314311209350626e-4932_extended},
      {"3.64519953188247460253e-4951", 3.64519953188247460253e-4951L,
       3.64519953188247460253e-4951_extended},
      {"5e-4951", 5e-4951L, 5e-4951_extended},
      {".5", .5L, .5_extended},
      {"2.", 2.L, 2._extended},
      {"1000.0", 1000.0L, 1000.0_extended},
      {"12345678901234567890123.0", 12345678901234567890123.0L, 12345678901234567890123.0_extended},
      {"0.000000000000000000000000000001", 0.000000000000000000000000000001L,
       0.000000000000000000000000000001_extended},
      {"1E5", 1E5L, 1E5_extended},
      {"0.0", 0.0L, 0.0_extended},
  });
  EXPECT_FALSE(TExtendedLiteral::Parse("").has_value());
  EXPECT_FALSE(TExtendedLiteral::Parse("1.2.3").has_value());
  EXPECT_FALSE(TExtendedLiteral::Parse("1e").has_value());
  EXPECT_FALSE(TExtendedLiteral::Parse("0x1.8").has_value());  // a hex float needs its p
  EXPECT_FALSE(TExtendedLiteral::Parse("1.5f").has_value());
  // The apostrophe is C++'s digit separator and is skipped, so the value is 1000.5.
  EXPECT_TRUE(SameBits(*TExtendedLiteral::Parse("1'000.5"), S(1000.5)));
}

// strtold takes its decimal point from the C locale in force, so the texts with a point rely on
// the default one.
S Strtold(const std::string& text) { return Soft(std::strtold(text.c_str(), nullptr)); }

TEST(SoftExtendedTest, DecimalTextsRoundAsStrtoldDoes) {
  std::mt19937_64 random(19);
  TMismatches m;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // About 20 digits fill a 64-bit significand, so many of these texts carry more than that, and
    // one in ten may run to 200.
    const int digits = 1 + static_cast<int>(random() % (i % 10 == 0 ? 200 : 40));
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
    // The point goes before one of the digits, possibly the first, as in .123, but never after the
    // last.
    if (random() & 1) text.insert(random() % text.size(), ".");
    // Each fourth text has an exponent from -4970 to 4930, which reaches past the smallest
    // subnormal and, with enough digits, past the largest finite value. The others stay between
    // -30 and 30.
    const int range = (i % 4 == 0) ? 9900 : 60;
    text += "e" + std::to_string(static_cast<int>(random() % (range + 1)) - range / 2 -
                                 (i % 4 == 0 ? 20 : 0));
    m.Check(text, *TExtendedLiteral::Parse(text), Strtold(text));
  }
  EXPECT_EQ(m.Count(), 0) << m.Text();
}

// The exact decimal of a + b for two exact decimals written with the same
// number of places after the point.
std::string AddDecimals(const std::string& a, const std::string& b) {
  // Both numbers must contain a point: the padding below adds zeros in front until the positions
  // agree, and would not end if one had none. 9.5 and 10.5 become 09.5 and 10.5.
  const auto point = [](const std::string& s) { return s.find('.'); };
  std::string x = a, y = b;
  while (point(x) < point(y)) x.insert(0, "0");
  while (point(y) < point(x)) y.insert(0, "0");
  std::string sum(x.size(), '0');
  int carry = 0;
  // Works from the last digit to the first. The point is copied and the carry passes over it: 7 +
  // 8 with a carry of 1 writes 6 and carries 1.
  for (std::size_t i = x.size(); i-- > 0;) {
    if (x[i] == '.') {
      sum[i] = '.';
      continue;
    }
    const int d = (x[i] - '0') + (y[i] - '0') + carry;
    sum[i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  // A carry left at the end needs a new leading digit: 9.5 + 9.5 gives 19.0.
  return carry != 0 ? "1" + sum : sum;
}

std::string ExactDecimal(S v) {
  std::vector<char> buffer(24000);
  // The smallest subnormal is 2^-16445 and needs 16445 places, so 16500 write out any finite value
  // in full. With up to 4933 digits before the point, the text still fits the 24000 characters.
  std::snprintf(buffer.data(), buffer.size(), "%.16500Lf", Hard(v));
  return buffer.data();
}

// Half of an exact decimal, exact (one more place).
std::string HalveDecimal(const std::string& a) {
  std::string half;
  int rest = 0;
  // Long division by 2, digit by digit. The added 0 takes up the last remainder: 0.3 is read as
  // 0.30 and gives 0.15.
  for (const char c : a + "0") {
    if (c == '.') {
      half += '.';
      continue;
    }
    const int d = rest * 10 + (c - '0');
    half += static_cast<char>('0' + d / 2);
    rest = d % 2;
  }
  return half;
}

// The points exactly halfway between two neighbours, written out in full
// (up to 11500 significant digits), go to the even one; a little more goes
// up.
TEST(SoftExtendedTest, HalfwayTextsGoToTheEvenNeighbour) {
  std::mt19937_64 random(23);
  TMismatches m;
  for (int i = 0; i < 60; ++i) {
    // Subnormal, just normal, and around 1.
    const int e = i < 10   ? static_cast<int>(random() % 3)
                  : i < 20 ? 1 + static_cast<int>(random() % 200)
                           : 16383 - 300 + static_cast<int>(random() % 600);
    const S low = Make(false, e, e == 0 ? random() >> 1 : random() | (1ull << 63));
    // nextafter also handles the step into the next binade and from the largest subnormal to the
    // smallest normal, where adding 1 to the significand would not do.
    const S high = Soft(std::nextafter(Hard(low), HUGE_VALL));
    const std::string tie = HalveDecimal(AddDecimals(ExactDecimal(low), ExactDecimal(high)));
    // Neighbours have consecutive significands, so exactly one is even. At the top of a binade low
    // ends in a 1 bit and high is the next power of two, which is even.
    const S even = (low.Significand() & 1) == 0 ? low : high;
    m.Check("tie above " + Bits(low), *TExtendedLiteral::Parse(tie), even);
    // Holds the C library to the same answer, as the random decimal test relies on it. In this
    // message the value called soft is strtold's.
    m.Check("tie above " + Bits(low) + " (strtold)", Strtold(tie), even);
    // The tie has 16501 places, so this adds 1 in place 16505. A reader that stopped looking at
    // digits earlier would still see a tie and could choose low.
    m.Check("just above the tie above " + Bits(low), *TExtendedLiteral::Parse(tie + "0001"), high);
  }
  EXPECT_EQ(m.Count(), 0) << m.Text();
}

}  // namespace

#endif
