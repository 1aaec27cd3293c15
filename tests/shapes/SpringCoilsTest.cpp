// SPDX-License-Identifier: GPL-3.0-or-later
// The spring's number of coils.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "TRecordingCanvas.h"
#include "TSpringShape.h"

namespace {

struct TCoilsCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TCoilsCase& c) { return out << c.Name; }
  int Given;
  int Stored;
};

class SpringCoilsTest : public ::testing::TestWithParam<TCoilsCase> {};

TEST_P(SpringCoilsTest, SetCoilsKeepsOneToTenElseFourAndDrawSetsSix) {
  TSpringShape spring;
  spring.SetCoils(GetParam().Given);
  // This has to be checked before Draw, which overwrites the stored count with its own 6 whatever
  // SetCoils kept.
  EXPECT_EQ(spring.FCoils, GetParam().Stored);

  TRecordingCanvas canvas;
  spring.Draw(canvas);
  EXPECT_EQ(spring.FCoils, 6);
}

// One and Ten are the inclusive ends of the accepted range, Zero and Eleven the first values
// outside it. A rejected count becomes 4 rather than the nearest limit, so -3 gives 4 and not 1.
INSTANTIATE_TEST_SUITE_P(Counts, SpringCoilsTest,
                         ::testing::Values(TCoilsCase{"Zero", 0, 4}, TCoilsCase{"Eleven", 11, 4},
                                           TCoilsCase{"One", 1, 1}, TCoilsCase{"Ten", 10, 10},
                                           TCoilsCase{"Negative", -3, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
