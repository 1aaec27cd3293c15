// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "TErrorBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("Wavorin"));
  setApplicationName(QStringLiteral("Wavorin"));
  setDesktopFileName(QStringLiteral("io.github.wavorin.wavorin"));
  // Qt's own texts (standard dialogs, context menus, message-box buttons) in
  // the window's language, from Qt's translations (Debian's
  // qt6-translations-l10n); without them they stay English.
  auto* qtTexts = new QTranslator(this);
  if (qtTexts->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(qtTexts);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    TErrorBox::Show(TErrorBox::CurrentErrorMessage());
  }
  return false;
}
