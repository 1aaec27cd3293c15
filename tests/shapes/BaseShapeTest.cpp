// SPDX-License-Identifier: GPL-3.0-or-later
// The base shape's start values and setters.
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

// Checks the values shapes start with and what the setters do to the values they are given. Each
// kind is built behind a TBaseShape pointer, so one loop can read the fields they share. The
// second test then writes extreme and contradictory values and expects each field to hold exactly
// what was set.
TEST(BaseShapeTest, EveryKindOfShapeStartsAllZero) {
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
  // The loop's base pointers cannot reach the fields of the derived types, so a fresh object of
  // each is read here.
  EXPECT_EQ(TSpringShape().FCoils, 0);
  EXPECT_EQ(TVectorShape().FValue, EXTENDED_LITERAL(0.0));
}

TEST(BaseShapeTest, SettersStoreTheValueUnchecked) {
  TBaseShape shape;
  shape.SetBrushColor(0xFFFFFFFFu);
  shape.SetPenColor(clSilver);
  shape.SetPenWidth(-7);
  // The smallest int is written as a subtraction because 2147483648 alone does not fit in an int.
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

}  // namespace
