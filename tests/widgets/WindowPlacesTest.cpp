// SPDX-License-Identifier: GPL-3.0-or-later
// What is remembered of a window beside the main one.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWidget>
#include <ostream>

#include "TWindowPlaces.h"

namespace {

// A window placed once is remembered when hidden and comes back there, when
// that place is still on the screen; the folder of the last file likewise.
TEST(WindowPlacesTest, PlaceSizeAndFolderComeBack) {
  QMainWindow main;
  main.setGeometry(40, 40, 400, 300);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  const QRect screen = main.screen()->availableGeometry();
  {
    QWidget window(&main, Qt::Window);
    window.setObjectName(QStringLiteral("PlacesTestWindow"));
    window.resize(300, 200);
    TWindowPlaces::Place(&window, &main);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    EXPECT_FALSE(window.frameGeometry().intersects(main.frameGeometry()));
    window.setGeometry(screen.left() + 60, screen.top() + 70, 320, 210);
    window.hide();
  }
  QWidget again(&main, Qt::Window);
  again.setObjectName(QStringLiteral("PlacesTestWindow"));
  TWindowPlaces::Place(&again, &main);
  EXPECT_EQ(again.geometry(), QRect(screen.left() + 60, screen.top() + 70, 320, 210));

  TWindowPlaces::SetLastFolder(QStringLiteral("/tmp/lessons"));
  QSettings().sync();
  EXPECT_EQ(TWindowPlaces::LastFolder(), QStringLiteral("/tmp/lessons"));
}

}  // namespace
