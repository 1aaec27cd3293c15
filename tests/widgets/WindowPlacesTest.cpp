// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows beside the main one open on a screen, and what is
// remembered of them.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <memory>

#include "TWindowPlaces.h"

namespace {

// A window beside the main one, of at least `minimum`, named so that its
// place is remembered under `name`.
std::unique_ptr<QWidget> Window(QWidget* main, const char* name, const QSize& minimum) {
  auto window = std::make_unique<QWidget>(main, Qt::Window);
  window->setObjectName(QString::fromLatin1(name));
  window->setMinimumSize(minimum);
  window->resize(minimum);
  return window;
}

// A main window 400 x 300 shown where it is designed to open: 236 pixels
// from the screen's left, 188 from its top.
class WindowPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Main.resize(400, 300);
    Screen = Main.screen()->availableGeometry();
    Designed = Screen.topLeft() + QPoint(236, 188);
    TWindowPlaces::PlaceMain(&Main, Designed);
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
  }

  void Show(QWidget& window) {
    TWindowPlaces::Place(&window, &Main);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Fully on the screen, over no part of the main window.
  void ExpectBeside(const QWidget& window) {
    EXPECT_TRUE(Screen.contains(window.frameGeometry()));
    EXPECT_FALSE(window.frameGeometry().intersects(Main.frameGeometry()));
  }

  QMainWindow Main;
  QRect Screen;
  QPoint Designed;
};

// A window placed once is remembered when hidden and comes back there, when
// that place is still on the screen and free; the folder of the last file
// likewise.
TEST_F(WindowPlacesTest, PlaceSizeAndFolderComeBack) {
  EXPECT_EQ(Main.pos(), Designed);
  const QRect free(Screen.left() + 60, Screen.bottom() - 220, 320, 210);
  {
    auto window = Window(&Main, "PlacesTestWindow", {300, 200});
    Show(*window);
    ExpectBeside(*window);
    window->setGeometry(free);
    window->hide();
  }
  auto again = Window(&Main, "PlacesTestWindow", {300, 200});
  TWindowPlaces::Place(again.get(), &Main);
  EXPECT_EQ(again->geometry(), free);

  TWindowPlaces::SetLastFolder(QStringLiteral("/tmp/lessons"));
  QSettings().sync();
  EXPECT_EQ(TWindowPlaces::LastFolder(), QStringLiteral("/tmp/lessons"));
}

// A window with no room beside the main window where it opened moves the
// main window into the screen's corner, once; the next window finds its
// room beside it and beside the first, over neither.
TEST_F(WindowPlacesTest, TheMainWindowMakesRoomOnce) {
  auto graphs = Window(&Main, "PlacesTestGraphs", {460, 320});
  Show(*graphs);
  EXPECT_EQ(Main.pos(), Screen.topLeft());
  ExpectBeside(*graphs);

  Main.move(Screen.topLeft() + QPoint(10, 10));
  auto description = Window(&Main, "PlacesTestDescription", {200, 150});
  Show(*description);
  EXPECT_EQ(Main.pos(), Screen.topLeft() + QPoint(10, 10));
  ExpectBeside(*description);
  EXPECT_FALSE(description->frameGeometry().intersects(graphs->frameGeometry()));
}

// A window placed beside the main window's first place goes with it when a
// later window moves the main window into the corner, and the two do not lie
// over each other; one the user has moved since stays where the user put it.
TEST_F(WindowPlacesTest, WindowsBesideFollowTheMainWindowIntoTheCorner) {
  for (const bool userMoved : {false, true}) {
    SCOPED_TRACE(userMoved ? "moved by the user" : "as placed");
    Main.move(Designed);
    Main.setProperty("wavorinMovedAside", QVariant());
    auto description =
        Window(&Main, userMoved ? "PlacesTestNoteMoved" : "PlacesTestNote", {140, 100});
    Show(*description);
    ASSERT_EQ(Main.pos(), Designed);
    ExpectBeside(*description);
    const QPoint userPlace = Screen.topLeft() + QPoint(5, Screen.height() - 120);
    if (userMoved) {
      description->move(userPlace);
      QTest::qWait(10);
    }
    const QRect before = description->geometry();

    auto graphs = Window(&Main, userMoved ? "PlacesTestWideMoved" : "PlacesTestWide", {460, 320});
    Show(*graphs);
    EXPECT_EQ(Main.pos(), Screen.topLeft());
    ExpectBeside(*graphs);
    if (userMoved) {
      EXPECT_EQ(description->geometry(), before);
    } else {
      // Beside the main window's new place, no longer at its old one.
      EXPECT_NE(description->geometry(), before);
      ExpectBeside(*description);
      EXPECT_FALSE(description->frameGeometry().intersects(graphs->frameGeometry()));
    }
  }
}

// A main window the user has moved stays where the user put it.
TEST_F(WindowPlacesTest, AMainWindowTheUserMovedStays) {
  const QPoint moved = Screen.topLeft() + QPoint(300, 250);
  Main.move(moved);
  QTest::qWait(10);
  auto graphs = Window(&Main, "PlacesTestMoved", {460, 320});
  Show(*graphs);
  EXPECT_EQ(Main.pos(), moved);
  EXPECT_TRUE(Screen.contains(graphs->frameGeometry()));
}

// A remembered place that now lies over the main window or off the screen
// is given up for a place beside the main window, of the remembered size.
TEST_F(WindowPlacesTest, ARememberedPlaceOverTheMainWindowIsGivenUp) {
  const struct {
    const char* Case;
    QRect Remembered;
  } cases[] = {
      {"OverTheMainWindow", QRect(Designed + QPoint(50, 50), QSize(220, 160))},
      {"OffTheScreen", QRect(Screen.topRight() + QPoint(-100, 0), QSize(220, 160))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Main.move(Designed);
    Main.setProperty("wavorinMovedAside", true);
    {
      auto window = Window(&Main, c.Case, {200, 150});
      Show(*window);
      window->setGeometry(c.Remembered);
      window->hide();
    }
    auto again = Window(&Main, c.Case, {200, 150});
    Show(*again);
    ExpectBeside(*again);
    EXPECT_EQ(again->size(), c.Remembered.size());
  }
}

}  // namespace
