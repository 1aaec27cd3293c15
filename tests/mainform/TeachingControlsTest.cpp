// SPDX-License-Identifier: GPL-3.0-or-later
// The controls for teaching in the main window: the tempo, one tick at a
// time, and dragging the block to set x0.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ShapesFormFixture.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TSimulationAdapter.h"

namespace {

bool SameBits(Extended a, Extended b) {
  return SignAndExponentOf(a) == SignAndExponentOf(b) && SignificandOf(a) == SignificandOf(b);
}

// What a tick changes and shows: the state, the step count, the last peak
// readout and the time display.
struct TShown {
  Extended T, X, V, XPrev1, XPrev2, DX, DV;
  long long Steps;
  QString Peak;
  double Clock;
  std::size_t Samples, Peaks;
};

class TeachingControlsTest : public ShapesFormTest {
 protected:
  // A second window beside the fixture's, fresh from start-up as well.
  std::unique_ptr<TShapesForm> Other() {
    auto other = std::make_unique<TShapesForm>();
    other->show();
    TypeParameters(*other);
    return other;
  }
  TShown Shown() const { return Shown(*Form); }
  static TShown Shown(const TShapesForm& form) {
    const TOscillatorModel& m = form.Model();
    return {m.FTime,
            m.FX,
            m.FV,
            m.FXPrev1,
            m.FXPrev2,
            m.FDX,
            m.FDV,
            m.FStepCount,
            form.findChild<QLineEdit*>("Edit2")->text(),
            form.findChild<TNumLab*>("NumLab1")->Value(),
            form.Adapter().Record().Size(),
            form.Adapter().Record().PeakCount()};
  }
  static void ExpectSame(const TShown& a, const TShown& b) {
    EXPECT_TRUE(SameBits(a.T, b.T));
    EXPECT_TRUE(SameBits(a.X, b.X));
    EXPECT_TRUE(SameBits(a.V, b.V));
    EXPECT_TRUE(SameBits(a.XPrev1, b.XPrev1));
    EXPECT_TRUE(SameBits(a.XPrev2, b.XPrev2));
    EXPECT_TRUE(SameBits(a.DX, b.DX));
    EXPECT_TRUE(SameBits(a.DV, b.DV));
    EXPECT_EQ(a.Steps, b.Steps);
    EXPECT_EQ(a.Peak, b.Peak);
    EXPECT_EQ(a.Clock, b.Clock);
    EXPECT_EQ(a.Samples, b.Samples);
    EXPECT_EQ(a.Peaks, b.Peaks);
  }
  void ChooseTempo(int divisor) {
    QAction* item = Find<QAction>(("Tempo" + std::to_string(divisor)).c_str());
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(item->isChecked());
    ASSERT_EQ(Form->Simulation().Tempo().Divisor(), divisor);
  }
  // Damping and a drive, so that the peaks come at odd steps.
  static void TypeParameters(TShapesForm& form) {
    form.findChild<TNumIO*>("NumIO3")->setText("0.2");
    form.findChild<TNumIO*>("NumIO7")->setText("2");
    form.findChild<TNumIO*>("NumIO8")->setText("3.5");
    form.findChild<QAction*>("ActionReset")->trigger();
  }
};

// The tempo in the window: at every tempo the window shows, at the same
// simulated time, the same state, peak readout, clock and record as a window
// at 1x. (Two windows: a reset keeps the two earlier positions, so a second
// run in one window may find other peaks.)
class TempoWindowTest : public TeachingControlsTest, public ::testing::WithParamInterface<int> {};

TEST_P(TempoWindowTest, SlowerTicksReachTheSameStatesLater) {
  const int divisor = GetParam();
  TypeParameters(*Form);
  EXPECT_TRUE(Find<QAction>("Tempo1")->isChecked());  // the start-up tempo
  const auto other = Other();
  std::vector<TShown> full;
  for (int tick = 0; tick < 40; ++tick) {
    other->Simulation().Tick();
    full.push_back(Shown(*other));
  }
  ASSERT_GT(full.back().Peaks, 1u);
  ChooseTempo(divisor);
  for (int tick = 0; tick < 40; ++tick) {
    SCOPED_TRACE("full tick " + std::to_string(tick + 1));
    for (int i = 0; i < divisor; ++i) Form->Simulation().Tick();
    ExpectSame(Shown(), full[static_cast<std::size_t>(tick)]);
    if (HasFailure()) return;
  }
  // The time display shows the simulated time.
  EXPECT_DOUBLE_EQ(Find<TNumLab>("NumLab1")->Value(), static_cast<double>(Form->Model().FTime));
  EXPECT_NEAR(static_cast<double>(Form->Model().FTime), 3.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tempos, TempoWindowTest, ::testing::Values(1, 2, 4, 10),
                         [](const auto& info) { return "OneIn" + std::to_string(info.param); });

TEST_F(TeachingControlsTest, TempoItemsAreExclusiveAndInTheMotionMenu) {
  auto* tempo = Find<QMenu>("Tempo1");
  ASSERT_NE(tempo, nullptr);
  EXPECT_TRUE(Find<QMenu>("Motion1")->actions().contains(tempo->menuAction()));
  ChooseTempo(4);
  for (int divisor : {1, 2, 10})
    EXPECT_FALSE(Find<QAction>(("Tempo" + std::to_string(divisor)).c_str())->isChecked());
  // A quarter tempo takes 187 and 188 steps in turn.
  Form->Simulation().Tick();
  EXPECT_EQ(Form->Model().FStepCount, 187);
  Form->Simulation().Tick();
  EXPECT_EQ(Form->Model().FStepCount, 375);
}

// Krok: one tick of the running motion, at any tempo, with the same peak
// reports, and the other windows hear of it; disabled while running.
TEST_F(TeachingControlsTest, StepIsOneRunningTick) {
  TypeParameters(*Form);
  const auto other = Other();
  std::vector<TShown> running;
  for (int tick = 0; tick < 30; ++tick) {
    other->Simulation().Tick();
    running.push_back(Shown(*other));
  }
  ChooseTempo(10);  // the step is a full tick whatever the tempo
  QAction* step = Find<QAction>("ActionStep");
  QSignalSpy ticked(&Form->Adapter(), &TSimulationAdapter::Ticked);
  for (int tick = 0; tick < 30; ++tick) {
    SCOPED_TRACE("step " + std::to_string(tick + 1));
    ASSERT_TRUE(step->isEnabled());
    step->trigger();
    ExpectSame(Shown(), running[static_cast<std::size_t>(tick)]);
    if (HasFailure()) return;
  }
  EXPECT_EQ(ticked.count(), 30);
  EXPECT_FALSE(running.back().Peak.isEmpty());
  // Running, it is disabled; suspended, enabled again, and Start goes on from
  // where the steps left off.
  Find<QAction>("ActionStart")->trigger();
  EXPECT_FALSE(step->isEnabled());
  step->trigger();
  EXPECT_EQ(Form->Model().FStepCount, 30 * 750);
  Find<QAction>("ActionStop")->trigger();
  EXPECT_TRUE(step->isEnabled());
  Find<QAction>("ActionStart")->trigger();
  Find<QAction>("ActionReset")->trigger();
  EXPECT_TRUE(step->isEnabled());
}

// The existing access keys stay and the new items take free ones.
TEST_F(TeachingControlsTest, MotionMenuKeepsItsKeys) {
  EXPECT_EQ(Find<QAction>("Start1")->text(), "&Start");
  EXPECT_EQ(Find<QAction>("Suspend1")->text(), "&Zatrzymaj");
  EXPECT_EQ(Find<QAction>("Reset1")->text(), "&Resetuj");
  EXPECT_EQ(Find<QAction>("ActionStep")->text(), "&Krok");
  EXPECT_EQ(Find<QMenu>("Tempo1")->title(), "&Tempo");
  // The tempos take the digits a keyboard types.
  const std::pair<const char*, const char*> tempos[] = {
      {"Tempo1", "&1×"}, {"Tempo2", "1/&2×"}, {"Tempo4", "1/&4×"}, {"Tempo10", "1/1&0×"}};
  for (const auto& [name, text] : tempos)
    EXPECT_EQ(Find<QAction>(name)->text(), QString::fromUtf8(text)) << name;
}

// A tempo other than 1× is shown beside the time display; at 1× nothing is,
// so that the window looks as designed.
TEST_F(TeachingControlsTest, TheTempoIsShownBesideTheClockWhileNotFull) {
  auto* label = Find<QLabel>("TempoLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isVisible());
  const QRect clock = Find<TNumLab>("NumLab1")->geometry();
  for (const auto& [divisor, text] :
       {std::pair{2, "tempo 1/2×"}, std::pair{4, "tempo 1/4×"}, std::pair{10, "tempo 1/10×"}}) {
    ChooseTempo(divisor);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QString::fromUtf8(text));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
  }
  EXPECT_EQ(label->geometry().top(), clock.top());
  EXPECT_LT(label->geometry().right(), clock.left());
  EXPECT_GT(label->geometry().left(), Find<QWidget>("ControlBar1")->geometry().right());
  ChooseTempo(1);
  EXPECT_FALSE(label->isVisible());
}

// Dragging the block: the drawing area's pixels at the scene's scale (40 per
// metre), written into the x0 field as text to 0.01 m within -10..10 and
// within the floor in view (-6.80..7.35 in the window as designed).
class BlockDragTest : public TeachingControlsTest {
 protected:
  QPoint BlockCentre() const {
    const TRectShape* block = Form->Scene().FBlock;
    return {(block->FLeft + block->FRight) / 2, (block->FTop + block->FBottom) / 2};
  }
  void Mouse(QEvent::Type type, QPoint at) {
    auto* area = Find<TPaintBox>("PaintBox1");
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), area->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove && !Dragging ? Qt::NoButton : held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  }
  // Press on the block, move by dx pixels and let go.
  void Drag(int dx) {
    const QPoint from = BlockCentre();
    Dragging = true;
    Mouse(QEvent::MouseButtonPress, from);
    Mouse(QEvent::MouseMove, from + QPoint(dx / 2, 3));
    Mouse(QEvent::MouseMove, from + QPoint(dx, 5));
    Mouse(QEvent::MouseButtonRelease, from + QPoint(dx, 5));
    Dragging = false;
  }
  Qt::CursorShape Cursor() const { return Find<TPaintBox>("PaintBox1")->cursor().shape(); }
  bool Dragging = false;
};

TEST_F(BlockDragTest, WritesXZeroRoundedAndWithinTheFieldsRange) {
  struct Row {
    const char* Start;  // x0 typed first
    int Dx;             // pixels
    const char* Text;   // the field's text after the drag
  };
  const Row rows[] = {
      {"2", 20, "2.50"},     {"2", -100, "-0.50"},  {"2", 2, "2.05"},   {"0.33", 1, "0.36"},
      {"2", 1000, "7.35"},   {"-9", -400, "-6.80"}, {"7", 100, "7.35"}, {"-6", -100, "-6.80"},
      {"-0.01", 0, "-0.01"},  // a press without a move writes the same text
  };
  auto* field = Find<TNumIO>("NumIO5");
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.Start) + " moved by " + std::to_string(row.Dx) + " px");
    field->setText(row.Start);
    Find<QAction>("ActionReset")->trigger();
    const int left = Form->Scene().FBlock->FLeft;
    Drag(row.Dx);
    EXPECT_EQ(field->text(), row.Text);
    // As if typed: the model took the field's value, and the block stands at it.
    EXPECT_EQ(static_cast<double>(Form->Model().FX0), field->Value());
    EXPECT_TRUE(SameBits(Form->Model().FX, Form->Model().FX0));
    EXPECT_EQ(Form->Model().FTime, 0);
    const int expectedLeft =
        left + static_cast<int>(std::lround((field->Value() - std::stod(row.Start)) * 40));
    EXPECT_NEAR(Form->Scene().FBlock->FLeft, expectedLeft, 1);
  }
  EXPECT_TRUE(Errors.empty());
}

// The floor in view ends at the drawing area's edge when the window is
// narrower than the floor: the block dragged right stays whole in view, and
// can be taken again there.
TEST_F(BlockDragTest, KeepsTheBlockInANarrowerWindow) {
  auto* area = Find<TPaintBox>("PaintBox1");
  Form->resize(500, Form->height());
  QTest::qWait(20);
  ASSERT_LT(area->width(), Form->Scene().FFrame->FRight);
  auto* field = Find<TNumIO>("NumIO5");
  field->setText("0");
  Find<QAction>("ActionReset")->trigger();
  Drag(2000);
  const TRectShape* block = Form->Scene().FBlock;
  EXPECT_LE(block->FRight, area->width() - 1);
  EXPECT_GT(block->FRight, area->width() - 1 - 2 * 4);  // within 0.01 m of the edge
  const double x0 = field->Value();
  Drag(-40);
  EXPECT_EQ(field->Value(), x0 - 1);
  EXPECT_TRUE(Errors.empty());
}

TEST_F(BlockDragTest, OnlyAtTheStartWhileStoppedWithTheHandCursor) {
  auto* field = Find<TNumIO>("NumIO5");
  Mouse(QEvent::MouseMove, BlockCentre());
  EXPECT_EQ(Cursor(), Qt::OpenHandCursor);
  Mouse(QEvent::MouseMove, QPoint(5, 5));  // the wall: nothing to take
  EXPECT_NE(Cursor(), Qt::OpenHandCursor);
  Dragging = true;
  Mouse(QEvent::MouseButtonPress, BlockCentre());
  EXPECT_EQ(Cursor(), Qt::ClosedHandCursor);
  Mouse(QEvent::MouseButtonRelease, BlockCentre());
  Dragging = false;

  struct Row {
    const char* Name;
    std::vector<const char*> Commands;
    bool Moves;
  };
  const std::vector<Row> rows = {{"Running", {"ActionStart"}, false},
                                 {"Suspended", {"ActionStart", "ActionStop"}, false},
                                 {"AfterAStep", {"ActionStep"}, false},
                                 {"AfterAReset", {"ActionStart", "ActionReset"}, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    field->setText("2");
    Find<QAction>("ActionReset")->trigger();
    for (const char* command : row.Commands) Find<QAction>(command)->trigger();
    if (std::string(row.Commands.back()) == "ActionStart" ||
        std::string(row.Commands.back()) == "ActionStop")
      Form->Simulation().Tick();  // the motion has moved on
    const Extended x = Form->Model().FX;
    Mouse(QEvent::MouseMove, BlockCentre());
    EXPECT_EQ(Cursor() == Qt::OpenHandCursor, row.Moves);
    Drag(40);
    EXPECT_EQ(field->text(), row.Moves ? "3.00" : "2");
    if (!row.Moves) {
      EXPECT_TRUE(SameBits(Form->Model().FX, x));
    }
    Find<QAction>("ActionStop")->trigger();
  }
}

}  // namespace
