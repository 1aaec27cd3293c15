// SPDX-License-Identifier: GPL-3.0-or-later
// oscillator-sweep [--help] [--version] [--threads N] m k f u x0 v0 F w_from w_to points
//
// Measures the steady response of the oscillator at `points` drive
// frequencies spread evenly from w_from to w_to (rad/s), on N worker threads
// (all hardware threads by default), and prints comma-separated values: a
// header line and then one line a frequency, in order (see ResonanceCsv.h):
//   w,amplitude,phase,status,t_sim,amplitude_textbook,phase_textbook,message,m,k,f,u,x0,v0,F
// The help (kHelp) says what each column and each status means. Each line is
// written as soon as its frequency and all before it are measured, so an
// interrupted run keeps what it finished; on a terminal, standard error shows
// the progress. Exit status: 0, 1 when a frequency faulted or the output could
// not be written, 2 for a bad command line.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "ResonanceCsv.h"
#include "SweepRefusal.h"
#include "TParameterTable.h"
#include "TResonanceSweep.h"
#include "TToolCommandLine.h"
#include "TWorkerThread.h"
#include "ToolArguments.h"
#include "ToolOutput.h"
#include "X87Precision.h"

namespace {

constexpr const char* kProgram = "oscillator-sweep";
constexpr const char* kUsage =
    "usage: oscillator-sweep [--help] [--version] [--threads N] m k f u x0 v0 F w_from w_to "
    "points";
constexpr const char* kHelp =
    "Measures the steady response of the oscillator of Wavorin at `points` drive\n"
    "frequencies spread evenly from w_from to w_to and prints comma-separated values,\n"
    "a header and one line a frequency, as soon as it and all before it are done:\n"
    "  w,amplitude,phase,status,t_sim,amplitude_textbook,phase_textbook,message,\n"
    "  m,k,f,u,x0,v0,F\n"
    "w: drive frequency (rad/s); amplitude (m) and phase (lag of x behind the drive,\n"
    "rad) as measured, empty after a fault; status (below); t_sim: simulated time\n"
    "the measurement took (s); amplitude_textbook and phase_textbook: the linear\n"
    "formula's, empty with dry friction or without a viscous force; message: an\n"
    "arithmetic fault's, else empty; m to F: the sweep's parameters.\n"
    "Status:\n"
    "  settled     what is left of the start has decayed below 0.1 % of the\n"
    "              amplitude, judged with the decay rate of the model's own free\n"
    "              motion at these parameters (its steps included), with a margin\n"
    "  time-limit  the free motion decays, but too slowly to get there within the\n"
    "              time limit (300 s of simulated time)\n"
    "  unsettled   the model's free motion does not decay at these parameters (no\n"
    "              viscous force and no dry friction, or the steps' own gain\n"
    "              outweighs the viscous damping), so no steady state is reached\n"
    "  fault       an arithmetic fault (its message in the message column)\n"
    "\n"
    "  m k f u        mass (kg, above 0), spring, viscous and friction coefficients\n"
    "                 (each 0 or more)\n"
    "  x0 v0          initial position (m) and velocity (m/s)\n"
    "  F              driving force's amplitude (N), above 0\n"
    "  w_from w_to    first and last drive angular frequency (rad/s), above 0\n"
    "  points         number of frequencies, 1 to 1000000\n"
    "  --threads N    worker threads, 1 to 1024 (default: one per hardware thread)\n"
    "  --             end of the options: every argument after it is a value\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "On a terminal, standard error shows the progress.\n"
    "Exit status: 0 done, 1 a frequency faulted or write error, 2 bad command line.\n";

constexpr long long kMaxPoints = 1000000;
constexpr long long kMaxThreads = 1024;

// The header line of the output.
void PrintHeader() { std::printf("%s\n", ResonanceCsvHeader); }

// The line of one measured frequency, under the parameters of the sweep.
void PrintPoint(const TResonancePoint& point, const TOscillatorParameters& parameters) {
  std::fputs(ResonanceCsvLine(point, parameters).c_str(), stdout);
}

// "points done of total" on one line of a terminal's standard error.
class TProgressLine {
 public:
  TProgressLine() : FShown(StandardErrorIsTerminal()) {}
  ~TProgressLine() {
    if (FShown) std::fputs("\r\033[K", stderr);
  }
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  void Show(std::size_t done, std::size_t total) const {
    if (FShown) std::fprintf(stderr, "\r%s: %zu of %zu frequencies", kProgram, done, total);
  }

 private:
  bool FShown;
};

// Reads the value of `name` as a whole number from 1 to `max`; false after
// refusing it.
bool ReadCount(const TToolCommandLine& command, const std::string& name, const char* text,
               long long max, long long& value, int& status) {
  const std::string range = " (1 to " + std::to_string(max) + "): ";
  switch (ReadInteger(text, value)) {
    case TReadResult::NotANumber:
      status = command.Refuse(name + " is not a whole number" + range + Quoted(text));
      return false;
    case TReadResult::OutOfRange:
      status = command.Refuse(name + " is too large" + range + Quoted(text));
      return false;
    case TReadResult::Ok:
      break;
  }
  if (value < 1 || value > max) {
    status = command.Refuse(name + " is out of range" + range + Quoted(text));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  WriteOutputAsIs();
  EnsureFullX87Precision();  // the model's 64-bit significand, whatever the runtime set
  const TToolCommandLine command(kProgram, kUsage, kHelp, {"--threads"}, argc, argv);
  if (command.Action() != TToolAction::Run) return command.Finish();
  int status = 0;
  long long threads = 0;
  if (const char* text = command.Option("--threads");
      text != nullptr && !ReadCount(command, "--threads", text, kMaxThreads, threads, status))
    return status;

  const std::vector<const char*>& args = command.Values();
  if (args.size() != 10) {
    return command.Refuse("expected 10 values (m k f u x0 v0 F w_from w_to points), got " +
                          std::to_string(args.size()));
  }

  // No negative mass, spring, viscous or friction coefficient (the window's
  // fields take none, and they stand for no oscillator: the parameter
  // table's physical lower bounds) and no negative driving amplitude (it
  // would turn the drive the lags are measured against upside down and make
  // the textbook amplitude negative). The table's last parameter, w, gives
  // way to the range; its frequencies are CheckSweep's.
  static_assert(TParameterTable::Rows[7].Member == &TOscillatorParameters::FForceFrequency);
  TOscillatorParameters p;
  p.FForceFrequency = 0;
  for (std::size_t i = 0; i < 7; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    const double lowest =
        row.Member == &TOscillatorParameters::FForceAmplitude ? 0.0 : row.PhysicalLow;
    double value = 0;
    const std::string refusal = ReadParameter(row.Key, args[i], lowest, value);
    if (!refusal.empty()) return command.Refuse(refusal);
    p.*row.Member = value;
  }
  const double unbounded = -std::numeric_limits<double>::infinity();
  double from = 0;
  double to = 0;
  if (const std::string refusal = ReadParameter("w_from", args[7], unbounded, from);
      !refusal.empty())
    return command.Refuse(refusal);
  if (const std::string refusal = ReadParameter("w_to", args[8], unbounded, to); !refusal.empty())
    return command.Refuse(refusal);
  long long points = 0;
  if (!ReadCount(command, "points", args[9], kMaxPoints, points, status)) return status;
  switch (CheckSweep(p, from, to, static_cast<int>(points))) {
    case TSweepRefusal::None:
      break;
    case TSweepRefusal::NoDrive:
      return command.Refuse("F is 0: there is no driving force to respond to");
    case TSweepRefusal::NoMass:
      return command.Refuse("m must be greater than 0");
    case TSweepRefusal::RangeNotPositive:
      return command.Refuse("every frequency from w_from to w_to must be greater than 0");
    case TSweepRefusal::TooFewStepsPerPeriod:
      return command.Refuse(std::string("a frequency of the range has fewer than 20 steps of 0.1 "
                                        "ms a period (at most ") +
                            FormatFixedPoint(MaxSweepFrequency(), 2) + " rad/s)");
  }
  const std::vector<double> frequencies =
      TResonanceSweep::Frequencies(from, to, static_cast<int>(points));

  // The frequencies go in chunks of two per worker; each chunk's lines are
  // written once it is done. A frequency's result depends on nothing but its
  // own run, so the chunks change no figure.
  const unsigned workers =
      threads > 0 ? static_cast<unsigned>(threads) : std::max(1u, TWorkerThread::HardwareThreads());
  const std::size_t chunk = 2 * static_cast<std::size_t>(workers);
  const TProgressLine progress;
  PrintHeader();
  for (std::size_t first = 0; first < frequencies.size(); first += chunk) {
    const std::size_t last = std::min(frequencies.size(), first + chunk);
    progress.Show(first, frequencies.size());
    TResonanceSweep sweep(
        p, std::vector<double>(frequencies.begin() + static_cast<std::ptrdiff_t>(first),
                               frequencies.begin() + static_cast<std::ptrdiff_t>(last)));
    for (const TResonancePoint& point : sweep.Run(workers)) {
      PrintPoint(point, p);
      if (point.Status == TPointStatus::Fault) status = 1;
    }
    if (!OutputWritten(kProgram)) return 1;
  }
  return status;
}
