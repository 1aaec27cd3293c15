// SPDX-License-Identifier: GPL-3.0-or-later
// A run with every force acting, bit for bit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"
#include "TickTestSupport.h"

namespace {

// A run with every parameter non-zero and a mass that is not a power of two,
// so that every division and the order of every product shows in the bits.
TEST(ReferenceRunTest, AllForcesActing) {
  TOscillatorModel model = MakeModel({.FMass = 0.3,
                                      .FSpringCoeff = 7.0,
                                      .FViscousCoeff = 0.2,
                                      .FFrictionCoeff = 0.05,
                                      .FX0 = 1.5,
                                      .FV0 = -0.5,
                                      .FForceAmplitude = 2.0,
                                      .FForceFrequency = 3.0});
  RecordingListener listener;
  for (int tick = 1; tick <= 40; ++tick) {
    const TTickResult result = model.Tick(&listener);
    ASSERT_FALSE(result.Failed());
    listener.StepsBefore += result.StepsDone;
  }
  ASSERT_EQ(listener.Peaks.size(), 2u);
  EXPECT_EQ(listener.Peaks[0].Step, 13352);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].XPrev1,
                      EXTENDED_LITERAL(0x1.ef1f3037f2cb94e8p-3));
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[0].X, EXTENDED_LITERAL(0x1.ef1f25cf0edacb40p-3));
  EXPECT_EQ(listener.Peaks[1].Step, 24449);
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[1].XPrev1,
                      EXTENDED_LITERAL(0x1.15df09dd7e461a54p-1));
  EXPECT_PRED_FORMAT2(SameBits, listener.Peaks[1].X, EXTENDED_LITERAL(0x1.15df07b95b22702ap-1));
  EXPECT_PRED_FORMAT2(SameBits, model.FTime, EXTENDED_LITERAL(0x1.8000000000001e90p+1));
  EXPECT_PRED_FORMAT2(SameBits, model.FX, -EXTENDED_LITERAL(0x1.d2cc44c514e068a8p-2));
  EXPECT_PRED_FORMAT2(SameBits, model.FV, -EXTENDED_LITERAL(0x1.018a83a93eaf944ep+1));
}

}  // namespace
