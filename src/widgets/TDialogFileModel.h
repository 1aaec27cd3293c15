// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

// The file list of a file dialog (TFileDialog) over its QFileSystemModel,
// with the files' sizes and modification times written in a locale of its
// own, the dialog's, instead of the system's. The names, types and
// everything else are the file system model's.
class TDialogFileModel : public QIdentityProxyModel {
  Q_OBJECT

 public:
  // The columns of QFileSystemModel written anew.
  static constexpr int SizeColumn = 1;
  static constexpr int TimeColumn = 3;

  TDialogFileModel(const QLocale& locale, QObject* parent);

  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QLocale FLocale;
};
