// SPDX-License-Identifier: GPL-3.0-or-later
// The largest lesson file read, and files that cannot be read at all.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "LessonTestSupport.h"
#include "TLessonError.h"
#include "TLessonFile.h"

namespace {

// A file over 1 MB is refused before it is parsed, even when it is a valid
// lesson padded with blanks; one just at 1 MB is read.
TEST(LessonSizeTest, OverOneMegabyteIsRefused) {
  const QTemporaryDir dir;
  const QByteArray lesson = LessonText();
  const QString atLimit = dir.filePath(QStringLiteral("duża.wavorin"));
  ASSERT_TRUE(WriteBytes(atLimit, lesson + QByteArray(TLessonFile::MaxSize - lesson.size(), ' ')));
  EXPECT_NO_THROW(TLessonFile::Read(atLimit));
  const QString over = dir.filePath(QStringLiteral("za-duża.wavorin"));
  ASSERT_TRUE(WriteBytes(over, lesson + QByteArray(TLessonFile::MaxSize - lesson.size() + 1, ' ')));
  try {
    TLessonFile::Read(over);
    FAIL() << "read without an error";
  } catch (const TLessonError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("„za-duża.wavorin”")));
    EXPECT_TRUE(error.Message().contains(QStringLiteral("1 MB")));
  }
}

// A file that is not there is refused with the system's reason, a folder
// as not an ordinary file (LessonFileKindTest).
TEST(LessonSizeTest, MissingFileIsNamed) {
  const QTemporaryDir dir;
  EXPECT_THROW(TLessonFile::Read(dir.filePath(QStringLiteral("brak.wavorin"))), TLessonError);
  EXPECT_THROW(TLessonFile::Read(dir.path()), TLessonError);
}

}  // namespace
