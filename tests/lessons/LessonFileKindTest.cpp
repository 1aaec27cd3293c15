// SPDX-License-Identifier: GPL-3.0-or-later
// Only ordinary files are read as lessons: a named pipe, a device, a folder
// or a socket is refused at once, with a message that names the file and
// says what it is, and nothing waits for data that may never come.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <string>

#include "LessonTestSupport.h"
#include "TLessonError.h"
#include "TLessonFile.h"
#include "TWatchedFifo.h"

namespace {

// A listening Unix socket at a path, closed when it goes.
class TSocketFile {
 public:
  explicit TSocketFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(native.size()) >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, native.constData(), static_cast<std::size_t>(native.size()));
    FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FMade = FSocket >= 0 &&
            ::bind(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(FSocket, 1) == 0;
  }
  TSocketFile(const TSocketFile&) = delete;
  TSocketFile& operator=(const TSocketFile&) = delete;
  ~TSocketFile() {
    if (FSocket >= 0) ::close(FSocket);
  }
  bool Made() const { return FMade; }

 private:
  int FSocket = -1;
  bool FMade = false;
};

struct TKind {
  const char* Name;
  const char* Said;  // what the message says the file is
};

void PrintTo(const TKind& kind, std::ostream* out) { *out << kind.Name; }

class LessonFileKindTest : public ::testing::TestWithParam<TKind> {
 protected:
  // The message of reading `path`; a failure when it is read.
  static QString Refusal(const QString& path) {
    try {
      TLessonFile::Read(path);
    } catch (const TLessonError& error) {
      return error.Message();
    }
    ADD_FAILURE() << "read without an error";
    return {};
  }

  QTemporaryDir Dir;
};

TEST_P(LessonFileKindTest, RefusedAtOnceNamingTheFile) {
  const std::string kind = GetParam().Name;
  const QString name = QStringLiteral("lekcja 3a.wavorin");
  std::unique_ptr<TWatchedFifo> fifo;
  std::unique_ptr<TSocketFile> socket;
  QString path = Dir.filePath(name);
  if (kind == "Fifo") {
    fifo = std::make_unique<TWatchedFifo>(name);
    ASSERT_TRUE(fifo->Made());
    path = fifo->Path();
  } else if (kind == "Folder") {
    ASSERT_TRUE(QDir(Dir.path()).mkdir(name));
  } else if (kind == "Socket") {
    socket = std::make_unique<TSocketFile>(path);
    ASSERT_TRUE(socket->Made());
  } else if (kind == "LinkToDevZero") {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
  } else {
    FAIL() << "unknown kind";
  }
  const QString message = Refusal(path);
  EXPECT_TRUE(message.contains(QStringLiteral("„lekcja 3a.wavorin”"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("to nie jest zwykły plik, lecz ") +
                               QString::fromUtf8(GetParam().Said)))
      << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(NotOrdinary, LessonFileKindTest,
                         ::testing::Values(TKind{"Fifo", "potok nazwany (FIFO)"},
                                           TKind{"Folder", "folder"}, TKind{"Socket", "gniazdo"},
                                           TKind{"LinkToDevZero", "urządzenie"}),
                         [](const ::testing::TestParamInfo<TKind>& info) {
                           return std::string(info.param.Name);
                         });

// /dev/zero itself, named as it is.
TEST(LessonFileKindTest, DevZeroIsADevice) {
  try {
    TLessonFile::Read(QStringLiteral("/dev/zero"));
    FAIL() << "read without an error";
  } catch (const TLessonError& error) {
    EXPECT_TRUE(error.Message().contains(QStringLiteral("„zero”: to nie jest zwykły plik")))
        << error.Message().toStdString();
  }
}

// An ordinary file reached through a link is still read.
TEST(LessonFileKindTest, LinkToAnOrdinaryFileIsRead) {
  const QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("cel.wavorin"));
  ASSERT_TRUE(WriteBytes(target, LessonText()));
  const QString link = dir.filePath(QStringLiteral("skrót.wavorin"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(TLessonFile::Read(link).Title, "Rezonans");
}

}  // namespace
