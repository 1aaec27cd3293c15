// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A lesson file that cannot be read or written: the message, in the
// window's language, names the file and what is wrong with it.
class TLessonError : public std::exception {
 public:
  explicit TLessonError(const QString& message);

  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FMessage;
  QByteArray FUtf8;
};
