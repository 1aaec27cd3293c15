// SPDX-License-Identifier: GPL-3.0-or-later
// The control bar: a band moves when dragged by its grip, and only then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "TControlBar.h"

namespace {

// Drives a TControlBar with synthetic mouse events and checks where its one child band ends up.
// Drag sends press, move and release through Send, and sendEvent returns only after delivery, so
// the position can be read at once. A move carries NoButton as its cause, with the held button
// only in the state.
void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Drag(QWidget* target, QPoint from, QPoint to) {
  Send(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Send(target, QEvent::MouseMove, to, Qt::LeftButton);
  Send(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

class ControlBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bar.setGeometry(0, 0, 200, 60);
    Band = new QWidget(&Bar);
    Band->setGeometry(11, 2, 71, 27);
    Bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Bar));
  }

  TControlBar Bar;
  QWidget* Band = nullptr;  // owned by Bar
};

TEST_F(ControlBarTest, DraggingTheGripMovesTheBand) {
  // The press lies left of the band's edge at 11; the band shifts by the pointer's travel: 11 +
  // 50, 2 + 20.
  Drag(&Bar, QPoint(6, 10), QPoint(56, 30));
  EXPECT_EQ(Band->pos(), QPoint(61, 22));
}

TEST_F(ControlBarTest, TheBandStaysInsideTheBar) {
  Drag(&Bar, QPoint(6, 10), QPoint(500, -100));
  EXPECT_EQ(Band->pos(), QPoint(200 - 71, 0));
  // The grip has moved with the band, so the press is taken from its new x. The left limit leaves
  // room for the grip.
  Drag(&Bar, QPoint(Band->x() - 2, 5), QPoint(-300, 300));
  EXPECT_EQ(Band->pos(), QPoint(TControlBar::GripWidth, 60 - 27));
}

TEST_F(ControlBarTest, APressOutsideAGripMovesNothing) {
  Drag(&Bar, QPoint(150, 40), QPoint(10, 10));
  EXPECT_EQ(Band->pos(), QPoint(11, 2));
}

}  // namespace
