// SPDX-License-Identifier: GPL-3.0-or-later
#include "TInstanceSlot.h"

#include <QDir>
#include <QLockFile>

TInstanceSlot::TInstanceSlot(const QString& folder, QObject* owner) : QObject(owner) {
  if (!QDir().mkpath(folder)) return;
  for (int slot = 0; slot < Count; ++slot) {
    auto lock = std::make_unique<QLockFile>(
        QDir(folder).filePath(QStringLiteral("window-slot-%1.lock").arg(slot)));
    // Only a lock whose process has ended is stale, however old it is.
    lock->setStaleLockTime(0);
    FNumber = slot;
    if (lock->tryLock(0)) {
      FLock = std::move(lock);
      return;
    }
    // A lock that cannot be made at all says nothing of other runs.
    if (lock->error() != QLockFile::LockFailedError) return;
  }
}

TInstanceSlot::~TInstanceSlot() = default;
