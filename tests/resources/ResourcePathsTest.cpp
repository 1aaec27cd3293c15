// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourcePaths.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

// Loads each bundled picture by the path its lookup function gives and checks that it decodes at
// the expected size; an index or size outside the list must give nullptr.
TEST(ResourcePathsTest, ImageListHoldsSixPicturesOf16By16) {
  for (int index = 0; index < kActionImageCount; ++index) {
    const char* path = ActionImagePath(index);
    ASSERT_NE(path, nullptr) << index;
    const QImage image(QString::fromLatin1(path));
    ASSERT_FALSE(image.isNull()) << path;
    EXPECT_EQ(image.size(), QSize(16, 16)) << path;
    EXPECT_TRUE(image.hasAlphaChannel()) << path;
  }
  // Valid indexes run from 0 to kActionImageCount - 1, so these are the nearest ones outside at
  // either end.
  EXPECT_EQ(ActionImagePath(-1), nullptr);
  EXPECT_EQ(ActionImagePath(kActionImageCount), nullptr);
}

TEST(ResourcePathsTest, ApplicationIconHasAPictureOfEachSize) {
  for (const int size : kApplicationIconSizes) {
    const char* path = ApplicationIconPath(size);
    ASSERT_NE(path, nullptr) << size;
    const QImage image(QString::fromLatin1(path));
    ASSERT_FALSE(image.isNull()) << path;
    EXPECT_EQ(image.size(), QSize(size, size)) << path;
  }
  // A size without a picture gives nullptr, not the path of a neighbouring size.
  EXPECT_EQ(ApplicationIconPath(24), nullptr);
}

}  // namespace
