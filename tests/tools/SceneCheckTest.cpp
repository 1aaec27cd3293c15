/*
 * Tries the scene checker on pictures painted by hand, and the PPM reader and writer on small
 * files. DesignedScene paints the expected start-up window; FindBlocks must find exactly one block
 * in it, and CheckSceneAround, given that block's place, must report nothing. Each fault case
 * damages a fresh picture and expects either no block at all or a first failure that begins with a
 * given text. The file tests work on one temporary path, which is removed after each test.
 */
#include "SceneCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TPpmImage.h"

namespace {

constexpr TPpmImage::Rgb kBlack{0, 0, 0};
constexpr TPpmImage::Rgb kSilver{0xC0, 0xC0, 0xC0};
constexpr TPpmImage::Rgb kWhite{0xFF, 0xFF, 0xFF};

// Right and bottom are exclusive, so a line one pixel wide needs right = left + 1.
void FillRect(TPpmImage& image, int left, int top, int right, int bottom, TPpmImage::Rgb color) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      image.SetPixel(x, y, color);
    }
  }
}

// The main window right after start-up: a silver window with the drawing
// area at (ox, oy), the scene as designed in it.
TPpmImage DesignedScene(int width, int height, int ox, int oy) {
  TPpmImage image(width, height);
  FillRect(image, 0, 0, width, height, kSilver);
  FillRect(image, ox + 40, oy + 4, ox + 41, oy + 105, kBlack);      // wall
  FillRect(image, ox + 40, oy + 105, ox + 673, oy + 106, kBlack);   // floor
  FillRect(image, ox + 320, oy + 105, ox + 321, oy + 109, kBlack);  // rest marker
  FillRect(image, ox + 40, oy + 75, ox + 399, oy + 76, kBlack);     // spring, as a line
  FillRect(image, ox + 401, oy + 46, ox + 459, oy + 104, kBlack);   // block outline
  // Painted over the black square, this leaves an outline 3 pixels wide: 404 - 401 on the left and
  // 459 - 456 on the right.
  FillRect(image, ox + 404, oy + 49, ox + 456, oy + 101, kSilver);
  return image;
}

TEST(SceneCheck, FindsTheBlockAndAcceptsTheDesignedScene) {
  struct Case {
    int width, height, ox, oy;
  };
  // The same scene at three offsets, so the wall, floor and marker have to be measured from the
  // block found, not from the picture's corner.
  for (const Case c : {Case{681, 113, 0, 0}, Case{703, 350, 8, 40}, Case{703, 380, 8, 70}}) {
    const TPpmImage image = DesignedScene(c.width, c.height, c.ox, c.oy);
    const std::vector<TBlockPlace> blocks = FindBlocks(image);
    ASSERT_EQ(blocks.size(), 1u) << c.ox << "," << c.oy;
    EXPECT_EQ(blocks[0].left, c.ox + 401);
    EXPECT_EQ(blocks[0].top, c.oy + 46);
    // The streamed message is evaluated only when the check fails, so element 0 exists whenever it
    // is read.
    EXPECT_TRUE(CheckSceneAround(image, blocks[0]).empty())
        << CheckSceneAround(image, blocks[0])[0];
  }
}

struct FaultCase {
  const char* name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }
  std::function<void(TPpmImage&)> damage;  // in drawing-area coordinates
  const char* expected;                    // start of the first failure, or "" for no block
};

class SceneFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SceneFaultTest, IsReported) {
  // The offset (8, 40) must match the one that Set and Fill add, or the damage would land beside
  // the feature it is aimed at.
  TPpmImage image = DesignedScene(703, 350, 8, 40);
  GetParam().damage(image);
  const std::vector<TBlockPlace> blocks = FindBlocks(image);
  if (std::string(GetParam().expected).empty()) {
    EXPECT_TRUE(blocks.empty());
    return;
  }
  ASSERT_EQ(blocks.size(), 1u);
  const std::vector<std::string> failures = CheckSceneAround(image, blocks[0]);
  ASSERT_FALSE(failures.empty());
  // Only the beginning of the first failure is compared, so the damage may upset later checks as
  // well.
  EXPECT_EQ(failures[0].rfind(GetParam().expected, 0), 0u) << failures[0];
}

// Pixel (x, y) of the drawing area, which lies at (8, 40) in the window.
void Set(TPpmImage& image, int x, int y, TPpmImage::Rgb color) {
  image.SetPixel(8 + x, 40 + y, color);
}
void Fill(TPpmImage& image, int l, int t, int r, int b, TPpmImage::Rgb color) {
  FillRect(image, 8 + l, 40 + t, 8 + r, 40 + b, color);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SceneFaultTest,
    ::testing::Values(
        FaultCase{"OutlineTwoPixels", [](TPpmImage& i) { Fill(i, 403, 48, 456, 101, kSilver); },
                  ""},
        FaultCase{"WhiteInside", [](TPpmImage& i) { Fill(i, 404, 49, 456, 101, kWhite); }, ""},
        FaultCase{"BlockOneColumnNarrower",
                  [](TPpmImage& i) {
                    // The right edge moves in by one column but stays 3 pixels wide, so the
                    // outline is intact and only the width, 57 instead of 58, is wrong.
                    Fill(i, 458, 46, 459, 104, kSilver);
                    Fill(i, 455, 46, 458, 104, kBlack);
                  },
                  ""},
        FaultCase{"WallMissing", [](TPpmImage& i) { Fill(i, 40, 4, 41, 105, kSilver); }, "wall:"},
        FaultCase{"WallTooHigh", [](TPpmImage& i) { Set(i, 40, 3, kBlack); }, "wall above"},
        FaultCase{"WallShiftedRight",
                  [](TPpmImage& i) {
                    Fill(i, 40, 4, 41, 105, kSilver);
                    Fill(i, 41, 4, 42, 105, kBlack);
                  },
                  "wall:"},
        FaultCase{"FloorTooShort", [](TPpmImage& i) { Fill(i, 600, 105, 673, 106, kSilver); },
                  "floor:"},
        FaultCase{"FloorTooLong", [](TPpmImage& i) { Fill(i, 673, 105, 680, 106, kBlack); },
                  "floor beyond"},
        FaultCase{"FloorOneRowLower",
                  [](TPpmImage& i) {
                    // Starting at 41 leaves the corner pixel (40, 105) black, so the wall's column
                    // still reaches the lowered floor without a gap.
                    Fill(i, 41, 105, 673, 106, kSilver);
                    Fill(i, 40, 106, 673, 107, kBlack);
                  },
                  "floor:"},
        FaultCase{"MarkerMissing", [](TPpmImage& i) { Fill(i, 320, 106, 321, 109, kSilver); },
                  "rest marker:"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

class PpmFileTest : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // test calls Read.
  void WriteBytes(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string path_ = ::testing::TempDir() + "xwin-probe-test.ppm";
};

TEST_F(PpmFileTest, WrittenPictureReadsBackPixelForPixel) {
  TPpmImage image(3, 2);
  // Opposite corners with different values in each channel, in a picture that is not square, so
  // that swapped axes or channels show.
  image.SetPixel(0, 0, {1, 2, 3});
  image.SetPixel(2, 1, {250, 128, 10});
  std::string error;
  ASSERT_TRUE(image.Write(path_, error)) << error;

  TPpmImage read;
  ASSERT_TRUE(read.Read(path_, error)) << error;
  ASSERT_EQ(read.Width(), 3);
  ASSERT_EQ(read.Height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const TPpmImage::Rgb a = image.Pixel(x, y);
      const TPpmImage::Rgb b = read.Pixel(x, y);
      EXPECT_EQ(a.red, b.red);
      EXPECT_EQ(a.green, b.green);
      EXPECT_EQ(a.blue, b.blue);
    }
  }
}

TEST_F(PpmFileTest, HeaderCommentsAreSkippedAndBadFilesRefused) {
  std::string error;
  TPpmImage image;
  WriteBytes(std::string("P6\n# made by hand\n1 1\n255\n") + std::string("\x10\x20\x30", 3));
  ASSERT_TRUE(image.Read(path_, error)) << error;
  EXPECT_EQ(image.Pixel(0, 0).green, 0x20);

  // The explicit lengths keep the zero bytes, at which a plain C string would end. The first three
  // are the text format P3, samples of two bytes, and 3 bytes of pixels where 2 * 2 * 3 = 12 are
  // needed.
  for (const std::string& bytes :
       {std::string("P3\n1 1\n255\n0 0 0\n"), std::string("P6\n1 1\n65535\n\0\0\0\0\0\0", 20),
        std::string("P6\n2 2\n255\n\0\0\0", 14),
        // A header asking for 3 TB: refused from the file's size, not by
        // trying to allocate it.
        std::string("P6\n1000000 1000000\n255\n\0\0\0", 26)}) {
    WriteBytes(bytes);
    EXPECT_FALSE(image.Read(path_, error)) << bytes;
  }
  EXPECT_FALSE(image.Read(path_ + ".missing", error));
}

}  // namespace
