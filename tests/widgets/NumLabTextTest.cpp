// SPDX-License-Identifier: GPL-3.0-or-later
// The text the number display shows for a value.
#include "TNumLab.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A size in pixels, unlike one in points, does not change with the screen's resolution.
QFont DisplayFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  return font;
}

struct TextCase {
  const char* name;
  int precision;
  double value;
  const char* text;
};

// GoogleTest finds this function through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class NumLabTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumLabTextTest, ShowsFixedPointOrTheOverflowIndicator) {
  const TextCase& c = GetParam();
  TNumLab label;
  label.setFont(DisplayFont());
  label.SetPrecision(c.precision);
  label.SetValue(c.value);
  EXPECT_EQ(label.ValueText().toStdString(), c.text);
}

// Each text must match to the character. 12.5 is stored exactly, so with no decimals it is a true
// tie, and the expected "12" is the even neighbour. 1e300 would need 301 digits before the decimal
// point; nine asterisks stand in its place.
INSTANTIATE_TEST_SUITE_P(
    Values, NumLabTextTest,
    ::testing::Values(TextCase{"RoundsToTwoDecimals", 2, 12.3456, "12.35"},
                      TextCase{"Zero", 2, 0.0, "0.00"},
                      TextCase{"NegativeHasAMinusSign", 2, -1.5, "-1.50"},
                      TextCase{"PositiveHasNoPlusSign", 2, 7.0, "7.00"},
                      // 2.675 is stored as 2.67499999...; rounding goes by the stored value.
                      TextCase{"RoundsTheStoredBinaryValue", 2, 2.675, "2.67"},
                      TextCase{"NoDecimals", 0, 12.5, "12"},
                      TextCase{"HugeValueOverflows", 2, 1e300, "*********"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
