// SPDX-License-Identifier: GPL-3.0-or-later
// What the sweep refuses to measure.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ResonanceSweepTestSupport.h"
#include "SweepRefusal.h"
#include "TResonanceSweep.h"
#include "TextbookResponse.h"

namespace {

// Checks that a sweep request gets the expected verdict from CheckSweep and that building a
// TResonanceSweep agrees with it. Every case takes the same path: CheckSweep gets the range and
// the point count as they stand, then the sweep gets the list that Frequencies makes from them.
// The verdict None must go with a constructor that does not throw, a refusal with
// std::invalid_argument. Run is not called, so nothing is measured here.
struct RefusalCase {
  const char* Name;
  TOscillatorParameters Params;
  double From, To;
  int Points;
  TSweepRefusal Expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the name for a
// failing case, instead of the bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.Name; }

// Copies the shared Driven set and changes the mass alone, so a refusal in these cases can only
// come from the mass.
TOscillatorParameters WithMass(double m) {
  TOscillatorParameters p = Driven;
  p.FMass = m;
  return p;
}

class SweepRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// The 0.1 ms step gives 20 steps a period at w = 2*pi/(20*0.0001) = 3141.59 rad/s.
TEST_P(SweepRefusalTest, CheckSweepAndTheSweepRefuseAlike) {
  const RefusalCase& c = GetParam();
  EXPECT_EQ(CheckSweep(c.Params, c.From, c.To, c.Points), c.Expected);
  // The NoPoints case ends here: a count of 0 gives no list to build a sweep from, so only the
  // verdict is compared.
  if (c.Points < 1) return;
  const std::vector<double> list = TResonanceSweep::Frequencies(c.From, c.To, c.Points);
  if (c.Expected == TSweepRefusal::None) {
    EXPECT_NO_THROW(TResonanceSweep(c.Params, list));
  } else {
    EXPECT_THROW(TResonanceSweep(c.Params, list), std::invalid_argument);
  }
}

// Requests wrong in two ways fix the order of the checks: no drive with mass 0 must report
// NoDrive, and -1 to 5000 must report the range, although 5000 rad/s leaves only about 12.6 steps
// a period. At 3142 rad/s there are 2*pi/(3142*0.0001) = 19.997 steps, just too few.
INSTANTIATE_TEST_SUITE_P(
    Requests, SweepRefusalTest,
    ::testing::Values(
        RefusalCase{"Accepted", Driven, 0.5, 20.0, 60, TSweepRefusal::None},
        RefusalCase{"OnePoint", Driven, 3.0, 3.0, 1, TSweepRefusal::None},
        RefusalCase{"DownwardRange", Driven, 20.0, 0.5, 7, TSweepRefusal::None},
        RefusalCase{"NoDrive", {.FViscousCoeff = 1.0}, 1.0, 9.0, 9, TSweepRefusal::NoDrive},
        RefusalCase{"NoDriveBeforeNoMass", {.FMass = 0.0}, 1.0, 9.0, 9, TSweepRefusal::NoDrive},
        RefusalCase{"ZeroMass", WithMass(0.0), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"NegativeMass", WithMass(-0.5), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"InfiniteMass", WithMass(Inf), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"MassNotANumber", WithMass(NaN), 1.0, 9.0, 9, TSweepRefusal::NoMass},
        RefusalCase{"NoPoints", Driven, 1.0, 9.0, 0, TSweepRefusal::RangeNotPositive},
        RefusalCase{"ZeroStart", Driven, 0.0, 9.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"NegativeEnd", Driven, 1.0, -9.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"InfiniteEnd", Driven, 1.0, Inf, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"StartNotANumber", Driven, NaN, 9.0, 9, TSweepRefusal::RangeNotPositive},
        // Both ends positive, but the last point rounds to 0.
        RefusalCase{"LastPointRoundsToZero", Driven, 1e300, 1e-300, 3,
                    TSweepRefusal::RangeNotPositive},
        RefusalCase{"RangeBeforeSteps", Driven, -1.0, 5000.0, 9, TSweepRefusal::RangeNotPositive},
        RefusalCase{"TwentyStepsAPeriod", Driven, 1.0, 3141.0, 2, TSweepRefusal::None},
        RefusalCase{"JustUnderTwentySteps", Driven, 1.0, 3142.0, 2,
                    TSweepRefusal::TooFewStepsPerPeriod},
        RefusalCase{"FarTooFast", Driven, 1e5, 1e20, 3, TSweepRefusal::TooFewStepsPerPeriod}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

}  // namespace
