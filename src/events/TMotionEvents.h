// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "TMotionRecord.h"
#include "TOscillatorModel.h"

// The running oscillator as the windows beside the main one see it: the
// model and its record to read, and signals when they change. The main
// window, which owns the model and the record, speaks through it; every
// other window connects to what it wants to hear, so the main window need not
// know what they do with a change.
class TMotionEvents : public QObject {
  Q_OBJECT

 public:
  // `model` and `record` must outlive this object.
  TMotionEvents(const TOscillatorModel& model, const TMotionRecord& record, QObject* parent);

  const TOscillatorModel& Model() const { return FModel; }
  const TOscillatorParameters& Parameters() const { return FModel.Parameters(); }
  const TMotionRecord& Record() const { return FRecord; }

  // Asks the main window to set the drive frequency w (rad/s) as typing it
  // into its field would.
  void RequestFrequency(double w) { emit FrequencyRequested(w); }

  // Whether the motion runs (the animation's timer is on).
  bool Running() const { return FRunning; }
  // Announces a start or a stop (the main window's); no change, no signal.
  void SetRunning(bool running);

 signals:
  // A parameter of the model changed.
  void ParametersChanged();
  // The motion went on by a tick: the model and its record have new states.
  void Ticked();
  // The motion went back to its initial conditions; the record starts again.
  void Reset();
  // Someone asked for the drive frequency w, rad/s (see RequestFrequency).
  void FrequencyRequested(double w);
  // The motion started or stopped.
  void RunningChanged(bool running);

 private:
  const TOscillatorModel& FModel;
  const TMotionRecord& FRecord;
  bool FRunning = false;
};
