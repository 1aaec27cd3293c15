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

TEST(ErrorBoxTest, AReporterReplacesTheBoxUntilRestored) {
  std::vector<QString> seen;
  const TErrorBox::TReporter previous =
      TErrorBox::SetReporter([&](const QString& message) { seen.push_back(message); });
  TErrorBox::Show("first");
  TErrorBox::Show("second");
  const TErrorBox::TReporter mine = TErrorBox::SetReporter(previous);
  EXPECT_EQ(seen, (std::vector<QString>{"first", "second"}));
  EXPECT_TRUE(static_cast<bool>(mine));
}

}  // namespace
