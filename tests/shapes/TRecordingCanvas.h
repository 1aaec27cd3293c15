// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A drawing surface for tests: it draws nothing and records every call, with
// its arguments, in order, together with the surface's state at the moment of
// the call. Header-only, so that any test target can use it.

#include <cstdio>
#include <string>
#include <vector>

#include "TCanvas.h"

// The state that a surface keeps between calls. The initial values are those
// of TQtCanvas: black solid pen of width 1, white solid brush, position (0, 0).
struct TCanvasState {
  TColor PenColor = clBlack;
  int PenWidth = 1;
  TPenStyle PenStyle = TPenStyle::psSolid;
  TColor BrushColor = 0xFFFFFF;
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
  int X = 0;  // current position
  int Y = 0;
};

struct TCanvasCall {
  std::string Text;     // the call and its arguments, e.g. "LineTo(44,72)"
  TCanvasState Before;  // the state just before the call
};

class TRecordingCanvas : public TCanvas {
 public:
  TCanvasState FState;
  mutable std::vector<TCanvasCall> FCalls;  // mutable: PenWidth() is recorded too

  void SetPenColor(TColor color) override {
    Record("SetPenColor(" + Hex(color) + ")");
    FState.PenColor = color;
  }
  void SetPenWidth(int width) override {
    Record("SetPenWidth(" + std::to_string(width) + ")");
    if (width >= 0) FState.PenWidth = width;
  }
  int PenWidth() const override {
    Record("PenWidth");
    return FState.PenWidth;
  }
  void SetPenStyle(TPenStyle style) override {
    Record(style == TPenStyle::psSolid ? "SetPenStyle(psSolid)" : "SetPenStyle(psInsideFrame)");
    FState.PenStyle = style;
  }
  void SetBrushColor(TColor color) override {
    Record("SetBrushColor(" + Hex(color) + ")");
    FState.BrushColor = color;
  }
  void SetBrushStyle(TBrushStyle style) override {
    Record(style == TBrushStyle::bsSolid ? "SetBrushStyle(bsSolid)" : "SetBrushStyle(bsClear)");
    FState.BrushStyle = style;
  }
  void MoveTo(int x, int y) override {
    Record("MoveTo(" + Point(x, y) + ")");
    FState.X = x;
    FState.Y = y;
  }
  void LineTo(int x, int y) override {
    Record("LineTo(" + Point(x, y) + ")");
    FState.X = x;
    FState.Y = y;
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Record("Rectangle(" + Point(x1, y1) + "," + Point(x2, y2) + ")");
  }

  void Clear() { FCalls.clear(); }

  // Every call's text, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> result;
    for (const auto& call : FCalls) result.push_back(call.Text);
    return result;
  }

  // What was drawn, in order, with the pen and brush it was drawn with:
  // "line (40,4)-(40,105) pen 000000 w0" for a LineTo from the current
  // position, "rect (401,46)-(459,104) pen 000000 w3 insideFrame brush c0c0c0
  // solid" for a Rectangle. Moves and state changes are left out.
  std::vector<std::string> Drawn() const {
    std::vector<std::string> result;
    for (const auto& call : FCalls) {
      const TCanvasState& s = call.Before;
      const std::string pen = " pen " + Hex(s.PenColor) + " w" + std::to_string(s.PenWidth);
      if (call.Text.rfind("LineTo(", 0) == 0) {
        result.push_back("line (" + Point(s.X, s.Y) + ")-(" + Args(call.Text) + ")" + pen);
      } else if (call.Text.rfind("Rectangle(", 0) == 0) {
        const std::string corners = Args(call.Text);
        const auto split = corners.find(',', corners.find(',') + 1);
        result.push_back(
            "rect (" + corners.substr(0, split) + ")-(" + corners.substr(split + 1) + ")" + pen +
            (s.PenStyle == TPenStyle::psInsideFrame ? " insideFrame" : " solid") + " brush " +
            Hex(s.BrushColor) + (s.BrushStyle == TBrushStyle::bsSolid ? " solid" : " clear"));
      }
    }
    return result;
  }

  static std::string Hex(TColor color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06x", static_cast<unsigned>(color));
    return buffer;
  }

 private:
  void Record(std::string text) const { FCalls.push_back({std::move(text), FState}); }

  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

  static std::string Args(const std::string& text) {
    const auto open = text.find('(');
    return text.substr(open + 1, text.size() - open - 2);
  }
};
