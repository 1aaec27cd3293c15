// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRecentLessons.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString RecentKey = QStringLiteral("lessons/recent");

}  // namespace

QStringList TRecentLessons::Paths() { return QSettings().value(RecentKey).toStringList(); }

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
