// SPDX-License-Identifier: GPL-3.0-or-later
#include "TErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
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

namespace {

// The messages of ShowInTurn that wait, oldest first, and the box that
// shows one of them now (null while none is open).
std::deque<QString>& InTurn() {
  static std::deque<QString> waiting;
  return waiting;
}

QPointer<QMessageBox>& OpenInTurn() {
  static QPointer<QMessageBox> box;
  return box;
}

}  // namespace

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

void TErrorBox::ShowInTurn(const QString& message) {
  if (Reporter()) {
    Reporter()(message);
    return;
  }
  InTurn().push_back(message);
  if (OpenInTurn().isNull()) ShowNextInTurn();
}

int TErrorBox::WaitingInTurn() { return static_cast<int>(InTurn().size()); }

void TErrorBox::ShowNextInTurn() {
  if (InTurn().empty() || !OpenInTurn().isNull()) return;
  const QString message = InTurn().front();
  InTurn().pop_front();
  // Owned by the active window through Qt, and deleted when closed.
  auto* box = new QMessageBox(QMessageBox::Critical, Caption(), message, QMessageBox::Ok,
                              QApplication::activeWindow());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Ok);
  OpenInTurn() = box;
  // The next one comes once this one is gone, closed by the user or with
  // the window it stood over; not inside the deletion itself.
  QObject::connect(box, &QObject::destroyed, [] {
    QTimer::singleShot(0, QCoreApplication::instance(), [] { ShowNextInTurn(); });
  });
  box->show();
  box->activateWindow();
}
