// SPDX-License-Identifier: GPL-3.0-or-later
// oscillator-trace [--help] [--version] [--digest SECONDS] m k f u x0 v0 F w ticks
//
// Runs the oscillator from the given parameters (each read as a finite
// double, m, k, f and u not negative; anything else is refused with exit
// status 2) with the program's 75 ms tick and prints, in order of occurrence:
//   peak <step of the run, from 1> <FXPrev1> <x>   for each detected peak
//   tick <n> <t> <x> <v>                           after each tick
//   error <step of the run> <message>              on an arithmetic fault
// Every value is the 20 lower-case hexadecimal digits of its 80-bit pattern,
// most significant byte first (2.0 is 40008000000000000000).
// With --digest SECONDS a long run prints, instead of its peaks and ticks, a
// digest of them (TTraceDigest: each peak's step and values, each tick's t,
// x and v, in order) at the end of every tick that completes SECONDS of
// simulated time, and at the end of the run:
//   sample <n> <t> <x> <v> <digest of the run so far>
//   digest <n> <t> <x> <v> <digest of the whole run>
// Exit status: 0, 1 after an arithmetic fault or when the output cannot be
// written, 2 for a bad command line.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FloatFormat.h"
#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "TParameterTable.h"
#include "TToolCommandLine.h"
#include "TTraceDigest.h"
#include "ToolArguments.h"
#include "ToolOutput.h"
#include "X87Precision.h"

namespace {

constexpr const char* kProgram = "oscillator-trace";
constexpr const char* kUsage =
    "usage: oscillator-trace [--help] [--version] [--digest SECONDS] m k f u x0 v0 F w ticks";
constexpr const char* kHelp =
    "Runs the oscillator of Wavorin from the given parameters for `ticks` ticks of\n"
    "75 ms and prints every detected peak and the end of every tick, each value as\n"
    "the 20 hexadecimal digits of its 80-bit pattern:\n"
    "  peak <step> <previous x> <x>\n"
    "  tick <n> <t> <x> <v>\n"
    "  error <step> <message>      (an arithmetic fault; exit status 1)\n"
    "\n"
    "  m k f u     mass (kg), spring, viscous and friction coefficients, 0 or more\n"
    "  x0 v0       initial position (m) and velocity (m/s)\n"
    "  F w         driving force's amplitude (N) and angular frequency (rad/s)\n"
    "  ticks       number of ticks, 0 or more\n"
    "  --digest SECONDS  print, instead of the peaks and ticks, a 64-bit FNV-1a digest\n"
    "                 of them at every SECONDS (1 to 1000000) of simulated time and\n"
    "                 at the end: sample|digest <n> <t> <x> <v> <digest>\n"
    "  --             end of the options: every argument after it is a value\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 done, 1 arithmetic fault or write error, 2 bad command line.\n";

class TPrintingListener : public TPeakListener {
 public:
  long long StepsBefore = 0;
  // Where the peaks go with --digest, instead of standard output.
  TTraceDigest* Digest = nullptr;
  void PeakFound(int step, Extended xPrev1, Extended x) override {
    if (Digest != nullptr) {
      Digest->Add(static_cast<std::int64_t>(StepsBefore + step));
      Digest->Add(xPrev1);
      Digest->Add(x);
      return;
    }
    std::printf("peak %lld %s %s\n", StepsBefore + step, ExtendedHex(xPrev1).c_str(),
                ExtendedHex(x).c_str());
  }
};

void PrintState(const char* what, long long n, const TOscillatorModel& model,
                const TTraceDigest& digest) {
  std::printf("%s %lld %s %s %s %s\n", what, n, ExtendedHex(model.FTime).c_str(),
              ExtendedHex(model.FX).c_str(), ExtendedHex(model.FV).c_str(), digest.Hex().c_str());
}

constexpr long long kMaxDigestSeconds = 1000000;

}  // namespace

int main(int argc, char** argv) {
  WriteOutputAsIs();
  EnsureFullX87Precision();  // the model's 64-bit significand, whatever the runtime set
  const TToolCommandLine command(kProgram, kUsage, kHelp, {"--digest"}, argc, argv);
  if (command.Action() != TToolAction::Run) return command.Finish();
  long long digestSeconds = 0;
  if (const char* text = command.Option("--digest"); text != nullptr) {
    const std::string range = " (1 to " + std::to_string(kMaxDigestSeconds) + "): ";
    switch (ReadInteger(text, digestSeconds)) {
      case TReadResult::NotANumber:
        return command.Refuse("--digest is not a whole number" + range + Quoted(text));
      case TReadResult::OutOfRange:
        return command.Refuse("--digest is too large" + range + Quoted(text));
      case TReadResult::Ok:
        if (digestSeconds < 1 || digestSeconds > kMaxDigestSeconds)
          return command.Refuse("--digest is out of range" + range + Quoted(text));
        break;
    }
  }
  const std::vector<const char*>& args = command.Values();
  if (args.size() != 9)
    return command.Refuse("expected 9 values (m k f u x0 v0 F w ticks), got " +
                          std::to_string(args.size()));

  // The values as the panel's fields hold them: finite doubles (the panel
  // never hands the model a NaN or an infinity), and no negative mass,
  // spring, viscous or friction coefficient, which no field takes and which
  // stand for no oscillator (the parameter table's physical lower bounds). A
  // mass of 0 is taken: the model reports it as an arithmetic fault, as the
  // window does.
  TOscillatorParameters p;
  for (std::size_t i = 0; i < TParameterTable::Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    double value = 0;
    const std::string refusal = ReadParameter(row.Key, args[i], row.PhysicalLow, value);
    if (!refusal.empty()) return command.Refuse(refusal);
    p.*row.Member = value;
  }
  long long ticks = 0;
  switch (ReadInteger(args[8], ticks)) {
    case TReadResult::NotANumber:
      return command.Refuse("ticks is not a whole number: " + Quoted(args[8]));
    case TReadResult::OutOfRange:
      return command.Refuse("ticks is too large: " + Quoted(args[8]));
    case TReadResult::Ok:
      if (ticks < 0) return command.Refuse("ticks is negative: " + Quoted(args[8]));
      break;
  }

  TOscillatorModel model = StartedModel(p, kTickIntervalMs);

  TPrintingListener listener;
  TTraceDigest digest;
  if (digestSeconds > 0) listener.Digest = &digest;
  const long long samplePeriodMs = digestSeconds * 1000;
  for (long long n = 1; n <= ticks; ++n) {
    const TTickResult result = model.Tick(&listener);
    if (result.Failed()) {
      std::printf("error %lld %s\n", listener.StepsBefore + result.StepsDone + 1,
                  TArithmeticError::MessageFor(*result.Fault));
      OutputWritten(kProgram);
      return 1;
    }
    listener.StepsBefore += result.StepsDone;
    if (digestSeconds > 0) {
      digest.Add(model.FTime);
      digest.Add(model.FX);
      digest.Add(model.FV);
      // A tick that reaches the next multiple of the sampling period.
      const long long endMs = n * kTickIntervalMs;
      if (endMs / samplePeriodMs > (endMs - kTickIntervalMs) / samplePeriodMs) {
        PrintState("sample", n, model, digest);
      }
    } else {
      std::printf("tick %lld %s %s %s\n", n, ExtendedHex(model.FTime).c_str(),
                  ExtendedHex(model.FX).c_str(), ExtendedHex(model.FV).c_str());
    }
    // A failed write ends a long run at once instead of after all its ticks.
    if (std::ferror(stdout)) break;
  }
  if (digestSeconds > 0) PrintState("digest", ticks, model, digest);
  return OutputWritten(kProgram) ? 0 : 1;
}
