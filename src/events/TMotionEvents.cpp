// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMotionEvents.h"

// Relays the running state to connected windows, storing a new value before the signal so that
// slots read it.
TMotionEvents::TMotionEvents(const TOscillatorModel& model, const TMotionRecord& record,
                             QObject* parent)
    : QObject(parent), FModel(model), FRecord(record) {}

void TMotionEvents::SetRunning(bool running) {
  if (running == FRunning) return;
  FRunning = running;
  emit RunningChanged(running);
}
