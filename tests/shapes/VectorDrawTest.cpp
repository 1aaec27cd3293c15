// SPDX-License-Identifier: GPL-3.0-or-later
// The force arrow: a zero value, the back and the scale, a runaway value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "TRecordingCanvas.h"
#include "TVectorShape.h"
#include "VectorDrawFixture.h"

namespace {

using ::testing::ElementsAre;

TEST_F(VectorDrawTest, ZeroValueSetsRightToLeftAndDrawsNothing) {
  FArrow.SetRight(123);

  EXPECT_THAT(DrawnAfterBase(EXTENDED_LITERAL(0.0)), ElementsAre("PenWidth"));
  EXPECT_EQ(FArrow.FRight, 400);
}

TEST_F(VectorDrawTest, BackComesFromTheSurfacesPenWidth) {
  // A negative width leaves the surface's width 4 in place: back 3, barb 2,
  // head 4.
  FArrow.SetPenWidth(-1);
  FCanvas.SetPenWidth(4);

  const auto calls = DrawnAfterBase(EXTENDED_LITERAL(10.0));

  EXPECT_THAT(calls, ElementsAre("PenWidth", "MoveTo(497,75)", "LineTo(400,75)", "MoveTo(497,75)",
                                 "LineTo(496,73)", "MoveTo(497,75)", "LineTo(496,77)"));
}

TEST_F(VectorDrawTest, ScaleComesFromTheSharedVectorScale) {
  VectorScale = EXTENDED_LITERAL(2.5);

  DrawnAfterBase(-EXTENDED_LITERAL(20.0));

  EXPECT_EQ(FArrow.FRight, 350);
}

TEST_F(VectorDrawTest, RunawayValueSaturatesTheRightEnd) {
  DrawnAfterBase(EXTENDED_LITERAL(1e30));
  EXPECT_EQ(FArrow.FRight, std::numeric_limits<int>::max());

  DrawnAfterBase(-EXTENDED_LITERAL(1e30));
  EXPECT_EQ(FArrow.FRight, std::numeric_limits<int>::min() + 400);  // Round saturated, plus left
}

}  // namespace
