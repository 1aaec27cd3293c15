// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TArithmeticError.h"
#include "TOscillatorModel.h"
#include "TRecordingCanvas.h"
#include "TScene.h"

namespace {

using ::testing::ElementsAre;

struct TBox {
  int Left, Top, Right, Bottom;
  // Compares all four edges, so one EXPECT_EQ covers a whole box.
  bool operator==(const TBox&) const = default;
};

// GoogleTest finds this by the argument's type and prints the corners on a mismatch.
void PrintTo(const TBox& box, std::ostream* os) {
  *os << "(" << box.Left << "," << box.Top << ")-(" << box.Right << "," << box.Bottom << ")";
}

// Copies the edges as they are, without ordering them: an arrow may have its right edge to the
// left of its left one.
TBox BoxOf(const TBaseShape& shape) {
  return {shape.FLeft, shape.FTop, shape.FRight, shape.FBottom};
}

// The start-up state: a 681 x 113 drawing area, x = x0 = 2, k = 10, F = 0.
class TSceneTest : public ::testing::Test {
 protected:
  // The order matters. ResetState copies x0 into x, so FX0 is set before it, and UpdateScene does
  // nothing until CreateShapes has made the shapes.
  void SetUp() override {
    FModel.SetConstants();
    FModel.FSpringCoeff = 10.0L;
    FModel.FX0 = 2.0L;
    FModel.ResetState();
    FScene.SetConstants();
    FScene.CreateShapes(681, 113, FModel.FRestLength);
    FScene.UpdateScene(FModel);
  }
  // VectorScale is a global that SetConstants fills. Clearing it keeps one test's scale from
  // hiding a missing SetConstants in the next.
  void TearDown() override { VectorScale = 0; }

  void MoveTo(Extended x) {
    FModel.FX = x;
    FScene.UpdateScene(FModel);
  }

  // Clears the canvas first, so the result holds the drawing of this one pass and the indexes used
  // by the tests start at 0.
  std::vector<std::string> Paint() {
    FCanvas.Clear();
    FScene.Paint(FCanvas);
    return FCanvas.Drawn();
  }

  TOscillatorModel FModel;
  TScene FScene;
  TRecordingCanvas FCanvas;
};

// A unit of length takes 40 pixels and a unit of force 10. The start-up force of -20 is therefore
// an arrow of 200 pixels to the left.
TEST_F(TSceneTest, ConstantsSetTheScales) {
  EXPECT_EQ(FScene.FScale, 40.0L);
  EXPECT_EQ(VectorScale, 10.0L);
}

TEST_F(TSceneTest, PrepareCanvasSetsStylesWidthAndColoursInOrder) {
  TScene::PrepareCanvas(FCanvas);
  EXPECT_THAT(FCanvas.Texts(),
              ElementsAre("SetPenStyle(psInsideFrame)", "SetPenWidth(1)", "SetPenColor(000000)",
                          "SetBrushColor(000000)", "SetBrushStyle(bsSolid)"));
}

// FShapes owns the shapes, and the named pointers refer to its elements. The list order is also
// the painting order, so later shapes cover earlier ones.
TEST_F(TSceneTest, SixShapesInDrawingOrder) {
  ASSERT_EQ(FScene.FShapes.size(), 6u);
  EXPECT_EQ(FScene.FShapes[0].get(), FScene.FFrame);
  EXPECT_EQ(FScene.FShapes[1].get(), FScene.FTick);
  EXPECT_EQ(FScene.FShapes[2].get(), FScene.FSpring);
  EXPECT_EQ(FScene.FShapes[3].get(), FScene.FBlock);
  EXPECT_EQ(FScene.FShapes[4].get(), FScene.FSpringVector);
  EXPECT_EQ(FScene.FShapes[5].get(), FScene.FDriveVector);
}

// The spring ends at (7 + 2) * 40 + 40 = 400, the block spans the next 58 pixels from 401 to 459,
// and the driving arrow starts at 460. The tick marks the rest length at 7 * 40 + 40 = 320. The
// arrows' right edges are still 0 because only drawing computes them.
TEST_F(TSceneTest, StartUpLayoutColoursAndValues) {
  EXPECT_EQ(BoxOf(*FScene.FFrame), (TBox{40, 4, 673, 105}));
  EXPECT_EQ(BoxOf(*FScene.FTick), (TBox{320, 105, 320, 109}));
  EXPECT_EQ(BoxOf(*FScene.FSpring), (TBox{40, 65, 400, 85}));
  EXPECT_EQ(BoxOf(*FScene.FBlock), (TBox{401, 46, 459, 104}));
  EXPECT_EQ(BoxOf(*FScene.FSpringVector), (TBox{400, 70, 0, 80}));
  EXPECT_EQ(BoxOf(*FScene.FDriveVector), (TBox{460, 70, 0, 80}));
  EXPECT_EQ(FScene.FSpringVector->FValue, -20.0L);
  EXPECT_EQ(FScene.FDriveVector->FValue, 0.0L);

  struct TLook {
    TColor Pen;
    int Width;
    TColor Brush;
  };
  // One row for each shape in list order. The last row, the driving force, is the only one with a
  // red pen, which tells its arrow from the spring's.
  const std::vector<TLook> looks{{clBlack, 0, clBlack}, {clBlack, 0, clBlack},
                                 {clBlack, 2, clBlack}, {clBlack, 3, clSilver},
                                 {clBlack, 2, clBlack}, {clRed, 2, clBlack}};
  for (std::size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FScene.FShapes[i]->FPenColor, looks[i].Pen);
    EXPECT_EQ(FScene.FShapes[i]->FPenWidth, looks[i].Width);
    EXPECT_EQ(FScene.FShapes[i]->FBrushColor, looks[i].Brush);
  }
}

TEST_F(TSceneTest, LayoutFollowsTheAreaSize) {
  // SetUp has already made shapes for another size, so the count of six below also shows that a
  // second call replaces them and does not add to them.
  FScene.CreateShapes(800, 300, 7.0L);

  ASSERT_EQ(FScene.FShapes.size(), 6u);
  EXPECT_EQ(BoxOf(*FScene.FFrame), (TBox{40, 4, 792, 292}));
  EXPECT_EQ(BoxOf(*FScene.FTick), (TBox{320, 292, 320, 296}));
  EXPECT_EQ(FScene.FSpring->FTop, 252);
  EXPECT_EQ(FScene.FSpring->FBottom, 272);
  // The block stays 58 pixels high, centred on the spring's axis.
  EXPECT_EQ(FScene.FBlock->FTop, 233);
  EXPECT_EQ(FScene.FBlock->FBottom, 291);
  EXPECT_EQ(FScene.FSpringVector->FTop, 257);
  EXPECT_EQ(FScene.FSpringVector->FBottom, 267);
  EXPECT_EQ(FScene.FDriveVector->FTop, 257);
  EXPECT_EQ(FScene.FDriveVector->FBottom, 267);
}

TEST_F(TSceneTest, StartUpPaintDrawsTheShapesInListOrder) {
  TScene::PrepareCanvas(FCanvas);
  const auto drawn = Paint();

  // Two frame lines, the tick, 96 spring lines, the block and three lines for the spring's arrow.
  // The driving force is 0 and draws nothing.
  ASSERT_EQ(drawn.size(), 2u + 1u + 96u + 1u + 3u);
  EXPECT_THAT(
      std::vector<std::string>(drawn.begin(), drawn.begin() + 4),
      ElementsAre("line (40,4)-(40,105) pen 000000 w0", "line (40,105)-(673,105) pen 000000 w0",
                  "line (320,105)-(320,109) pen 000000 w0", "line (40,75)-(44,72) pen 000000 w2"));
  // Three lines come before the spring, so index 3 + 95 is its last line.
  EXPECT_EQ(drawn[3 + 95], "line (395,78)-(399,75) pen 000000 w2");
  EXPECT_THAT(
      std::vector<std::string>(drawn.end() - 4, drawn.end()),
      ElementsAre("rect (401,46)-(459,104) pen 000000 w3 insideFrame brush c0c0c0 solid",
                  "line (202,75)-(400,75) pen 000000 w2", "line (202,75)-(206,78) pen 000000 w2",
                  "line (202,75)-(206,72) pen 000000 w2"));
  // Drawing computed the arrows' right ends; the driving force is 0.
  EXPECT_EQ(FScene.FSpringVector->FRight, 200);
  EXPECT_EQ(FScene.FDriveVector->FRight, 460);
}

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
  // The force -k * x with k = 10, so a compressed spring (x = -1) gives +10 and an arrow to the
  // right.
  Extended SpringForce;
  int ArrowRight;  // after drawing
  // The drawn spring (first and last line), or "" when only the move is made.
  const char* FirstSpringLine;
  const char* LastSpringLine;
};

class TScenePositionTest : public TSceneTest,
                           public ::testing::WithParamInterface<TPositionCase> {};

// For x = -1 the spring ends at (7 - 1) * 40 + 40 = 280, the block spans 281 to 339 and the
// driving arrow starts at 340. The force of 10 makes a 100-pixel arrow, ending at 380. The block's
// top and bottom must not change with x.
TEST_P(TScenePositionTest, UpdateSceneMovesSpringEndBlockAndArrows) {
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
    // The spring and its arrow share the black pen of width 2. The block is drawn with width 3, so
    // it drops out here.
    if (line.find("pen 000000 w2") != std::string::npos) springLines.push_back(line);
  }
  // An arrow is a shaft and two head strokes, and a force of 0 draws none of them. When the spring
  // is drawn, its 96 lines come first, so index 95 is still the spring's last line.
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
    Table, TScenePositionTest,
    ::testing::Values(
        // The spring's end stands right above the tick and no force is drawn.
        TPositionCase{"AtRest", 0.0L, 320, 321, 379, 0.0L, 320,
                      "line (40,75)-(43,72) pen 000000 w2", "line (316,78)-(319,75) pen 000000 w2"},
        TPositionCase{"Compressed", -1.0L, 280, 281, 339, 10.0L, 380,
                      "line (40,75)-(42,72) pen 000000 w2", "line (277,78)-(279,75) pen 000000 w2"},
        // One pixel right of the wall: coil length 0, the spring is not drawn.
        TPositionCase{"SpringEndOnePastTheWall", -6.975L, 41, 42, 100, 69.75L, 739, "", ""},
        // At the wall and beyond it the wave runs leftwards from the wall.
        TPositionCase{"SpringEndAtTheWall", -7.0L, 40, 41, 99, 70.0L, 740,
                      "line (40,75)-(40,72) pen 000000 w2", "line (39,78)-(39,75) pen 000000 w2"},
        TPositionCase{"SpringEndLeftOfTheWall", -8.0L, 0, 1, 59, 80.0L, 800,
                      "line (40,75)-(40,72) pen 000000 w2", "line (-1,78)-(-1,75) pen 000000 w2"},
        // Beyond the area's right edge nothing limits the positions.
        TPositionCase{"PastTheRightEdge", 10.0L, 720, 721, 779, -100.0L, -280,
                      "line (40,75)-(47,72) pen 000000 w2",
                      "line (712,78)-(719,75) pen 000000 w2"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TSceneTest, DrivingArrowShowsTheModelsDrivingForce) {
  FModel.FForceAmplitude = 2.0L;
  FModel.FForceFrequency = 2.0L;
  FModel.FTime = 0.5L;
  FScene.UpdateScene(FModel);

  // The exact comparison ties the arrow to the model's own formula. The next line checks that
  // formula independently: F * cos(w * t) = 2 * cos(2 * 0.5), about 1.08.
  EXPECT_EQ(FScene.FDriveVector->FValue, FModel.DrivingForce(2.0L, 2.0L, 0.5L, 0.0L));
  EXPECT_NEAR(static_cast<double>(FScene.FDriveVector->FValue), 2.0 * std::cos(1.0), 1e-15);
}

TEST_F(TSceneTest, ArithmeticFaultsPropagateAndKeepWhatWasSet) {
  // The driving force overflows in (t + dt) * w: the places are already set.
  FModel.FX = -1.0L;
  FModel.FTime = 2.0L;
  FModel.FForceFrequency = std::numeric_limits<Extended>::max();
  // With x = -1 the spring end (280) and the arrow's start (340) are stored before the force is
  // computed. The exception then leaves the arrow's value at the 0 from SetUp.
  EXPECT_THROW(FScene.UpdateScene(FModel), TArithmeticError);
  EXPECT_EQ(FScene.FSpring->FRight, 280);
  EXPECT_EQ(FScene.FDriveVector->FLeft, 340);
  EXPECT_EQ(FScene.FDriveVector->FValue, 0.0L);

  // A runaway position overflows the spring's length in pixels.
  FModel.FForceFrequency = 0;
  FModel.FX = std::numeric_limits<Extended>::max();
  // The frequency is back at 0, so only the position can fail now. The fault comes before the
  // spring's end is stored, which is why 280 from the previous update remains.
  EXPECT_THROW(FScene.UpdateScene(FModel), TArithmeticError);
  EXPECT_EQ(FScene.FSpring->FRight, 280);
}

TEST_F(TSceneTest, PositionsBeyondTheCoordinateRangeSaturate) {
  // 1e12 * 40 pixels is far beyond an int but well within Extended, so this is no arithmetic
  // fault: the conversion clamps to the largest int. The block's left edge, one pixel further
  // right, has to clamp as well and not wrap around.
  MoveTo(1e12L);

  EXPECT_EQ(FScene.FSpring->FRight, std::numeric_limits<int>::max());
  EXPECT_EQ(FScene.FBlock->FLeft, std::numeric_limits<int>::max());
  Paint();  // draws without overflowing
}

// The scene has neither constants nor shapes here, so the update must return before it uses a
// shape pointer.
TEST(TSceneLifetimeTest, UpdateSceneBeforeTheShapesExistDoesNothing) {
  TScene scene;
  TOscillatorModel model;
  scene.UpdateScene(model);
  EXPECT_TRUE(scene.FShapes.empty());
}

// A shape that notes its destruction.
class TLoggedShape : public TBaseShape {
 public:
  // Keeps a reference to the caller's log, which therefore has to outlive the shape.
  TLoggedShape(std::vector<int>& log, int id) : FLog(log), FId(id) {}
  ~TLoggedShape() override { FLog.push_back(FId); }

 private:
  std::vector<int>& FLog;
  int FId;
};

TEST(TSceneLifetimeTest, FreeReleasesTheShapesFromTheLastToTheFirst) {
  // Declared before the scene, so it is destroyed after it, and shapes still in the scene at that
  // point could write to it.
  std::vector<int> log;
  TScene scene;
  scene.SetConstants();
  scene.CreateShapes(681, 113, 7.0L);
  // The logged shapes go behind the six real ones with ids 0, 1, 2, so freeing from the back notes
  // 2, 1, 0.
  for (int id = 0; id < 3; ++id) scene.FShapes.push_back(std::make_unique<TLoggedShape>(log, id));

  scene.Free();

  EXPECT_THAT(log, ElementsAre(2, 1, 0));
  EXPECT_TRUE(scene.FShapes.empty());
  // The named pointers do not own their shapes and would dangle once the list is emptied, so Free
  // has to clear them too.
  EXPECT_EQ(scene.FFrame, nullptr);
  EXPECT_EQ(scene.FDriveVector, nullptr);
  scene.Free();  // a second call finds nothing to free
  EXPECT_THAT(log, ElementsAre(2, 1, 0));
  // This test has no fixture whose TearDown would clear the global scale set by SetConstants, so
  // it does so itself.
  VectorScale = 0;
}

}  // namespace
