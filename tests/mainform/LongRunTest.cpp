// SPDX-License-Identifier: GPL-3.0-or-later
// An hour of simulated motion, with viscous force, dry friction and a
// driving force, driven through the window's timer handler as the timer
// would drive it: 48,000 ticks of 75 ms. The process's resident memory must
// stay flat once the motion record's rings have filled, and the state
// finite.
//
// Not part of the normal suite (it takes a while): run it with
//   ctest -C LongRun -L long_run      (or: make long-run)
#include <gtest/gtest.h>

#include <unistd.h>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "ShownFormFixture.h"
#include "TMotionRecord.h"
#include "TNumIO.h"

namespace {

// Resident set size of this process in KiB, from /proc/self/statm.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

using LongRunTest = ShownFormFixture;

TEST_F(LongRunTest, AnHourOfMotionKeepsMemoryFlatAndTheStateFinite) {
  constexpr int kTicksPerMinute = 800;  // 60 s / 75 ms
  constexpr int kMinutes = 60;
  // Growth allowed once the record's sample ring is full: the allocator's
  // and Qt's caches settle in the first minute, and the rings' pages are
  // mapped as they are first written (the peak ring's slowly, a few KiB a
  // minute). A leak of even one small allocation per tick would add far more
  // over the remaining ticks.
  constexpr long kAllowedGrowthKiB = 256;

  Find<TNumIO>("NumIO3")->setText("0.5");  // f
  Find<TNumIO>("NumIO4")->setText("0.1");  // u
  Find<TNumIO>("NumIO7")->setText("3");    // F
  Find<TNumIO>("NumIO8")->setText("4");    // w
  Find<QAction>("ActionReset")->trigger();
  Find<QAction>("ActionStart")->trigger();
  ASSERT_TRUE(Find<QTimer>("Timer1")->isActive());
  // The ticks come from the loop below, not from the timer.
  Find<QTimer>("Timer1")->stop();

  std::vector<long> perMinute;
  for (int minute = 1; minute <= kMinutes; ++minute) {
    for (int tick = 0; tick < kTicksPerMinute; ++tick) Form->Simulation().Tick();
    QCoreApplication::processEvents();
    perMinute.push_back(ResidentKiB());
    ASSERT_TRUE(Errors.empty()) << "minute " << minute << ": " << Errors.front().toStdString();
  }

  const TOscillatorModel& model = Form->Model();
  // The first whole minute by whose end the sample ring has filled.
  const double ringSeconds = static_cast<double>(TMotionRecord::DefaultCapacity) *
                             TMotionRecord::StepsPerSample * static_cast<double>(model.FTimeStep);
  const int settled = static_cast<int>(std::ceil(ringSeconds / 60.0));
  ASSERT_LT(settled, kMinutes);

  EXPECT_TRUE(IsFinite(model.FX)) << static_cast<double>(model.FX);
  EXPECT_TRUE(IsFinite(model.FV)) << static_cast<double>(model.FV);
  EXPECT_NEAR(static_cast<double>(model.FTime), 3600.0, 1e-6);
  EXPECT_LT(std::fabs(static_cast<double>(model.FX)), 100.0);

  const long base = perMinute[settled - 1];
  long highest = base;
  for (int minute = settled; minute <= kMinutes; ++minute)
    highest = std::max(highest, perMinute[minute - 1]);
  std::printf(
      "RSS KiB after minute 1: %ld, %d (ring full): %ld, 30: %ld, 60: %ld, highest after: %ld\n",
      perMinute[0], settled, base, perMinute[29], perMinute[59], highest);
  RecordProperty("rss_kib_minute_1", static_cast<int>(perMinute[0]));
  RecordProperty("rss_kib_ring_full", static_cast<int>(base));
  RecordProperty("rss_kib_minute_60", static_cast<int>(perMinute[59]));
  EXPECT_LE(highest - base, kAllowedGrowthKiB);
}

}  // namespace
