// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

// The tempo of the motion: simulated time per wall-clock time. A slower
// tempo runs fewer integration steps on each timer tick, with the same step,
// so that the motion passes through exactly the same states as at the full
// tempo and only reaches them later. When the full tick's steps do not
// divide evenly, the ticks take the floor and the ceiling in turn, so that
// every Divisor() ticks run exactly one full tick's steps.
class TTempo {
 public:
  // The tempos offered: 1, 1/2, 1/4 and 1/10 of the full one.
  static constexpr std::array<int, 4> Divisors = {1, 2, 4, 10};
  // Their captions, in the same order, as a keyboard can type them ("1/4×",
  // not "¼×"), so that the menu's access keys are the digits 1, 2, 4 and 0.
  // Source texts of the catalogues (context "TTempo"), UTF-8.
  static const std::array<const char*, 4> Captions;

  // The full tempo.
  TTempo() = default;
  // 1/divisor of the full tempo; a divisor below 1 counts as 1.
  explicit TTempo(int divisor) : FDivisor(divisor < 1 ? 1 : divisor) {}

  int Divisor() const { return FDivisor; }

  // The caption of this tempo ("1×", "1/2×", "1/4×", "1/10×"; "1/d×" for
  // another divisor is not offered and has none: empty).
  const char* Caption() const;

  // The steps of the next tick when a full tick runs `fullSteps` steps, and
  // counts the tick: floor((n + 1)*S/d) - floor(n*S/d) for the n-th tick
  // since the tempo was set or Restart was called.
  std::int32_t NextTickSteps(std::int32_t fullSteps);

  // The next tick is counted as the first again (after a reset).
  void Restart() { FTick = 0; }

 private:
  int FDivisor = 1;
  int FTick = 0;  // ticks counted, modulo the divisor
};
