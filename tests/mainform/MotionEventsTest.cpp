// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows beside the main one hear of its simulation through the
// adapter, and that they hear each announcement once.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <functional>

#include "ShownFormFixture.h"
#include "TGraphsForm.h"
#include "TNumIO.h"
#include "TResonanceForm.h"
#include "TSimulationAdapter.h"

namespace {

class MotionEventsTest : public ShownFormFixture {
 protected:
  void SetUp() override {
    ShownFormFixture::SetUp();
    Find<QAction>("ActionCharts")->trigger();
    Find<QAction>("ActionResonance")->trigger();
    ASSERT_NE(Form->GraphsForm(), nullptr);
    ASSERT_NE(Form->ResonanceForm(), nullptr);
  }
};

// Each command and each accepted field text gives exactly one announcement of
// its kind and none of the others.
TEST_F(MotionEventsTest, EachChangeIsAnnouncedOnce) {
  TSimulationAdapter& adapter = Form->Adapter();
  QSignalSpy parameters(&adapter, &TSimulationAdapter::ParametersChanged);
  QSignalSpy ticks(&adapter, &TSimulationAdapter::Ticked);
  QSignalSpy resets(&adapter, &TSimulationAdapter::Reset);
  const struct {
    const char* Name;
    std::function<void()> Act;
    int Parameters, Ticks, Resets;
  } cases[] = {
      {"TypedSpring", [this] { Find<TNumIO>("NumIO2")->setText("8"); }, 1, 0, 0},
      {"Start", [this] { Find<QAction>("ActionStart")->trigger(); }, 0, 0, 0},
      {"Tick", [this] { Form->Simulation().Tick(); }, 0, 1, 0},
      {"Reset", [this] { Find<QAction>("ActionReset")->trigger(); }, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    parameters.clear();
    ticks.clear();
    resets.clear();
    c.Act();
    EXPECT_EQ(parameters.count(), c.Parameters);
    EXPECT_EQ(ticks.count(), c.Ticks);
    EXPECT_EQ(resets.count(), c.Resets);
  }
  EXPECT_TRUE(Errors.empty());
}

// The windows follow: the resonance range follows the new natural frequency,
// and the graphs draw once for each tick.
TEST_F(MotionEventsTest, WindowsFollowWhatTheyHear) {
  Find<TNumIO>("NumIO2")->setText("8");  // k = 8, m = 0.5: w0 = 4 rad/s
  EXPECT_DOUBLE_EQ(Form->ResonanceForm()->FromBox()->value(), 0.8);
  EXPECT_DOUBLE_EQ(Form->ResonanceForm()->ToBox()->value(), 8.0);

  TGraphsForm* graphs = Form->GraphsForm();
  graphs->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graphs));
  const int before = graphs->Redraws();
  Find<QAction>("ActionStart")->trigger();
  for (int i = 0; i < 3; ++i) Form->Simulation().Tick();
  EXPECT_EQ(graphs->Redraws(), before + 3);
  Find<QAction>("ActionReset")->trigger();
  EXPECT_EQ(graphs->Redraws(), before + 4);
}

// A frequency asked for through the adapter takes the path of a typed text:
// the field's change event, the simulation, and the announcement.
TEST_F(MotionEventsTest, RequestedFrequencyGoesThroughTheFieldLikeTyping) {
  QSignalSpy parameters(&Form->Adapter(), &TSimulationAdapter::ParametersChanged);
  Form->Adapter().RequestFrequency(2.5);
  const Extended requested = Form->Model().FForceFrequency;
  const QString requestedText = Find<TNumIO>("NumIO8")->text();
  Find<TNumIO>("NumIO8")->setText("1");
  Find<TNumIO>("NumIO8")->setText(requestedText);
  EXPECT_EQ(Form->Model().FForceFrequency, requested);
  EXPECT_EQ(requested, EXTENDED_LITERAL(2.5));
  EXPECT_EQ(parameters.count(), 3);
}

}  // namespace
