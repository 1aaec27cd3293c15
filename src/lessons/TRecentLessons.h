// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The lessons opened or saved last, newest first, remembered between runs
// (QSettings under the organisation and application names).
class TRecentLessons {
 public:
  // How many are remembered.
  static constexpr int Count = 5;

  // The remembered paths, newest first, at most Count of them.
  static QStringList Paths();

  // Puts `path` first (taking it out from further down); the oldest beyond
  // Count is forgotten.
  static void Add(const QString& path);

  // Forgets `path`.
  static void Remove(const QString& path);

 private:
  static void Store(const QStringList& paths);
};
