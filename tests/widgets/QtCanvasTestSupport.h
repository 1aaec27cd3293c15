// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the Qt surface's tests: images painted through it and
// the pixels that differ from regions of one colour.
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
#include "TQtCanvas.h"

constexpr TColor clBackground = 0x00FF00;  // green: neither white, black, red nor silver

constexpr TColor clWhite = 0xFFFFFF;

inline QImage MakeImage(int width = 480, int height = 110) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(TQtCanvas::ToQColor(clBackground));
  return image;
}

inline void DrawOn(QImage& image, TQtCanvas& canvas, const std::function<void(TCanvas&)>& draw) {
  QPainter painter(&image);
  canvas.Attach(&painter);
  draw(canvas);
  canvas.Attach(nullptr);
}

// An area of one colour: columns Left .. Right - 1, rows Top .. Bottom - 1.
struct TRegion {
  int Left, Top, Right, Bottom;
  TColor Color;
};

// The differing pixels of image against regions painted in order on the
// background, as text: "" when they agree.
inline std::string Differences(const QImage& image, const std::vector<TRegion>& regions) {
  QImage expected = MakeImage(image.width(), image.height());
  for (const auto& r : regions) {
    for (int y = r.Top; y < r.Bottom; ++y) {
      for (int x = r.Left; x < r.Right; ++x) {
        expected.setPixel(x, y, TQtCanvas::ToQColor(r.Color).rgb());
      }
    }
  }
  std::ostringstream out;
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != expected.pixel(x, y) && count++ < 12) {
        out << " (" << x << "," << y << ") is " << std::hex << (image.pixel(x, y) & 0xFFFFFF)
            << " not " << (expected.pixel(x, y) & 0xFFFFFF) << std::dec;
      }
    }
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ:" + out.str();
}
