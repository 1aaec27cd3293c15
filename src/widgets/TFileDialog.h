// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

// The program's file dialogs: Qt's own dialog (not the system's, which
// would speak the system's language), in the window's language. Its
// captions come from Qt's catalogue of that language (TLanguage), and the
// sizes and dates of its file list from the locale set on the dialog, so
// that a Polish window under an English or C system lists "1,5 KiB" and
// "18.12.2026 09:30". The locale is the dialog's alone: the readouts and
// fields keep the user's own (QLocale::setDefault is not touched).
class TFileDialog {
 public:
  TFileDialog() = delete;

  // The dialogs' locale for the window's language `language` ("pl", "en"):
  // the system's when it is of that language (the user's own date and
  // number formats), else the language's own (Poland's for Polish, the
  // United States' for English).
  static QLocale LocaleFor(const QString& language, const QLocale& system);

  // A dialog over `parent`, not yet shown, in the current language: for a
  // file to write (`save`; "Replace?" asked for an existing one) or an
  // existing file to read. `proposed` is a folder, or a file name with or
  // without its folder; `filters` are separated by ";;".
  static std::unique_ptr<QFileDialog> Make(QWidget* parent, bool save, const QString& caption,
                                           const QString& proposed, const QString& filters);

  // As QFileDialog::getSaveFileName and getOpenFileName, with Make's
  // dialog; `chosenFilter` comes in as the filter to start with and goes
  // out as the user's choice. An empty result cancels.
  static QString SaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                              const QString& filters, QString* chosenFilter = nullptr);
  static QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                              const QString& filters);
};
