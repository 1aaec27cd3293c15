// SPDX-License-Identifier: GPL-3.0-or-later
// The page's oscillator works as the desktop's main window: its readouts,
// the motion commands, the tempo, the drag of the block and the fault's
// report.
#include <gtest/gtest.h>

#include <string>

#include "TRasterCanvas.h"
#include "TWebOscillator.h"

namespace {

TEST(WebOscillatorTest, StartUpReadoutsAndScene) {
  TWebOscillator oscillator;
  EXPECT_EQ(oscillator.FrequencyText(), "4.472");
  EXPECT_EQ(oscillator.PeakText(), "");
  EXPECT_EQ(oscillator.TimeText(), "0.00");
  EXPECT_FALSE(oscillator.Running());
  EXPECT_EQ(oscillator.TempoDivisor(), 1);
  EXPECT_EQ(oscillator.TakeError().Text, "");
  const TRasterCanvas& canvas = oscillator.Render(1.0);
  EXPECT_EQ(canvas.PixelAt(401, 46), clBlack) << "the block's outline at x = 2";
  EXPECT_EQ(canvas.PixelAt(404, 49), clSilver);
}

TEST(WebOscillatorTest, MotionCommandsTickStepResetAndTempo) {
  TWebOscillator oscillator;
  oscillator.Start();
  EXPECT_TRUE(oscillator.Running());
  const unsigned before = oscillator.SceneVersion();
  for (int i = 0; i < 19; ++i) oscillator.Tick();
  EXPECT_NE(oscillator.SceneVersion(), before);
  EXPECT_EQ(oscillator.TimeText(), "1.43");
  EXPECT_EQ(oscillator.PeakText(), "2.00") << "the first peak comes in the 19th tick";

  oscillator.Suspend();
  EXPECT_FALSE(oscillator.Running());
  oscillator.Step();
  EXPECT_EQ(oscillator.TimeText(), "1.50") << "Krok: one full tick";

  oscillator.SetTempo(4);
  EXPECT_EQ(oscillator.TempoCaption(), "1/4×");
  oscillator.Tick();
  EXPECT_EQ(oscillator.Simulation().LastTick().Steps, 187) << "750 / 4, the floor first";

  oscillator.Reset();
  EXPECT_EQ(oscillator.TimeText(), "0.00");
  EXPECT_EQ(oscillator.PeakText(), "") << "a reset clears the peak";
  EXPECT_EQ(oscillator.TempoDivisor(), 4) << "the tempo stays";
}

TEST(WebOscillatorTest, ReadoutFollowsMassAndSpring) {
  TWebOscillator oscillator;
  struct TCase {
    int Row;
    const char* Text;
    const char* Frequency;
  };
  const TCase cases[] = {{0, "1", "3.162"}, {0, "0.0005", "141.421"}, {0, "", "∞"},
                         {1, "0", "---"},   {0, "2", "0.000"},        {2, "5", "0.000"}};
  for (const TCase& c : cases) {
    oscillator.Edit(c.Row, c.Text);
    EXPECT_EQ(oscillator.FrequencyText(), c.Frequency) << c.Text;
  }
  EXPECT_EQ(oscillator.TakeError().Text, "") << "a mass of 0 raises nothing while typing";
}

TEST(WebOscillatorTest, AFaultStopsTheMotionAndIsReportedOnce) {
  TWebOscillator oscillator;
  oscillator.Edit(0, "0");
  oscillator.Start();
  oscillator.Tick();
  EXPECT_FALSE(oscillator.Running());
  const TWebOscillator::TError error = oscillator.TakeError();
  EXPECT_EQ(error.Context, "TArithmeticError");
  EXPECT_EQ(error.Text, "Floating point division by zero");
  EXPECT_EQ(oscillator.TakeError().Text, "");
}

TEST(WebOscillatorTest, TheBlockIsDraggedAlongTheFloorWhileTheMotionStandsAtItsStart) {
  TWebOscillator oscillator;
  // The block's rectangle, drawn over columns 401 .. 458 and rows 46 .. 103,
  // is taken up to its right and bottom coordinates, 459 and 104, as well.
  EXPECT_TRUE(oscillator.OverBlock(401, 46));
  EXPECT_TRUE(oscillator.OverBlock(459, 104));
  EXPECT_FALSE(oscillator.OverBlock(460, 75));
  EXPECT_FALSE(oscillator.OverBlock(400, 75));
  EXPECT_FALSE(oscillator.Press(300, 75)) << "not on the block";

  ASSERT_TRUE(oscillator.Press(420, 75));
  oscillator.DragTo(440);  // 20 pixels: half a metre
  EXPECT_EQ(oscillator.Panel().Field(4).Text(), "2.50");
  EXPECT_EQ(oscillator.Simulation().Model().FX, static_cast<Extended>(2.5));
  oscillator.Release(2000);  // held at the floor's end in view
  EXPECT_FALSE(oscillator.Dragging());
  EXPECT_EQ(oscillator.Panel().Field(4).Text(), "7.35");
  ASSERT_TRUE(oscillator.Press(620, 75));
  oscillator.Release(-2000);  // and against the wall, the spring kept
  EXPECT_EQ(oscillator.Panel().Field(4).Text(), "-6.80");

  // Not once the motion has left its start.
  oscillator.Step();
  EXPECT_FALSE(oscillator.CanDrag());
  EXPECT_FALSE(oscillator.Press(60, 75));
}

}  // namespace
