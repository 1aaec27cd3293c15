// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TOscillatorParameters.h"

// A ready-made set-up of the eight parameters for a lesson.
struct TExperiment {
  const char* Key;      // ASCII name for the menu item's object name
  const char* Caption;  // menu caption, Polish, UTF-8; translated in context "TExperiments"
  TOscillatorParameters Parameters;
  int HelpContext;  // help section saying what to observe
};
