// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recent lessons: newest first, no repeats, five at most, also
// when the settings hold more.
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

// A list longer than five in the settings (written by hand or by another
// program) is read as its first five, and kept so.
TEST(RecentLessonsTest, LongerListIsCutToFive) {
  QStringList many;
  for (int i = 0; i < 1000; ++i) many.append(QStringLiteral("/lekcje/%1.wavorin").arg(i));
  QSettings().setValue(QStringLiteral("lessons/recent"), many);
  EXPECT_EQ(TRecentLessons::Paths(), many.mid(0, TRecentLessons::Count));
  EXPECT_EQ(QSettings().value(QStringLiteral("lessons/recent")).toStringList(),
            many.mid(0, TRecentLessons::Count));
  TRecentLessons::Add(QStringLiteral("/lekcje/nowa.wavorin"));
  EXPECT_EQ(TRecentLessons::Paths(),
            QStringList{QStringLiteral("/lekcje/nowa.wavorin")} + many.mid(0, 4));
  QSettings().remove(QStringLiteral("lessons"));
}

}  // namespace
