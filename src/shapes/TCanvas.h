// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A colour: 32-bit RGB value with red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clSilver = 0xC0C0C0;

// Pen styles: a plain solid pen, or one whose outline of a closed figure lies
// wholly inside the figure's bounds.
enum class TPenStyle { psSolid, psInsideFrame };

// Brush styles: a solid fill, or no fill.
enum class TBrushStyle { bsSolid, bsClear };

// A drawing surface with the Windows GDI conventions. Pixel coordinates grow
// right and down from the top-left corner. The surface keeps its pen, brush
// and current position between calls.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void SetPenColor(TColor color) = 0;
  // Pixels; 0 draws lines one pixel wide. A negative width leaves it unchanged.
  virtual void SetPenWidth(int width) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetPenStyle(TPenStyle style) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetBrushStyle(TBrushStyle style) = 0;

  // Makes (x, y) the current position without drawing.
  virtual void MoveTo(int x, int y) = 0;
  // Draws from the current position up to, but not including, (x, y), which
  // becomes the current position. That holds for lines one pixel wide; how
  // the ends of a wider line look is the surface's own (TQtCanvas: round).
  virtual void LineTo(int x, int y) = 0;
  // Outlines with the pen and fills with the brush columns x1 .. x2 - 1 and
  // rows y1 .. y2 - 1.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
};
