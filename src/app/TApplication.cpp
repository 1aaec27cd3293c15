#include "TApplication.h"

#include <exception>

#include "TErrorBox.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Wavorin"));
  setDesktopFileName(QStringLiteral("wavorin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    TErrorBox::Show(QString::fromUtf8(error.what()));
  } catch (...) {
    TErrorBox::Show(QStringLiteral("Unknown error"));
  }
  return false;
}
