// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSaveQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "TErrorBox.h"

// Turns a three-way choice about unsaved changes into a TAnswer, taken from the installed asker if
// there is one and otherwise from a modal message box. Both routes share the static asker slot,
// which is empty until SetAsker fills it.
TSaveQuestion::TAsker& TSaveQuestion::Asker() {
  static TAsker asker;
  return asker;
}

TSaveQuestion::TAsker TSaveQuestion::SetAsker(TAsker asker) {
  return std::exchange(Asker(), std::move(asker));
}

TSaveQuestion::TAnswer TSaveQuestion::Ask(QWidget* parent, const QString& lessonTitle) {
  // A set asker decides alone: no box is built, and its answer is returned unchanged.
  if (Asker()) return Asker()(parent, lessonTitle);
  QMessageBox box(
      QMessageBox::Warning, TErrorBox::Caption(),
      QCoreApplication::translate("TSaveQuestion", "Lekcja „%1” ma niezapisane zmiany. Zapisać je?")
          .arg(lessonTitle),
      QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QCoreApplication::translate("TSaveQuestion", "Zapisz"),
                                    QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("TSaveQuestion", "Nie zapisuj"),
                                       QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("TSaveQuestion", "Anuluj"),
                                      QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // The clicked button is compared by pointer while the box still owns it. Escape is mapped to
  // cancel, so whatever matches neither button falls through to Cancel and loses no changes.
  if (box.clickedButton() == save) return TAnswer::Save;
  if (box.clickedButton() == discard) return TAnswer::Discard;
  return TAnswer::Cancel;
}
