// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

// A named pipe (FIFO) in a folder of its own, watched by a thread of its own:
// when something opens it for reading, the watch opens its other end and
// closes it at once, so that a reader that would wait for a writer forever
// reads an empty pipe instead, and a test that hands the pipe to code that
// must not read it fails instead of hanging.
class TWatchedFifo {
 public:
  explicit TWatchedFifo(const QString& name);
  TWatchedFifo(const TWatchedFifo&) = delete;
  TWatchedFifo& operator=(const TWatchedFifo&) = delete;
  ~TWatchedFifo();

  const QString& Path() const { return FPath; }
  // Whether the pipe was made.
  bool Made() const { return FMade; }
  // Whether something opened the pipe for reading and waited on it long
  // enough for the watch to see it.
  bool Opened() const { return FOpened; }

 private:
  void Watch();

  QTemporaryDir FDir;
  QString FPath;
  bool FMade = false;
  std::atomic<bool> FStop{false};
  std::atomic<bool> FOpened{false};
  std::thread FWatch;
};
