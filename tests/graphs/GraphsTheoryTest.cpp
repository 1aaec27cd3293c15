// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs window's teaching parts: the exact solution and the difference
// in the x(t) tab, the "Bilans energii" tab, and the help each part opens.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TEnergyBalance.h"
#include "TExactMotion.h"
#include "TGraphsForm.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"

namespace {

class GraphsTheoryTest : public ::testing::Test {
 protected:
  void Start(const TOscillatorParameters& p) { Simulation.Configure(p); }
  void SetUp() override {
    Form = std::make_unique<TGraphsForm>(Adapter, nullptr);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      Simulation.Tick();
      ASSERT_FALSE(Simulation.LastTick().Result.Failed());
    }
  }
  TSimulation Simulation;
  TSimulationAdapter Adapter{Simulation, nullptr};
  const TOscillatorModel& Model = Simulation.Model();
  const TMotionRecord& Record = Simulation.Record();
  std::unique_ptr<TGraphsForm> Form;
};

// The dashed line is the exact solution at every sample's time, and the
// difference is the simulated position less it, over the span shown, as the
// ticks come and after the boxes are turned on late.
TEST_F(GraphsTheoryTest, TheoryAndDifferenceAreTheExactSolutionAtTheSamples) {
  struct Row {
    const char* Name;
    TOscillatorParameters Params;
    double Apart;  // the scheme's largest distance from the exact x, m
  };
  const Row rows[] = {
      {"Undamped", {}, 0.05},
      {"DrivenDamped", {.FViscousCoeff = 0.3, .FForceAmplitude = 2, .FForceFrequency = 3}, 0.05},
      {"DryFriction", {.FFrictionCoeff = 0.1}, 0.05},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Form->TheoryBox->setChecked(false);
    Form->DifferenceBox->setChecked(false);
    Start(row.Params);
    Run(20);
    Form->TheoryBox->setChecked(true);  // late: the whole span is filled
    Run(10);
    Form->DifferenceBox->setChecked(true);
    Run(30);
    ASSERT_TRUE(Form->TheoryBox->isEnabled());
    EXPECT_TRUE(Form->GraphTheory->visible());
    EXPECT_TRUE(Form->GraphDifference->visible());
    EXPECT_TRUE(Form->GraphDifference->valueAxis()->visible());
    EXPECT_EQ(Form->GraphTheory->pen().style(), Qt::DashLine);
    const TExactMotion exact(row.Params, EXTENDED_LITERAL(9.81));
    const auto& theory = *Form->GraphTheory->data();
    const auto& apart = *Form->GraphDifference->data();
    ASSERT_EQ(theory.size(), Form->GraphX->data()->size());
    ASSERT_EQ(apart.size(), Form->GraphX->data()->size());
    double worst = 0, low = 0, high = 0;
    for (int i = 0; i < theory.size(); ++i) {
      const QCPGraphData& sample = *(Form->GraphX->data()->constBegin() + i);
      const QCPGraphData& t = *(theory.constBegin() + i);
      const QCPGraphData& d = *(apart.constBegin() + i);
      const auto x = static_cast<double>(exact.X(static_cast<Extended>(sample.key)));
      ASSERT_EQ(t.key, sample.key);
      ASSERT_EQ(t.value, x);
      ASSERT_EQ(d.key, sample.key);
      ASSERT_EQ(d.value, sample.value - x);
      worst = std::max(worst, std::fabs(d.value));
      low = std::min(low, d.value);
      high = std::max(high, d.value);
    }
    EXPECT_LT(worst, row.Apart);
    const QCPRange range = Form->GraphDifference->valueAxis()->range();
    EXPECT_LE(range.lower, low);
    EXPECT_GE(range.upper, high);
  }
}

// Without a closed form the boxes are disabled, say why, and no line shows.
TEST_F(GraphsTheoryTest, CasesWithoutAClosedFormDisableTheBoxesAndSayWhy) {
  struct Row {
    const char* Name;
    TOscillatorParameters Params;
    bool Available;
    const char* Why;  // a part of the tooltip
  };
  const Row rows[] = {
      {"FrictionAndViscous", {.FViscousCoeff = 0.2, .FFrictionCoeff = 0.1}, false, "tarcie suche"},
      {"FrictionAndDrive", {.FFrictionCoeff = 0.1, .FForceAmplitude = 1}, false, "wymuszeniem"},
      {"FrictionNoSpring", {.FSpringCoeff = 0, .FFrictionCoeff = 0.1}, false, "k > 0"},
      {"NoMass", {.FMass = 0}, false, "masa"},
      {"Resonance",
       {.FSpringCoeff = 8, .FForceAmplitude = 1, .FForceFrequency = 4},
       true,
       "Rozwiązanie dokładne"},
  };
  Form->TheoryBox->setChecked(true);
  Form->DifferenceBox->setChecked(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Simulation.Configure(row.Params);
    EXPECT_EQ(Form->TheoryBox->isEnabled(), row.Available);
    EXPECT_EQ(Form->DifferenceBox->isEnabled(), row.Available);
    EXPECT_TRUE(Form->TheoryBox->toolTip().contains(QString::fromUtf8(row.Why)))
        << Form->TheoryBox->toolTip().toStdString();
    EXPECT_EQ(Form->GraphTheory->visible(), row.Available);
    EXPECT_EQ(Form->GraphDifference->visible(), row.Available);
    EXPECT_EQ(Form->GraphDifference->valueAxis()->visible(), row.Available);
  }
}

// The balance tab's lines end at the balance of all the samples since the
// reset, also when another tab was in view, and start again at a reset.
TEST_F(GraphsTheoryTest, BalanceLinesAreTheBalanceOfTheSamplesSinceTheReset) {
  Start({.FViscousCoeff = 0.2, .FForceAmplitude = 1.5, .FForceFrequency = 2});
  Run(30);
  Form->Tabs->setCurrentWidget(Form->PlotBalance);
  Run(30);
  TEnergyBalance balance;
  Record.ForEachSample(0, Record.Size(), [&](const TMotionSample& s) { balance.Add(s); });
  const TEnergyBalance::TRow row = balance.Current();
  const std::vector<std::pair<QCPGraph*, double>> lines = {
      {Form->GraphMechanical, row.Mechanical}, {Form->GraphViscousWork, row.Viscous},
      {Form->GraphFrictionWork, row.Friction}, {Form->GraphDriveWork, row.Drive},
      {Form->GraphChanges, row.Changes},       {Form->GraphResidual, row.Residual}};
  for (const auto& [graph, value] : lines) {
    SCOPED_TRACE(graph->name().toStdString());
    ASSERT_FALSE(graph->data()->isEmpty());
    const QCPGraphData last = *(graph->data()->constEnd() - 1);
    EXPECT_EQ(last.key, row.T);
    EXPECT_EQ(last.value, value);
    EXPECT_EQ(graph->dataCount(), static_cast<int>(Record.Size()));
  }
  EXPECT_LT(row.Viscous, 0);
  EXPECT_NE(row.Drive, 0);
  EXPECT_EQ(row.Friction, 0);

  Simulation.Reset();
  for (const auto& [graph, value] : lines) {
    ASSERT_EQ(graph->dataCount(), 1);
    EXPECT_EQ(graph->data()->constBegin()->value, 0);
  }
}

// Changing m and k, then f (0.1, then 1, then 0) during the motion: the
// balance's lines take the forces of the parameters in force and the jump of
// the mechanical energy at the change of m and k, so that the residual stays
// the scheme's own drift (under 0.01 J over these 12 s). The coefficients of
// the reset would take some 25 J off it, and the jump would add 22 J.
TEST_F(GraphsTheoryTest, BalanceFollowsParametersChangedDuringTheMotion) {
  Form->Tabs->setCurrentWidget(Form->PlotBalance);
  Start({.FViscousCoeff = EXTENDED_LITERAL(0.1)});
  const double initial = Record.Sample(0).KineticEnergy + Record.Sample(0).PotentialEnergy;
  using P = TOscillatorParameters;
  Run(27);  // 2.025 s
  Simulation.SetParameter(&P::FMass, 2);
  Simulation.SetParameter(&P::FSpringCoeff, 25);
  Run(27);
  Simulation.SetParameter(&P::FViscousCoeff, 1);
  Run(53);
  Simulation.SetParameter(&P::FViscousCoeff, 0);
  Run(53);
  ASSERT_EQ(Record.LawChangeCount(), 3u);
  TEnergyBalance balance;
  Record.ForEachSampleAndChange(
      0, Record.Size(), [&](const TMotionSample& s) { balance.Add(s); },
      [&](const TLawChange& c) { balance.ChangeLaw(c); });
  const TEnergyBalance::TRow row = balance.Current();
  const TLawChange& masses = Record.LawChange(0);
  const double jump = masses.After.KineticEnergy + masses.After.PotentialEnergy -
                      (masses.Before.KineticEnergy + masses.Before.PotentialEnergy);
  EXPECT_GT(jump, 0.1);
  EXPECT_NEAR(row.Changes, jump, 1e-12);
  EXPECT_LT(std::fabs(row.Residual), 1e-3 * initial) << row.Residual << " J";
  EXPECT_EQ((Form->GraphResidual->data()->constEnd() - 1)->value, row.Residual);
  EXPECT_EQ((Form->GraphChanges->data()->constEnd() - 1)->value, row.Changes);
  EXPECT_EQ((Form->GraphViscousWork->data()->constEnd() - 1)->value, row.Viscous);
  // The window's balance, kept for its lines, is the simulation's.
  EXPECT_EQ(Simulation.Balance().Current().Residual, row.Residual);
  EXPECT_EQ(Simulation.Balance().Current().Changes, row.Changes);
}

TEST_F(GraphsTheoryTest, F1OpensTheHelpOfThePartInView) {
  std::vector<int> contexts;
  QObject::connect(Form.get(), &TGraphsForm::HelpRequested,
                   [&](int context) { contexts.push_back(context); });
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::keyClick(Form.get(), Qt::Key_F1);
  Form->TheoryBox->setFocus();
  QTest::keyClick(Form->TheoryBox, Qt::Key_F1);
  Form->Tabs->setCurrentWidget(Form->PlotBalance);
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_EQ(contexts, (std::vector<int>{110, 123, 124}));
}

}  // namespace
