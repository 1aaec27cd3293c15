// SPDX-License-Identifier: GPL-3.0-or-later
#include "TDialogFileModel.h"

#include <QDateTime>
#include <QFileSystemModel>

// Rewrites the display text of the size and time columns in the given locale and leaves other
// roles, other columns and sources that are not a QFileSystemModel to the identity proxy.
TDialogFileModel::TDialogFileModel(const QLocale& locale, QObject* parent)
    : QIdentityProxyModel(parent), FLocale(locale) {}

QVariant TDialogFileModel::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files == nullptr || role != Qt::DisplayRole ||
      (index.column() != SizeColumn && index.column() != TimeColumn))
    return QIdentityProxyModel::data(index, role);
  // The file system model only understands its own indexes, so the proxy's index is translated
  // before it is asked.
  const QModelIndex source = mapToSource(index);
  if (index.column() == SizeColumn) {
    // A folder has no size in the list.
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return FLocale.formattedDataSize(files->size(source));
  }
  const QDateTime time = files->lastModified(source);
  if (!time.isValid()) return QIdentityProxyModel::data(index, role);
  return FLocale.toString(time, QLocale::ShortFormat);
}
