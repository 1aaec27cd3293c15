// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window shown at start-up, with its parameter panel at hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ShownFormFixture.h"
#include "TNumIO.h"
#include "TShapesForm.h"
#include "TUpDown.h"

class ParameterPanelTest : public ShownFormFixture {
 protected:
  std::vector<TNumIO*> Fields() const {
    return {Find<TNumIO>("NumIO1"), Find<TNumIO>("NumIO2"), Find<TNumIO>("NumIO3"),
            Find<TNumIO>("NumIO4"), Find<TNumIO>("NumIO5"), Find<TNumIO>("NumIO6"),
            Find<TNumIO>("NumIO7"), Find<TNumIO>("NumIO8")};
  }
  std::vector<TUpDown*> Spinners() const {
    return {Find<TUpDown>("UpDown1"), Find<TUpDown>("UpDown2"), Find<TUpDown>("UpDown3"),
            Find<TUpDown>("UpDown4"), Find<TUpDown>("UpDown5"), Find<TUpDown>("UpDown6"),
            Find<TUpDown>("UpDown7"), Find<TUpDown>("UpDown8")};
  }
  std::vector<Extended> Parameters() const {
    const TOscillatorModel& m = Form->Model();
    return {m.FMass, m.FSpringCoeff, m.FViscousCoeff,   m.FFrictionCoeff,
            m.FX0,   m.FV0,          m.FForceAmplitude, m.FForceFrequency};
  }

  static void Click(TUpDown* spinner, TUDBtnType button, int times = 1) {
    QToolButton* arrow =
        button == TUDBtnType::btNext ? spinner->NextButton() : spinner->PrevButton();
    for (int i = 0; i < times; ++i) QTest::mouseClick(arrow, Qt::LeftButton);
  }

  // Replaces the whole text of a field by typing, as a user would.
  static void TypeInto(TNumIO* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Backspace);
    else
      QTest::keyClicks(field, text);
  }

  // Whether the field, as rendered, shows `lead` from its first character:
  // its left part matches a field of the same look holding only `lead`. The
  // field loses the focus first, so that no caret is drawn.
  static bool ShowsLeading(QLineEdit* field, const QString& lead) {
    field->clearFocus();
    QLineEdit reference(field->parentWidget());
    reference.setFont(field->font());
    reference.setPalette(field->palette());
    reference.setReadOnly(field->isReadOnly());
    reference.setAlignment(field->alignment());
    reference.setFrame(field->hasFrame());
    reference.setGeometry(field->geometry());
    reference.setText(lead);
    reference.setCursorPosition(0);
    reference.show();
    QTest::qWait(0);
    const QImage shown = field->grab().toImage();
    const QImage expected = reference.grab().toImage();
    // The frame, the margins and the lead's own glyphs, none of the rest.
    const int width =
        4 + field->textMargins().left() + QFontMetrics(field->font()).horizontalAdvance(lead) - 1;
    const QRect part(0, 0, width, field->height());
    return shown.copy(part) == expected.copy(part);
  }
};

constexpr TUDBtnType Up = TUDBtnType::btNext;
constexpr TUDBtnType Down = TUDBtnType::btPrev;
