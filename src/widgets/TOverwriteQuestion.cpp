// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOverwriteQuestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "TErrorBox.h"

// Gets a yes or no before a changed file is overwritten, either from a replaceable asker or from a
// modal message box. The asker lives in a function-local static that starts empty, so one
// replacement serves every later question in the process.
TOverwriteQuestion::TAsker& TOverwriteQuestion::Asker() {
  static TAsker asker;
  return asker;
}

TOverwriteQuestion::TAsker TOverwriteQuestion::SetAsker(TAsker asker) {
  return std::exchange(Asker(), std::move(asker));
}

bool TOverwriteQuestion::Ask(QWidget* parent, const QString& fileName) {
  if (Asker()) return Asker()(parent, fileName);
  QMessageBox box(QMessageBox::Warning, TErrorBox::Caption(),
                  QCoreApplication::translate(
                      "TOverwriteQuestion",
                      "Plik lekcji „%1” zmienił się na dysku, odkąd go otwarto lub zapisano. "
                      "Zapisanie zastąpi tamte zmiany.")
                      .arg(fileName),
                  QMessageBox::NoButton, parent);
  // The buttons belong to the box, so these pointers are valid only until Ask returns.
  QPushButton* save = box.addButton(
      QCoreApplication::translate("TOverwriteQuestion", "Zapisz mimo to"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QCoreApplication::translate("TOverwriteQuestion", "Anuluj"),
                                      QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  // Escape or closing the box counts as a click on cancel, so the comparison gives false.
  return box.clickedButton() == save;
}
