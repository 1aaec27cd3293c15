// SPDX-License-Identifier: GPL-3.0-or-later
// The three simple shapes: rectangle, frame and tick.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "TFrameShape.h"
#include "TRecordingCanvas.h"
#include "TRectShape.h"
#include "TSpringShape.h"
#include "TTickShape.h"
#include "TVectorShape.h"

namespace {

const std::vector<std::string> BaseCalls{"SetPenColor(0000ff)", "SetPenWidth(0)",
                                         "SetBrushColor(c0c0c0)"};

std::vector<std::string> BasePlus(std::vector<std::string> more) {
  auto calls = BaseCalls;
  calls.insert(calls.end(), more.begin(), more.end());
  return calls;
}

// A shape of each kind with the same box and colours, and what it draws.
struct TSimpleCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TSimpleCase& c) { return out << c.Name; }
  std::function<std::unique_ptr<TBaseShape>()> Make;
  std::vector<std::string> Calls;
};

class SimpleShapeTest : public ::testing::TestWithParam<TSimpleCase> {};

TEST_P(SimpleShapeTest, DrawSetsPenAndBrushThenDraws) {
  auto shape = GetParam().Make();
  shape->SetPenColor(clRed);
  shape->SetPenWidth(0);
  shape->SetBrushColor(clSilver);
  shape->SetLeft(40);
  shape->SetTop(4);
  shape->SetRight(673);
  shape->SetBottom(105);
  TRecordingCanvas canvas;
  canvas.SetPenStyle(TPenStyle::psInsideFrame);
  canvas.SetBrushStyle(TBrushStyle::bsClear);
  canvas.Clear();

  shape->Draw(canvas);

  EXPECT_EQ(canvas.Texts(), GetParam().Calls);
  // No shape touches the styles that the owner of the surface set.
  EXPECT_EQ(canvas.FState.PenStyle, TPenStyle::psInsideFrame);
  EXPECT_EQ(canvas.FState.BrushStyle, TBrushStyle::bsClear);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SimpleShapeTest,
    ::testing::Values(TSimpleCase{"Base", [] { return std::make_unique<TBaseShape>(); }, BaseCalls},
                      TSimpleCase{"Rect", [] { return std::make_unique<TRectShape>(); },
                                  BasePlus({"Rectangle(40,4,673,105)"})},
                      TSimpleCase{"Frame", [] { return std::make_unique<TFrameShape>(); },
                                  BasePlus({"MoveTo(40,4)", "LineTo(40,105)", "LineTo(673,105)"})},
                      TSimpleCase{"Tick", [] { return std::make_unique<TTickShape>(); },
                                  BasePlus({"MoveTo(40,4)", "LineTo(40,105)"})}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
