// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the window's controls: every field,
// spinner, spin arrow, readout, the time display and the drawing area has a
// Polish name (and description), every label of a field is that field's
// buddy, so the reader announces the field by its label, and the time
// display gives its value as text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TUpDown.h"

namespace {

using AccessibilityTest = ShownFormFixture;

struct TNamed {
  const char* Widget;
  const char* Name;
  const char* DescriptionPart;  // a piece the description must contain
};

const TNamed kNamed[] = {
    {"NumIO1", "masa m", "od 0 do 10"},
    {"NumIO2", "współczynnik sprężystości k", "od 0 do 100"},
    {"NumIO3", "współczynnik siły lepkości f", "od 0 do 100"},
    {"NumIO4", "współczynnik tarcia u", "od 0 do 1"},
    {"NumIO5", "położenie x", "od -10 do 10"},
    {"NumIO6", "prędkość v", "od -100 do 100"},
    {"NumIO7", "amplituda F", "od 0 do 100"},
    {"NumIO8", "częstość w", "od 0 do 50"},
    {"UpDown1", "masa m: strzałki", "o 0,1"},
    {"UpDown2", "współczynnik sprężystości k: strzałki", "o 1 "},
    {"UpDown3", "współczynnik siły lepkości f: strzałki", "o 0,1"},
    {"UpDown4", "współczynnik tarcia u: strzałki", "o 0,01"},
    {"UpDown5", "położenie x: strzałki", "o 0,1"},
    {"UpDown6", "prędkość v: strzałki", "o 0,1"},
    {"UpDown7", "amplituda F: strzałki", "o 1 "},
    {"UpDown8", "częstość w: strzałki", "o 0,05"},
    {"Edit1", "częstość własna ω", "tylko do odczytu"},
    {"Edit2", "max. x", "maksimum położenia"},
    {"NumLab1", "czas", "Czas symulacji"},
    {"PaintBox1", "scena", "klocek"},
};

TEST_F(AccessibilityTest, EveryControlHasAPolishNameAndDescription) {
  for (const TNamed& row : kNamed) {
    SCOPED_TRACE(row.Widget);
    auto* widget = Form->findChild<QWidget*>(row.Widget);
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(row.Name));
    EXPECT_TRUE(
        face->text(QAccessible::Description).contains(QString::fromUtf8(row.DescriptionPart)))
        << face->text(QAccessible::Description).toStdString();
  }
}

TEST_F(AccessibilityTest, FieldsAreLabelledByTheirSymbolAndHeading) {
  // field, symbol label, heading label (the readouts have one label each)
  const std::vector<std::vector<const char*>> rows = {{"NumIO1", "Label1", "Label16"},
                                                      {"NumIO2", "Label2", "Label14"},
                                                      {"NumIO3", "Label3", "Label15"},
                                                      {"NumIO4", "Label4", "Label12"},
                                                      {"NumIO5", "Label7", "Label18"},
                                                      {"NumIO6", "Label8", "Label19"},
                                                      {"NumIO7", "Label5", "Label17"},
                                                      {"NumIO8", "Label6", "Label9"},
                                                      {"Edit1", "Label20"},
                                                      {"Edit2", "Label21"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.front());
    auto* field = Form->findChild<QWidget*>(row.front());
    ASSERT_NE(field, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(face, nullptr);
    std::vector<QObject*> labelling;
    for (const auto& relation : face->relations(QAccessible::Label))
      labelling.push_back(relation.first->object());
    for (std::size_t i = 1; i < row.size(); ++i) {
      auto* label = Form->findChild<QLabel*>(row[i]);
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->buddy(), field) << row[i];
      EXPECT_NE(std::find(labelling.begin(), labelling.end(), label), labelling.end())
          << row[i] << " does not label the field for a screen reader";
    }
  }
}

// Each spinner's arrows, as the reader reaches them: the spinner's two
// children, named after the field they step (the field's name in the
// accusative).
TEST_F(AccessibilityTest, EverySpinArrowIsNamedAfterItsField) {
  struct TArrows {
    const char* Spinner;
    const char* Up;
    const char* Down;
  };
  const TArrows rows[] = {
      {"UpDown1", "zwiększ masę m", "zmniejsz masę m"},
      {"UpDown2", "zwiększ współczynnik sprężystości k", "zmniejsz współczynnik sprężystości k"},
      {"UpDown3", "zwiększ współczynnik siły lepkości f", "zmniejsz współczynnik siły lepkości f"},
      {"UpDown4", "zwiększ współczynnik tarcia u", "zmniejsz współczynnik tarcia u"},
      {"UpDown5", "zwiększ położenie x", "zmniejsz położenie x"},
      {"UpDown6", "zwiększ prędkość v", "zmniejsz prędkość v"},
      {"UpDown7", "zwiększ amplitudę F", "zmniejsz amplitudę F"},
      {"UpDown8", "zwiększ częstość w", "zmniejsz częstość w"},
  };
  for (const TArrows& row : rows) {
    SCOPED_TRACE(row.Spinner);
    auto* spinner = Find<TUpDown>(row.Spinner);
    ASSERT_NE(spinner, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(spinner);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 2);
    // The reader meets the arrows as the spinner's children, the upper first.
    QAccessibleInterface* up = face->child(0);
    QAccessibleInterface* down = face->child(1);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->object(), spinner->NextButton());
    EXPECT_EQ(down->object(), spinner->PrevButton());
    EXPECT_EQ(up->role(), QAccessible::Button);
    EXPECT_EQ(up->text(QAccessible::Name), QString::fromUtf8(row.Up));
    EXPECT_EQ(down->text(QAccessible::Name), QString::fromUtf8(row.Down));
  }
}

// The time display keeps its name ("czas") and gives what it shows as its
// value and as text, also when that is the overflow indicator.
TEST_F(AccessibilityTest, TheTimeDisplayGivesItsValueAsText) {
  auto* display = Find<TNumLab>("NumLab1");
  ASSERT_NE(display, nullptr);
  const struct {
    double Value;
    const char* Shown;
  } rows[] = {{0.0, "0.00"}, {12.346, "12.35"}, {-3.5, "-3.50"}, {1e300, "*********"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Shown);
    display->SetValue(row.Value);
    ASSERT_EQ(display->ValueText(), QString::fromLatin1(row.Shown));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(display);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("czas"));
    EXPECT_EQ(face->text(QAccessible::Value), QString::fromLatin1(row.Shown));
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    const int length = static_cast<int>(std::strlen(row.Shown));
    EXPECT_EQ(text->characterCount(), length);
    EXPECT_EQ(text->text(0, length), QString::fromLatin1(row.Shown));
    EXPECT_EQ(text->text(1, 2), QString::fromLatin1(row.Shown).mid(1, 1));
    // Each character lies on the display, left to right, and is found there.
    const QRect onScreen(display->mapToGlobal(QPoint(0, 0)), display->size());
    for (int i = 0; i < length; ++i) {
      const QRect box = text->characterRect(i);
      EXPECT_TRUE(onScreen.contains(box)) << i;
      EXPECT_EQ(text->offsetAtPoint(box.center()), i);
    }
  }
}

}  // namespace
