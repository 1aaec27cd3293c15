// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFailureReason.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

// Turns the errno of a failed write into a sentence in the window's language. FileFailureReason
// chooses the sentence by errno and Text translates it at the time of the call; only an errno
// without a sentence of its own brings in the system's wording through SystemText.
QString Text(const char* source) {
  return QCoreApplication::translate("FileFailureReason", source);
}

// strerror_r comes in two kinds: GNU's returns the text, POSIX's puts it in
// the buffer.
[[maybe_unused]] const char* ErrorText(const char* text, const char*) { return text; }
// The return type of strerror_r selects the overload, so one of the two stays unused on a given
// platform.
[[maybe_unused]] const char* ErrorText(int, const char* buffer) { return buffer; }

// The system's text for `error`, in the system's language.
QString SystemText(int error) {
  char buffer[256] = {};
  return QString::fromLocal8Bit(ErrorText(strerror_r(error, buffer, sizeof buffer), buffer));
}

}  // namespace

QString FileFailureReason(const QString& path, int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      // QT_TRANSLATE_NOOP only marks the literal for the translation tools; Text does the lookup,
      // so both must name the same context.
      return Text(QT_TRANSLATE_NOOP("FileFailureReason", "folder „%1” nie istnieje"))
          .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    case EROFS:
      return Text(
          QT_TRANSLATE_NOOP("FileFailureReason", "dysk lub system plików jest tylko do odczytu"));
    case EACCES:
    case EPERM:
      return Text(QT_TRANSLATE_NOOP("FileFailureReason", "brak uprawnień do zapisu w tym miejscu"));
    case ENOSPC:
    case EDQUOT:
      return Text(QT_TRANSLATE_NOOP("FileFailureReason", "brak wolnego miejsca na dysku"));
    case EFBIG:
      return Text(QT_TRANSLATE_NOOP("FileFailureReason",
                                    "plik byłby większy, niż pozwala ograniczenie rozmiaru pliku "
                                    "(w systemie lub w systemie plików)"));
    default:
      return Text(QT_TRANSLATE_NOOP("FileFailureReason", "system zgłosił błąd: %1"))
          .arg(SystemText(error));
  }
}
