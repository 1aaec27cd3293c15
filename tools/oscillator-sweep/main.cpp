// SPDX-License-Identifier: GPL-3.0-or-later
// oscillator-sweep m k f u x0 v0 F w_from w_to points [--threads N]
//
// Measures the steady response of the oscillator at `points` drive
// frequencies spread evenly from w_from to w_to (rad/s), on N worker threads
// (all hardware threads by default), and prints a header line and then one
// line a frequency, in order:
//   <w> <amplitude, m> <phase lag of x behind the drive, rad> <status>
// status is "settled" (successive period amplitudes agreed within 0.1 %),
// "time-limit" (300 s of simulated time passed first) or "fault" (an
// arithmetic fault stopped the run; amplitude and phase are "nan" and the
// fault's message follows). Exit status: 0, 1 when a frequency faulted, 2 for
// bad arguments.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "TResonanceSweep.h"
#include "ToolArguments.h"

namespace {

constexpr const char* Usage =
    "usage: oscillator-sweep m k f u x0 v0 F w_from w_to points [--threads N]\n";

int Refuse(const std::string& message) {
  std::fprintf(stderr, "oscillator-sweep: %s\n%s", message.c_str(), Usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const char*> args(argv + 1, argv + argc);
  long long threads = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::strcmp(args[i], "--threads") != 0) continue;
    if (i + 1 >= args.size()) return Refuse("--threads needs a count");
    if (!ReadInteger(args[i + 1], threads) || threads < 1 || threads > 1024)
      return Refuse(std::string("not a thread count (1 to 1024): ") + args[i + 1]);
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
               args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    break;
  }
  if (args.size() != 10) {
    return Refuse("expected 10 values, got " + std::to_string(args.size()));
  }

  static const char* const Names[9] = {"m", "k", "f", "u", "x0", "v0", "F", "w_from", "w_to"};
  double values[9] = {};
  for (int i = 0; i < 9; ++i) {
    const char* text = args[static_cast<std::size_t>(i)];
    if (!ReadDouble(text, values[i]))
      return Refuse(std::string(Names[i]) + " is not a number: " + text);
    if (!std::isfinite(values[i])) return Refuse(std::string(Names[i]) + " is not finite: " + text);
  }
  long long points = 0;
  if (!ReadInteger(args[9], points) || points < 1 || points > 1000000)
    return Refuse(std::string("points is not a count (1 to 1000000): ") + args[9]);
  if (!(values[7] > 0) || !(values[8] > 0)) return Refuse("w_from and w_to must be greater than 0");

  const TOscillatorParameters p{values[0], values[1], values[2], values[3],
                                values[4], values[5], values[6], 0.0};
  TResonanceSweep sweep(
      p, TResonanceSweep::Frequencies(values[7], values[8], static_cast<int>(points)));
  const std::vector<TResonancePoint> results = sweep.Run(static_cast<unsigned>(threads));

  int status = 0;
  std::printf("# w amplitude phase status\n");
  for (const TResonancePoint& point : results) {
    if (point.Status == TPointStatus::Fault) {
      std::printf("%.17g nan nan fault %s\n", point.W, TArithmeticError::MessageFor(*point.Fault));
      status = 1;
    } else {
      std::printf("%.17g %.12Le %.9Lf %s\n", point.W, point.Amplitude, point.Phase,
                  StatusName(point.Status));
    }
  }
  return status;
}
