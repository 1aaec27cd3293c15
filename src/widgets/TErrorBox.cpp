// SPDX-License-Identifier: GPL-3.0-or-later
#include "TErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <utility>

#include "TArithmeticError.h"

QString TErrorBox::Caption() { return QStringLiteral("Wavorin"); }

QString TErrorBox::CurrentErrorMessage() {
  try {
    throw;
  } catch (const TArithmeticError& error) {
    return QCoreApplication::translate("TArithmeticError",
                                       TArithmeticError::MessageFor(error.Fault()));
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  } catch (...) {
    return QCoreApplication::translate("TErrorBox", "Unknown error");
  }
}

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
  // Owned by the active window through Qt, and deleted when closed.
  auto* box = new QMessageBox(QMessageBox::Critical, Caption(), message, QMessageBox::Ok,
                              QApplication::activeWindow());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setWindowModality(Qt::NonModal);
  // Where the user was typing keeps the keyboard, also on platforms that
  // activate every window they show.
  // When the user closes the box, the keyboard goes back there too.
  const QPointer<QWidget> typing = QApplication::focusWidget();
  if (typing)
    QObject::connect(box, &QMessageBox::finished, typing.data(),
                     [typing] { typing->activateWindow(); });
  box->show();
  if (typing) typing->activateWindow();
}

void TErrorBox::ShowAndWait(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, Caption(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}
