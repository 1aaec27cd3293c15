// SPDX-License-Identifier: GPL-3.0-or-later
// The number display: its start value, its width, its font and repaints.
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

// Checks when the display shows its value with two decimals, when the overflow indicator takes its
// place, and when it repaints. Width tests set this font on the label and measure with the same
// one, so both sides agree on the pixels. Repaint tests show the label, let pending paints finish
// and then count paint events through a filter.
QFont DisplayFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  return font;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int Count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    // The base class returns false, so the paint event still reaches the watched widget.
    return QObject::eventFilter(watched, event);
  }
};

TEST(NumLabTest, StartsAtZero) {
  TNumLab label;
  EXPECT_EQ(label.Value(), 0.0);
  EXPECT_EQ(label.ValueText(), "0.00");
  EXPECT_EQ(label.sizeHint(), QSize(120, 24));
}

TEST(NumLabTest, TextExactlySixPixelsNarrowerThanTheFieldStillShows) {
  TNumLab label;
  label.setFont(DisplayFont());
  const int width = QFontMetrics(DisplayFont()).horizontalAdvance(QStringLiteral("12.35"));
  label.SetValue(12.3456);

  // The limit from both sides: were the text 36 pixels wide, a width of 42 would show it and 41
  // would give the indicator.
  label.SetLabelWidth(width + 6);
  EXPECT_EQ(label.ValueText(), "12.35");
  label.SetLabelWidth(width + 5);
  EXPECT_EQ(label.ValueText(), "*********");
  // A new indicator shows at once, without another SetValue.
  label.SetOverflowIndicator(QStringLiteral("#"));
  EXPECT_EQ(label.ValueText(), "#");
}

TEST(NumLabTest, FontChangeMeasuresTheTextAgain) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.SetValue(1234.5);
  EXPECT_EQ(label.ValueText(), "1234.50");

  QFont large = DisplayFont();
  large.setPixelSize(40);
  label.setFont(large);
  // Only the shown text gives way; the value is kept, so the smaller font brings "1234.50" back
  // without a new write.
  EXPECT_EQ(label.ValueText(), "*********");
  label.setFont(DisplayFont());
  EXPECT_EQ(label.ValueText(), "1234.50");
}

TEST(NumLabTest, EqualValueDoesNotRepaint) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  QCoreApplication::processEvents();
  PaintCounter counter;
  label.installEventFilter(&counter);

  label.SetValue(1.25);
  // A changed value must be seen to paint first; otherwise a counter that never counts would pass
  // the check below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return counter.Count > 0; }));
  const int painted = counter.Count;

  label.SetValue(1.25);
  // Repaints arrive through the event loop, so several rounds give an unwanted one time to show
  // up.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(counter.Count, painted);
  EXPECT_EQ(label.ValueText(), "1.25");
}

// Only a changed text repaints: a new value with the same text does not.
TEST(NumLabTest, ANewValueWithTheSameTextDoesNotRepaint) {
  TNumLab label;
  label.setFont(DisplayFont());
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  label.SetValue(1.25);
  // Lets the paint for "1.25" finish before the counter is installed, so that it is not counted
  // against the next write.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  PaintCounter counter;
  label.installEventFilter(&counter);
  // Rounded to two decimals 1.2501 is still "1.25", so nothing is painted, yet Value() must return
  // the new number.
  label.SetValue(1.2501);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(counter.Count, 0);
  EXPECT_EQ(label.Value(), 1.2501);
  EXPECT_EQ(label.ValueText(), "1.25");
}

}  // namespace
