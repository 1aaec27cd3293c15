// SPDX-License-Identifier: GPL-3.0-or-later
// The scene on the recording surface: scales, layout, paint order, the
// driving arrow and arithmetic faults.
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

using ::testing::ElementsAre;

// The corners stay as stored, not normalised: an arrow that has not been drawn yet, or that points
// left, has its right end below its left, as in (400,70)-(0,80).
struct TBox {
  int Left, Top, Right, Bottom;
  bool operator==(const TBox&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in TBox's namespace;
// otherwise a failed comparison prints raw bytes.
void PrintTo(const TBox& box, std::ostream* os) {
  *os << "(" << box.Left << "," << box.Top << ")-(" << box.Right << "," << box.Bottom << ")";
}

TBox BoxOf(const TBaseShape& shape) {
  return {shape.FLeft, shape.FTop, shape.FRight, shape.FBottom};
}

TEST_F(SceneTest, ConstantsSetTheScales) {
  EXPECT_EQ(FScene.FScale, EXTENDED_LITERAL(40.0));
  EXPECT_EQ(VectorScale, EXTENDED_LITERAL(10.0));
}

TEST_F(SceneTest, PrepareCanvasSetsStylesWidthAndColoursInOrder) {
  TScene::PrepareCanvas(FCanvas);
  EXPECT_THAT(FCanvas.Texts(),
              ElementsAre("SetPenStyle(psInsideFrame)", "SetPenWidth(1)", "SetPenColor(000000)",
                          "SetBrushColor(000000)", "SetBrushStyle(bsSolid)"));
}

TEST_F(SceneTest, SixShapesInDrawingOrder) {
  ASSERT_EQ(FScene.FShapes.size(), 6u);
  // The list holds the very objects that the named members point to, so a change through FSpring
  // shows in what is painted.
  EXPECT_EQ(FScene.FShapes[0].get(), FScene.FFrame);
  EXPECT_EQ(FScene.FShapes[1].get(), FScene.FTick);
  EXPECT_EQ(FScene.FShapes[2].get(), FScene.FSpring);
  EXPECT_EQ(FScene.FShapes[3].get(), FScene.FBlock);
  EXPECT_EQ(FScene.FShapes[4].get(), FScene.FSpringVector);
  EXPECT_EQ(FScene.FShapes[5].get(), FScene.FDriveVector);
}

TEST_F(SceneTest, StartUpLayoutColoursAndValues) {
  // Heights hang from the frame's bottom, 105: the spring runs from 105 - 40 = 65 to 105 - 20 =
  // 85. Horizontal places follow the position, here 2: the spring ends at 320 + 2 * 40 = 400, the
  // block starts one pixel further and the driving arrow 60 further.
  EXPECT_EQ(BoxOf(*FScene.FFrame), (TBox{40, 4, 673, 105}));
  EXPECT_EQ(BoxOf(*FScene.FTick), (TBox{320, 105, 320, 109}));
  EXPECT_EQ(BoxOf(*FScene.FSpring), (TBox{40, 65, 400, 85}));
  EXPECT_EQ(BoxOf(*FScene.FBlock), (TBox{401, 46, 459, 104}));
  // The right end is still 0 because Draw, not the layout, computes it from the value.
  EXPECT_EQ(BoxOf(*FScene.FSpringVector), (TBox{400, 70, 0, 80}));
  EXPECT_EQ(BoxOf(*FScene.FDriveVector), (TBox{460, 70, 0, 80}));
  EXPECT_EQ(FScene.FSpringVector->FValue, -EXTENDED_LITERAL(20.0));
  EXPECT_EQ(FScene.FDriveVector->FValue, EXTENDED_LITERAL(0.0));

  struct TLook {
    TColor Pen;
    int Width;
    TColor Brush;
  };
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

TEST_F(SceneTest, LayoutFollowsTheAreaSize) {
  FScene.CreateShapes(800, 300, EXTENDED_LITERAL(7.0));

  // A second CreateShapes replaces the list instead of adding to it, which would give twelve.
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

TEST_F(SceneTest, StartUpPaintDrawsTheShapesInListOrder) {
  TScene::PrepareCanvas(FCanvas);
  const auto drawn = Paint();

  // Two lines for the frame, one for the tick, 6 coils of 16 segments for the spring, one
  // rectangle for the block and three strokes for the spring's arrow. The driving arrow adds
  // nothing at value 0.
  ASSERT_EQ(drawn.size(), 2u + 1u + 96u + 1u + 3u);
  EXPECT_THAT(
      std::vector<std::string>(drawn.begin(), drawn.begin() + 4),
      ElementsAre("line (40,4)-(40,105) pen 000000 w0", "line (40,105)-(673,105) pen 000000 w0",
                  "line (320,105)-(320,109) pen 000000 w0", "line (40,75)-(44,72) pen 000000 w2"));
  // The spring's last segment, behind three earlier lines; it ends one pixel short of FRight, 400.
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

TEST_F(SceneTest, DrivingArrowShowsTheModelsDrivingForce) {
  FModel.FForceAmplitude = EXTENDED_LITERAL(2.0);
  FModel.FForceFrequency = EXTENDED_LITERAL(2.0);
  FModel.FTime = EXTENDED_LITERAL(0.5);
  FScene.UpdateScene(FModel);

  // Exact equality holds the scene to the model's result for a time step of 0; the next check pins
  // the formula, 2 * cos(2 * 0.5), with room for rounding.
  EXPECT_EQ(FScene.FDriveVector->FValue,
            FModel.DrivingForce(EXTENDED_LITERAL(2.0), EXTENDED_LITERAL(2.0), EXTENDED_LITERAL(0.5),
                                EXTENDED_LITERAL(0.0)));
  EXPECT_NEAR(static_cast<double>(FScene.FDriveVector->FValue), 2.0 * std::cos(1.0), 1e-15);
}

TEST_F(SceneTest, ArithmeticFaultsPropagateAndKeepWhatWasSet) {
  // The driving force overflows in (t + dt) * w: the places are already set.
  FModel.FX = -EXTENDED_LITERAL(1.0);
  // At time 2 the product with the largest Extended overflows; at 1 or less it would still fit.
  FModel.FTime = EXTENDED_LITERAL(2.0);
  FModel.FForceFrequency = std::numeric_limits<Extended>::max();
  EXPECT_THROW(FScene.UpdateScene(FModel), TArithmeticError);
  // The spring now ends at 320 - 1 * 40 = 280 and the arrow starts 60 further right, while its
  // value is still the one from start-up.
  EXPECT_EQ(FScene.FSpring->FRight, 280);
  EXPECT_EQ(FScene.FDriveVector->FLeft, 340);
  EXPECT_EQ(FScene.FDriveVector->FValue, EXTENDED_LITERAL(0.0));

  // A runaway position overflows the spring's length in pixels.
  FModel.FForceFrequency = 0;
  FModel.FX = std::numeric_limits<Extended>::max();
  EXPECT_THROW(FScene.UpdateScene(FModel), TArithmeticError);
  // This is the place from the previous call: the throw comes before FRight is assigned.
  EXPECT_EQ(FScene.FSpring->FRight, 280);
}

TEST_F(SceneTest, PositionsBeyondTheCoordinateRangeSaturate) {
  // 1e12 * 40 fits easily in an Extended, so nothing throws; only the conversion to int is out of
  // range and stops at the limit. The block's one extra pixel must not wrap to a negative
  // coordinate.
  MoveTo(EXTENDED_LITERAL(1e12));

  EXPECT_EQ(FScene.FSpring->FRight, std::numeric_limits<int>::max());
  EXPECT_EQ(FScene.FBlock->FLeft, std::numeric_limits<int>::max());
  Paint();  // draws without overflowing
}

}  // namespace
