// SPDX-License-Identifier: GPL-3.0-or-later
// Where the block may be dragged: whole on the floor in view, clear of the
// wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "SceneFixture.h"
#include "TScene.h"

namespace {

struct TRangeCase {
  const char* Name;
  friend std::ostream& operator<<(std::ostream& out, const TRangeCase& c) { return out << c.Name; }
  int Width, Height;  // the drawing area as laid out
  int Visible;        // the width in view now
  Extended Rest;      // the spring's rest length
  double Low, High;   // x, m
};

class SceneDragRangeTest : public SceneTest, public ::testing::WithParamInterface<TRangeCase> {};

// The limits, and the scene placed at them: the spring MinDragSpring pixels
// long at Low, the block's right edge at the floor's end or the edge in view
// at High.
TEST_P(SceneDragRangeTest, KeepsTheBlockOnTheFloorInView) {
  const TRangeCase& c = GetParam();
  FModel.FRestLength = c.Rest;
  FScene.CreateShapes(c.Width, c.Height, c.Rest);
  const TExtent range = FScene.DragRange(c.Visible, c.Rest);
  EXPECT_DOUBLE_EQ(range.Low, c.Low);
  EXPECT_DOUBLE_EQ(range.High, c.High);
  if (range.Low > range.High) return;
  MoveTo(static_cast<Extended>(range.Low));
  EXPECT_EQ(FScene.FSpring->FRight - FScene.FFrame->FLeft, TScene::MinDragSpring);
  EXPECT_GT(FScene.FBlock->FLeft, FScene.FFrame->FLeft);
  MoveTo(static_cast<Extended>(range.High));
  EXPECT_EQ(FScene.FBlock->FRight, std::min(FScene.FFrame->FRight, c.Visible - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SceneDragRangeTest,
    ::testing::Values(TRangeCase{"AsDesigned", 681, 113, 681, 7, -6.8, 7.35},
                      TRangeCase{"WiderThanLaidOut", 681, 113, 900, 7, -6.8, 7.35},
                      TRangeCase{"NarrowerInView", 681, 113, 400, 7, -6.8, 0.5},
                      TRangeCase{"NoRestLength", 681, 113, 681, 0, 0.2, 14.35},
                      TRangeCase{"NarrowerLaidOut", 500, 113, 500, 7, -6.8, 2.825},
                      TRangeCase{"NoRoomInView", 681, 113, 100, 7, -6.8, -7}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SceneDragRangeEmptyTest, NothingBeforeTheShapes) {
  const TScene scene;
  const TExtent range = scene.DragRange(681, 7);
  EXPECT_GT(range.Low, range.High);
}

}  // namespace
