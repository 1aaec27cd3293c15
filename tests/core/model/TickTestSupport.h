// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of ticks with given parameters, shared by the tick tests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "OscillatorTestSupport.h"
#include "TOscillatorModel.h"

struct RunCase {
  const char* Name;
  OscillatorParams Params;
  int Ticks;
  friend std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.Name; }
};
