#include "TErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

QString TErrorBox::Caption() { return QStringLiteral("Wavorin"); }

TErrorBox::TReporter& TErrorBox::Reporter() {
  static TReporter reporter;
  return reporter;
}

TErrorBox::TReporter TErrorBox::SetReporter(TReporter reporter) {
  return std::exchange(Reporter(), std::move(reporter));
}

void TErrorBox::Show(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, Caption(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
