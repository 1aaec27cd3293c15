// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRasterCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Device coordinates are clamped to this range before they are clipped, so
// that no sum or product of them overflows; anything beyond is off the
// buffer anyway.
constexpr std::int64_t CoordinateLimit = std::int64_t{1} << 40;

std::int64_t Clamp(std::int64_t value) {
  return std::clamp(value, -CoordinateLimit, CoordinateLimit);
}

// Products of two coordinates' differences need more than 64 bits.
__extension__ using TWide = __int128;

// The largest integer not above num / den (den > 0).
std::int64_t FloorDiv(TWide num, TWide den) {
  TWide q = num / den;
  if (num % den != 0 && num < 0) --q;
  return static_cast<std::int64_t>(q);
}

std::uint32_t Opaque(TColor color) { return (color & 0xFFFFFFu) | 0xFF000000u; }

}  // namespace

TRasterCanvas::TRasterCanvas(int width, int height, double ratio)
    : FWidth(std::max(width, 0)),
      FHeight(std::max(height, 0)),
      FRatio(std::isfinite(ratio) && ratio > 0 && ratio <= MaxRatio ? ratio : 1.0),
      FDeviceWidth(static_cast<int>(std::lround(FWidth * FRatio))),
      FDeviceHeight(static_cast<int>(std::lround(FHeight * FRatio))),
      FPixels(static_cast<std::size_t>(FDeviceWidth) * static_cast<std::size_t>(FDeviceHeight),
              0u) {}

void TRasterCanvas::Fill(TColor color) { std::fill(FPixels.begin(), FPixels.end(), Opaque(color)); }

TColor TRasterCanvas::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= FDeviceWidth || y >= FDeviceHeight) return 0;
  return FPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(FDeviceWidth) +
                 static_cast<std::size_t>(x)] &
         0xFFFFFFu;
}

void TRasterCanvas::SetPenColor(TColor color) { FPenColor = color; }

void TRasterCanvas::SetPenWidth(int width) {
  if (width >= 0) FPenWidth = width;
}

int TRasterCanvas::PenWidth() const { return FPenWidth; }

void TRasterCanvas::SetPenStyle(TPenStyle style) { FPenStyle = style; }

void TRasterCanvas::SetBrushColor(TColor color) { FBrushColor = color; }

void TRasterCanvas::SetBrushStyle(TBrushStyle style) { FBrushStyle = style; }

void TRasterCanvas::MoveTo(int x, int y) {
  FX = x;
  FY = y;
}

void TRasterCanvas::LineTo(int x, int y) {
  const int x1 = FX;
  const int y1 = FY;
  FX = x;
  FY = y;
  if (x1 == x && y1 == y) return;
  if (FPenWidth > 1) {
    WideLine(x1, y1, x, y);
  } else {
    ThinLine(x1, y1, x, y);
  }
}

void TRasterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  std::int64_t left = std::min(x1, x2);
  std::int64_t top = std::min(y1, y2);
  std::int64_t right = std::max(x1, x2);
  std::int64_t bottom = std::max(y1, y2);
  if (left >= right || top >= bottom) return;
  const std::int64_t w = std::max(FPenWidth, 1);
  if (FPenStyle == TPenStyle::psSolid) {
    left -= w / 2;
    top -= w / 2;
    right += (w - 1) / 2;
    bottom += (w - 1) / 2;
  }
  const std::int64_t innerLeft = left + w;
  const std::int64_t innerTop = top + w;
  const std::int64_t innerRight = right - w;
  const std::int64_t innerBottom = bottom - w;
  const bool innerEmpty = innerLeft >= innerRight || innerTop >= innerBottom;
  if (FBrushStyle == TBrushStyle::bsSolid || innerEmpty) {
    FillLayout(left, top, right, bottom, FPenColor);
    if (FBrushStyle == TBrushStyle::bsSolid && !innerEmpty)
      FillLayout(innerLeft, innerTop, innerRight, innerBottom, FBrushColor);
    return;
  }
  FillLayout(left, top, right, innerTop, FPenColor);
  FillLayout(left, innerBottom, right, bottom, FPenColor);
  FillLayout(left, innerTop, innerLeft, innerBottom, FPenColor);
  FillLayout(innerRight, innerTop, right, innerBottom, FPenColor);
}

std::int64_t TRasterCanvas::ToDevice(std::int64_t layout) const {
  if (FRatio == 1.0) return Clamp(layout);
  return Clamp(
      static_cast<std::int64_t>(std::llround(static_cast<double>(Clamp(layout)) * FRatio)));
}

void TRasterCanvas::FillDevice(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               TColor color) {
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, FDeviceWidth);
  y2 = std::min<std::int64_t>(y2, FDeviceHeight);
  if (x1 >= x2 || y1 >= y2) return;
  const std::uint32_t pixel = Opaque(color);
  for (std::int64_t y = y1; y < y2; ++y) {
    auto row = FPixels.begin() + static_cast<std::ptrdiff_t>(y * FDeviceWidth);
    std::fill(row + static_cast<std::ptrdiff_t>(x1), row + static_cast<std::ptrdiff_t>(x2), pixel);
  }
}

void TRasterCanvas::FillLayout(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               TColor color) {
  FillDevice(ToDevice(x1), ToDevice(y1), ToDevice(x2), ToDevice(y2), color);
}

void TRasterCanvas::PutPixel(std::int64_t x, std::int64_t y, TColor color) {
  if (x < 0 || y < 0 || x >= FDeviceWidth || y >= FDeviceHeight) return;
  FPixels[static_cast<std::size_t>(y * FDeviceWidth + x)] = Opaque(color);
}

// One pixel per column (per row when steeper), from the start up to, not
// including, the end's column (row). A level or upright line on a denser
// buffer is the layout pixels' area; a slanted one a band one layout pixel
// wide through the pixels' centres.
void TRasterCanvas::ThinLine(int x1, int y1, int x2, int y2) {
  const std::int64_t dx = std::int64_t{x2} - x1;
  const std::int64_t dy = std::int64_t{y2} - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  if (FRatio == 1.0 || dx == 0 || dy == 0) {
    if (dx == 0 || dy == 0) {
      const std::int64_t left = std::min<std::int64_t>(x1, std::int64_t{x2} + (dx < 0 ? 1 : 0));
      const std::int64_t top = std::min<std::int64_t>(y1, std::int64_t{y2} + (dy < 0 ? 1 : 0));
      const std::int64_t right = dx == 0 ? left + 1 : std::max<std::int64_t>(x1 + 1, x2);
      const std::int64_t bottom = dy == 0 ? top + 1 : std::max<std::int64_t>(y1 + 1, y2);
      FillLayout(left, top, right, bottom, FPenColor);
      return;
    }
    // Walked from the end with the smaller coordinate along the major axis
    // (column, or row when steeper), the minor coordinate in 16.16 fixed
    // point: it starts half a step on when the line runs down (right) and
    // moves by the slope, truncated, at each step; the pixel is its whole
    // part. The end pixel is the line's own end, left out.
    const std::int64_t majorDelta = xMajor ? dx : dy;
    std::int64_t a = xMajor ? x1 : y1;  // the walk's start along the major axis
    std::int64_t c = xMajor ? y1 : x1;  // and across it
    std::int64_t b = xMajor ? x2 : y2;
    std::int64_t d = xMajor ? y2 : x2;
    if (majorDelta < 0) {
      std::swap(a, b);
      std::swap(c, d);
    }
    const std::int64_t steps = b - a;
    const TWide inc = (TWide{d - c} * 65536) / steps;  // truncated toward zero
    const TWide base = TWide{c} * 65536 + (inc > 0 ? inc - FloorDiv(inc, 2) : 0);
    // The end left out: the last step when the line runs forwards, the first
    // when it runs backwards.
    std::int64_t first = majorDelta > 0 ? 0 : 1;
    std::int64_t last = majorDelta > 0 ? steps - 1 : steps;
    // Only the steps over the buffer are walked.
    const std::int64_t side = xMajor ? FDeviceWidth : FDeviceHeight;
    first = std::max(first, -a);
    last = std::min(last, side - 1 - a);
    for (std::int64_t k = first; k <= last; ++k) {
      const std::int64_t across = FloorDiv(base + inc * k, 65536);
      if (xMajor) {
        PutPixel(a + k, across, FPenColor);
      } else {
        PutPixel(across, a + k, FPenColor);
      }
    }
    return;
  }
  // A slanted line on a denser buffer: the band through the layout pixels'
  // centres, one layout pixel wide with square ends, less the end's column
  // (row).
  const double r = FRatio;
  const double ax = (x1 + 0.5) * r;
  const double ay = (y1 + 0.5) * r;
  const double vx = static_cast<double>(dx) * r;
  const double vy = static_cast<double>(dy) * r;
  const double length = std::hypot(vx, vy);
  const double half = 0.5 * r;
  std::int64_t left = ToDevice(std::min(x1, x2)) - 1;
  std::int64_t right = ToDevice(std::int64_t{std::max(x1, x2)} + 1) + 1;
  std::int64_t top = ToDevice(std::min(y1, y2)) - 1;
  std::int64_t bottom = ToDevice(std::int64_t{std::max(y1, y2)} + 1) + 1;
  // The end's column (row) is left out.
  if (xMajor) {
    if (dx > 0) {
      right = std::min(right, ToDevice(x2));
    } else {
      left = std::max(left, ToDevice(std::int64_t{x2} + 1));
    }
  } else if (dy > 0) {
    bottom = std::min(bottom, ToDevice(y2));
  } else {
    top = std::max(top, ToDevice(std::int64_t{y2} + 1));
  }
  left = std::max<std::int64_t>(left, 0);
  top = std::max<std::int64_t>(top, 0);
  right = std::min<std::int64_t>(right, FDeviceWidth);
  bottom = std::min<std::int64_t>(bottom, FDeviceHeight);
  for (std::int64_t y = top; y < bottom; ++y) {
    for (std::int64_t x = left; x < right; ++x) {
      const double px = static_cast<double>(x) + 0.5 - ax;
      const double py = static_cast<double>(y) + 0.5 - ay;
      const double along = (px * vx + py * vy) / length;
      const double across = (px * vy - py * vx) / length;
      if (along >= -half && along <= length + half && std::fabs(across) <= half)
        PutPixel(x, y, FPenColor);
    }
  }
}

// The pixels whose centres lie inside the band: two half discs of the pen's
// width at the ends, and between them the quadrilateral whose corners lie
// half the pen's width from the ends across the line, each corner rounded to
// 1/64 of a pixel as Qt's outline stores it (which makes a long slanted band
// a hair wider or narrower than the ideal one).
void TRasterCanvas::WideLine(int x1, int y1, int x2, int y2) {
  const double r = FRatio;
  const double radius = 0.5 * FPenWidth * r;
  const double ax = x1 * r;
  const double ay = y1 * r;
  const double vx = (static_cast<double>(x2) - x1) * r;
  const double vy = (static_cast<double>(y2) - y1) * r;
  const double squared = vx * vx + vy * vy;
  const double length = std::sqrt(squared);
  const double nx = -vy / length * radius;
  const double ny = vx / length * radius;
  const auto grid = [](double v) { return std::floor(v * 64 + 0.5) / 64; };
  // The corners relative to the start, in order round the quadrilateral.
  const double qx[4] = {grid(ax + nx) - ax, grid(ax + vx + nx) - ax, grid(ax + vx - nx) - ax,
                        grid(ax - nx) - ax};
  const double qy[4] = {grid(ay + ny) - ay, grid(ay + vy + ny) - ay, grid(ay + vy - ny) - ay,
                        grid(ay - ny) - ay};
  const double reach = radius + 1;
  const auto lowEdge = [](double v) {
    return static_cast<std::int64_t>(std::floor(std::max(v, -1e15)));
  };
  const auto highEdge = [](double v) {
    return static_cast<std::int64_t>(std::ceil(std::min(v, 1e15)));
  };
  const std::int64_t left = std::max<std::int64_t>(lowEdge(std::min(ax, ax + vx) - reach), 0);
  const std::int64_t right =
      std::min<std::int64_t>(highEdge(std::max(ax, ax + vx) + reach), FDeviceWidth);
  const std::int64_t top = std::max<std::int64_t>(lowEdge(std::min(ay, ay + vy) - reach), 0);
  const std::int64_t bottom =
      std::min<std::int64_t>(highEdge(std::max(ay, ay + vy) + reach), FDeviceHeight);
  const double limit = radius * radius;
  for (std::int64_t y = top; y < bottom; ++y) {
    for (std::int64_t x = left; x < right; ++x) {
      const double px = static_cast<double>(x) + 0.5 - ax;
      const double py = static_cast<double>(y) + 0.5 - ay;
      bool inside =
          px * px + py * py < limit || (px - vx) * (px - vx) + (py - vy) * (py - vy) < limit;
      if (!inside) {
        // Inside the quadrilateral: on the same side of each edge.
        int positive = 0;
        int negative = 0;
        for (int i = 0; i < 4; ++i) {
          const int j = (i + 1) % 4;
          const double side = (qx[j] - qx[i]) * (py - qy[i]) - (qy[j] - qy[i]) * (px - qx[i]);
          if (side > 0) ++positive;
          if (side < 0) ++negative;
        }
        inside = positive == 4 || negative == 4;
      }
      if (inside) PutPixel(x, y, FPenColor);
    }
  }
}
