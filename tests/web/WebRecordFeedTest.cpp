// SPDX-License-Identifier: GPL-3.0-or-later
// The record as the page's graphs take it: only the samples added since the
// last take, all of them again after a reset, and no more than the limit; and
// the record's CSV, which the page exports, for a fixed run (the page's own
// test compares its download with the same file).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MotionCsv.h"
#include "TWebOscillator.h"
#include "TWebRecordFeed.h"

namespace {

constexpr std::size_t Width = TWebRecordFeed::Width;

TEST(WebRecordFeedTest, TakesNewSamplesRestartsAfterResetAndKeepsToTheLimit) {
  TWebOscillator oscillator;
  TWebRecordFeed feed;
  oscillator.Start();
  oscillator.Tick();
  EXPECT_TRUE(feed.Take(oscillator.Simulation().Record(), 1000)) << "the first take starts";
  ASSERT_EQ(feed.Values().size(), 76 * Width) << "the sample at the reset and a tick's";
  EXPECT_EQ(feed.Values()[1], 2.0) << "x0";

  oscillator.Tick();
  EXPECT_FALSE(feed.Take(oscillator.Simulation().Record(), 1000));
  ASSERT_EQ(feed.Values().size(), 75 * Width) << "one tick: 750 steps, a sample every 10";
  EXPECT_DOUBLE_EQ(feed.Values()[0], 0.076);
  EXPECT_DOUBLE_EQ(feed.Values()[74 * Width], 0.15);
  const TMotionSample& last = oscillator.Simulation().Record().Sample(150);
  EXPECT_EQ(feed.Values()[74 * Width + 1], last.X);
  EXPECT_EQ(feed.Values()[74 * Width + 2], last.V);
  EXPECT_EQ(feed.Values()[74 * Width + 3], last.DrivingForce);
  EXPECT_EQ(feed.Values()[74 * Width + 4], last.KineticEnergy);
  EXPECT_EQ(feed.Values()[74 * Width + 5], last.PotentialEnergy);

  EXPECT_FALSE(feed.Take(oscillator.Simulation().Record(), 1000));
  EXPECT_TRUE(feed.Values().empty()) << "nothing new";

  for (int i = 0; i < 3; ++i) oscillator.Tick();
  EXPECT_TRUE(feed.Take(oscillator.Simulation().Record(), 100)) << "more than the limit came";
  ASSERT_EQ(feed.Values().size(), 100 * Width);
  EXPECT_DOUBLE_EQ(feed.Values()[99 * Width], 0.375) << "the newest kept";

  oscillator.Reset();
  EXPECT_TRUE(feed.Take(oscillator.Simulation().Record(), 1000));
  EXPECT_EQ(feed.Values().size(), Width);
}

// The run of the page's CSV test: its parameters typed, Start and ticks.
TEST(WebRecordFeedTest, CsvOfTheFixedRunIsTheGoldenFile) {
  TWebOscillator oscillator;
  const char* const texts[] = {"0.5", "10", "0.3", "0.05", "1.5", "-0.5", "1.2", "3.7"};
  for (int i = 0; i < 8; ++i) ASSERT_FALSE(oscillator.Edit(i, texts[i])) << i;
  oscillator.Reset();
  oscillator.Start();
  for (int i = 0; i < 12; ++i) oscillator.Tick();
  std::ifstream file(WAVORIN_WEB_TEST_DATA_DIR "/motion-run.csv", std::ios::binary);
  ASSERT_TRUE(file) << "web/test/data/motion-run.csv";
  std::ostringstream golden;
  golden << file.rdbuf();
  EXPECT_EQ(MotionCsv(oscillator.Simulation().Record()), golden.str());
}

}  // namespace
