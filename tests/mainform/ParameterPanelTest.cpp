// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter panel of the main window: start-up values, typing and the
// natural-frequency readout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ParameterPanelFixture.h"
#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TShapesForm.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"
#include "TSimulationListener.h"
#include "TUpDown.h"

namespace {

// Counts the values the simulation is handed.
class THandedValues : public TSimulationListener {
 public:
  // Runs once for each announcement, whether or not the value differs from the one before, so a
  // value handed over again is counted too.
  void OnParametersChanged() override { ++Count; }
  int Count = 0;
};

// The four lists and the helpers of the fixture share one order, NumIO1 to NumIO8: entry i of each
// list describes the same parameter.
TEST_F(ParameterPanelTest, StartUpFillsFieldsModelReadoutAndSpinners) {
  const QStringList texts = {"0.5", "10.0", "0.0", "0.0", "2.0", "0.0", "0.0", "0.0"};
  const std::vector<Extended> values = {EXTENDED_LITERAL(0.5), 10, 0, 0, 2, 0, 0, 0};
  // A spinner stands at 1 for the value 0 and moves up by one for each step. The mass has a step
  // of 0.1, so 0.5 is five steps up, at position 6.
  const std::vector<int> positions = {6, 11, 1, 1, 21, 1, 1, 1};
  const std::vector<std::pair<double, double>> ranges = {{0, 10},   {0, 100},    {0, 100}, {0, 1},
                                                         {-10, 10}, {-100, 100}, {0, 100}, {0, 50}};
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(Fields()[i]->text(), texts[static_cast<qsizetype>(i)]);
    EXPECT_EQ(Parameters()[i], values[i]);
    EXPECT_EQ(Spinners()[i]->Position(), positions[i]);
    EXPECT_EQ(Fields()[i]->RangeLow(), ranges[i].first);
    EXPECT_EQ(Fields()[i]->RangeHigh(), ranges[i].second);
    EXPECT_EQ(Fields()[i]->HelpContext(), 109);
  }
  // sqrt(k / m) = sqrt(10 / 0.5) = 4.472, which shows that the readout is computed at start-up and
  // does not wait for the first edit.
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "4.472");
  EXPECT_EQ(Find<TUpDown>("UpDown7")->height(), 25);
  EXPECT_TRUE(Errors.empty());
}

// A number the program writes into a field is shown from its first digit,
// whatever its length: the spinner's eight decimals, the readout of a tiny
// mass.
TEST_F(ParameterPanelTest, ProgramWrittenValuesShowTheirFirstDigits) {
  // One step up from 0.5 is 0.6, written with eight decimals. The caret has to be at 0 afterwards,
  // because a line edit scrolls to keep its caret in view and would otherwise show the tail of a
  // long number.
  Click(Find<TUpDown>("UpDown1"), Up);
  ASSERT_EQ(Find<TNumIO>("NumIO1")->text(), "0.60000000");
  EXPECT_EQ(Find<TNumIO>("NumIO1")->cursorPosition(), 0);
  EXPECT_TRUE(ShowsLeading(Find<TNumIO>("NumIO1"), "0.6"));

  // sqrt(10 / 0.0005) = sqrt(20000) = 141.421, the longer readout wanted here. The mass field
  // itself was typed into, so its caret stays behind the sixth character.
  TypeInto(Find<TNumIO>("NumIO1"), "0.0005");
  ASSERT_EQ(Find<QLineEdit>("Edit1")->text(), "141.421");
  EXPECT_TRUE(ShowsLeading(Find<QLineEdit>("Edit1"), "141"));
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "0.0005") << "typed text keeps its caret";
  EXPECT_EQ(Find<TNumIO>("NumIO1")->cursorPosition(), 6);
}

// At start-up the mass field has the keys with its text selected, so typing
// replaces the start value.
TEST_F(ParameterPanelTest, TypingAtStartUpReplacesTheMass) {
  Form->activateWindow();
  // Keyboard focus exists only in an active window. Without this wait focusWidget() could still be
  // null when the key is sent to it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  ASSERT_EQ(QApplication::focusWidget(), Find<TNumIO>("NumIO1"));
  EXPECT_EQ(Find<TNumIO>("NumIO1")->selectedText(), "0.5");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "2");
  EXPECT_EQ(Form->Model().FMass, EXTENDED_LITERAL(2.0));
}

// A new mass typed while the motion runs, starting with "0": the tick that
// meets m = 0 stops the motion and reports once, in a box that leaves the
// keyboard with the field, so no key is lost. Real keys, real timer, real box.
TEST_F(ParameterPanelTest, TypingWhileRunningLosesNoKeyWhenATickFails) {
  // An empty reporter makes errors appear in the real message box instead of the fixture's Errors
  // list. The call returns the reporter it replaces, which the last line of the test installs
  // again.
  const TErrorBox::TReporter test = TErrorBox::SetReporter({});
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Find<QAction>("ActionStart")->trigger();
  Find<TNumIO>("NumIO1")->selectAll();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
  ASSERT_EQ(Form->Model().FMass, EXTENDED_LITERAL(0.0));
  // The macro keeps the event loop running, so the window's own timer delivers the tick that
  // divides by the zero mass. It goes on as soon as the timer has stopped, and fails after 10 s.
  QTRY_VERIFY_WITH_TIMEOUT(!Find<QTimer>("Timer1")->isActive(), 10000);
  // Gives the box time to appear and to settle any change of focus, so that the next keys meet the
  // final state.
  QTest::qWait(50);
  // The keys go to whichever widget has the focus, not to NumIO1 by name. Had the box taken the
  // focus, the field would still read "0" below.
  QTest::keyClicks(QApplication::focusWidget(), ".7");

  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "0.7");
  // The literal is a double converted to Extended, because the model takes the typed number with
  // double precision. A literal of Extended precision could differ in the last bits.
  EXPECT_EQ(Form->Model().FMass, static_cast<Extended>(0.7));
  EXPECT_FALSE(Find<QAction>("ActionStop")->isEnabled());
  const auto boxes = Form->findChildren<QMessageBox*>();
  ASSERT_EQ(boxes.size(), 1) << "one report";
  EXPECT_TRUE(boxes[0]->isVisible());
  EXPECT_FALSE(boxes[0]->isModal());
  EXPECT_EQ(boxes[0]->text(), "Floating point division by zero");
  EXPECT_EQ(QApplication::focusWidget(), Find<TNumIO>("NumIO1"));
  boxes[0]->close();
  TErrorBox::SetReporter(test);
}

// 9.95 + 0.1 = 10.05 lies above the mass limit of 10, so the field and the model keep 9.95. The
// spinner still goes from 6 to 7, which means its position can't be used to work out the value of
// the field.
TEST_F(ParameterPanelTest, ARefusedClickStillMovesTheSpinner) {
  TypeInto(Find<TNumIO>("NumIO1"), "9.95");
  ASSERT_EQ(Form->Model().FMass, static_cast<Extended>(9.95));
  Click(Find<TUpDown>("UpDown1"), Up);
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "9.95");
  EXPECT_EQ(Form->Model().FMass, static_cast<Extended>(9.95));
  EXPECT_EQ(Find<TUpDown>("UpDown1")->Position(), 7);
}

// Each key is judged on the whole text it would produce. After "1" a "2" would make 12, above the
// limit of 10, so the key has no effect and the caret stays at 1. The readout for the accepted
// mass is sqrt(10 / 1) = 3.162.
TEST_F(ParameterPanelTest, TypingIsCheckedKeyByKey) {
  TypeInto(Find<TNumIO>("NumIO1"), "1");
  EXPECT_EQ(Form->Model().FMass, EXTENDED_LITERAL(1.0));
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "3.162");
  QTest::keyClick(Find<TNumIO>("NumIO1"), Qt::Key_2);
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "1");
  EXPECT_EQ(Find<TNumIO>("NumIO1")->cursorPosition(), 1);
  EXPECT_EQ(Form->Model().FMass, EXTENDED_LITERAL(1.0));
  EXPECT_EQ(Find<TUpDown>("UpDown1")->Position(), 6) << "typing does not move the spinner";

  // A minus sign alone is not a number and is refused even in a field that allows negative values.
  // The sign is accepted only in front of a digit that is already there, hence 5, Home, minus.
  TypeInto(Find<TNumIO>("NumIO5"), "");
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_Minus);
  EXPECT_EQ(Find<TNumIO>("NumIO5")->text(), "");
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_5);
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_Home);
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_Minus);
  EXPECT_EQ(Find<TNumIO>("NumIO5")->text(), "-5");
  EXPECT_EQ(Form->Model().FX0, -EXTENDED_LITERAL(5.0));
}

// The texts cover an exponent, a decimal comma, a trailing space, a lone sign and an inner space.
// All eight parameters are compared after each field, so a refusal that disturbed a neighbouring
// parameter would show as well.
TEST_F(ParameterPanelTest, MalformedTextsAreRefusedInEveryField) {
  for (TNumIO* field : Fields()) {
    const QString before = field->text();
    const std::vector<Extended> model = Parameters();
    for (const char* text : {"1e3", "0,5", "5 ", "-", "1 0"}) {
      field->setText(text);
      EXPECT_EQ(field->text(), before) << field->objectName().toStdString() << " " << text;
    }
    EXPECT_EQ(Parameters(), model);
  }
  EXPECT_TRUE(Errors.empty());
}

// An empty mass field counts as 0. The readout then has three outcomes: k = 10 with m = 0 gives
// infinity, k = 0 with m = 0 has no value and shows dashes, and k = 0 with m = 2 gives sqrt(0 / 2)
// = 0.000. The intermediate text "0." is still a mass of 0.
TEST_F(ParameterPanelTest, ZeroMassShowsNoFrequencyAndRaisesNothingWhileTyping) {
  TypeInto(Find<TNumIO>("NumIO1"), "");
  EXPECT_EQ(Form->Model().FMass, EXTENDED_LITERAL(0.0));
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), QString::fromUtf8("\u221e"));
  TypeInto(Find<TNumIO>("NumIO2"), "0");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "---");
  TypeInto(Find<TNumIO>("NumIO1"), "0.");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "---");
  TypeInto(Find<TNumIO>("NumIO1"), "2");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "0.000");
  EXPECT_TRUE(Errors.empty());
}

// The position and the block's place are noted after one tick, when the motion has left its start
// values. Typing x0 = -3 and v0 = 1 must leave both untouched and the timer running; only the
// reset copies them into the state.
TEST_F(ParameterPanelTest, InitialConditionsActOnlyAtTheNextReset) {
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  const Extended x = Form->Model().FX;
  const int blockLeft = Form->Scene().FBlock->FLeft;
  // A lone "-" is refused, so a negative number gets its sign last.
  TypeInto(Find<TNumIO>("NumIO5"), "3");
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_Home);
  QTest::keyClick(Find<TNumIO>("NumIO5"), Qt::Key_Minus);
  TypeInto(Find<TNumIO>("NumIO6"), "1");
  EXPECT_EQ(Form->Model().FX, x);
  EXPECT_EQ(Form->Scene().FBlock->FLeft, blockLeft);
  EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());

  Find<QAction>("ActionReset")->trigger();
  EXPECT_EQ(Form->Model().FX, -EXTENDED_LITERAL(3.0));
  EXPECT_EQ(Form->Model().FV, EXTENDED_LITERAL(1.0));
  EXPECT_EQ(Form->Scene().FBlock->FLeft, 201);  // Round((7 - 3) * 40 + 40) + 1
}

// The readout follows the key at once, sqrt(11 / 0.5) = 4.690, while the arrow keeps the old force
// -10 * 2 = -20. Tick() is called without starting the motion, because it also refreshes the
// scene.
TEST_F(ParameterPanelTest, SpringChangeUpdatesTheReadoutButNotTheScene) {
  TypeInto(Find<TNumIO>("NumIO2"), "11");
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "4.690");
  EXPECT_EQ(Form->Model().FSpringCoeff, EXTENDED_LITERAL(11.0));
  EXPECT_EQ(Form->Scene().FSpringVector->FValue, -EXTENDED_LITERAL(20.0))
      << "the scene waits for a tick";
  Form->Simulation().Tick();
  EXPECT_NE(Form->Scene().FSpringVector->FValue, -EXTENDED_LITERAL(20.0));
}

// The model has the new amplitude and frequency immediately, but the arrow's value is set by the
// scene update within a tick, so it stays at 0 until the second one.
TEST_F(ParameterPanelTest, AChangeWhileRunningActsFromTheNextTick) {
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  TypeInto(Find<TNumIO>("NumIO7"), "5");
  TypeInto(Find<TNumIO>("NumIO8"), "2");
  EXPECT_EQ(Form->Model().FForceAmplitude, EXTENDED_LITERAL(5.0));
  EXPECT_EQ(Form->Model().FForceFrequency, EXTENDED_LITERAL(2.0));
  EXPECT_EQ(Form->Scene().FDriveVector->FValue, EXTENDED_LITERAL(0.0));
  Form->Simulation().Tick();
  EXPECT_NE(Form->Scene().FDriveVector->FValue, EXTENDED_LITERAL(0.0));
}

// Whatever writes a field, the value it accepts reaches the simulation once
// (no second parse, no way back through the events); a text the field holds
// already is no change and hands nothing over.
TEST_F(ParameterPanelTest, AnAcceptedTextHandsItsValueOverOnce) {
  // The listener is a local object, so it has to be removed from the simulation before the test
  // ends. The simulation outlives it and would otherwise call a destroyed object.
  THandedValues handed;
  Form->Simulation().AddListener(handed);
  using P = TOscillatorParameters;
  // The cases run in order on one window and build on each other: "SameTextAgain" and "Refused"
  // need the 0.25 that "Written" leaves in the field.
  const struct {
    const char* Name;
    std::function<void()> Write;
    // Calls expected for the whole action. "Typed" uses a single digit for this reason, since each
    // accepted key hands over a value of its own.
    int Handed;
    // Names the parameter to look at after the write, so the loop can read it from the model with
    // one expression for all cases.
    Extended P::*Parameter;
    Extended Value;
  } cases[] = {
      {"Typed", [this] { TypeInto(Find<TNumIO>("NumIO2"), "8"); }, 1, &P::FSpringCoeff, 8},
      {"Written", [this] { Find<TNumIO>("NumIO3")->setText("0.25"); }, 1, &P::FViscousCoeff,
       EXTENDED_LITERAL(0.25)},
      {"SameTextAgain", [this] { Find<TNumIO>("NumIO3")->setText("0.25"); }, 0, &P::FViscousCoeff,
       EXTENDED_LITERAL(0.25)},
      // The refused text gives way to the one accepted before: that one is
      // handed over again.
      {"Refused", [this] { Find<TNumIO>("NumIO3")->setText("200"); }, 1, &P::FViscousCoeff,
       EXTENDED_LITERAL(0.25)},
      {"SpinnerClick", [this] { Click(Find<TUpDown>("UpDown7"), TUDBtnType::btNext); }, 1,
       &P::FForceAmplitude, 1},
      {"FrequencyAskedFor", [this] { Form->Adapter().RequestFrequency(3.5); }, 1,
       &P::FForceFrequency, EXTENDED_LITERAL(3.5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    handed.Count = 0;
    c.Write();
    EXPECT_EQ(handed.Count, c.Handed);
    EXPECT_EQ(Form->Model().*c.Parameter, c.Value);
  }
  Form->Simulation().RemoveListener(handed);
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
