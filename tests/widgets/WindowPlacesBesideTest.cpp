// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window beside the main one opens.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "TWindowPlaces.h"

namespace {

struct BesideCase {
  const char* Name;
  QRect Main;
  QSize Size;
  QRect Expected;
};

void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.Name; }

class WindowPlacesBesideTest : public ::testing::TestWithParam<BesideCase> {};

// Right of the main window when there is room, else left, else below, else
// made smaller on a side with room; with no room anywhere, on the screen and
// over as little of the main window as can be.
TEST_P(WindowPlacesBesideTest, FullyOnTheScreenAndBesideTheMainWindow) {
  const BesideCase& c = GetParam();
  const QRect screen(0, 0, 1280, 1024);
  const QRect place = TWindowPlaces::Beside(c.Main, c.Size, {480, 400}, screen);
  EXPECT_EQ(place, c.Expected);
  EXPECT_TRUE(screen.contains(place));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacesBesideTest,
    ::testing::Values(
        BesideCase{"RoomOnTheRight", {10, 10, 500, 470}, {640, 480}, {518, 10, 640, 480}},
        BesideCase{"RoomOnTheLeft", {700, 10, 500, 470}, {640, 480}, {52, 10, 640, 480}},
        BesideCase{"RoomBelow", {300, 10, 500, 470}, {640, 480}, {300, 488, 640, 480}},
        // 760 x 600 fits nowhere at full size; below there is room for it
        // 500 pixels high, more than its 400 at least.
        BesideCase{"SmallerBelow", {230, 10, 660, 510}, {760, 600}, {230, 528, 760, 496}},
        // No side has room even at the smallest: pushed to the right edge,
        // where it covers the least of the main window.
        BesideCase{"NoRoomAnywhere", {300, 300, 500, 470}, {760, 600}, {520, 300, 760, 600}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
