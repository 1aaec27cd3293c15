// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTempo.h"

// Spreads fullSteps over FDivisor ticks without losing a remainder: 10 steps over 4 ticks give 2,
// 3, 2, 3.
std::int32_t TTempo::NextTickSteps(std::int32_t fullSteps) {
  const std::int64_t full = fullSteps;
  const std::int64_t before = full * FTick / FDivisor;
  const std::int64_t after = full * (FTick + 1) / FDivisor;
  FTick = (FTick + 1) % FDivisor;
  return static_cast<std::int32_t>(after - before);
}
