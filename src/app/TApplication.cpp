// SPDX-License-Identifier: GPL-3.0-or-later
#include "TApplication.h"

#include "Guarded.h"

// Gives the application the names it is known by, and delivers each event inside Guarded; a
// delivery cut short by an error reports the event as not handled.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QStringLiteral("Wavorin"));
  setApplicationName(QStringLiteral("Wavorin"));
  setDesktopFileName(QStringLiteral("io.github.wavorin.wavorin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guarded([this, receiver, event, &handled] { handled = QApplication::notify(receiver, event); });
  return handled;
}
