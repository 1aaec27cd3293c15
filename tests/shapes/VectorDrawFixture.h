// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's force arrow on a recording surface, for the arrow's tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "TRecordingCanvas.h"
#include "TVectorShape.h"

// The scene's arrow: pen width 2, tail at x = 400, axis y = 75, half height 5,
// so back 2, barb 3 and head 6.
class VectorDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VectorScale = EXTENDED_LITERAL(10.0);
    FArrow.SetPenWidth(2);
    FArrow.SetLeft(400);
    FArrow.SetTop(70);
    FArrow.SetBottom(80);
  }
  void TearDown() override { VectorScale = 0; }

  // The calls after the base Draw's three setters.
  std::vector<std::string> DrawnAfterBase(Extended value) {
    FArrow.SetValue(value);
    FCanvas.Clear();
    FArrow.Draw(FCanvas);
    const auto texts = FCanvas.Texts();
    return {texts.begin() + 3, texts.end()};
  }

  TVectorShape FArrow;
  TRecordingCanvas FCanvas;
};
