// SPDX-License-Identifier: GPL-3.0-or-later
// Dry friction near the rest position.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// Once the spring can no longer beat the dry friction, v changes sign almost
// every step, x has a small maximum every few steps, and each one scales x:
// many peaks per tick, ever smaller, and x creeps toward 0.
TEST(DryFrictionTest, PositionCreepsTowardZeroThroughManyPeaks) {
  TOscillatorModel model = MakeModel({.FFrictionCoeff = 0.5});
  // The block swings for 37 ticks and then comes to crawl on the positive side.
  for (int tick = 1; tick <= 38; ++tick) ASSERT_FALSE(model.Tick(nullptr).Failed());
  const Extended crawlStart = model.FX;
  ASSERT_GT(crawlStart, EXTENDED_LITERAL(0.0));
  Extended previousLargest = crawlStart;
  for (int tick = 39; tick <= 80; ++tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    RecordingListener listener;
    const Extended xBefore = model.FX;
    ASSERT_FALSE(model.Tick(&listener).Failed());
    EXPECT_GE(listener.Peaks.size(), 20u);
    Extended largest = 0;
    for (const RecordedPeak& peak : listener.Peaks) {
      EXPECT_GT(peak.XPrev1, EXTENDED_LITERAL(0.0));
      if (peak.XPrev1 > largest) largest = peak.XPrev1;
    }
    EXPECT_LT(largest, previousLargest);
    EXPECT_LT(model.FX, xBefore);
    EXPECT_GT(model.FX, EXTENDED_LITERAL(0.0));
    previousLargest = largest;
  }
  EXPECT_LT(model.FX, EXTENDED_LITERAL(0.3) * crawlStart);
}

}  // namespace
