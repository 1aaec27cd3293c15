// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecentLessons.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("lessons/recent");

}  // namespace

// A longer list than Count (a settings file written by hand or by another
// program) is cut to its first Count, and kept so: the next start does not
// read the rest again.
QStringList TRecentLessons::Paths() {
  QSettings settings;
  QStringList paths = settings.value(RecentKey).toStringList();
  if (paths.size() <= Count) return paths;
  paths = paths.mid(0, Count);
  settings.setValue(RecentKey, paths);
  return paths;
}

void TRecentLessons::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Paths();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths);
}

void TRecentLessons::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(path);
  Store(paths);
}

void TRecentLessons::Store(const QStringList& paths) {
  QSettings().setValue(RecentKey, paths.mid(0, Count));
}
