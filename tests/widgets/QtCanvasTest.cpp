// SPDX-License-Identifier: GPL-3.0-or-later
// TQtCanvas between paints, long wide polylines, colours and clipping.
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

TEST(QtCanvasTest, StateAndPositionSurviveBetweenPaints) {
  TQtCanvas canvas;
  EXPECT_EQ(canvas.PenWidth(), 1);
  canvas.SetPenWidth(4);
  canvas.SetPenWidth(-1);  // a negative width leaves the pen as it was
  EXPECT_EQ(canvas.PenWidth(), 4);
  canvas.SetPenWidth(0);
  canvas.SetPenColor(clRed);

  // Detached: the line draws nothing but moves the position.
  canvas.MoveTo(2, 2);
  canvas.LineTo(10, 2);
  canvas.Rectangle(0, 0, 40, 40);

  QImage image = MakeImage(40, 20);
  DrawOn(image, canvas, [](TCanvas& c) { c.LineTo(10, 8); });
  EXPECT_EQ(Differences(image, {{10, 2, 11, 8, clRed}}), "");
}

// Long wide polylines (a spring's coils) are drawn from a stored mask: the
// pixels are those of each segment stroked on its own with round ends, the
// first time and every time after, wherever the polyline lies.
TEST(QtCanvasTest, LongWidePolylinesDrawTheSamePixelsAsSingleSegments) {
  struct TPolylineCase {
    const char* Name;
    int Width;
    TColor Color;
    int Right;  // the coils end here
    int Coils;
  };
  const TPolylineCase cases[] = {{"SpringOfTheScene", 2, clBlack, 401, 6},
                                 {"ShortSpring", 2, clBlack, 120, 6},
                                 {"WideRedZigzag", 3, clRed, 300, 9},
                                 {"FewSegments", 2, clBlack, 300, 0}};
  for (const TPolylineCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<QPoint> points{{49, 75}};
    const int segments = c.Coils == 0 ? 5 : c.Coils * 16;
    for (int i = 1; i <= segments; ++i) {
      const double e = (c.Right - 49.0) * i / segments;
      points.emplace_back(
          49 + static_cast<int>(std::lround(e)),
          75 - static_cast<int>(std::lround(14 * std::sin(6.283185307 * i * 6 / segments))));
    }
    QImage expected = MakeImage();
    {
      QPainter painter(&expected);
      QPen pen(TQtCanvas::ToQColor(c.Color));
      pen.setWidth(c.Width);
      pen.setCapStyle(Qt::RoundCap);
      for (std::size_t i = 1; i < points.size(); ++i) {
        painter.setPen(pen);
        painter.drawLine(points[i - 1], points[i]);
      }
    }
    TQtCanvas canvas;
    const auto draw = [&](TCanvas& on) {
      on.SetPenWidth(c.Width);
      on.SetPenColor(c.Color);
      on.MoveTo(points[0].x(), points[0].y());
      for (std::size_t i = 1; i < points.size(); ++i) on.LineTo(points[i].x(), points[i].y());
    };
    for (int time = 1; time <= 2; ++time) {
      QImage image = MakeImage();
      DrawOn(image, canvas, draw);
      EXPECT_TRUE(image == expected) << "drawing " << time;
    }
  }
}

TEST(QtCanvasTest, ColoursHaveRedInTheLowByte) {
  EXPECT_EQ(TQtCanvas::ToQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(TQtCanvas::ToQColor(clSilver), QColor(192, 192, 192));
  EXPECT_EQ(TQtCanvas::ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(TQtCanvas::ToQColor(0xFF0000FFu), QColor(255, 0, 0));
}

TEST(QtCanvasTest, CoordinatesAtTheEndsOfTheRangeAreClipped) {
  QImage image = MakeImage(40, 20);
  TQtCanvas canvas;
  DrawOn(image, canvas, [](TCanvas& c) {
    c.SetPenWidth(2);
    // Solid style, width 2: the bottom border band is rows 8 and 9.
    c.Rectangle(INT_MIN, INT_MIN, INT_MAX, 10);
    c.MoveTo(INT_MIN, 15);
    c.LineTo(INT_MAX, 15);
    c.SetPenWidth(1);
    c.MoveTo(INT_MIN, 5);
    c.LineTo(INT_MAX, 5);
  });
  EXPECT_EQ(Differences(image, {{0, 0, 40, 8, clWhite},
                                {0, 8, 40, 10, clBlack},
                                {0, 5, 40, 6, clBlack},
                                {0, 14, 40, 16, clBlack}}),
            "");
}

}  // namespace
