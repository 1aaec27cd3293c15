// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recent lessons: newest first, no repeats, five at most.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

#include "TRecentLessons.h"

namespace {

TEST(RecentLessonsTest, NewestFirstWithoutRepeatsFiveAtMost) {
  QSettings().remove(QStringLiteral("lessons"));
  const QString dir = QDir::tempPath() + QStringLiteral("/");
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    TRecentLessons::Add(dir + QString::fromLatin1(name));
  EXPECT_EQ(TRecentLessons::Paths(),
            (QStringList{dir + "f", dir + "e", dir + "d", dir + "c", dir + "b"}));
  TRecentLessons::Add(dir + "c");
  EXPECT_EQ(TRecentLessons::Paths(),
            (QStringList{dir + "c", dir + "f", dir + "e", dir + "d", dir + "b"}));
  TRecentLessons::Remove(dir + "e");
  EXPECT_EQ(TRecentLessons::Paths(), (QStringList{dir + "c", dir + "f", dir + "d", dir + "b"}));
  QSettings().remove(QStringLiteral("lessons"));
}

}  // namespace
