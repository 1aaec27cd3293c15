// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner's arrows: steps, limits, repeat and focus.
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
class UpDownTest : public ::testing::Test {
 protected:
  // The window must be exposed before the focus is set and the arrows are clicked. The spy is made
  // last, so each test starts with a count of 0. A failed ASSERT here keeps the test's body from
  // running.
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

  // OnClick carries the spinner as argument 0 and the direction as argument 1. `click` counts from
  // 0 and must be below Spy->count().
  TUDBtnType ButtonOf(int click) const { return Spy->at(click).at(1).value<TUDBtnType>(); }

  // Owns the layout, Edit and Spinner through Qt's parent links, so those two stay plain pointers.
  // Spy is declared after it and is therefore destroyed before the spinner it listens to.
  std::unique_ptr<QWidget> Window;
  QLineEdit* Edit = nullptr;
  TUpDown* Spinner = nullptr;
  std::unique_ptr<QSignalSpy> Spy;
};

TEST_F(UpDownTest, ArrowsStepThePositionAndReportTheDirection) {
  Spinner->SetPosition(6);
  Click(Spinner->NextButton());
  EXPECT_EQ(Spinner->Position(), 7);
  Click(Spinner->PrevButton());
  Click(Spinner->PrevButton());
  EXPECT_EQ(Spinner->Position(), 5);

  // Fatal on a wrong count, as the reads below would go past the end of the spy's list.
  ASSERT_EQ(Spy->count(), 3);
  EXPECT_EQ(Spy->at(0).at(0).value<TUpDown*>(), Spinner);
  EXPECT_EQ(ButtonOf(0), TUDBtnType::btNext);
  EXPECT_EQ(ButtonOf(1), TUDBtnType::btPrev);
  EXPECT_EQ(ButtonOf(2), TUDBtnType::btPrev);
}

TEST_F(UpDownTest, PositionMovesOnThePressNotOnTheRelease) {
  // No position is set first, so the 1 expected below also pins a start at 0 and a step of 1.
  QTest::mousePress(Spinner->NextButton(), Qt::LeftButton);
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 1);
  QTest::mouseRelease(Spinner->NextButton(), Qt::LeftButton);
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 1);
}

TEST_F(UpDownTest, ArrowTowardsALimitItStandsAtDoesNothing) {
  Spinner->SetMin(-1);
  Spinner->SetMax(1);
  Spinner->SetPosition(1);
  Click(Spinner->NextButton());
  EXPECT_EQ(Spinner->Position(), 1);
  EXPECT_EQ(Spy->count(), 0);

  // The spy is not cleared in between, so the final count of 0 covers both refused clicks and
  // every setter call.
  Spinner->SetPosition(-1);
  Click(Spinner->PrevButton());
  EXPECT_EQ(Spinner->Position(), -1);
  EXPECT_EQ(Spy->count(), 0);
}

TEST_F(UpDownTest, ProgramWritesFireNothing) {
  Spinner->SetMin(-1000);
  Spinner->SetMax(1000);
  Spinner->SetPosition(21);
  EXPECT_EQ(Spinner->Position(), 21);
  EXPECT_EQ(Spy->count(), 0);
}

TEST_F(UpDownTest, ArrowsRepeatWhileHeldAndLeaveTheFocusAlone) {
  for (QToolButton* arrow : {Spinner->NextButton(), Spinner->PrevButton()}) {
    EXPECT_TRUE(arrow->autoRepeat());
    EXPECT_EQ(arrow->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(Spinner->NextButton()->arrowType(), Qt::UpArrow);
  EXPECT_EQ(Spinner->PrevButton()->arrowType(), Qt::DownArrow);
  // The upper arrow sits above the lower one.
  EXPECT_LT(Spinner->NextButton()->geometry().top(), Spinner->PrevButton()->geometry().top());

  // Compared with whatever holds the focus now rather than with Edit, so the check also holds
  // where the desktop gave the window no focus.
  QWidget* focused = QApplication::focusWidget();
  Click(Spinner->NextButton());
  EXPECT_EQ(QApplication::focusWidget(), focused);
}

}  // namespace
