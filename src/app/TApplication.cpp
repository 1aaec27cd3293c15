// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "TErrorBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("Wavorin"));
  setApplicationName(QStringLiteral("Wavorin"));
  setDesktopFileName(QStringLiteral("io.github.wavorin.wavorin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    TErrorBox::Show(TErrorBox::CurrentErrorMessage());
  }
  return false;
}
