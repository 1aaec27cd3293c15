// SPDX-License-Identifier: GPL-3.0-or-later
// SameAs compares the bits of every parameter.
#include <gtest/gtest.h>

#include <limits>

#include "TParameterTable.h"

namespace {

// Each parameter on its own tells two sets apart, down to the sign of 0;
// a NaN is the same as itself.
TEST(OscillatorParametersTest, SameAsComparesTheBitsOfEachParameter) {
  for (const TParameterRow& row : TParameterTable::Rows) {
    SCOPED_TRACE(row.Key);
    TOscillatorParameters a;
    TOscillatorParameters b;
    a.*row.Member = EXTENDED_LITERAL(0.0);
    b.*row.Member = -EXTENDED_LITERAL(0.0);
    EXPECT_FALSE(a.SameAs(b));
    b.*row.Member = EXTENDED_LITERAL(0.0);
    EXPECT_TRUE(a.SameAs(b));
    a.*row.Member = std::numeric_limits<Extended>::quiet_NaN();
    b.*row.Member = a.*row.Member;
    EXPECT_TRUE(a.SameAs(b));
  }
}

}  // namespace
