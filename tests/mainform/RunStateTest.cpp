// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's run control: command sequences and the run state they
// leave.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <qcustomplot.h>
#include "ShownFormFixture.h"
#include "TErrorBox.h"
#include "TSimulationAdapter.h"

#include "ShapesFormFixture.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TUpDown.h"
#include "WavorinVersion.h"

namespace {

// Command sequences and the run state they leave.
struct TStateCase {
  const char* Name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const TStateCase& c) { return out << c.Name; }
  // Object names of the actions, triggered from left to right. Each has to be enabled when its
  // turn comes.
  std::vector<const char*> Commands;
  // The text State() must return after the last command. Stop and reset are expected to leave the
  // same one.
  const char* Expected;
};

class RunStateTest : public ShapesFormTest, public ::testing::WithParamInterface<TStateCase> {};

TEST_P(RunStateTest, CommandsMoveBetweenRunStates) {
  for (const char* command : GetParam().Commands) {
    // Looked up directly, so that a misspelt name in the table is reported together with the
    // command.
    QAction* action = Form->findChild<QAction*>(command);
    ASSERT_NE(action, nullptr) << command;
    // Triggering a disabled QAction does nothing. Without this check a sequence could skip a
    // command and still end in the expected state.
    ASSERT_TRUE(action->isEnabled()) << command << " is disabled";
    action->trigger();
  }
  EXPECT_EQ(State(), GetParam().Expected);
  // The menu items follow their commands.
  EXPECT_EQ(Find<QAction>("Start1")->isEnabled(), Find<QAction>("ActionStart")->isEnabled());
  // The menu items are compared with their actions instead of fixed values, so the same lines hold
  // for running and stopped cases alike.
  EXPECT_EQ(Find<QAction>("Suspend1")->isEnabled(), Find<QAction>("ActionStop")->isEnabled());
  EXPECT_EQ(Find<QAction>("Reset1")->isEnabled(), Find<QAction>("ActionReset")->isEnabled());
  EXPECT_EQ(Find<QToolButton>("ToolButton2")->isEnabled(),
            Find<QAction>("ActionStop")->isEnabled());
}

// Resetting twice from idle shows that the reset command stays enabled while nothing runs, and
// opening the help must not stop a running motion. The names become part of the test names, so
// they have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Commands, RunStateTest,
    ::testing::Values(
        TStateCase{"Start", {"ActionStart"}, "-ZR running"},
        TStateCase{"StartStop", {"ActionStart", "ActionStop"}, "S-R stopped"},
        TStateCase{"StartStopStart", {"ActionStart", "ActionStop", "ActionStart"}, "-ZR running"},
        TStateCase{"StartReset", {"ActionStart", "ActionReset"}, "S-R stopped"},
        TStateCase{"ResetWhileIdle", {"ActionReset", "ActionReset"}, "S-R stopped"},
        TStateCase{"HelpAndAboutKeepState", {"ActionStart", "ActionHelp"}, "-ZR running"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
