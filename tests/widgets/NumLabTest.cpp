// SPDX-License-Identifier: GPL-3.0-or-later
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

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class TNumLabTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TNumLabTextTest, ShowsFixedPointOrTheOverflowIndicator) {
  const TextCase& c = GetParam();
  TNumLab label;
  label.setFont(DisplayFont());
  label.SetPrecision(c.precision);
  label.SetValue(c.value);
  EXPECT_EQ(label.ValueText().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TNumLabTextTest,
    ::testing::Values(TextCase{"RoundsToTwoDecimals", 2, 12.3456, "12.35"},
                      TextCase{"Zero", 2, 0.0, "0.00"},
                      TextCase{"NegativeHasAMinusSign", 2, -1.5, "-1.50"},
                      TextCase{"PositiveHasNoPlusSign", 2, 7.0, "7.00"},
                      // 2.675 is stored as 2.67499999...; rounding goes by the stored value.
                      TextCase{"RoundsTheStoredBinaryValue", 2, 2.675, "2.67"},
                      TextCase{"NoDecimals", 0, 12.5, "12"},
                      TextCase{"HugeValueOverflows", 2, 1e300, "*********"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(TNumLabTest, StartsAtZero) {
  TNumLab label;
  EXPECT_EQ(label.Value(), 0.0);
  EXPECT_EQ(label.ValueText(), "0.00");
  EXPECT_EQ(label.sizeHint(), QSize(120, 24));
}

TEST(TNumLabTest, TextExactlySixPixelsNarrowerThanTheFieldStillShows) {
  TNumLab label;
  label.setFont(DisplayFont());
  const int width = QFontMetrics(DisplayFont()).horizontalAdvance(QStringLiteral("12.35"));
  label.SetValue(12.3456);

  label.SetLabelWidth(width + 6);
  EXPECT_EQ(label.ValueText(), "12.35");
  label.SetLabelWidth(width + 5);
  EXPECT_EQ(label.ValueText(), "*********");
  label.SetOverflowIndicator(QStringLiteral("#"));
  EXPECT_EQ(label.ValueText(), "#");
}

TEST(TNumLabTest, FontChangeMeasuresTheTextAgain) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.SetValue(1234.5);
  EXPECT_EQ(label.ValueText(), "1234.50");

  QFont large = DisplayFont();
  large.setPixelSize(40);
  label.setFont(large);
  EXPECT_EQ(label.ValueText(), "*********");
  label.setFont(DisplayFont());
  EXPECT_EQ(label.ValueText(), "1234.50");
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return QObject::eventFilter(watched, event);
  }
};

TEST(TNumLabTest, EqualValueDoesNotRepaint) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  QCoreApplication::processEvents();
  PaintCounter counter;
  label.installEventFilter(&counter);

  label.SetValue(1.25);
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Count > 0; }));
  const int painted = counter.Count;

  label.SetValue(1.25);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(counter.Count, painted);
  EXPECT_EQ(label.ValueText(), "1.25");
}

// Only a changed text repaints: a new value with the same text does not.
TEST(TNumLabTest, ANewValueWithTheSameTextDoesNotRepaint) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  label.SetValue(1.25);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  PaintCounter counter;
  label.installEventFilter(&counter);
  label.SetValue(1.2501);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(counter.Count, 0);
  EXPECT_EQ(label.Value(), 1.2501);
  EXPECT_EQ(label.ValueText(), "1.25");
}

}  // namespace
