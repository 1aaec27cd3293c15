// SPDX-License-Identifier: GPL-3.0-or-later
// The writer every save goes through: the bytes whole, the mode, links
// followed, and after any failure the earlier file byte for byte and no
// temporary file left.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "TFileSizeLimit.h"
#include "TFileWriter.h"

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed afterwards.
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "file-writer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Path(const char* name) const { return (Dir / name).string(); }

  // The names in `folder`, hidden ones too.
  static std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    ASSERT_TRUE(file.flush());
  }

  static mode_t Mode(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
  }

  fs::path Dir;
};

// Bytes of every value, in a pattern that does not repeat within a block.
std::string Content(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) % 256);
  return bytes;
}

TEST_F(FileWriterTest, WritesTheBytesWholeOverAFileOrAsANewOne) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096},
                                 std::size_t{4097}, std::size_t{3} << 20}) {
    SCOPED_TRACE(size);
    const std::string path = Path("dane.csv");
    fs::remove(path);
    ASSERT_EQ(TFileWriter::Write(path, Content(size)), 0);
    EXPECT_EQ(Read(path), Content(size));
    ASSERT_EQ(TFileWriter::Write(path, Content(size / 2 + 3)), 0) << "a shorter one over it";
    EXPECT_EQ(Read(path), Content(size / 2 + 3));
    EXPECT_EQ(Names(Dir), std::set<std::string>{"dane.csv"});
  }
}

TEST_F(FileWriterTest, NewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
  const mode_t previous = umask(027);
  const int created = TFileWriter::Write(Path("nowy.csv"), "a");
  umask(previous);
  ASSERT_EQ(created, 0);
  EXPECT_EQ(Mode(Path("nowy.csv")), 0640U);

  Put(Path("stary.csv"), "old");
  ASSERT_EQ(chmod(Path("stary.csv").c_str(), 0604), 0);
  ASSERT_EQ(TFileWriter::Write(Path("stary.csv"), "new"), 0);
  EXPECT_EQ(Mode(Path("stary.csv")), 0604U);
}

// As a save dialog gives them: a link to a file elsewhere, a relative link
// to a link, a link to a file not there yet. The file at the end is written
// in its own folder and the links stay links.
TEST_F(FileWriterTest, FollowsSymbolicLinksToTheFileAtTheEnd) {
  fs::create_directory(Dir / "inny");
  Put(Path("inny/lekcja.wavorin"), "old");
  fs::create_symlink(Dir / "inny/lekcja.wavorin", Dir / "absolutny");
  fs::create_symlink("absolutny", Dir / "względny");
  fs::create_symlink("inny/brak.wavorin", Dir / "wiszący");
  const struct {
    const char* Link;
    const char* Target;
  } cases[] = {{"absolutny", "inny/lekcja.wavorin"},
               {"względny", "inny/lekcja.wavorin"},
               {"wiszący", "inny/brak.wavorin"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Link);
    const std::string bytes = std::string("through ") + c.Link;
    ASSERT_EQ(TFileWriter::Write(Path(c.Link), bytes), 0);
    EXPECT_TRUE(fs::is_symlink(Dir / c.Link));
    EXPECT_EQ(Read(Path(c.Target)), bytes);
  }
  EXPECT_EQ(Names(Dir / "inny"), (std::set<std::string>{"lekcja.wavorin", "brak.wavorin"}));
  EXPECT_EQ(Names(Dir), (std::set<std::string>{"inny", "absolutny", "względny", "wiszący"}));
}

// Whatever the step that fails, the earlier file keeps its bytes and the
// folder holds nothing new.
TEST_F(FileWriterTest, RefusalsLeaveTheFolderAsItWas) {
  Put(Path("plik"), "earlier");
  fs::create_directory(Dir / "folder");
  fs::create_symlink("pętla", Dir / "pętla");
  const struct {
    const char* Case;
    std::string Path;
    int Error;
  } cases[] = {
      {"NoSuchFolder", Path("brak/dane.csv"), ENOENT},
      {"FolderIsAFile", Path("plik/dane.csv"), ENOTDIR},
      {"TargetIsAFolder", Path("folder"), EISDIR},
      {"NameEndsInASlash", Path("folder/"), EISDIR},
      {"LinkToItself", Path("pętla"), ELOOP},
      {"NoName", "", ENOENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(TFileWriter::Write(c.Path, "new"), c.Error);
    EXPECT_EQ(Read(Path("plik")), "earlier");
    EXPECT_EQ(Names(Dir), (std::set<std::string>{"plik", "folder", "pętla"}));
    EXPECT_TRUE(Names(Dir / "folder").empty());
  }
}

// As the file dialog would: a file the user may not write is not replaced.
// Root may write any file, so there is nothing to see as root.
TEST_F(FileWriterTest, AFileThatMayNotBeWrittenIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write every file";
  Put(Path("tylko-do-odczytu.csv"), "earlier");
  ASSERT_EQ(chmod(Path("tylko-do-odczytu.csv").c_str(), 0444), 0);
  EXPECT_EQ(TFileWriter::Write(Path("tylko-do-odczytu.csv"), "new"), EACCES);
  EXPECT_EQ(Read(Path("tylko-do-odczytu.csv")), "earlier");
  EXPECT_EQ(Names(Dir), std::set<std::string>{"tylko-do-odczytu.csv"});
}

// Under a limit on a file's size (as a quota or a full disk would, at any
// point of the content: the first write, a partial one, the last byte) the
// write fails with EFBIG; the earlier file, or its absence, stays.
TEST_F(FileWriterTest, AWriteBeyondTheSizeLimitLeavesTheEarlierFile) {
  const struct {
    std::size_t Size;
    rlim_t Limit;
  } cases[] = {{200, 100},     {1025, 1024},    {3000, 1024},
               {10'000, 4096}, {1 << 20, 1024}, {1 << 20, 0}};
  const std::string earlier = Content(5000);  // larger than the limit: it is not written
  for (const auto& c : cases) {
    for (const bool existed : {true, false}) {
      SCOPED_TRACE(std::to_string(c.Size) + " bytes, limit " + std::to_string(c.Limit) +
                   (existed ? ", over a file" : ", a new file"));
      const std::string path = Path("lekcja.wavorin");
      fs::remove(path);
      if (existed) Put(path, earlier);
      int error = 0;
      {
        const TFileSizeLimit limit(c.Limit);
        error = TFileWriter::Write(path, Content(c.Size));
      }
      EXPECT_EQ(error, EFBIG);
      if (existed) {
        EXPECT_EQ(Read(path), earlier);
        EXPECT_EQ(Names(Dir), std::set<std::string>{"lekcja.wavorin"});
      } else {
        EXPECT_TRUE(Names(Dir).empty());
      }
    }
  }
  // Within the limit the same write goes through.
  const TFileSizeLimit limit(4096);
  EXPECT_EQ(TFileWriter::Write(Path("lekcja.wavorin"), Content(4096)), 0);
  EXPECT_EQ(Read(Path("lekcja.wavorin")), Content(4096));
}

// A name as long as a name may be still gets a temporary name beside it.
TEST_F(FileWriterTest, TheLongestNameIsWritten) {
  const std::string name(255, 'd');
  Put((Dir / name).string(), "earlier");
  ASSERT_EQ(TFileWriter::Write((Dir / name).string(), "new"), 0);
  EXPECT_EQ(Read((Dir / name).string()), "new");
  EXPECT_EQ(Names(Dir), std::set<std::string>{name});
}

}  // namespace
