// SPDX-License-Identifier: GPL-3.0-or-later
// The application's error box and the seam that replaces it in tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <vector>

#include "TErrorBox.h"

namespace {

// The box leaves the keyboard where the user types: it is not modal, it is
// shown without activation, and Show returns at once.
TEST(ErrorBoxTest, ShowsAStopBoxThatLeavesTheKeyboardWithTheField) {
  QLineEdit field;
  field.show();
  field.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
  field.setFocus();
  TErrorBox::Show("Floating point overflow");
  QTest::qWait(20);
  auto* box = field.findChild<QMessageBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->isModal());
  EXPECT_TRUE(box->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(box->windowTitle(), "Wavorin");
  EXPECT_EQ(box->text(), "Floating point overflow");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(QApplication::activeWindow(), &field);
  QTest::keyClicks(QApplication::focusWidget(), "7");
  EXPECT_EQ(field.text(), "7");
  // Closed by the user, it is gone.
  QPointer<QMessageBox> closed(box);
  box->button(QMessageBox::Ok)->click();
  QTRY_VERIFY(closed.isNull());
}

TEST(ErrorBoxTest, ShowAndWaitShowsAModalBox) {
  QString title, text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    box->accept();
  });
  TErrorBox::ShowAndWait("Not enough memory");
  EXPECT_EQ(title, "Wavorin");
  EXPECT_EQ(text, "Not enough memory");
}

// Many reports in a row (ten bad files) come one modal box at a time, each
// after the one before is closed; Enter and Escape close a box.
TEST(ErrorBoxTest, ShowInTurnShowsOneModalBoxAtATime) {
  QLineEdit field;
  field.show();
  field.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
  for (const char* message : {"first", "second", "third"}) TErrorBox::ShowInTurn(message);
  const auto boxes = [] {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(window) != nullptr && window->isVisible()) ++shown;
    return shown;
  };
  struct Row {
    const char* Text;
    int Waiting;
    Qt::Key Close;
  };
  const Row rows[] = {
      {"first", 2, Qt::Key_Return}, {"second", 1, Qt::Key_Escape}, {"third", 0, Qt::Key_Enter}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    QPointer<QMessageBox> box;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    EXPECT_EQ(box->text(), row.Text);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), "Wavorin");
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(TErrorBox::WaitingInTurn(), row.Waiting);
    QTest::keyClick(box.data(), row.Close);
    QTRY_VERIFY(box.isNull());
  }
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(boxes(), 0);
  // Another report later opens a box at once again.
  TErrorBox::ShowInTurn("fourth");
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "fourth");
  QPointer<QMessageBox> last(box);
  box->button(QMessageBox::Ok)->click();
  QTRY_VERIFY(last.isNull());
}

TEST(ErrorBoxTest, AReporterReplacesTheBoxUntilRestored) {
  std::vector<QString> seen;
  const TErrorBox::TReporter previous =
      TErrorBox::SetReporter([&](const QString& message) { seen.push_back(message); });
  TErrorBox::Show("first");
  TErrorBox::Show("second");
  TErrorBox::ShowInTurn("third");
  const TErrorBox::TReporter mine = TErrorBox::SetReporter(previous);
  EXPECT_EQ(seen, (std::vector<QString>{"first", "second", "third"}));
  EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
