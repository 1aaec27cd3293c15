// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be written, told in the window's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "FileFailureReason.h"
#include "TFileWriter.h"

namespace {

// The folder named is the one the writer did not find: missing, or a file.
TEST(FileFailureReasonTest, NamesTheMissingFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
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
    const int error = TFileWriter::Write(QFile::encodeName(c.Path).toStdString(), "x");
    EXPECT_EQ(FileFailureReason(c.Path, error),
              QStringLiteral("folder „%1” nie istnieje").arg(QDir::toNativeSeparators(c.Folder)));
  }
}

// Each errno a save meets has the program's sentence; any other is told
// with the system's text.
TEST(FileFailureReasonTest, EachKindOfFailureHasItsSentence) {
  const struct {
    int Error;
    const char* Reason;
  } cases[] = {
      {ENOSPC, "brak wolnego miejsca na dysku"},
      {EDQUOT, "brak wolnego miejsca na dysku"},
      {EFBIG,
       "plik byłby większy, niż pozwala ograniczenie rozmiaru pliku (w systemie lub w systemie "
       "plików)"},
      {EROFS, "dysk lub system plików jest tylko do odczytu"},
      {EACCES, "brak uprawnień do zapisu w tym miejscu"},
      {EPERM, "brak uprawnień do zapisu w tym miejscu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.Error));
    EXPECT_EQ(FileFailureReason(QStringLiteral("/tmp/a.csv"), c.Error),
              QString::fromUtf8(c.Reason));
  }
  EXPECT_EQ(FileFailureReason(QStringLiteral("/tmp/a.csv"), EIO),
            QStringLiteral("system zgłosił błąd: ") + QString::fromLocal8Bit(std::strerror(EIO)));
}

}  // namespace
