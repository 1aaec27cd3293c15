// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be written, told in the window's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "FileFailureReason.h"

namespace {

// A QSaveFile is made to fail on opening, and the reason got from its path and the failed file
// must name the parent folder, with native separators, in the Polish sentence.
TEST(FileFailureReasonTest, NamesTheMissingFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // An ordinary file standing where the second case needs a folder: for "plik/wykres.png" the
  // parent exists but cannot hold files, and the expected text is the same as for "brak", which is
  // never created.
  QFile plain(dir.filePath(QStringLiteral("plik")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const struct {
    const char* Name;
    QString Path;
    QString Folder;
  } cases[] = {
      {"NoSuchFolder", dir.filePath(QStringLiteral("brak/wykres.png")),
       dir.filePath(QStringLiteral("brak"))},
      {"FolderIsAFile", dir.filePath(QStringLiteral("plik/wykres.png")),
       dir.filePath(QStringLiteral("plik"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QSaveFile file(c.Path);
    ASSERT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileFailureReason(c.Path, file),
              QStringLiteral("folder „%1” nie istnieje").arg(QDir::toNativeSeparators(c.Folder)));
  }
}

}  // namespace
