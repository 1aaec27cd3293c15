// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;

// The number of a main window among the program's main windows open at the
// same time, in this run or in others: each holds a lock file
// "window-slot-N.lock" in one folder for as long as it lives, the first free
// one from 0 on. A lock left by a run that ended without removing it (a
// crash) is free again, as QLockFile sees that its process no longer runs.
// A folder that cannot hold the locks gives slot 0.
class TInstanceSlot : public QObject {
 public:
  // Up to this many windows get slots of their own; any further one shares
  // the last.
  static constexpr int Count = 16;

  TInstanceSlot(const QString& folder, QObject* owner);
  ~TInstanceSlot() override;

  int Number() const { return FNumber; }

 private:
  int FNumber = 0;
  std::unique_ptr<QLockFile> FLock;
};
