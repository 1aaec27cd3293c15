// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts: "pl" (the texts as written in the
// sources) or "en" (the English catalogue compiled into the program).
//
// Which one a run uses: the command line's `--language`, else the choice
// remembered from the language menu, else the system's: the first of the
// user's interface languages that the program has (Polish for Polish,
// English for English); English when the user names only other languages
// (German, French, …); Polish when the system names no language at all
// (the C and POSIX locales, nothing set).
//
// Apply() installs the program's catalogue and Qt's own texts for the
// language; Qt then sends every widget QEvent::LanguageChange, and the
// windows show their texts again. The locale (decimal separator, number
// formats) stays the system's.
class TLanguage {
 public:
  TLanguage() = delete;

  // The languages the program speaks, the default first; the command line
  // and the language menu offer these.
  static const QStringList& Codes();
  static bool Known(const QString& code);
  // A language's name in itself ("Polski", "English"), as the language menu
  // shows it; empty for a code the program does not speak.
  static QString Name(const QString& code);

  // The language for a run, from the command line's choice (empty when not
  // given), the remembered one (empty when none) and the system's
  // interface languages (QLocale::system().uiLanguages()).
  static QString Choose(const QString& commandLine, const QString& remembered,
                        const QStringList& uiLanguages);
  // The language for the system's interface languages alone.
  static QString ForSystem(const QStringList& uiLanguages);

  // The choice kept in the settings, or empty; and keeping one. Without an
  // application object they use the program's own settings file.
  static QString Remembered();
  static void Remember(const QString& code);

  // The language the texts are shown in now.
  static QString Current();

  // Shows the program's and Qt's texts in `code` from now on.
  static void Apply(const QString& code);
  // Apply() and Remember(): the choice of the language menu.
  static void Switch(const QString& code);

  // A text of the program in `code`, with no application object needed
  // (the command line is read before it exists). `n` fills "%n".
  static QString Translate(const QString& code, const char* context, const char* source,
                           int n = -1);

  // The help page for the current language: "qrc:/help/index.html" for
  // Polish, "qrc:/help/index_en.html" for English.
  static QString HelpUrl();
};
