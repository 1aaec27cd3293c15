// SPDX-License-Identifier: GPL-3.0-or-later
// The page's raster surface against the desktop's Qt surface: the same calls
// give the same pixels, for lines in every direction, rectangles of every
// style and whole scenes, and the start-up scene equals the golden image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <sstream>
#include <string>

#include "TOscillatorModel.h"
#include "TQtCanvas.h"
#include "TRasterCanvas.h"
#include "TScene.h"

#ifndef WAVORIN_TEST_DATA_DIR
#error "WAVORIN_TEST_DATA_DIR must name the tests/data directory"
#endif

namespace {

constexpr TColor clGreen = 0x00FF00;

using TDrawing = std::function<void(TCanvas&)>;

// The drawing through Qt's painter on a width x height image filled green,
// at `ratio` device pixels per pixel.
QImage DrawWithQt(int width, int height, double ratio, const TDrawing& draw) {
  const int deviceWidth = static_cast<int>(std::lround(width * ratio));
  const int deviceHeight = static_cast<int>(std::lround(height * ratio));
  QImage image(deviceWidth, deviceHeight, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(TQtCanvas::ToQColor(clGreen));
  TQtCanvas canvas;
  QPainter painter(&image);
  canvas.Attach(&painter);
  draw(canvas);
  canvas.Attach(nullptr);
  return image;
}

TRasterCanvas DrawWithRaster(int width, int height, double ratio, const TDrawing& draw) {
  TRasterCanvas canvas(width, height, ratio);
  canvas.Fill(clGreen);
  draw(canvas);
  return canvas;
}

// The pixels where the two differ, the first few by place; empty when none.
std::string Differences(const QImage& qt, const TRasterCanvas& raster) {
  if (qt.width() != raster.DeviceWidth() || qt.height() != raster.DeviceHeight())
    return "sizes differ";
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < qt.height(); ++y) {
    for (int x = 0; x < qt.width(); ++x) {
      const QColor expected = qt.pixelColor(x, y);
      const TColor got = raster.PixelAt(x, y);
      const TColor want = static_cast<TColor>(expected.red()) |
                          (static_cast<TColor>(expected.green()) << 8) |
                          (static_cast<TColor>(expected.blue()) << 16);
      if (got != want && count++ < 6) out << " (" << x << "," << y << ")";
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels, first:" + out.str();
}

std::string Compare(int width, int height, double ratio, const TDrawing& draw) {
  return Differences(DrawWithQt(width, height, ratio, draw),
                     DrawWithRaster(width, height, ratio, draw));
}

// Every segment from the middle of a small image to each point of a square
// around it, with one pen width and colour.
void ExpectLinesAsQt(int penWidth, double ratio, int reach) {
  const int side = 2 * reach + 9;
  const int c = side / 2;
  for (int dx = -reach; dx <= reach; ++dx) {
    for (int dy = -reach; dy <= reach; ++dy) {
      const std::string diff = Compare(side, side, ratio, [&](TCanvas& canvas) {
        canvas.SetPenColor(clRed);
        canvas.SetPenWidth(penWidth);
        canvas.MoveTo(c, c);
        canvas.LineTo(c + dx, c + dy);
      });
      EXPECT_EQ(diff, "") << "pen " << penWidth << ", ratio " << ratio << ", from (" << c << ","
                          << c << ") by (" << dx << "," << dy << ")";
    }
  }
}

// One-pixel lines of any slope; lines two pixels wide as long as the
// spring's and the arrows' segments get (Qt rounds a longer slanted band's
// corners to 1/64 pixel, which this surface leaves alone).
TEST(RasterCanvasTest, LinesInEveryDirectionAsQtDrawsThem) {
  ExpectLinesAsQt(0, 1.0, 24);
  ExpectLinesAsQt(1, 1.0, 24);
  ExpectLinesAsQt(2, 1.0, 9);
}

TEST(RasterCanvasTest, RectanglesOfEveryStyleAsQtDrawsThem) {
  struct TCorners {
    int X1, Y1, X2, Y2;
  };
  const TCorners corners[] = {
      {5, 6, 30, 25},     // the usual order
      {30, 25, 5, 6},     // corners swapped
      {5, 6, 9, 8},       // thinner than a wide outline
      {5, 6, 5, 20},      // empty
      {-10, -4, 12, 50},  // reaching past the edges
  };
  for (const TPenStyle style : {TPenStyle::psSolid, TPenStyle::psInsideFrame}) {
    for (const TBrushStyle brush : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
      for (const int penWidth : {0, 1, 2, 3, 4}) {
        for (const TCorners& c : corners) {
          const std::string diff = Compare(40, 40, 1.0, [&](TCanvas& canvas) {
            canvas.SetPenStyle(style);
            canvas.SetBrushStyle(brush);
            canvas.SetBrushColor(clSilver);
            canvas.SetPenColor(clRed);
            canvas.SetPenWidth(penWidth);
            canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
          });
          EXPECT_EQ(diff, "") << "style " << static_cast<int>(style) << ", brush "
                              << static_cast<int>(brush) << ", pen " << penWidth << ", corners ("
                              << c.X1 << "," << c.Y1 << ") (" << c.X2 << "," << c.Y2 << ")";
        }
      }
    }
  }
}

// The model as the window holds it, at x with the spring k and the driving
// force F sin(w t) at time t; the scene laid out for the desktop's drawing
// area.
struct TSceneState {
  double X, K, F, W, T;
};

TDrawing SceneDrawing(const TSceneState& state) {
  return [state](TCanvas& canvas) {
    TOscillatorModel model;
    model.SetConstants();
    model.FSpringCoeff = state.K;
    model.FForceAmplitude = state.F;
    model.FForceFrequency = state.W;
    model.FX0 = state.X;
    model.ResetState();
    model.FTime = state.T;
    TScene scene;
    scene.SetConstants();
    scene.CreateShapes(681, 113, EXTENDED_LITERAL(7.0));
    scene.UpdateScene(model);
    TScene::PrepareCanvas(canvas);
    scene.Paint(canvas);
    VectorScale = 0;
  };
}

TEST(RasterCanvasTest, StartUpSceneEqualsTheGoldenImage) {
  QImage golden(QStringLiteral(WAVORIN_TEST_DATA_DIR "/startup-scene.png"));
  ASSERT_FALSE(golden.isNull());
  golden = golden.convertToFormat(QImage::Format_RGB32);
  TRasterCanvas canvas(681, 113);
  canvas.Fill(clSilver);
  SceneDrawing({2, 10, 0, 0, 0})(canvas);
  EXPECT_EQ(Differences(golden, canvas), "");
}

TEST(RasterCanvasTest, ScenesAlongTheFloorAsQtDrawsThem) {
  // The block from against the wall to the floor's end, the spring's force
  // both ways and the driving force's arrow at several phases.
  for (double x = -7.0; x <= 8.0; x += 0.37) {
    for (const TSceneState state : {TSceneState{x, 10, 0, 0, 0}, TSceneState{x, 3.5, 4, 2, 0.3},
                                    TSceneState{x, 0.2, 0.3, 1, 4.1}}) {
      EXPECT_EQ(Compare(681, 113, 1.0, SceneDrawing(state)), "")
          << "x " << state.X << ", k " << state.K << ", F " << state.F << ", t " << state.T;
    }
  }
}

}  // namespace

namespace {

// On a screen of twice the density the scene is drawn at the finer
// resolution, crisp: no colour but the scene's and the background's, and each
// pixel of the layout where wall, floor, tick and block stand covers its four
// device pixels in the colour it has at a ratio of 1.
TEST(RasterCanvasTest, ScenesAtTwiceTheDensityAreCrisp) {
  const TDrawing draw = SceneDrawing({2, 10, 0, 0, 0});
  const TRasterCanvas fine = DrawWithRaster(681, 113, 2.0, draw);
  const TRasterCanvas coarse = DrawWithRaster(681, 113, 1.0, draw);
  ASSERT_EQ(fine.DeviceWidth(), 1362);
  ASSERT_EQ(fine.DeviceHeight(), 226);
  for (int y = 0; y < fine.DeviceHeight(); ++y) {
    for (int x = 0; x < fine.DeviceWidth(); ++x) {
      const TColor c = fine.PixelAt(x, y);
      ASSERT_TRUE(c == clGreen || c == clBlack || c == clSilver || c == clRed)
          << "blended colour " << std::hex << c << " at (" << std::dec << x << "," << y << ")";
    }
  }
  struct TPlace {
    const char* What;
    int X, Y;
  };
  const TPlace places[] = {
      {"wall top", 40, 4},        {"above the wall", 40, 3},
      {"floor end", 672, 105},    {"past the floor", 673, 105},
      {"tick bottom", 320, 108},  {"below the tick", 320, 109},
      {"block outline", 401, 46}, {"block outline inside", 403, 48},
      {"block inside", 404, 49},  {"right of the block", 459, 75},
  };
  for (const TPlace& p : places) {
    const TColor want = coarse.PixelAt(p.X, p.Y);
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx)
        EXPECT_EQ(fine.PixelAt(2 * p.X + dx, 2 * p.Y + dy), want) << p.What;
  }
}

}  // namespace
