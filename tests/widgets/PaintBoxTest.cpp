// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPalette>
#include <QWidget>

#include "TPaintBox.h"

namespace {

// A silver window with a paint box in it, as the main window has.
class PaintBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QPalette palette = FWindow.palette();
    palette.setColor(QPalette::Window, TQtCanvas::ToQColor(clSilver));
    FWindow.setPalette(palette);
    FWindow.resize(60, 40);
    FBox = new TPaintBox(&FWindow);
    FBox->setGeometry(5, 5, 50, 30);
  }

  QImage Grab() { return FBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget FWindow;
  TPaintBox* FBox = nullptr;  // owned by FWindow
};

TEST_F(PaintBoxTest, AreaIsFilledWithTheWindowsBackgroundBeforeThePaintHandler) {
  bool handled = false;
  QObject::connect(FBox, &TPaintBox::OnPaint, FBox, [&](TCanvas& canvas) {
    // The handler draws only a line and no background of its own.
    canvas.MoveTo(0, 10);
    canvas.LineTo(50, 10);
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

TEST_F(PaintBoxTest, OnPaintRunsWithTheCanvasAttachedAndKeepsItsState) {
  int paints = 0;
  bool boxCanvas = true;
  QObject::connect(FBox, &TPaintBox::OnPaint, FBox, [&](TCanvas& canvas) {
    boxCanvas = boxCanvas && &canvas == &FBox->Canvas();
    if (paints++ == 0) {
      canvas.SetPenColor(clRed);
      canvas.MoveTo(3, 3);
    } else {
      canvas.LineTo(3, 20);  // from the position the first paint left
    }
  });

  Grab();
  const QImage second = Grab();

  ASSERT_EQ(paints, 2);
  EXPECT_TRUE(boxCanvas) << "the handler paints on the box's own surface";
  EXPECT_EQ(second.pixel(3, 10), TQtCanvas::ToQColor(clRed).rgb());
  EXPECT_EQ(second.pixel(3, 20), TQtCanvas::ToQColor(clSilver).rgb());
}

}  // namespace
