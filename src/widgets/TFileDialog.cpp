// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFileDialog.h"

#include <QFileInfo>

#include "TDialogFileModel.h"
#include "TLanguage.h"

// Builds Qt file dialogs in the window's language and runs them modally to get one path.
// SaveFileName and OpenFileName both go through Make, which picks the locale with LocaleFor, and
// return an empty string when the dialog is not accepted.
QLocale TFileDialog::LocaleFor(const QString& language, const QLocale& system) {
  const QLocale wanted(language);
  // Only the language is compared: with "en", a British system keeps its British formats, while a
  // German system gives way to the plain "en" locale.
  if (system.language() == wanted.language()) return system;
  return wanted;
}

std::unique_ptr<QFileDialog> TFileDialog::Make(QWidget* parent, bool save, const QString& caption,
                                               const QString& proposed, const QString& filters) {
  auto dialog = std::make_unique<QFileDialog>(parent, caption, QString(), filters);
  // Set before the rest, as the proxy model below works only in Qt's widget dialog, not in a
  // native one.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  const QLocale locale = LocaleFor(TLanguage::Current(), QLocale::system());
  dialog->setLocale(locale);
  // The file list's sizes and dates in the dialog's locale (the file
  // system model writes them in the system's); the model is the dialog's.
  dialog->setProxyModel(new TDialogFileModel(locale, dialog.get()));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QFileInfo place(proposed);
  if (proposed.isEmpty() || place.isDir()) {
    dialog->setDirectory(proposed);
  } else {
    // A bare name such as "a.txt" resolves against the current working directory, so the dialog
    // opens there with the name filled in.
    dialog->setDirectory(place.absolutePath());
    dialog->selectFile(place.fileName());
  }
  return dialog;
}

QString TFileDialog::SaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                  const QString& filters, QString* chosenFilter) {
  const auto dialog = Make(parent, true, caption, proposed, filters);
  if (chosenFilter != nullptr && !chosenFilter->isEmpty()) dialog->selectNameFilter(*chosenFilter);
  // The name stays as proposed after the filter is chosen.
  if (!proposed.isEmpty() && !QFileInfo(proposed).isDir())
    dialog->selectFile(QFileInfo(proposed).fileName());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  // Reached only after acceptance, so cancelling leaves the caller's filter as it was.
  if (chosenFilter != nullptr) *chosenFilter = dialog->selectedNameFilter();
  return dialog->selectedFiles().first();
}

QString TFileDialog::OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filters) {
  const auto dialog = Make(parent, false, caption, folder, filters);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return dialog->selectedFiles().first();
}
