// SPDX-License-Identifier: GPL-3.0-or-later
// The entry field: what typing, pasting and program writes leave in it.
#include "TNumIO.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>

namespace {

// A shown field with the given bounds and text; the spy counts OnChange from
// the moment the setup is done.
class NumIOTest : public ::testing::Test {
 protected:
  void Make(double low, double high, const QString& text) {
    Field = std::make_unique<TNumIO>();
    Field->SetRangeHigh(high);
    Field->SetRangeLow(low);
    Field->setText(text);
    Field->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Field.get()));
    Spy = std::make_unique<QSignalSpy>(Field.get(), &TNumIO::OnChange);
  }

  // Every OnChange so far named this field as its sender.
  void ExpectSenderIsField() const {
    for (const QList<QVariant>& args : *Spy) {
      EXPECT_EQ(args.at(0).value<TNumIO*>(), Field.get());
    }
  }

  std::unique_ptr<TNumIO> Field;
  std::unique_ptr<QSignalSpy> Spy;
};

TEST_F(NumIOTest, TypedTextOutOfRangeGivesWayToTheLastAcceptedOne) {
  Make(0, 10, "0.5");
  Field->selectAll();

  QTest::keyClick(Field.get(), Qt::Key_1);
  EXPECT_EQ(Field->text(), "1");
  EXPECT_EQ(Field->Value(), 1.0);
  EXPECT_EQ(Spy->count(), 1);

  QTest::keyClick(Field.get(), Qt::Key_2);  // "12" lies above 10
  EXPECT_EQ(Field->text(), "1");
  EXPECT_EQ(Field->cursorPosition(), 1);
  EXPECT_EQ(Field->Value(), 1.0);
  EXPECT_EQ(Spy->count(), 2);  // the put-back "1" fires again

  QTest::keyClick(Field.get(), Qt::Key_Home);
  QTest::keyClick(Field.get(), Qt::Key_3);  // "31": the caret stood after "3"
  EXPECT_EQ(Field->text(), "1");
  EXPECT_EQ(Field->cursorPosition(), 0);
  EXPECT_EQ(Spy->count(), 3);
  ExpectSenderIsField();
}

TEST_F(NumIOTest, LoneSignIsRefusedButASignBeforeDigitsIsAccepted) {
  Make(-10, 10, "");

  QTest::keyClick(Field.get(), Qt::Key_Minus);
  EXPECT_EQ(Field->text(), "");
  EXPECT_EQ(Field->cursorPosition(), 0);
  EXPECT_EQ(Spy->count(), 1);  // the put-back empty text

  QTest::keyClick(Field.get(), Qt::Key_5);
  QTest::keyClick(Field.get(), Qt::Key_Home);
  QTest::keyClick(Field.get(), Qt::Key_Minus);
  EXPECT_EQ(Field->text(), "-5");
  EXPECT_EQ(Field->Value(), -5.0);
  EXPECT_EQ(Spy->count(), 3);
}

TEST_F(NumIOTest, TypingOutsideTheGrammarIsRefused) {
  Make(-1000, 1000, "");
  QTest::keyClicks(Field.get(), "1e3");
  EXPECT_EQ(Field->text(), "13");  // "e" was put back to "1", then "3" typed
  QTest::keyClicks(Field.get(), ",5 ");
  EXPECT_EQ(Field->text(), "135");
  EXPECT_EQ(Field->Value(), 135.0);
}

TEST_F(NumIOTest, DeletingIsCheckedToo) {
  Make(5, 10, "7");
  QTest::keyClick(Field.get(), Qt::Key_End);
  QTest::keyClick(Field.get(), Qt::Key_Backspace);  // the empty text counts as 0
  EXPECT_EQ(Field->text(), "7");
  EXPECT_EQ(Spy->count(), 1);

  Make(0, 10, "0.5");
  QTest::keyClick(Field.get(), Qt::Key_End);
  QTest::keyClick(Field.get(), Qt::Key_Backspace);
  EXPECT_EQ(Field->text(), "0.");
  QTest::keyClick(Field.get(), Qt::Key_Backspace);
  QTest::keyClick(Field.get(), Qt::Key_Backspace);
  EXPECT_EQ(Field->text(), "");
  EXPECT_EQ(Field->Value(), 0.0);
  EXPECT_EQ(Spy->count(), 3);
}

TEST_F(NumIOTest, PastingIsChecked) {
  Make(0, 10, "0.5");
  QClipboard* clipboard = QApplication::clipboard();

  clipboard->setText("7.25");
  Field->selectAll();
  QTest::keyClick(Field.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Field->text(), "7.25");
  EXPECT_EQ(Spy->count(), 1);

  clipboard->setText("12");
  Field->selectAll();
  Field->paste();
  EXPECT_EQ(Field->text(), "7.25");
  EXPECT_EQ(Field->Value(), 7.25);
  EXPECT_EQ(Spy->count(), 2);
}

TEST_F(NumIOTest, RefusedProgramWriteRestoresTheLastAcceptedText) {
  Make(0, 10, "0.5");
  Field->SetValue(10.05);
  EXPECT_EQ(Field->text(), "0.5");
  Field->setText("1e3");
  EXPECT_EQ(Field->text(), "0.5");
  EXPECT_EQ(Field->Value(), 0.5);
  EXPECT_EQ(Spy->count(), 2);  // one put-back each
}

TEST_F(NumIOTest, WritingTheCurrentTextFiresNothing) {
  Make(0, 10, "0.5");
  Field->setText("0.5");
  EXPECT_EQ(Spy->count(), 0);
  Field->SetValue(0.6);
  Field->SetValue(0.6);
  EXPECT_EQ(Spy->count(), 1);
}

TEST_F(NumIOTest, SetValueWritesEightDecimals) {
  Make(-100, 100, "");
  Field->SetValue(0.6);
  EXPECT_EQ(Field->text(), "0.60000000");
  EXPECT_EQ(Field->Value(), 0.6);
  Field->SetValue(-10);
  EXPECT_EQ(Field->text(), "-10.00000000");
  EXPECT_EQ(Field->Value(), -10.0);
  EXPECT_EQ(Spy->count(), 2);
}

// What the program writes is shown from its first character; what the user
// types keeps the caret where typing left it.
TEST_F(NumIOTest, ProgramWritesPutTheCaretAtTheStart) {
  Make(0, 10, "0.5");
  Field->setFocus();
  Field->SetValue(0.6);
  EXPECT_EQ(Field->cursorPosition(), 0);
  Field->SetValue(12);  // refused: the last accepted text is put back
  EXPECT_EQ(Field->text(), "0.60000000");
  EXPECT_EQ(Field->cursorPosition(), 0);
  Field->setCursorPosition(10);
  Field->SetRangeHigh(5);
  EXPECT_EQ(Field->cursorPosition(), 0);
  Field->end(false);
  QTest::keyClick(Field.get(), Qt::Key_1);
  EXPECT_EQ(Field->text(), "0.600000001");
  EXPECT_EQ(Field->cursorPosition(), 11);
}

}  // namespace
