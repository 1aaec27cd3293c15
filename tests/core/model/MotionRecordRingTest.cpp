// SPDX-License-Identifier: GPL-3.0-or-later
// The motion record's rings of samples and peaks.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "MotionCsv.h"
#include "MotionRecordTestSupport.h"
#include "OscillatorTestSupport.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

// Adds a note at time t, at rest at the origin.
void AddAt(TMotionRecord& record, double t) { record.AddNote({t, 0, 0, 0}); }

// The times held, oldest first.
std::vector<double> Times(const TMotionRecord& record) {
  std::vector<double> times;
  for (std::size_t i = 0; i < record.Size(); ++i) times.push_back(record.Sample(i).T);
  return times;
}

// Peaks are told apart by step number alone, since the callers here leave the other fields 0.
std::vector<std::int64_t> PeakSteps(const TMotionRecord& record) {
  std::vector<std::int64_t> steps;
  for (std::size_t i = 0; i < record.PeakCount(); ++i) steps.push_back(record.Peak(i).Step);
  return steps;
}

TEST(MotionRecordRingTest, KeepsTheNewestEntriesOldestFirst) {
  const struct {
    // Counts below, at and above the capacity of 4. Nine added leave 5 to 8, because 0 to 4 have
    // been pushed out.
    int Added;
    std::vector<double> Held;
  } cases[] = {{0, {}},           {1, {0}},          {3, {0, 1, 2}},
               {4, {0, 1, 2, 3}}, {5, {1, 2, 3, 4}}, {9, {5, 6, 7, 8}}};
  for (const auto& c : cases) {
    TMotionRecord record(4);
    for (int i = 0; i < c.Added; ++i) {
      AddAt(record, i);
      // The index serves as sample time and as peak step, so a single expected list checks both
      // rings.
      record.AddPeak({i, 0, 0});
    }
    EXPECT_EQ(record.Capacity(), 4u);
    EXPECT_EQ(Times(record), c.Held) << c.Added << " added";
    // The count of added samples runs on past the capacity: 9 after nine, though only 4 are held.
    EXPECT_EQ(record.SamplesAdded(), static_cast<std::uint64_t>(c.Added));
    EXPECT_EQ(PeakSteps(record), std::vector<std::int64_t>(c.Held.begin(), c.Held.end()));
  }
}

TEST(MotionRecordRingTest, ClearForgetsEverything) {
  TMotionRecord record(4);
  // Six into a ring of four, so the clear meets a ring that has already dropped its oldest
  // samples.
  for (int i = 0; i < 6; ++i) AddAt(record, i);
  record.AddPeak({7, 0, 0});
  const std::uint64_t generation = record.Generation();
  record.Clear();
  EXPECT_EQ(record.Size(), 0u);
  EXPECT_EQ(record.PeakCount(), 0u);
  EXPECT_EQ(record.SamplesAdded(), 0u);
  // Only a difference is required, not a particular next number.
  EXPECT_NE(record.Generation(), generation);
  AddAt(record, 10);
  EXPECT_EQ(Times(record), std::vector<double>{10});
}

TEST(MotionRecordRingTest, DefaultCapacityHoldsTwoMinutesOfMilliseconds) {
  TMotionRecord record;
  // Two minutes are 120,000 intervals of a millisecond; with the samples at both ends that makes
  // 120,001.
  EXPECT_GE(record.Capacity(), 120'001u);
}

}  // namespace
