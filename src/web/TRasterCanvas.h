// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "TCanvas.h"

// A drawing surface on a buffer of RGBA pixels, for the page's <canvas>: the
// scene draws on it what the desktop's TQtCanvas draws through Qt's aliased
// painter, pixel for pixel at a ratio of 1.
//
// The surface is laid out in the layout's pixels (the page's CSS pixels) and
// stored at `ratio` device pixels per layout pixel: the buffer is
// DeviceWidth() x DeviceHeight() pixels, each four bytes red, green, blue
// and alpha (ImageData's order). At a ratio above 1 the same shapes are drawn
// at the finer resolution, not scaled up from the coarse one.
//
// Pixel rules, as TQtCanvas's (see there):
// - A line of pen width 0 or 1 is one pixel wide and leaves out its end
//   pixel; a slanted one has one pixel per column (per row when steeper than
//   45 degrees).
// - A wider line is a band of the pen's width centred on the line, with round
//   ends; it covers the pixels whose centres lie inside it. Each segment is
//   drawn on its own.
// - A line whose end is its start draws nothing.
// - Rectangle(x1, y1, x2, y2) covers columns x1 .. x2 - 1 and rows
//   y1 .. y2 - 1, its outline max(pen width, 1) pixels wide inside the area
//   (inside-frame style) or centred on its border (solid style), filled with
//   the brush unless the brush is clear.
// A new surface has a black solid pen of width 1, a white solid brush and the
// position (0, 0), and every pixel transparent black.
class TRasterCanvas : public TCanvas {
 public:
  // width x height layout pixels (negative sizes count as 0) at `ratio`
  // device pixels each (a ratio that is not a positive finite number, or
  // above MaxRatio, counts as 1).
  TRasterCanvas(int width, int height, double ratio = 1.0);

  static constexpr double MaxRatio = 8.0;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  double Ratio() const { return FRatio; }
  int DeviceWidth() const { return FDeviceWidth; }
  int DeviceHeight() const { return FDeviceHeight; }

  // Every pixel in `color`, opaque.
  void Fill(TColor color);

  // The pixels row by row from the top left: red in the low byte of each
  // little-endian word, alpha in the high byte.
  const std::vector<std::uint32_t>& Pixels() const { return FPixels; }
  // One device pixel as a TColor (alpha dropped); 0 outside.
  TColor PixelAt(int x, int y) const;

  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  int PenWidth() const override;
  void SetPenStyle(TPenStyle style) override;
  void SetBrushColor(TColor color) override;
  void SetBrushStyle(TBrushStyle style) override;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;

 private:
  // Fills device columns x1 .. x2 - 1 and rows y1 .. y2 - 1, clipped.
  void FillDevice(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);
  // Fills layout columns x1 .. x2 - 1 and rows y1 .. y2 - 1.
  void FillLayout(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);
  // The device edge of a layout coordinate.
  std::int64_t ToDevice(std::int64_t layout) const;
  void PutPixel(std::int64_t x, std::int64_t y, TColor color);
  void ThinLine(int x1, int y1, int x2, int y2);
  void WideLine(int x1, int y1, int x2, int y2);

  int FWidth;
  int FHeight;
  double FRatio;
  int FDeviceWidth;
  int FDeviceHeight;
  std::vector<std::uint32_t> FPixels;

  TColor FPenColor = clBlack;
  int FPenWidth = 1;
  TPenStyle FPenStyle = TPenStyle::psSolid;
  TColor FBrushColor = 0xFFFFFF;
  TBrushStyle FBrushStyle = TBrushStyle::bsSolid;
  int FX = 0;
  int FY = 0;
};
