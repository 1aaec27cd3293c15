// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry for suites that need Qt's widgets: creates the QApplication
// before GoogleTest runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // Widgets need no display: Qt's offscreen platform unless told otherwise.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Settings go to a folder of the run's own, so that no test reads what an
  // earlier run or the user left, and none writes into the user's settings.
  const QTemporaryDir settings;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  app.setOrganizationName(QStringLiteral("Wavorin"));
  app.setApplicationName(QStringLiteral("Wavorin"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
