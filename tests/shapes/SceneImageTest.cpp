// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up scene painted through TQtCanvas, pixel for pixel.
//
// The golden image tests/data/startup-scene.png is the scene of a 681 x 113
// drawing area filled silver, at x = 2 with k = 10 and F = 0. After a
// deliberate change of the drawing, regenerate it by running
//   WAVORIN_REGENERATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen <build>/bin/scene_image_test
// (the comparison is then skipped and the image written), look at the new
// image and commit it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <sstream>

#include "TOscillatorModel.h"
#include "TQtCanvas.h"
#include "TScene.h"

#ifndef WAVORIN_TEST_DATA_DIR
#error "WAVORIN_TEST_DATA_DIR must name the tests/data directory"
#endif

namespace {

// Paints the start-up scene into an image in memory and checks it in two ways. One test compares
// every pixel with the golden image, or writes that image when asked to; the other reads single
// pixels at the edges of the shapes, so it still holds the geometry in place when the golden image
// is regenerated. Both get their picture from the same function, which builds a new model and
// scene on each call.
const QString GoldenPath = QStringLiteral(WAVORIN_TEST_DATA_DIR "/startup-scene.png");

QImage PaintStartUpScene() {
  TOscillatorModel model;
  model.SetConstants();
  model.FSpringCoeff = EXTENDED_LITERAL(10.0);
  model.FForceAmplitude = EXTENDED_LITERAL(0.0);
  model.FX0 = EXTENDED_LITERAL(2.0);
  // The model is reset after FX0 is set, so that the motion starts from that displacement.
  model.ResetState();

  TScene scene;
  scene.SetConstants();
  scene.CreateShapes(681, 113, EXTENDED_LITERAL(7.0));
  scene.UpdateScene(model);

  QImage image(681, 113, QImage::Format_RGB32);
  image.fill(TQtCanvas::ToQColor(clSilver));
  TQtCanvas canvas;
  TScene::PrepareCanvas(canvas);
  QPainter painter(&image);
  canvas.Attach(&painter);
  scene.Paint(canvas);
  // The canvas lets go of the painter while it is still active, and the painter ends before the
  // image is returned.
  canvas.Attach(nullptr);
  painter.end();
  // VectorScale lives outside the scene and would otherwise carry over into the next scene painted
  // in this process.
  VectorScale = 0;
  return image;
}

TEST(SceneImageTest, StartUpSceneMatchesTheGoldenImage) {
  const QImage image = PaintStartUpScene();
  // Only the variable's presence counts, so even an empty value or 0 rewrites the golden image.
  if (std::getenv("WAVORIN_REGENERATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(image.save(GoldenPath, "PNG"));
    GTEST_SKIP() << "wrote " << GoldenPath.toStdString();
  }

  QImage golden(GoldenPath);
  ASSERT_FALSE(golden.isNull()) << "cannot read " << GoldenPath.toStdString();
  // The PNG may load in another pixel format; the painted image is RGB32.
  golden = golden.convertToFormat(QImage::Format_RGB32);
  // A different size stops the test here, since the loops below read both images at the same
  // coordinates.
  ASSERT_EQ(golden.size(), image.size());

  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != golden.pixel(x, y)) {
        // Counts every difference but lists only the first ten positions, to keep the message
        // short.
        if (differing++ < 10) first << " (" << x << "," << y << ")";
      }
    }
  }
  EXPECT_EQ(differing, 0) << "differing pixels, first:" << first.str();
}

struct TPixelCase {
  const char* What;
  int X, Y;
  TColor Color;
};

TEST(SceneImageTest, StartUpSceneGeometry) {
  // At 40 pixels a metre from the tick at 320, x = 2 puts the spring's end at 400 and the block at
  // 401 to 458. The spring force of -20 N, at 10 pixels a newton, takes its arrow from 400 back to
  // 200, so the barbs end near 206.
  const QImage image = PaintStartUpScene();
  const TPixelCase cases[] = {
      {"wall top", 40, 4, clBlack},
      {"above the wall", 40, 3, clSilver},
      {"wall above the floor", 40, 104, clBlack},
      {"floor start", 40, 105, clBlack},
      {"floor end", 672, 105, clBlack},
      {"past the floor's end pixel", 673, 105, clSilver},
      {"tick top", 320, 106, clBlack},
      {"tick bottom", 320, 108, clBlack},
      {"below the tick's end pixel", 320, 109, clSilver},
      {"spring start", 40, 75, clBlack},
      {"first crest", 55, 66, clBlack},
      {"above the first crest", 55, 63, clSilver},
      {"first trough", 85, 84, clBlack},
      {"below the first trough", 85, 87, clSilver},
      {"block outline top left", 401, 46, clBlack},
      {"block outline inner corner", 403, 48, clBlack},
      {"block inside", 404, 49, clSilver},
      {"block inside on the axis", 404, 75, clSilver},
      {"block outline bottom right", 458, 103, clBlack},
      {"right of the block", 459, 75, clSilver},
      {"below the block", 430, 104, clSilver},
      {"above the block", 430, 45, clSilver},
      {"arrow shaft", 300, 75, clBlack},
      {"arrow shaft, second row", 300, 74, clBlack},
      {"above the shaft", 300, 73, clSilver},
      {"below the shaft", 300, 76, clSilver},
      {"upper barb end", 206, 72, clBlack},
      {"lower barb end", 206, 78, clBlack},
      {"between the barbs", 210, 72, clSilver},
      {"no driving arrow", 470, 75, clSilver},
  };
  for (const auto& c : cases) {
    // Both sides are opaque colour values, as an RGB32 image has no transparency, so they can be
    // compared directly.
    EXPECT_EQ(image.pixel(c.X, c.Y), TQtCanvas::ToQColor(c.Color).rgb())
        << c.What << " (" << c.X << "," << c.Y << ")";
  }
}

}  // namespace
