// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMotionEvents.h"

TMotionEvents::TMotionEvents(const TOscillatorModel& model, const TMotionRecord& record,
                             QObject* parent)
    : QObject(parent), FModel(model), FRecord(record) {}
