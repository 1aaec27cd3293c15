// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows beside the main one go, on the screens the program is
// used on, with the frames openbox draws (a title bar of 20 pixels, borders
// of 1, a handle of 5 at the foot) and the windows' sizes.
#include <gtest/gtest.h>

#include <QList>
#include <QMargins>
#include <QRect>
#include <ostream>
#include <string>
#include <vector>

#include "TWindowPlacement.h"

// Rectangles and points as the messages of failed checks show them.
static void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
static void PrintTo(const QPoint& p, std::ostream* os) {
  *os << "QPoint(" << p.x() << ", " << p.y() << ")";
}

namespace {

const QMargins Frame(1, 20, 1, 5);
// The main window's frame where it opens (left 236, top 188; 695 x 323 inside).
const QRect Main(236, 188, 697, 348);

// A window's client area as it would like it and at the least; the least
// keeps the plots at least 400 x 220 pixels.
struct TWindowSize {
  const char* Name;
  QSize Preferred, Minimum;
};
const TWindowSize Graphs{"Graphs", {878, 480}, {878, 269}};
const TWindowSize Resonance{"Resonance", {760, 560}, {648, 326}};
const TWindowSize Description{"Description", {420, 360}, {240, 160}};

TWindowPlacement::TRequest Request(const QSize& screen, const QRect& main,
                                   const TWindowSize& window, const QList<QRect>& others = {},
                                   bool mainMayMove = true) {
  TWindowPlacement::TRequest request;
  request.Screen = QRect(QPoint(0, 0), screen);
  request.Main = main;
  request.Others = others;
  request.Preferred = window.Preferred;
  request.Minimum = window.Minimum;
  request.Frame = Frame;
  request.MainMayMove = mainMayMove;
  return request;
}

struct TAloneCase {
  const char* Name;
  QSize Screen;
  TWindowSize Window;
  QRect Expected;  // the window's frame; the main window then in the corner
};

void PrintTo(const TAloneCase& c, std::ostream* os) { *os << c.Name; }

class WindowPlacementAloneTest : public ::testing::TestWithParam<TAloneCase> {};

// Each window opened alone lies fully on the screen beside the main window,
// which moves into the top-left corner to make room, at its preferred size
// where there is room and never below its least.
TEST_P(WindowPlacementAloneTest, BesideTheMainWindowMovedIntoTheCorner) {
  const TAloneCase& c = GetParam();
  const auto request = Request(c.Screen, Main, c.Window);
  const TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
  EXPECT_EQ(place.Window, c.Expected);
  EXPECT_EQ(place.Main, QRect(QPoint(0, 0), Main.size()));
  EXPECT_TRUE(request.Screen.contains(place.Window));
  EXPECT_FALSE(place.Window.intersects(place.Main));
  const QRect client = TWindowPlacement::Client(place.Window, Frame);
  EXPECT_GE(client.width(), c.Window.Minimum.width());
  EXPECT_GE(client.height(), c.Window.Minimum.height());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementAloneTest,
    ::testing::Values(
        // Below the main window, as high as the screen lets it be.
        TAloneCase{"Graphs1024x768", {1024, 768}, Graphs, {0, 356, 880, 412}},
        TAloneCase{"Graphs1280x800", {1280, 800}, Graphs, {0, 356, 880, 444}},
        TAloneCase{"Graphs1366x768", {1366, 768}, Graphs, {0, 356, 880, 412}},
        // Right of it at full size.
        TAloneCase{"Graphs1600x1000", {1600, 1000}, Graphs, {705, 0, 880, 505}},
        TAloneCase{"Resonance1024x768", {1024, 768}, Resonance, {0, 356, 762, 412}},
        TAloneCase{"Resonance1280x800", {1280, 800}, Resonance, {0, 356, 762, 444}},
        // Right of it, narrower: more room than below.
        TAloneCase{"Resonance1366x768", {1366, 768}, Resonance, {705, 0, 661, 585}},
        TAloneCase{"Resonance1600x1000", {1600, 1000}, Resonance, {705, 0, 762, 585}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TScreenCase {
  const char* Name;
  QSize Screen;
};

void PrintTo(const TScreenCase& c, std::ostream* os) { *os << c.Name; }

class WindowPlacementLessonTest : public ::testing::TestWithParam<TScreenCase> {};

// A lesson opens the graphs, the resonance and the description windows one
// after another, each placed with the earlier ones in view. None covers the
// main window; from 1366 x 768 on none covers another either, and on the
// smaller screens each later one leaves the start of the earlier ones' title
// bars in view.
TEST_P(WindowPlacementLessonTest, WindowsNeitherOverTheMainWindowNorStacked) {
  const TScreenCase& c = GetParam();
  QRect main = Main;
  bool mayMove = true;
  QList<QRect> placed;
  for (const TWindowSize& window : {Graphs, Resonance, Description}) {
    SCOPED_TRACE(window.Name);
    const auto request = Request(c.Screen, main, window, placed, mayMove);
    const TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
    if (place.Main != main) {
      EXPECT_TRUE(mayMove) << "the main window moves once";
      EXPECT_EQ(place.Main.topLeft(), QPoint(0, 0));
      mayMove = false;
      main = place.Main;
    }
    EXPECT_TRUE(request.Screen.contains(place.Window));
    EXPECT_FALSE(place.Window.intersects(main));
    const QRect client = TWindowPlacement::Client(place.Window, Frame);
    EXPECT_GE(client.width(), window.Minimum.width());
    EXPECT_GE(client.height(), window.Minimum.height());
    for (const QRect& earlier : placed) {
      EXPECT_FALSE(place.Window.intersects(QRect(earlier.topLeft(), QSize(120, Frame.top()))))
          << "over the title bar of " << earlier.x() << "," << earlier.y();
      if (c.Screen.width() >= 1366) {
        EXPECT_FALSE(place.Window.intersects(earlier));
      }
    }
    placed.append(place.Window);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementLessonTest,
                         ::testing::Values(TScreenCase{"S1024x768", {1024, 768}},
                                           TScreenCase{"S1280x800", {1280, 800}},
                                           TScreenCase{"S1366x768", {1366, 768}},
                                           TScreenCase{"S1600x1000", {1600, 1000}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Where the main window may not move (the user has moved it, or it moved
// once already), it stays; the window still lies fully on the screen and
// over as little of the main window as there is room for: none where a
// place beside it is free, even at less than the preferred size.
TEST(WindowPlacementTest, AMainWindowThatMayNotMoveStays) {
  const struct {
    const char* Case;
    QSize Screen;
    QRect Main;
    TWindowSize Window;
    QRect Expected;
  } cases[] = {
      {"BelowSmaller", {1600, 1000}, Main, Graphs, {236, 544, 880, 456}},
      {"RightOfTheMovedWindow", {1600, 1000}, {0, 0, 697, 348}, Resonance, {705, 0, 762, 585}},
      // No free room: at its least, in the screen's corner where it covers
      // the least of the main window.
      {"OverTheLeast", {1024, 768}, {160, 200, 697, 348}, Resonance, {374, 417, 650, 351}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    const auto request = Request(c.Screen, c.Main, c.Window, {}, false);
    const TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
    EXPECT_EQ(place.Main, c.Main);
    EXPECT_EQ(place.Window, c.Expected);
    EXPECT_TRUE(request.Screen.contains(place.Window));
  }
}

// Where the window has its preferred size beside the main window as it
// stands, the main window does not move.
TEST(WindowPlacementTest, TheMainWindowMovesOnlyForRoom) {
  const auto request = Request({1600, 1000}, Main, Description);
  const TWindowPlacement::TPlace place = TWindowPlacement::Place(request);
  EXPECT_EQ(place.Main, Main);
  EXPECT_EQ(place.Window, QRect(941, 188, 422, 385));
}

// A remembered place is kept only where it lies fully on the screen and
// over neither the main window nor another window in view.
TEST(WindowPlacementTest, ARememberedPlaceStaysOnlyWhereItFits) {
  const QRect description(1000, 600, 422, 385);
  const auto request = Request({1600, 1000}, Main, Graphs, {description});
  const struct {
    const char* Case;
    QRect Frame;
    bool Fits;
  } cases[] = {
      {"Free", {0, 560, 880, 400}, true},
      {"OverTheMainWindow", {600, 400, 880, 400}, false},
      {"OverAnotherWindow", {941, 100, 600, 505}, false},
      {"OffTheRightEdge", {942, 0, 880, 505}, false},
      {"OffTheBottom", {0, 600, 880, 505}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(TWindowPlacement::Fits(c.Frame, request), c.Fits) << c.Case;
}

// The first run's main window opens where it is designed to; each further
// run's Offset pixels further right and down, pulled back onto the screen.
TEST(WindowPlacementTest, EachFurtherRunOpensFurtherRightAndDown) {
  const QRect screen(0, 0, 1024, 768);
  const struct {
    int Slot;
    QPoint Expected;
  } cases[] = {{0, {236, 188}}, {1, {268, 220}}, {2, {300, 252}}, {4, {327, 316}}};
  for (const auto& c : cases)
    EXPECT_EQ(TWindowPlacement::StartPlace({236, 188}, c.Slot, Main.size(), screen), c.Expected)
        << "slot " << c.Slot;
}

}  // namespace
