// SPDX-License-Identifier: GPL-3.0-or-later
// The scene following the block's position.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "TArithmeticError.h"
#include "TOscillatorModel.h"
#include "TRecordingCanvas.h"
#include "TScene.h"

namespace {

struct TPositionCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TPositionCase& c) {
    return out << c.Name;
  }
  Extended X;
  int SpringRight;
  int BlockLeft;
  int BlockRight;
  Extended SpringForce;
  int ArrowRight;  // after drawing
  // The drawn spring (first and last line), or "" when only the move is made.
  const char* FirstSpringLine;
  const char* LastSpringLine;
};

class ScenePositionTest : public SceneTest, public ::testing::WithParamInterface<TPositionCase> {};

TEST_P(ScenePositionTest, UpdateSceneMovesSpringEndBlockAndArrows) {
  const TPositionCase& c = GetParam();
  MoveTo(c.X);

  EXPECT_EQ(FScene.FSpring->FRight, c.SpringRight);
  EXPECT_EQ(FScene.FBlock->FLeft, c.BlockLeft);
  EXPECT_EQ(FScene.FBlock->FRight, c.BlockRight);
  EXPECT_EQ(FScene.FBlock->FTop, 46);
  EXPECT_EQ(FScene.FBlock->FBottom, 104);
  EXPECT_EQ(FScene.FSpringVector->FLeft, c.SpringRight);
  EXPECT_EQ(FScene.FSpringVector->FValue, c.SpringForce);
  EXPECT_EQ(FScene.FDriveVector->FLeft, c.BlockRight + 1);

  const auto drawn = Paint();
  EXPECT_EQ(FScene.FSpringVector->FRight, c.ArrowRight);
  std::vector<std::string> springLines;
  for (const auto& line : drawn) {
    if (line.find("pen 000000 w2") != std::string::npos) springLines.push_back(line);
  }
  const std::size_t arrowLines = c.SpringForce == 0 ? 0 : 3;
  if (*c.FirstSpringLine == '\0') {
    EXPECT_EQ(springLines.size(), arrowLines);
  } else {
    ASSERT_EQ(springLines.size(), 96u + arrowLines);
    EXPECT_EQ(springLines.front(), c.FirstSpringLine);
    EXPECT_EQ(springLines[95], c.LastSpringLine);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Displacements, ScenePositionTest,
    ::testing::Values(
        // The spring's end stands right above the tick and no force is drawn.
        TPositionCase{"AtRest", EXTENDED_LITERAL(0.0), 320, 321, 379, EXTENDED_LITERAL(0.0), 320,
                      "line (40,75)-(43,72) pen 000000 w2", "line (316,78)-(319,75) pen 000000 w2"},
        TPositionCase{"Compressed", -EXTENDED_LITERAL(1.0), 280, 281, 339, EXTENDED_LITERAL(10.0),
                      380, "line (40,75)-(42,72) pen 000000 w2",
                      "line (277,78)-(279,75) pen 000000 w2"},
        // One pixel right of the wall: coil length 0, the spring is not drawn.
        TPositionCase{"SpringEndOnePastTheWall", -EXTENDED_LITERAL(6.975), 41, 42, 100,
                      EXTENDED_LITERAL(69.75), 739, "", ""},
        // At the wall and beyond it the wave runs leftwards from the wall.
        TPositionCase{"SpringEndAtTheWall", -EXTENDED_LITERAL(7.0), 40, 41, 99,
                      EXTENDED_LITERAL(70.0), 740, "line (40,75)-(40,72) pen 000000 w2",
                      "line (39,78)-(39,75) pen 000000 w2"},
        TPositionCase{"SpringEndLeftOfTheWall", -EXTENDED_LITERAL(8.0), 0, 1, 59,
                      EXTENDED_LITERAL(80.0), 800, "line (40,75)-(40,72) pen 000000 w2",
                      "line (-1,78)-(-1,75) pen 000000 w2"},
        // Beyond the area's right edge nothing limits the positions.
        TPositionCase{"PastTheRightEdge", EXTENDED_LITERAL(10.0), 720, 721, 779,
                      -EXTENDED_LITERAL(100.0), -280, "line (40,75)-(47,72) pen 000000 w2",
                      "line (712,78)-(719,75) pen 000000 w2"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
