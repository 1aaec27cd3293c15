// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed amount of ticking, for counting instructions rather than timing
// them: 400 ticks (30 s of motion) from the start, with or without a motion
// record, with the default parameters or with every force. Under callgrind the
// counts are the same on every run, whatever else the machine does, so the
// cost of recording shows up to a fraction of a percent:
//   scripts/count-tick-instructions <build>/bin/tick_work
#include <cstdio>
#include <cstring>

#include "ModelSetup.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

int main(int argc, char** argv) {
  bool recorded = false;
  bool allForces = false;
  int ticks = 400;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--record") == 0) {
      recorded = true;
    } else if (std::strcmp(argv[i], "--all-forces") == 0) {
      allForces = true;
    } else if (std::strcmp(argv[i], "--no-ticks") == 0) {
      ticks = 0;
    } else {
      std::fprintf(stderr, "usage: %s [--record] [--all-forces] [--no-ticks]\n", argv[0]);
      return 2;
    }
  }
  const TOscillatorParameters params = allForces ? TOscillatorParameters{.FViscousCoeff = 0.5,
                                                                         .FFrictionCoeff = 0.1,
                                                                         .FForceAmplitude = 3.0,
                                                                         .FForceFrequency = 4.0}
                                                 : TOscillatorParameters{};
  // Made in every case, so that the runs differ only in the ticks.
  static TMotionRecord record;
  TOscillatorModel model = StartedModel(params, kTickIntervalMs);
  if (recorded) {
    model.FRecord = &record;
    model.ResetState();
  }
  for (int tick = 0; tick < ticks; ++tick) {
    if (model.Tick(nullptr).Failed()) return 1;
  }
  std::printf("x = %.17g after %d ticks, %zu samples\n", static_cast<double>(model.FX), ticks,
              record.Size());
  return 0;
}
