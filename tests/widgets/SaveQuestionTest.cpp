// SPDX-License-Identifier: GPL-3.0-or-later
// The question before a lesson's changes are lost: its three answers, and
// Esc as Anuluj.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>

#include "TSaveQuestion.h"

namespace {

struct TClick {
  const char* Name;
  const char* Button;  // the button clicked; none: Esc
  TSaveQuestion::TAnswer Answer;
};

// Lets GoogleTest print the case's name in place of the struct's bytes.
void PrintTo(const TClick& click, std::ostream* out) { *out << click.Name; }

class SaveQuestionTest : public ::testing::TestWithParam<TClick> {};

TEST_P(SaveQuestionTest, ButtonGivesItsAnswer) {
  QStringList buttons;
  QString text;
  // Ask blocks until the box closes, so the click is queued beforehand and runs inside the box's
  // own event loop. The captured locals outlive it for the same reason.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    // The labels are read before the click, while the box is still open.
    for (QAbstractButton* button : box->buttons()) buttons.append(button->text());
    if (GetParam().Button == nullptr) {
      QTest::keyClick(box, Qt::Key_Escape);
      // Without this return the null label would go on to the comparison below.
      return;
    }
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QString::fromUtf8(GetParam().Button)) button->click();
  });
  EXPECT_EQ(TSaveQuestion::Ask(nullptr, QStringLiteral("Rezonans")), GetParam().Answer);
  EXPECT_TRUE(text.contains(QStringLiteral("„Rezonans”"))) << text.toStdString();
  // The order of the buttons depends on the platform's style, so the labels are compared sorted.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Anuluj", "Nie zapisuj", "Zapisz"}));
}

// Esc must give the same answer as the Anuluj button.
INSTANTIATE_TEST_SUITE_P(
    Answer, SaveQuestionTest,
    ::testing::Values(TClick{"Save", "Zapisz", TSaveQuestion::TAnswer::Save},
                      TClick{"Discard", "Nie zapisuj", TSaveQuestion::TAnswer::Discard},
                      TClick{"Cancel", "Anuluj", TSaveQuestion::TAnswer::Cancel},
                      TClick{"Escape", nullptr, TSaveQuestion::TAnswer::Cancel}),
    [](const ::testing::TestParamInfo<TClick>& info) { return std::string(info.param.Name); });

}  // namespace
