// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTempo.h"

#include <cstddef>

#include "TranslatableText.h"

// Captions the tempo by its divisor's index in Divisors, whose order these texts must follow, and
// shares a full tick's steps over FDivisor ticks.
const std::array<const char*, 4> TTempo::Captions = {
    QT_TRANSLATE_NOOP("TTempo", "1×"), QT_TRANSLATE_NOOP("TTempo", "1/2×"),
    QT_TRANSLATE_NOOP("TTempo", "1/4×"), QT_TRANSLATE_NOOP("TTempo", "1/10×")};

const char* TTempo::Caption() const {
  for (std::size_t i = 0; i < Divisors.size(); ++i)
    if (Divisors[i] == FDivisor) return Captions[i];
  return "";
}

std::int32_t TTempo::NextTickSteps(std::int32_t fullSteps) {
  const std::int64_t full = fullSteps;
  // Differences of rounded-down running totals lose no step: 750 at divisor 4 gives 187, 188, 187,
  // 188.
  const std::int64_t before = full * FTick / FDivisor;
  const std::int64_t after = full * (FTick + 1) / FDivisor;
  FTick = (FTick + 1) % FDivisor;
  return static_cast<std::int32_t>(after - before);
}
