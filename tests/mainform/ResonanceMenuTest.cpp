// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Widok menu and the resonance explorer it owns.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <string>

#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TResonanceForm.h"
#include "TShapesForm.h"
#include "TSimulationAdapter.h"

namespace {

// Checks that the menu brings up one explorer window which the main window keeps, that the
// parameters in the panel decide what it sweeps, and that a requested frequency comes in through
// the panel's field. A test triggers Resonance1 before it uses the explorer, because
// ResonanceForm() is null until then.
class ResonanceMenuTest : public ShownFormFixture {};

// The help numbers rise with the position, from 112 for the first experiment to 118 for the
// seventh, so moving or inserting an entry means renumbering the help contexts too.
TEST_F(ResonanceMenuTest, MenuItemsInOrderWithTheirKeys) {
  const QList<QAction*> bar = Find<QMenuBar>("MainMenu1")->actions();
  ASSERT_EQ(bar.size(), 5);
  EXPECT_EQ(bar[2], Find<QMenu>("View1")->menuAction());
  EXPECT_EQ(bar[3], Find<QMenu>("Experiments1")->menuAction());
  EXPECT_EQ(Find<QAction>("Resonance1")->text(), "&Rezonans");
  const QStringList expected = {"&Ruch nietłumiony", "&Słabe tłumienie",   "&Tłumienie krytyczne",
                                "S&ilne tłumienie",  "S&amo tarcie suche", "R&ezonans (w = ω₀)",
                                "&Dudnienia"};
  const QList<QAction*> items = Find<QMenu>("Experiments1")->actions();
  ASSERT_EQ(items.size(), expected.size());
  for (qsizetype i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->text(), expected[i]);
    EXPECT_EQ(items[i]->property("helpContext").toInt(), 112 + i);
  }
}

// Closing only hides the explorer: the second trigger must show the same object again, not a new
// one. As a child of the main window it is deleted with it, yet it remains a window of its own.
TEST_F(ResonanceMenuTest, OneNonModalExplorerOwnedByTheWindow) {
  EXPECT_EQ(Form->ResonanceForm(), nullptr);
  Find<QAction>("Resonance1")->trigger();
  TResonanceForm* explorer = Form->ResonanceForm();
  ASSERT_NE(explorer, nullptr);
  EXPECT_TRUE(explorer->isVisible());
  EXPECT_TRUE(explorer->isWindow());
  EXPECT_FALSE(explorer->isModal());
  EXPECT_EQ(explorer->parent(), Form.get());
  explorer->close();
  Find<QAction>("Resonance1")->trigger();
  EXPECT_EQ(Form->ResonanceForm(), explorer);
  EXPECT_TRUE(explorer->isVisible());
}

TEST_F(ResonanceMenuTest, ExplorerFollowsThePanel) {
  Find<QAction>("Resonance1")->trigger();
  TResonanceForm* explorer = Form->ResonanceForm();
  Find<TNumIO>("NumIO2")->setText("8");  // k = 8, m = 0.5: natural frequency 4
  Find<TNumIO>("NumIO3")->setText("2");
  Find<TNumIO>("NumIO7")->setText("1");
  // The sweep is started and then finished directly, so the test does not depend on the event
  // loop. The size is asserted first because front() and back() need a non-empty list.
  explorer->StartSweep();
  explorer->FinishSweep();
  ASSERT_EQ(explorer->Points().size(), 60u);
  // 60 points from 0.2 to 2 times the natural frequency of the panel.
  EXPECT_DOUBLE_EQ(explorer->Points().front().W, 0.8);
  EXPECT_DOUBLE_EQ(explorer->Points().back().W, 8.0);
}

// The number passes through the field's text, which has eight decimals, so the model receives
// 3.14159265 and not the longer value that was requested.
TEST_F(ResonanceMenuTest, PickedFrequencyGoesThroughTheField) {
  Find<QAction>("Resonance1")->trigger();
  QSignalSpy changes(Find<TNumIO>("NumIO8"), &TNumIO::OnChange);
  Form->Adapter().RequestFrequency(3.14159265358979);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(Find<TNumIO>("NumIO8")->text(), "3.14159265");
  EXPECT_EQ(Form->Model().FForceFrequency, static_cast<Extended>(3.14159265));
  // Beyond the field's range: refused, the last accepted text stays.
  Form->Adapter().RequestFrequency(80.0);
  EXPECT_EQ(Find<TNumIO>("NumIO8")->text(), "3.14159265");
  EXPECT_EQ(Form->Model().FForceFrequency, static_cast<Extended>(3.14159265));
  EXPECT_TRUE(Errors.empty());
}

TEST_F(ResonanceMenuTest, ExplorersF1OpensItsHelp) {
  Find<QAction>("Resonance1")->trigger();
  // Emits the signal directly in place of a key press, so this checks the main window's connection
  // to it: a viewer has to exist afterwards.
  emit Form->ResonanceForm()->HelpRequested(111);
  ASSERT_NE(Form->HelpViewer(), nullptr);
}

}  // namespace
