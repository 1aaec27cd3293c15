// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up scene on the recording surface, for the scene's tests.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TArithmeticError.h"
#include "TOscillatorModel.h"
#include "TRecordingCanvas.h"
#include "TScene.h"

// The start-up state: a 681 x 113 drawing area, x = x0 = 2, k = 10, F = 0.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FModel.SetConstants();
    FModel.FSpringCoeff = EXTENDED_LITERAL(10.0);
    FModel.FX0 = EXTENDED_LITERAL(2.0);
    FModel.ResetState();
    FScene.SetConstants();
    FScene.CreateShapes(681, 113, FModel.FRestLength);
    FScene.UpdateScene(FModel);
  }
  void TearDown() override { VectorScale = 0; }

  void MoveTo(Extended x) {
    FModel.FX = x;
    FScene.UpdateScene(FModel);
  }

  std::vector<std::string> Paint() {
    FCanvas.Clear();
    FScene.Paint(FCanvas);
    return FCanvas.Drawn();
  }

  TOscillatorModel FModel;
  TScene FScene;
  TRecordingCanvas FCanvas;
};
