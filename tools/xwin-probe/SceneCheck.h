#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TPpmImage.h"

// Checks of a screenshot of the main window against the scene it must show
// right after start-up: a 58 x 58 block with a 3-pixel black outline and a
// silver inside, and, placed relative to it, the wall, the floor and the
// marker of the rest position. In the drawing area of the designed size
// (681 x 113) the block covers columns 401 .. 458 and rows 46 .. 103, the
// wall runs at x = 40 from y = 4 down to the floor, the floor at y = 105
// from x = 40 up to (not including) x = 673, and the marker at x = 320 from
// y = 105 to 108.

// Top-left corner of the block, in the screenshot's pixels.
struct TBlockPlace {
  int left = 0;
  int top = 0;
};

inline constexpr int kBlockSize = 58;
inline constexpr int kBlockOutline = 3;

// Whether a pixel is black, or silver (C0C0C0), allowing a few steps per
// channel for a screen of lower colour depth.
bool IsBlack(const TPpmImage::Rgb& color);
bool IsSilver(const TPpmImage::Rgb& color);

// Every place where the block stands in the picture, top to bottom, left to
// right.
std::vector<TBlockPlace> FindBlocks(const TPpmImage& image);

// The wall, the floor and the marker relative to the block. Returns one
// message per failed check; empty when the scene is as designed.
std::vector<std::string> CheckSceneAround(const TPpmImage& image, TBlockPlace block);
