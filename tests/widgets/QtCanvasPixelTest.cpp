// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel rules of TQtCanvas, and the same drawings on the recording surface,
// so that what the shape and scene tests record stays tied to the pixels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "../shapes/TRecordingCanvas.h"
#include "QtCanvasTestSupport.h"
#include "TQtCanvas.h"

namespace {

// The region of a single pixel, for slanted lines that no rectangle can list. Right and Bottom lie
// one past the pixel, so Pixel(30, 2) spans (30,2) to (31,3).
TRegion Pixel(int x, int y, TColor color = clBlack) { return {x, y, x + 1, y + 1, color}; }

// One drawing with two expectations, the calls it records and the pixels it paints. The tests run
// Draw on a new canvas each time, so a case starts from the default pen and brush and must set
// whatever else it needs.
struct TPixelCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TPixelCase& c) { return out << c.Name; }
  std::function<void(TCanvas&)> Draw;
  // Calls are listed even when they paint nothing. Colours are printed with blue first, so clRed
  // appears as 0000ff.
  std::vector<std::string> Recorded;  // TRecordingCanvas::Drawn() of the drawing
  // Regions are laid down in order and later ones cover earlier ones, so a filled rectangle is
  // listed as its whole area in the pen colour, then its inside in the brush colour.
  std::vector<TRegion> Pixels;        // what TQtCanvas paints; the rest keeps the background
};

class QtCanvasPixelTest : public ::testing::TestWithParam<TPixelCase> {};

TEST_P(QtCanvasPixelTest, PaintsExactlyThesePixels) {
  QImage image = MakeImage();
  TQtCanvas canvas;
  DrawOn(image, canvas, GetParam().Draw);
  EXPECT_EQ(Differences(image, GetParam().Pixels), "");
}

// On a screen of double density the drawing keeps its layout: each pixel of
// the table becomes a 2 x 2 block of one colour, and no colour is blended.
// Slanted and round-ended lines are drawn as bands there, so for them only
// the colours are checked.
TEST_P(QtCanvasPixelTest, KeepsTheLayoutAtDoubleDensity) {
  const std::string name = GetParam().Name;
  // The case's name selects the check: "Diagonal" or "WidthTwo" in it limits the test to colours.
  // A new case with slanted or round-ended lines needs one of these words, and renaming a case can
  // change how strictly it is tested. ZeroLengthLinesDrawNothing also sets width 2 but paints
  // nothing, so it stays under the exact check.
  const bool blockExact =
      name.find("Diagonal") == std::string::npos && name.find("WidthTwo") == std::string::npos;
  // The reference is drawn by TQtCanvas at single density rather than built from the table, so
  // this test compares the two densities with each other.
  const QImage single = [] {
    QImage image = MakeImage();
    TQtCanvas canvas;
    DrawOn(image, canvas, GetParam().Draw);
    return image;
  }();
  QImage dense = MakeImage(2 * single.width(), 2 * single.height());
  // The ratio has to be set before DrawOn opens its painter, which then scales the drawing by two.
  // The 960 x 220 device pixels thus cover the same 480 x 110 layout as the single image.
  dense.setDevicePixelRatio(2.0);
  TQtCanvas canvas;
  DrawOn(dense, canvas, GetParam().Draw);

  // Only the background and the colours of the case's regions may appear; a smoothed edge would
  // give a mixture that is not in this list.
  std::vector<QRgb> allowed = {TQtCanvas::ToQColor(clBackground).rgb()};
  for (const TRegion& region : GetParam().Pixels)
    allowed.push_back(TQtCanvas::ToQColor(region.Color).rgb());
  int wrong = 0;
  for (int y = 0; y < dense.height(); ++y) {
    for (int x = 0; x < dense.width(); ++x) {
      const QRgb pixel = dense.pixel(x, y);
      const bool known = std::find(allowed.begin(), allowed.end(), pixel) != allowed.end();
      // Integer division maps a block to its layout pixel: device columns 6 and 7 both give column
      // 3.
      const bool inLayout = !blockExact || pixel == single.pixel(x / 2, y / 2);
      // The count goes up only for a wrong pixel, because && stops before it otherwise. The first
      // eight are reported, so a shifted drawing does not flood the output.
      if ((!known || !inLayout) && wrong++ < 8)
        ADD_FAILURE() << "device pixel (" << x << "," << y << ") is " << std::hex
                      << (pixel & 0xFFFFFF) << ", layout pixel " << std::dec << x / 2 << ","
                      << y / 2 << " is " << std::hex << (single.pixel(x / 2, y / 2) & 0xFFFFFF);
    }
  }
}

// Runs the same Draw function as the pixel tests, which is what ties the recorded text to the
// painted result.
TEST_P(QtCanvasPixelTest, RecordsTheSameDrawing) {
  TRecordingCanvas canvas;
  GetParam().Draw(canvas);
  EXPECT_EQ(canvas.Drawn(), GetParam().Recorded);
}

// Sets a black inside-frame pen and a silver brush for the rectangle cases. The brush colour is
// set even for bsClear, since the recording prints it there too.
void InsideFrame(TCanvas& c, int width, TBrushStyle brush) {
  c.SetPenStyle(TPenStyle::psInsideFrame);
  c.SetPenWidth(width);
  c.SetPenColor(clBlack);
  c.SetBrushColor(clSilver);
  c.SetBrushStyle(brush);
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, QtCanvasPixelTest,
    ::testing::Values(
        TPixelCase{"OnePixelLineLeavesOutItsEndPixel",
                   [](TCanvas& c) {
                     c.MoveTo(2, 3);
                     // Columns 2 to 11 are painted. The region's Right is exclusive as well, so it
                     // equals the line's end, 12.
                     c.LineTo(12, 3);
                   },
                   {"line (2,3)-(12,3) pen 000000 w1"},
                   {{2, 3, 12, 4, clBlack}}},
        TPixelCase{"WidthZeroIsOnePixelWideToo",
                   [](TCanvas& c) {
                     c.SetPenWidth(0);
                     c.SetPenColor(clRed);
                     // Running left, the start column 12 is painted and the end column 2 is not,
                     // which gives the region 3 to 13. The upward line at column 22 likewise
                     // covers rows 10 down to 3.
                     c.MoveTo(12, 5);
                     c.LineTo(2, 5);
                     c.MoveTo(20, 2);
                     c.LineTo(20, 10);
                     c.MoveTo(22, 10);
                     c.LineTo(22, 2);
                   },
                   {"line (12,5)-(2,5) pen 0000ff w0", "line (20,2)-(20,10) pen 0000ff w0",
                    "line (22,10)-(22,2) pen 0000ff w0"},
                   {{3, 5, 13, 6, clRed}, {20, 2, 21, 10, clRed}, {22, 3, 23, 11, clRed}}},
        // Whichever way a line runs, its start is drawn and
        // its end left out.
        TPixelCase{"DiagonalOnePixelLinesBothWays",
                   [](TCanvas& c) {
                     c.MoveTo(30, 2);
                     c.LineTo(34, 6);
                     c.MoveTo(44, 6);
                     c.LineTo(40, 2);
                     // Steep lines take two rows per column. Halfway between two columns the lower
                     // one is painted in both directions: row 3 lies at 50.5 and gives 50, and row
                     // 9 of the line back lies at 63.5 and gives 63.
                     c.MoveTo(50, 2);
                     c.LineTo(54, 10);
                     c.MoveTo(64, 10);
                     c.LineTo(60, 2);
                   },
                   {"line (30,2)-(34,6) pen 000000 w1", "line (44,6)-(40,2) pen 000000 w1",
                    "line (50,2)-(54,10) pen 000000 w1", "line (64,10)-(60,2) pen 000000 w1"},
                   {Pixel(30, 2),  Pixel(31, 3), Pixel(32, 4), Pixel(33, 5),  //
                    Pixel(44, 6),  Pixel(43, 5), Pixel(42, 4), Pixel(41, 3),  //
                    Pixel(50, 2),  Pixel(50, 3), Pixel(51, 4), Pixel(51, 5),  //
                    Pixel(52, 6),  Pixel(52, 7), Pixel(53, 8), Pixel(53, 9),  //
                    Pixel(64, 10), Pixel(63, 9), Pixel(63, 8), Pixel(62, 7),  //
                    Pixel(62, 6),  Pixel(61, 5), Pixel(61, 4), Pixel(60, 3)}},
        // Round ends: the band covers one pixel more at each
        // end, and the end point is drawn.
        TPixelCase{"WidthTwoLineIsABandWithRoundEnds",
                   [](TCanvas& c) {
                     // An even width cannot be centred on a row: the band takes the row of the
                     // line and the one above, here 4 and 5. With the round ends it covers columns
                     // 4 to 15. The vertical line takes columns 24 and 25 in the same way.
                     c.SetPenWidth(2);
                     c.MoveTo(5, 5);
                     c.LineTo(15, 5);
                     c.MoveTo(25, 3);
                     c.LineTo(25, 10);
                   },
                   {"line (5,5)-(15,5) pen 000000 w2", "line (25,3)-(25,10) pen 000000 w2"},
                   {{4, 4, 16, 6, clBlack}, {24, 2, 26, 11, clBlack}}},
        TPixelCase{"ZeroLengthLinesDrawNothing",
                   [](TCanvas& c) {
                     c.MoveTo(5, 5);
                     c.LineTo(5, 5);
                     c.SetPenWidth(2);
                     // The position is still (5,5), so this line has no length either. It is tried
                     // at width 2 because a round-ended pen could leave a dot.
                     c.LineTo(5, 5);
                   },
                   {"line (5,5)-(5,5) pen 000000 w1", "line (5,5)-(5,5) pen 000000 w2"},
                   {}},
        TPixelCase{"InsideFrameBlockKeepsItsOutlineInside",
                   [](TCanvas& c) {
                     InsideFrame(c, 3, TBrushStyle::bsSolid);
                     // The outline grows inwards from the given corners: with width 3 the inside
                     // runs from 401 + 3 = 404 to 459 - 3 = 456.
                     c.Rectangle(401, 46, 459, 104);
                   },
                   {"rect (401,46)-(459,104) pen 000000 w3 "
                    "insideFrame brush c0c0c0 solid"},
                   {{401, 46, 459, 104, clBlack}, {404, 49, 456, 101, clSilver}}},
        TPixelCase{"OnePixelOutlineAnyStyle",
                   [](TCanvas& c) {
                     c.SetPenWidth(0);
                     c.SetPenColor(clRed);
                     c.SetBrushColor(clSilver);
                     c.Rectangle(10, 10, 20, 16);
                     // At width 0 the outline is one pixel wide, so centred and inside-frame pens
                     // must paint the same shape.
                     c.SetPenStyle(TPenStyle::psInsideFrame);
                     c.Rectangle(30, 10, 40, 16);
                   },
                   {"rect (10,10)-(20,16) pen 0000ff w0 solid "
                    "brush c0c0c0 solid",
                    "rect (30,10)-(40,16) pen 0000ff w0 "
                    "insideFrame brush c0c0c0 solid"},
                   {{10, 10, 20, 16, clRed},
                    {11, 11, 19, 15, clSilver},
                    {30, 10, 40, 16, clRed},
                    {31, 11, 39, 15, clSilver}}},
        TPixelCase{"CornersInEitherOrder",
                   [](TCanvas& c) { c.Rectangle(20, 16, 10, 10); },
                   {"rect (20,16)-(10,10) pen 000000 w1 solid brush "
                    "ffffff solid"},
                   {{10, 10, 20, 16, clBlack}, {11, 11, 19, 15, clWhite}}},
        TPixelCase{"ClearBrushLeavesTheInside",
                   [](TCanvas& c) {
                     InsideFrame(c, 2, TBrushStyle::bsClear);
                     // The four regions are the outline's sides, two pixels thick; the background
                     // stays visible in columns 12 to 17 of rows 12 and 13.
                     c.Rectangle(10, 10, 20, 16);
                   },
                   {"rect (10,10)-(20,16) pen 000000 w2 "
                    "insideFrame brush c0c0c0 clear"},
                   {{10, 10, 20, 12, clBlack},
                    {10, 14, 20, 16, clBlack},
                    {10, 12, 12, 14, clBlack},
                    {18, 12, 20, 14, clBlack}}},
        TPixelCase{"OutlineWiderThanTheAreaFillsIt",
                   [](TCanvas& c) {
                     InsideFrame(c, 5, TBrushStyle::bsSolid);
                     // The area is 6 x 4, and two sides of width 5 would need 10 in each
                     // direction, so no silver remains.
                     c.Rectangle(10, 10, 16, 14);
                   },
                   {"rect (10,10)-(16,14) pen 000000 w5 "
                    "insideFrame brush c0c0c0 solid"},
                   {{10, 10, 16, 14, clBlack}}},
        // The solid style centres a wide outline on the border
        // pixels.
        TPixelCase{"SolidStyleCentresAWideOutline",
                   [](TCanvas& c) {
                     c.SetPenWidth(3);
                     c.SetBrushColor(clSilver);
                     // The border pixels are columns 10 and 19. Width 3 adds one pixel on either
                     // side, so black covers 9 to 11 and 18 to 20, and silver is left in 12 to 17.
                     c.Rectangle(10, 10, 20, 16);
                   },
                   {"rect (10,10)-(20,16) pen 000000 w3 solid "
                    "brush c0c0c0 solid"},
                   {{9, 9, 21, 17, clBlack}, {12, 12, 18, 14, clSilver}}},
        TPixelCase{"EmptyRectangleDrawsNothing",
                   [](TCanvas& c) { c.Rectangle(10, 10, 10, 20); },
                   {"rect (10,10)-(10,20) pen 000000 w1 solid brush "
                    "ffffff solid"},
                   {}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
