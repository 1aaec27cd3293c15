// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "TRecordingCanvas.h"
#include "TVectorShape.h"

namespace {

using ::testing::ElementsAre;

// The scene's arrow: pen width 2, tail at x = 400, axis y = 75, half height 5,
// so back 2, barb 3 and head 6.
class TVectorDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VectorScale = 10.0L;
    FArrow.SetPenWidth(2);
    FArrow.SetLeft(400);
    FArrow.SetTop(70);
    FArrow.SetBottom(80);
  }
  void TearDown() override { VectorScale = 0; }

  // The calls after the base Draw's three setters.
  std::vector<std::string> DrawnAfterBase(Extended value) {
    FArrow.SetValue(value);
    FCanvas.Clear();
    FArrow.Draw(FCanvas);
    const auto texts = FCanvas.Texts();
    return {texts.begin() + 3, texts.end()};
  }

  TVectorShape FArrow;
  TRecordingCanvas FCanvas;
};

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

class TVectorCasesTest : public TVectorDrawTest,
                         public ::testing::WithParamInterface<TArrowCase> {};

TEST_P(TVectorCasesTest, ShaftFromVertexToTailThenTwoBarbs) {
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

INSTANTIATE_TEST_SUITE_P(Table, TVectorCasesTest,
                         ::testing::Values(
                             // Pointing left: every offset changes sign.
                             TArrowCase{"MinusTwenty", -20.0L, 200, 202, 206, 78, 72},
                             TArrowCase{"Ten", 10.0L, 500, 498, 494, 72, 78},
                             // A force below 6 units gets a head Round(value) pixels long.
                             TArrowCase{"ThreeShortensTheHead", 3.0L, 430, 428, 427, 72, 78},
                             TArrowCase{"TwoAndAHalfHeadRoundsToEven", 2.5L, 425, 423, 423, 72, 78},
                             TArrowCase{"MinusThreeShortensTheHead", -3.0L, 370, 372, 373, 78, 72},
                             TArrowCase{"TinyValueHasNoHead", 0.02L, 400, 398, 400, 72, 78},
                             // -2.5 pixels round to -2.
                             TArrowCase{"MinusAQuarterRightRoundsToEven", -0.25L, 398, 400, 398, 78,
                                        72}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TVectorDrawTest, ZeroValueSetsRightToLeftAndDrawsNothing) {
  FArrow.SetRight(123);

  EXPECT_THAT(DrawnAfterBase(0.0L), ElementsAre("PenWidth"));
  EXPECT_EQ(FArrow.FRight, 400);
}

TEST_F(TVectorDrawTest, BackComesFromTheSurfacesPenWidth) {
  // A negative width leaves the surface's width 4 in place: back 3, barb 2,
  // head 4.
  FArrow.SetPenWidth(-1);
  FCanvas.SetPenWidth(4);

  const auto calls = DrawnAfterBase(10.0L);

  EXPECT_THAT(calls, ElementsAre("PenWidth", "MoveTo(497,75)", "LineTo(400,75)", "MoveTo(497,75)",
                                 "LineTo(496,73)", "MoveTo(497,75)", "LineTo(496,77)"));
}

TEST_F(TVectorDrawTest, ScaleComesFromTheSharedVectorScale) {
  VectorScale = 2.5L;

  DrawnAfterBase(-20.0L);

  EXPECT_EQ(FArrow.FRight, 350);
}

TEST_F(TVectorDrawTest, RunawayValueSaturatesTheRightEnd) {
  DrawnAfterBase(1e30L);
  EXPECT_EQ(FArrow.FRight, std::numeric_limits<int>::max());

  DrawnAfterBase(-1e30L);
  EXPECT_EQ(FArrow.FRight, std::numeric_limits<int>::min() + 400);  // Round saturated, plus left
}

}  // namespace
