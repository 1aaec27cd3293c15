// SPDX-License-Identifier: GPL-3.0-or-later
// The slots of the program's main windows open at the same time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <memory>

#include "TInstanceSlot.h"

namespace {

// Each window takes the first free slot and holds it while it lives; a slot
// given up is the next window's again.
TEST(InstanceSlotTest, EachWindowTakesTheFirstFreeSlot) {
  QTemporaryDir dir;
  auto first = std::make_unique<TInstanceSlot>(dir.path(), nullptr);
  auto second = std::make_unique<TInstanceSlot>(dir.path(), nullptr);
  EXPECT_EQ(first->Number(), 0);
  EXPECT_EQ(second->Number(), 1);
  first.reset();
  EXPECT_EQ(TInstanceSlot(dir.path(), nullptr).Number(), 0);
  EXPECT_EQ(TInstanceSlot(dir.path(), nullptr).Number(), 0);
  EXPECT_EQ(second->Number(), 1);
}

// The lock of a run that ended without giving it up (a crash) does not keep
// the slot taken.
TEST(InstanceSlotTest, ACrashedRunsSlotIsFreeAgain) {
  QTemporaryDir dir;
  QProcess ended;
  ended.start(QStringLiteral("true"), {});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 pid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  QFile lock(QDir(dir.path()).filePath(QStringLiteral("window-slot-0.lock")));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  // As QLockFile writes it: the process, the program's name, the machine.
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  lock.write(QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
             QSysInfo::machineHostName().toUtf8() + '\n');
  lock.close();
  EXPECT_EQ(TInstanceSlot(dir.path(), nullptr).Number(), 0);
}

// Where no lock can be made, the window is the first.
TEST(InstanceSlotTest, AFolderThatCannotHoldLocksGivesTheFirstSlot) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(TInstanceSlot(dir.filePath(QStringLiteral("file/slots")), nullptr).Number(), 0);
}

}  // namespace
