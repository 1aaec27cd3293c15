// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's shapes before they exist and when they are freed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "TArithmeticError.h"
#include "TOscillatorModel.h"
#include "TRecordingCanvas.h"
#include "TScene.h"

namespace {

using ::testing::ElementsAre;

TEST(SceneLifetimeTest, UpdateSceneBeforeTheShapesExistDoesNothing) {
  TScene scene;
  TOscillatorModel model;
  scene.UpdateScene(model);
  EXPECT_TRUE(scene.FShapes.empty());
}

// A shape that notes its destruction.
class TLoggedShape : public TBaseShape {
 public:
  TLoggedShape(std::vector<int>& log, int id) : FLog(log), FId(id) {}
  ~TLoggedShape() override { FLog.push_back(FId); }

 private:
  std::vector<int>& FLog;
  int FId;
};

TEST(SceneLifetimeTest, FreeReleasesTheShapesFromTheLastToTheFirst) {
  std::vector<int> log;
  TScene scene;
  scene.SetConstants();
  scene.CreateShapes(681, 113, EXTENDED_LITERAL(7.0));
  for (int id = 0; id < 3; ++id) scene.FShapes.push_back(std::make_unique<TLoggedShape>(log, id));

  scene.Free();

  EXPECT_THAT(log, ElementsAre(2, 1, 0));
  EXPECT_TRUE(scene.FShapes.empty());
  EXPECT_EQ(scene.FFrame, nullptr);
  EXPECT_EQ(scene.FDriveVector, nullptr);
  scene.Free();  // a second call finds nothing to free
  EXPECT_THAT(log, ElementsAre(2, 1, 0));
  VectorScale = 0;
}

}  // namespace
