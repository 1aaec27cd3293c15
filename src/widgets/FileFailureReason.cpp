// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileFailureReason.h"

#include <sys/statvfs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace {

// Explains a failed write by examining the path again after the failure, and takes the device's
// own text only when no check matches. The checks run from the folder to the file to the space
// left, and the first match wins. Text looks sentences up in the context that the
// QT_TRANSLATE_NOOP marks name, so the two must agree.
QString Text(const char* source) {
  return QCoreApplication::translate("FileFailureReason", source);
}

bool ReadOnlyFileSystem(const QString& folder) {
  struct statvfs status {};
  return statvfs(QFile::encodeName(folder).constData(), &status) == 0 &&
         (status.f_flag & ST_RDONLY) != 0;
}

}  // namespace

QString FileFailureReason(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  const QFileInfo folder(info.absolutePath());
  if (!folder.exists() || !folder.isDir())
    return Text(QT_TRANSLATE_NOOP("FileFailureReason", "folder „%1” nie istnieje"))
        .arg(QDir::toNativeSeparators(folder.filePath()));
  // Asked before the permissions, because a read-only file system also makes the folder unwritable
  // and would be reported as missing permission.
  if (ReadOnlyFileSystem(folder.filePath()))
    return Text(
        QT_TRANSLATE_NOOP("FileFailureReason", "dysk lub system plików jest tylko do odczytu"));
  if (!folder.isWritable() || (info.exists() && !info.isWritable()))
    return Text(QT_TRANSLATE_NOOP("FileFailureReason", "brak uprawnień do zapisu w tym miejscu"));
  if (file.error() == QFileDevice::ResourceError ||
      file.errorString().contains(QStringLiteral("No space"), Qt::CaseInsensitive))
    return Text(QT_TRANSLATE_NOOP("FileFailureReason", "brak wolnego miejsca na dysku"));
  return file.errorString();
}
