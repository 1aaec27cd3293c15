// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWatchedFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>

TWatchedFifo::TWatchedFifo(const QString& name) : FPath(FDir.filePath(name)) {
  FMade = ::mkfifo(QFile::encodeName(FPath).constData(), 0600) == 0;
  if (FMade) FWatch = std::thread([this] { Watch(); });
}

TWatchedFifo::~TWatchedFifo() {
  FStop = true;
  if (FWatch.joinable()) FWatch.join();
}

void TWatchedFifo::Watch() {
  const QByteArray path = QFile::encodeName(FPath);
  while (!FStop) {
    // Without a reader this fails (ENXIO); with one, the reader wakes and
    // then reads the end of the pipe when the writer closes.
    const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
      FOpened = true;
      ::close(writer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
