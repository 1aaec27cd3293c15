// SPDX-License-Identifier: GPL-3.0-or-later
#include "TUpDown.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace {

// A window with a line edit holding the focus and a spinner 16 x 24.
class TUpDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(Window.get());
    Edit = new QLineEdit(Window.get());
    Spinner = new TUpDown(Window.get());
    Spinner->setFixedSize(16, 24);
    layout->addWidget(Edit);
    layout->addWidget(Spinner);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Edit->setFocus();
    Spy = std::make_unique<QSignalSpy>(Spinner, &TUpDown::OnClick);
  }

  void Click(QToolButton* arrow) { QTest::mouseClick(arrow, Qt::LeftButton); }

  TUDBtnType ButtonOf(int click) const { return Spy->at(click).at(1).value<TUDBtnType>(); }

  std::unique_ptr<QWidget> Window;
  QLineEdit* Edit = nullptr;
  TUpDown* Spinner = nullptr;
  std::unique_ptr<QSignalSpy> Spy;
};

TEST_F(TUpDownTest, ArrowsStepThePositionAndReportTheDirection) {
  Spinner->SetPosition(6);
  Click(Spinner->NextButton());
  EXPECT_EQ(Spinner->Position(), 7);
  Click(Spinner->PrevButton());
  Click(Spinner->PrevButton());
  EXPECT_EQ(Spinner->Position(), 5);

  ASSERT_EQ(Spy->count(), 3);
  EXPECT_EQ(Spy->at(0).at(0).value<TUpDown*>(), Spinner);
  EXPECT_EQ(ButtonOf(0), TUDBtnType::btNext);
  EXPECT_EQ(ButtonOf(1), TUDBtnType::btPrev);
  EXPECT_EQ(ButtonOf(2), TUDBtnType::btPrev);
}

TEST_F(TUpDownTest, PositionMovesOnThePressNotOnTheRelease) {
  QTest::mousePress(Spinner->NextButton(), Qt::LeftButton);
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 1);
  QTest::mouseRelease(Spinner->NextButton(), Qt::LeftButton);
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 1);
}

TEST_F(TUpDownTest, ArrowTowardsALimitItStandsAtDoesNothing) {
  Spinner->SetMin(-1);
  Spinner->SetMax(1);
  Spinner->SetPosition(1);
  Click(Spinner->NextButton());
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 0);

  Spinner->SetPosition(-1);
  Click(Spinner->PrevButton());
  EXPECT_EQ(Spinner->Position(), -1);
  EXPECT_EQ(Spy->count(), 0);
}

TEST_F(TUpDownTest, ProgramWritesFireNothing) {
  Spinner->SetMin(-1000);
  Spinner->SetMax(1000);
  Spinner->SetPosition(21);
  EXPECT_EQ(Spinner->Position(), 21);
  EXPECT_EQ(Spy->count(), 0);
}

TEST_F(TUpDownTest, ArrowsRepeatWhileHeldAndLeaveTheFocusAlone) {
  for (QToolButton* arrow : {Spinner->NextButton(), Spinner->PrevButton()}) {
    EXPECT_TRUE(arrow->autoRepeat());
    EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(Spinner->NextButton()->arrowType(), Qt::UpArrow);
  EXPECT_EQ(Spinner->PrevButton()->arrowType(), Qt::DownArrow);
  // The upper arrow sits above the lower one.
  EXPECT_LT(Spinner->NextButton()->geometry().top(), Spinner->PrevButton()->geometry().top());

  QWidget* focused = QApplication::focusWidget();
  Click(Spinner->NextButton());
  EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST(TUpDownRangeTest, DefaultsAndSixteenBitLimits) {
  TUpDown spinner;
  EXPECT_EQ(spinner.Min(), 0);
  EXPECT_EQ(spinner.Max(), 100);
  EXPECT_EQ(spinner.Position(), 0);

  spinner.SetMin(-40000);
  spinner.SetMax(40000);
  EXPECT_EQ(spinner.Min(), -32768);
  EXPECT_EQ(spinner.Max(), 32767);

  spinner.SetMax(10);
  spinner.SetPosition(50);  // clamped into the range
  EXPECT_EQ(spinner.Position(), 10);
  spinner.SetMin(20);  // Max follows; the position is pushed into the range
  EXPECT_EQ(spinner.Max(), 20);
  EXPECT_EQ(spinner.Position(), 20);
}

}  // namespace
