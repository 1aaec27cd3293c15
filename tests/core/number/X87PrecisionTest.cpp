// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 precision of a thread raised to the 64 bits of Extended, as a
// Windows thread needs it.
#include "X87Precision.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ExtendedReal.h"
#include "ExtendedTestSupport.h"

namespace {

#ifdef WAVORIN_TEST_X87_CONTROL

using namespace extendedtest;

// 1/3 divided out by the x87 at the thread's present precision.
Extended Third() {
  volatile Extended one = 1;
  volatile Extended three = 3;
  volatile Extended third = one / three;
  return third;
}

TEST(X87PrecisionTest, RaisesADoublesPrecisionToTheFullSignificand) {
  const std::uint16_t saved = X87ControlWord();
  SetX87ControlWord(AtDoublePrecision(saved));
  const Extended atDoublePrecision = Third();
  const bool changed = EnsureFullX87Precision();
  const std::uint16_t after = X87ControlWord();
  const Extended atFullPrecision = Third();
  const bool changedAgain = EnsureFullX87Precision();
  SetX87ControlWord(saved);

  // The 53-bit quotient, which shows that the precision was in force ...
  EXPECT_EQ(SignificandOf(atDoublePrecision), 0xAAAAAAAAAAAAA800u);
  // ... and then the whole 64 bits, with the rest of the control word kept.
  EXPECT_TRUE(changed);
  EXPECT_EQ(after, saved | X87PrecisionField);
  EXPECT_EQ(SignificandOf(atFullPrecision), 0xAAAAAAAAAAAAAAABu);
  EXPECT_FALSE(changedAgain);
}

#else

TEST(X87PrecisionTest, DoesNothingWithoutTheX87) { EXPECT_FALSE(EnsureFullX87Precision()); }

#endif

}  // namespace
