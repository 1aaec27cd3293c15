#include "SceneCheck.h"

#include <cstdlib>

namespace {

constexpr int kTolerance = 8;

bool Near(int value, int wanted) { return std::abs(value - wanted) <= kTolerance; }

bool IsColor(const TPpmImage::Rgb& color, int wanted) {
  return Near(color.red, wanted) && Near(color.green, wanted) && Near(color.blue, wanted);
}

// Whether the block stands with its top-left corner at (left, top).
bool BlockAt(const TPpmImage& image, int left, int top) {
  if (!image.Contains(left, top) || !image.Contains(left + kBlockSize - 1, top + kBlockSize - 1)) {
    return false;
  }
  for (int dy = 0; dy < kBlockSize; ++dy) {
    for (int dx = 0; dx < kBlockSize; ++dx) {
      const bool outline = dx < kBlockOutline || dy < kBlockOutline ||
                           dx >= kBlockSize - kBlockOutline || dy >= kBlockSize - kBlockOutline;
      const TPpmImage::Rgb color = image.Pixel(left + dx, top + dy);
      if (outline ? !IsBlack(color) : !IsSilver(color)) {
        return false;
      }
    }
  }
  return true;
}

// Description of a pixel for the messages.
std::string Describe(const TPpmImage& image, int x, int y) {
  std::string text = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  if (!image.Contains(x, y)) {
    return text + " outside the picture";
  }
  const TPpmImage::Rgb color = image.Pixel(x, y);
  return text + " is " + std::to_string(color.red) + "/" + std::to_string(color.green) + "/" +
         std::to_string(color.blue);
}

// A black line of pixels from (x, y) in steps (dx, dy), count pixels long.
void ExpectBlackRun(const TPpmImage& image, const std::string& what, int x, int y, int dx, int dy,
                    int count, std::vector<std::string>& failures) {
  for (int i = 0; i < count; ++i) {
    const int px = x + i * dx;
    const int py = y + i * dy;
    if (!image.Contains(px, py) || !IsBlack(image.Pixel(px, py))) {
      failures.push_back(what + ": pixel " + Describe(image, px, py) + ", expected black");
      return;
    }
  }
}

void ExpectNotBlack(const TPpmImage& image, const std::string& what, int x, int y,
                    std::vector<std::string>& failures) {
  if (image.Contains(x, y) && IsBlack(image.Pixel(x, y))) {
    failures.push_back(what + ": pixel " + Describe(image, x, y) + " is black");
  }
}

}  // namespace

bool IsBlack(const TPpmImage::Rgb& color) { return IsColor(color, 0x00); }

bool IsSilver(const TPpmImage::Rgb& color) { return IsColor(color, 0xC0); }

std::vector<TBlockPlace> FindBlocks(const TPpmImage& image) {
  std::vector<TBlockPlace> places;
  for (int y = 0; y + kBlockSize <= image.Height(); ++y) {
    for (int x = 0; x + kBlockSize <= image.Width(); ++x) {
      // Cheap test first: a black corner with silver diagonally inside.
      if (IsBlack(image.Pixel(x, y)) &&
          IsSilver(image.Pixel(x + kBlockOutline, y + kBlockOutline)) && BlockAt(image, x, y)) {
        places.push_back({x, y});
      }
    }
  }
  return places;
}

std::vector<std::string> CheckSceneAround(const TPpmImage& image, TBlockPlace block) {
  const int left = block.left;
  const int top = block.top;
  std::vector<std::string> failures;

  // Wall: x = 40, from y = 4 to the floor at y = 105 (the corner pixel is
  // the floor's first).
  const int wallX = left - 361;
  const int wallTop = top - 42;
  const int floorY = top + 59;
  ExpectBlackRun(image, "wall", wallX, wallTop, 0, 1, floorY - wallTop + 1, failures);
  ExpectNotBlack(image, "wall above its top", wallX, wallTop - 1, failures);
  ExpectNotBlack(image, "wall is one pixel wide", wallX + 1, top, failures);
  ExpectNotBlack(image, "wall is one pixel wide", wallX - 1, top, failures);

  // Floor: y = 105, from x = 40 up to, not including, x = 673.
  const int floorEnd = left + 272;
  ExpectBlackRun(image, "floor", wallX, floorY, 1, 0, floorEnd - wallX, failures);
  ExpectNotBlack(image, "floor left of the wall", wallX - 1, floorY, failures);
  ExpectNotBlack(image, "floor beyond its end", floorEnd + 1, floorY, failures);
  ExpectNotBlack(image, "floor is one pixel high", left + 100, floorY - 1, failures);
  ExpectNotBlack(image, "floor is one pixel high", left + 100, floorY + 1, failures);

  // Marker of the rest position: x = 320, y = 105 .. 108, under the spring's
  // end at rest (the block stands 2 m = 80 pixels to the right of it, one
  // pixel after the spring's end).
  const int markerX = left - 81;
  ExpectBlackRun(image, "rest marker", markerX, floorY, 0, 1, 4, failures);
  ExpectNotBlack(image, "rest marker below its end", markerX, floorY + 4, failures);
  return failures;
}
