// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for suites that need Qt's widgets: creates the QApplication
// before GoogleTest runs.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Widgets need no display: Qt's offscreen platform unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
