// SPDX-License-Identifier: GPL-3.0-or-later
// The force arrow's shaft and barbs for values of either sign.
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

struct TArrowCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TArrowCase& c) { return out << c.Name; }
  Extended Value;
  int Right;
  int Vertex;
  int BarbX;
  int FirstBarbY;
  int SecondBarbY;
};

class VectorArrowTest : public VectorDrawTest, public ::testing::WithParamInterface<TArrowCase> {};

TEST_P(VectorArrowTest, ShaftFromVertexToTailThenTwoBarbs) {
  const TArrowCase& c = GetParam();
  FArrow.SetRight(-1);  // an output of Draw: replaced

  const auto calls = DrawnAfterBase(c.Value);

  EXPECT_EQ(FArrow.FRight, c.Right);
  const std::string vertex = "MoveTo(" + std::to_string(c.Vertex) + ",75)";
  const std::string barbX = std::to_string(c.BarbX);
  EXPECT_THAT(calls,
              ElementsAre("PenWidth", vertex, "LineTo(400,75)", vertex,
                          "LineTo(" + barbX + "," + std::to_string(c.FirstBarbY) + ")", vertex,
                          "LineTo(" + barbX + "," + std::to_string(c.SecondBarbY) + ")"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, VectorArrowTest,
    ::testing::Values(
        // Pointing left: every offset changes sign.
        TArrowCase{"MinusTwenty", -EXTENDED_LITERAL(20.0), 200, 202, 206, 78, 72},
        TArrowCase{"Ten", EXTENDED_LITERAL(10.0), 500, 498, 494, 72, 78},
        // A force below 6 units gets a head Round(value) pixels long.
        TArrowCase{"ThreeShortensTheHead", EXTENDED_LITERAL(3.0), 430, 428, 427, 72, 78},
        TArrowCase{"TwoAndAHalfHeadRoundsToEven", EXTENDED_LITERAL(2.5), 425, 423, 423, 72, 78},
        TArrowCase{"MinusThreeShortensTheHead", -EXTENDED_LITERAL(3.0), 370, 372, 373, 78, 72},
        TArrowCase{"TinyValueHasNoHead", EXTENDED_LITERAL(0.02), 400, 398, 400, 72, 78},
        // -2.5 pixels round to -2.
        TArrowCase{"MinusAQuarterRightRoundsToEven", -EXTENDED_LITERAL(0.25), 398, 400, 398, 78,
                   72}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
