/*
 * Checks what a paint box shows and what its OnPaint handlers can rely on. The fixture puts a 50 x
 * 30 box in a silver window, and Grab makes it paint into an image, which runs the connected
 * handlers. The tests then compare single pixels with the expected colours. Pen and position live
 * in the box's canvas and last from one paint to the next, while the painter is attached only
 * during a paint.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QWidget>

#include "TPaintBox.h"

namespace {

// A silver window with a paint box in it, as the main window has.
class TPaintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QPalette palette = FWindow.palette();
    palette.setColor(QPalette::Window, TQtCanvas::ToQColor(clSilver));
    FWindow.setPalette(palette);
    FWindow.resize(60, 40);
    FBox = new TPaintBox(&FWindow);
    FBox->setGeometry(5, 5, 50, 30);
  }

  // RGB32 makes each pixel opaque, so it compares directly with QColor::rgb().
  QImage Grab() { return FBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget FWindow;
  TPaintBox* FBox = nullptr;  // owned by FWindow
};

TEST_F(TPaintBoxTest, AreaIsFilledWithTheWindowsBackgroundBeforeThePaintHandler) {
  bool handled = false;
  QObject::connect(FBox, &TPaintBox::OnPaint, FBox, [&](TPaintBox* sender) {
    // The handler draws only a line and no background of its own.
    sender->Canvas().MoveTo(0, 10);
    sender->Canvas().LineTo(50, 10);
    handled = true;
  });

  const QImage image = Grab();

  ASSERT_TRUE(handled);
  EXPECT_TRUE(FBox->autoFillBackground());
  EXPECT_EQ(image.size(), QSize(50, 30));
  EXPECT_EQ(image.pixel(0, 0), TQtCanvas::ToQColor(clSilver).rgb());
  EXPECT_EQ(image.pixel(49, 29), TQtCanvas::ToQColor(clSilver).rgb());
  EXPECT_EQ(image.pixel(20, 10), TQtCanvas::ToQColor(clBlack).rgb());
}

TEST_F(TPaintBoxTest, OnPaintRunsWithTheCanvasAttachedAndKeepsItsState) {
  QSignalSpy spy(FBox, &TPaintBox::OnPaint);
  int paints = 0;
  bool attachedDuringPaint = true;
  QObject::connect(FBox, &TPaintBox::OnPaint, FBox, [&](TPaintBox* sender) {
    // One detached paint turns the flag false for good.
    attachedDuringPaint = attachedDuringPaint && sender->Canvas().Painter() != nullptr;
    if (paints++ == 0) {
      sender->Canvas().SetPenColor(clRed);
      sender->Canvas().MoveTo(3, 3);
    } else {
      sender->Canvas().LineTo(3, 20);  // from the position the first paint left
    }
  });

  Grab();
  const QImage second = Grab();

  ASSERT_EQ(spy.count(), 2);
  // The first index selects the emission, the second its argument.
  EXPECT_EQ(spy.at(0).at(0).value<TPaintBox*>(), FBox);
  EXPECT_TRUE(attachedDuringPaint);
  EXPECT_EQ(FBox->Canvas().Painter(), nullptr);
  EXPECT_EQ(second.pixel(3, 10), TQtCanvas::ToQColor(clRed).rgb());
  // The line covers rows 3 to 19, so its end point keeps the background.
  EXPECT_EQ(second.pixel(3, 20), TQtCanvas::ToQColor(clSilver).rgb());
}

}  // namespace
