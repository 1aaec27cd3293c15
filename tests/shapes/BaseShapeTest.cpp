// SPDX-License-Identifier: GPL-3.0-or-later
// The base shape and the three simple shapes: rectangle, frame and tick.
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

TEST(TBaseShapeTest, EveryKindOfShapeStartsAllZero) {
  std::vector<std::unique_ptr<TBaseShape>> shapes;
  shapes.push_back(std::make_unique<TBaseShape>());
  shapes.push_back(std::make_unique<TRectShape>());
  shapes.push_back(std::make_unique<TFrameShape>());
  shapes.push_back(std::make_unique<TTickShape>());
  shapes.push_back(std::make_unique<TSpringShape>());
  shapes.push_back(std::make_unique<TVectorShape>());
  for (const auto& shape : shapes) {
    EXPECT_EQ(shape->FBrushColor, 0u);
    EXPECT_EQ(shape->FPenColor, 0u);
    EXPECT_EQ(shape->FPenWidth, 0);
    EXPECT_EQ(shape->FLeft, 0);
    EXPECT_EQ(shape->FTop, 0);
    EXPECT_EQ(shape->FRight, 0);
    EXPECT_EQ(shape->FBottom, 0);
  }
  EXPECT_EQ(TSpringShape().FCoils, 0);
  EXPECT_EQ(TVectorShape().FValue, 0.0L);
}

TEST(TBaseShapeTest, SettersStoreTheValueUnchecked) {
  TBaseShape shape;
  shape.SetBrushColor(0xFFFFFFFFu);
  shape.SetPenColor(clSilver);
  shape.SetPenWidth(-7);
  shape.SetLeft(-2147483647 - 1);
  shape.SetTop(2147483647);
  shape.SetRight(-3);
  shape.SetBottom(5);
  EXPECT_EQ(shape.FBrushColor, 0xFFFFFFFFu);
  EXPECT_EQ(shape.FPenColor, clSilver);
  EXPECT_EQ(shape.FPenWidth, -7);
  EXPECT_EQ(shape.FLeft, -2147483647 - 1);
  EXPECT_EQ(shape.FTop, 2147483647);
  EXPECT_EQ(shape.FRight, -3);
  EXPECT_EQ(shape.FBottom, 5);
}

// A shape of each kind with the same box and colours, and what it draws.
struct TSimpleCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TSimpleCase& c) { return out << c.Name; }
  std::function<std::unique_ptr<TBaseShape>()> Make;
  std::vector<std::string> Calls;
};

class TSimpleShapeTest : public ::testing::TestWithParam<TSimpleCase> {};

TEST_P(TSimpleShapeTest, DrawSetsPenAndBrushThenDraws) {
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

const std::vector<std::string> BaseCalls{"SetPenColor(0000ff)", "SetPenWidth(0)",
                                         "SetBrushColor(c0c0c0)"};

std::vector<std::string> BasePlus(std::vector<std::string> more) {
  auto calls = BaseCalls;
  calls.insert(calls.end(), more.begin(), more.end());
  return calls;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TSimpleShapeTest,
    ::testing::Values(TSimpleCase{"Base", [] { return std::make_unique<TBaseShape>(); }, BaseCalls},
                      TSimpleCase{"Rect", [] { return std::make_unique<TRectShape>(); },
                                  BasePlus({"Rectangle(40,4,673,105)"})},
                      TSimpleCase{"Frame", [] { return std::make_unique<TFrameShape>(); },
                                  BasePlus({"MoveTo(40,4)", "LineTo(40,105)", "LineTo(673,105)"})},
                      TSimpleCase{"Tick", [] { return std::make_unique<TTickShape>(); },
                                  BasePlus({"MoveTo(40,4)", "LineTo(40,105)"})}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
