// SPDX-License-Identifier: GPL-3.0-or-later
// The model's own elementary functions: the cosine (and sine) against the C
// library's cosl (sinl) that made the golden traces, bit for bit, over the
// driving force's arguments and the awkward ones; the others against values
// computed with MPFR (scripts/model-math-tables), within their stated bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ExtendedTestSupport.h"
#include "ModelMath.h"

namespace {

struct TModelMathReference {
  const char* Function;
  Extended X;
  Extended Y;
  Extended High;  // the true value is High + Low
  Extended Low;
};

#include "ModelMathReference.inc"

bool SameBits(Extended a, Extended b) {
  if (IsNan(a) || IsNan(b)) return IsNan(a) && IsNan(b);
  return SignAndExponentOf(a) == SignAndExponentOf(b) && SignificandOf(a) == SignificandOf(b);
}

// The traces were made with the x86-64 GNU C library; elsewhere its cosl is
// not the reference.
#if defined(__x86_64__) && defined(__GLIBC__)
constexpr bool HaveReferenceLibrary = true;
#else
constexpr bool HaveReferenceLibrary = false;
#endif

// Compares Cos and Sin with cosl and sinl at every argument; returns the
// arguments where they differ (at most a few, for the message).
struct TDifferences {
  long Compared = 0;
  std::vector<Extended> Cos;
  std::vector<Extended> Sin;
};

void Compare(Extended x, TDifferences& d) {
  ++d.Compared;
  if (!SameBits(modelmath::Cos(x), extendedtest::LibraryCos(x)) && d.Cos.size() < 5)
    d.Cos.push_back(x);
  if (!SameBits(modelmath::Sin(x), extendedtest::LibrarySin(x)) && d.Sin.size() < 5)
    d.Sin.push_back(x);
}

std::string Listed(const std::vector<Extended>& xs) {
  std::string s;
  char buffer[64];
  for (Extended x : xs) {
    std::snprintf(buffer, sizeof buffer, " %La", LongDoubleOf(x));
    s += buffer;
  }
  return s;
}

// The driving force's arguments t*w + phase: t a whole number of 0.1 ms steps
// up to 10 hours, w as typed in the panel (0 to 50 rad/s, to 0.01) or any
// number in the sweep's range (up to 3141.59 rad/s, 10 minutes), and the phase
// 0 as in the model or any angle.
TEST(ModelMathTest, CosineIsTheReferenceLibrarysOnTheModelsArguments) {
  if (!HaveReferenceLibrary) GTEST_SKIP() << "no reference cosl on this platform";
  std::mt19937_64 random(20261218);
  std::uniform_int_distribution<long> steps(0, 360'000'000);
  std::uniform_int_distribution<int> hundredths(0, 5000);
  std::uniform_real_distribution<double> anyW(0, 3141.59);
  std::uniform_real_distribution<double> anyPhase(-3.2, 3.2);
  const Extended dt = EXTENDED_LITERAL(0.0001);
  TDifferences d;
  for (int i = 0; i < 1'000'000; ++i) {
    const Extended t = static_cast<Extended>(steps(random)) * dt;
    switch (i % 4) {
      case 0:
      case 1:
        Compare(t * (static_cast<Extended>(hundredths(random)) / 100), d);
        break;
      case 2:
        Compare(t / 60 * static_cast<Extended>(anyW(random)), d);
        break;
      default:
        Compare(t * (static_cast<Extended>(hundredths(random)) / 100) +
                    static_cast<Extended>(anyPhase(random)),
                d);
        break;
    }
  }
  EXPECT_EQ(d.Compared, 1'000'000);
  EXPECT_TRUE(d.Cos.empty()) << "cos differs at" << Listed(d.Cos);
  EXPECT_TRUE(d.Sin.empty()) << "sin differs at" << Listed(d.Sin);
}

// Steps accumulated as the model accumulates them, at the default drive
// frequencies: every step of the first simulated minute.
TEST(ModelMathTest, CosineIsTheReferenceLibrarysAlongARun) {
  if (!HaveReferenceLibrary) GTEST_SKIP() << "no reference cosl on this platform";
  TDifferences d;
  for (const Extended w : {EXTENDED_LITERAL(1.0), EXTENDED_LITERAL(3.0), EXTENDED_LITERAL(4.47),
                           EXTENDED_LITERAL(50.0)}) {
    Extended t = 0;
    for (int i = 0; i < 600'000; i += 4) {
      t += EXTENDED_LITERAL(0.0004);
      Compare(t * w, d);
    }
  }
  EXPECT_TRUE(d.Cos.empty()) << "cos differs at" << Listed(d.Cos);
  EXPECT_TRUE(d.Sin.empty()) << "sin differs at" << Listed(d.Sin);
}

// The arguments where a reduction or a kernel goes wrong first: 0, tiny and
// subnormal numbers, the edges of the kernels' ranges and of their table,
// the numbers nearest to multiples of pi/2 and their neighbours, powers of
// two up to the largest number, infinities and NaN.
TEST(ModelMathTest, CosineIsTheReferenceLibrarysAtTheEdges) {
  if (!HaveReferenceLibrary) GTEST_SKIP() << "no reference cosl on this platform";
  std::vector<Extended> xs = {
      EXTENDED_LITERAL(0.0),
      std::numeric_limits<Extended>::denorm_min(),
      std::numeric_limits<Extended>::min(),
      EXTENDED_LITERAL(0x1p-70),
      EXTENDED_LITERAL(0x1p-57),
      EXTENDED_LITERAL(0x1.fffffffffffffffep-58),
      EXTENDED_LITERAL(0x1p-33),
      EXTENDED_LITERAL(0x1.921fb54442d1846ap-1),  // pi/4
      EXTENDED_LITERAL(0x1.921fb545fffffffep-1),  // the last without reduction
      EXTENDED_LITERAL(0x1.921fb546p-1),
      std::numeric_limits<Extended>::max(),
      std::numeric_limits<Extended>::infinity(),
      std::numeric_limits<Extended>::quiet_NaN()};
  // The table's points and the half-way points between them.
  for (int k = 19; k <= 101; ++k) {
    xs.push_back(static_cast<Extended>(k) / 128);
    xs.push_back((static_cast<Extended>(k) + EXTENDED_LITERAL(0.5)) / 128);
  }
  // The nearest numbers to k*pi/2 (from its value to 128 bits).
  const Extended halfPiHigh = EXTENDED_LITERAL(0x1.921fb54442d1846ap+0);
  const Extended halfPiLow = -EXTENDED_LITERAL(0x1.d9cceba3f91f1976p-66);
  for (long k = 1; k <= 100'000'000; k = k < 100 ? k + 1 : k * 3 + 1) {
    const auto ke = static_cast<Extended>(k);
    xs.push_back(ke * halfPiHigh + ke * halfPiLow);
  }
  // Every power of two, the number below each and the largest ones.
  for (int e = -16445; e <= 16383; e += (e < -80 || e > 80) ? 97 : 1) {
    xs.push_back(extendedtest::ScaledBy2(EXTENDED_LITERAL(1.0), e));
    xs.push_back(extendedtest::NextAfter(extendedtest::ScaledBy2(EXTENDED_LITERAL(1.0), e),
                                         EXTENDED_LITERAL(0.0)));
  }
  TDifferences d;
  for (std::size_t i = 0, n = xs.size(); i < n; ++i) {
    for (const Extended x :
         {xs[i], extendedtest::NextAfter(xs[i], EXTENDED_LITERAL(0.0)),
          extendedtest::NextAfter(xs[i], std::numeric_limits<Extended>::infinity())}) {
      Compare(x, d);
      Compare(-x, d);
    }
  }
  EXPECT_TRUE(d.Cos.empty()) << "cos differs at" << Listed(d.Cos);
  EXPECT_TRUE(d.Sin.empty()) << "sin differs at" << Listed(d.Sin);
}

// Beyond the model's arguments: any number, from tiny to the largest, where
// the reduction by pi/2 loses the most bits (cosl's own, which Cos follows
// step by step, keeps fewer than 100 in places).
TEST(ModelMathTest, CosineIsTheReferenceLibrarysOnAnyArgument) {
  if (!HaveReferenceLibrary) GTEST_SKIP() << "no reference cosl on this platform";
  std::mt19937_64 random(4);
  std::uniform_int_distribution<int> exponent(-70, 16383);
  std::uniform_int_distribution<int> nearby(20, 70);
  TDifferences d;
  for (int i = 0; i < 200'000; ++i) {
    const Extended significand =
        static_cast<Extended>(random() | 0x8000'0000'0000'0000U) * EXTENDED_LITERAL(0x1p-64);
    Compare(extendedtest::ScaledBy2(significand, i % 2 == 0 ? exponent(random) : nearby(random)),
            d);
  }
  EXPECT_TRUE(d.Cos.empty()) << "cos differs at" << Listed(d.Cos);
  EXPECT_TRUE(d.Sin.empty()) << "sin differs at" << Listed(d.Sin);
}

// The error of each function in units in the last place of the true value,
// over the committed MPFR table: the bounds that ModelMath.h states.
TEST(ModelMathTest, FunctionsAreWithinTheirBoundsOfMpfr) {
  const std::map<std::string, Extended (*)(Extended, Extended)> functions = {
      {"Exp", [](Extended x, Extended) { return modelmath::Exp(x); }},
      {"Expm1", [](Extended x, Extended) { return modelmath::Expm1(x); }},
      {"Log", [](Extended x, Extended) { return modelmath::Log(x); }},
      {"Log1p", [](Extended x, Extended) { return modelmath::Log1p(x); }},
      {"Atan2", [](Extended x, Extended y) { return modelmath::Atan2(y, x); }},
      {"Hypot", [](Extended x, Extended y) { return modelmath::Hypot(x, y); }},
      {"Sin", [](Extended x, Extended) { return modelmath::Sin(x); }},
  };
  const std::map<std::string, double> bounds = {{"Exp", 0.55},  {"Expm1", 0.55}, {"Log", 0.6},
                                                {"Log1p", 0.6}, {"Atan2", 0.51}, {"Hypot", 0.51},
                                                {"Sin", 1.0}};
  std::map<std::string, double> worst;
  std::map<std::string, int> counted;
  for (const TModelMathReference& r : ModelMathReference) {
    const Extended value = functions.at(r.Function)(r.X, r.Y);
    const int e = extendedtest::BinaryExponentOf(r.High);
    const Extended ulp = extendedtest::ScaledBy2(EXTENDED_LITERAL(1.0), e - 64);
    const double error = static_cast<double>(Abs(((value - r.High) - r.Low) / ulp));
    worst[r.Function] = std::max(worst[r.Function], error);
    ++counted[r.Function];
    EXPECT_LE(error, bounds.at(r.Function))
        << r.Function << "(" << static_cast<double>(r.X) << ", " << static_cast<double>(r.Y) << ")";
  }
  for (const auto& [name, error] : worst) {
    std::printf("%-6s %3d values, worst %.3f ulp\n", name.c_str(), counted[name], error);
  }
  EXPECT_EQ(counted.size(), functions.size());
}

// What the sweep and the exact motion meet besides finite arguments.
TEST(ModelMathTest, SpecialValues) {
  const Extended inf = std::numeric_limits<Extended>::infinity();
  const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
  const Extended pi = EXTENDED_LITERAL(0x1.921fb54442d1846ap+1);
  const struct {
    const char* Name;
    Extended Value;
    Extended Expected;
  } cases[] = {
      {"Exp(0)", modelmath::Exp(0), 1},
      {"Exp(-inf)", modelmath::Exp(-inf), 0},
      {"Exp(inf)", modelmath::Exp(inf), inf},
      {"Exp(12000)", modelmath::Exp(12000), inf},
      {"Exp(-12000)", modelmath::Exp(-12000), 0},
      {"Expm1(0)", modelmath::Expm1(0), 0},
      {"Expm1(-inf)", modelmath::Expm1(-inf), -1},
      {"Expm1(-50)", modelmath::Expm1(-50), -1},
      {"Log(1)", modelmath::Log(1), 0},
      {"Log(0)", modelmath::Log(0), -inf},
      {"Log(inf)", modelmath::Log(inf), inf},
      {"Log(-1)", modelmath::Log(-1), nan},
      {"Log1p(0)", modelmath::Log1p(0), 0},
      {"Log1p(-1)", modelmath::Log1p(-1), -inf},
      {"Log1p(-2)", modelmath::Log1p(-2), nan},
      {"Atan2(0, 1)", modelmath::Atan2(0, 1), 0},
      {"Atan2(0, -1)", modelmath::Atan2(0, -1), pi},
      {"Atan2(-0, -0)", modelmath::Atan2(-EXTENDED_LITERAL(0.0), -EXTENDED_LITERAL(0.0)), -pi},
      {"Atan2(1, 0)", modelmath::Atan2(1, 0), pi / 2},
      {"Atan2(-1, 0)", modelmath::Atan2(-1, 0), -pi / 2},
      {"Atan2(1, 1)", modelmath::Atan2(1, 1), pi / 4},
      {"Atan2(1, -inf)", modelmath::Atan2(1, -inf), pi},
      {"Atan2(nan, 1)", modelmath::Atan2(nan, 1), nan},
      {"Hypot(3, 4)", modelmath::Hypot(3, 4), 5},
      {"Hypot(-0, 0)", modelmath::Hypot(-EXTENDED_LITERAL(0.0), 0), 0},
      {"Hypot(inf, nan)", modelmath::Hypot(inf, nan), inf},
      {"Hypot(1e4000, 1e4000)",
       modelmath::Hypot(EXTENDED_LITERAL(1e4000), EXTENDED_LITERAL(1e4000)),
       EXTENDED_LITERAL(1e4000) * SquareRoot(EXTENDED_LITERAL(2.0))},
      {"Hypot(1e-4000, 1e-4000)",
       modelmath::Hypot(EXTENDED_LITERAL(1e-4000), EXTENDED_LITERAL(1e-4000)),
       EXTENDED_LITERAL(1e-4000) * SquareRoot(EXTENDED_LITERAL(2.0))},
      {"Cos(inf)", modelmath::Cos(inf), nan},
      {"Sin(-0)", modelmath::Sin(-EXTENDED_LITERAL(0.0)), -EXTENDED_LITERAL(0.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (IsNan(c.Expected)) {
      EXPECT_TRUE(IsNan(c.Value));
    } else if (c.Expected == 0 || IsInf(c.Expected)) {
      EXPECT_EQ(c.Value, c.Expected);
      EXPECT_EQ(SignBit(c.Value), SignBit(c.Expected));
    } else {
      EXPECT_LE(Abs(c.Value / c.Expected - 1), EXTENDED_LITERAL(0x1p-62))
          << static_cast<double>(c.Value);
    }
  }
}

}  // namespace
