// SPDX-License-Identifier: GPL-3.0-or-later
// How the spring draws its coils.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "TRecordingCanvas.h"
#include "TSpringShape.h"

namespace {

using ::testing::ElementsAre;

// The points that LineTo received, in order.
std::vector<std::string> LinePoints(const TRecordingCanvas& canvas) {
  std::vector<std::string> points;
  for (const auto& text : canvas.Texts()) {
    if (text.rfind("LineTo(", 0) == 0) points.push_back(text.substr(7, text.size() - 8));
  }
  return points;
}

class SpringDrawTest : public ::testing::Test {
 protected:
  void Place(int left, int top, int right, int bottom) {
    FSpring.SetLeft(left);
    FSpring.SetTop(top);
    FSpring.SetRight(right);
    FSpring.SetBottom(bottom);
  }

  TSpringShape FSpring;
  TRecordingCanvas FCanvas;
};

TEST_F(SpringDrawTest, SixCoilsOfSixteenSegmentsFromLeftToRightMinusOne) {
  Place(40, 65, 400, 85);
  FSpring.SetPenWidth(2);

  FSpring.Draw(FCanvas);

  const auto texts = FCanvas.Texts();
  ASSERT_EQ(texts.size(), 3u + 1u + 96u);
  EXPECT_THAT(std::vector<std::string>(texts.begin(), texts.begin() + 4),
              ElementsAre("SetPenColor(000000)", "SetPenWidth(2)", "SetBrushColor(000000)",
                          "MoveTo(40,75)"));
  const auto points = LinePoints(FCanvas);
  EXPECT_THAT(std::vector<std::string>(points.begin(), points.begin() + 16),
              ElementsAre("44,72", "47,69", "51,67", "55,66", "59,67", "62,69", "66,72", "70,75",
                          "74,78", "77,81", "81,83", "85,84", "89,83", "92,81", "96,78", "100,75"));
  // The end of the third coil: X = 40 + 179.5, a half that rounds to even.
  EXPECT_EQ(points[3 * 16 - 1], "220,75");
  EXPECT_EQ(points.back(), "399,75");
}

TEST_F(SpringDrawTest, HalfHeightIsTruncatedTowardZero) {
  // An odd, upside-down box: (65 - 86) / 2 is -10, not -11.
  Place(40, 86, 400, 65);

  FSpring.Draw(FCanvas);

  const auto texts = FCanvas.Texts();
  EXPECT_EQ(texts[3], "MoveTo(40,76)");
  // Amplitude -11 turns the wave over: the first quarter goes down.
  EXPECT_EQ(LinePoints(FCanvas)[3], "55,87");
}

TEST_F(SpringDrawTest, CoilLengthZeroOnlyMovesToTheStart) {
  Place(40, 65, 41, 85);

  FSpring.Draw(FCanvas);

  EXPECT_THAT(FCanvas.Texts(), ElementsAre("SetPenColor(000000)", "SetPenWidth(0)",
                                           "SetBrushColor(000000)", "MoveTo(40,75)"));
  EXPECT_EQ(FSpring.FCoils, 6);
}

TEST_F(SpringDrawTest, RightEndLeftOfTheStartDrawsLeftwards) {
  // Coil length (-320 - 1 - 40) / 6 is negative: the same wave, mirrored.
  Place(40, 65, -320, 85);

  FSpring.Draw(FCanvas);

  const auto points = LinePoints(FCanvas);
  ASSERT_EQ(points.size(), 96u);
  EXPECT_EQ(points[3], "25,66");  // a quarter coil: still the crest above the axis
  EXPECT_EQ(points.back(), "-321,75");
}

TEST_F(SpringDrawTest, RunawayCoordinatesSaturateInsteadOfOverflowing) {
  Place(std::numeric_limits<int>::min(), 65, std::numeric_limits<int>::max(), 85);

  FSpring.Draw(FCanvas);

  EXPECT_EQ(LinePoints(FCanvas).size(), 96u);
}

}  // namespace
