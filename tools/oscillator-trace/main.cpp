// SPDX-License-Identifier: GPL-3.0-or-later
// oscillator-trace m k f u x0 v0 F w ticks
//
// Runs the oscillator from the given parameters (each read as a finite
// double; anything else is refused with exit status 2) with
// the program's 75 ms tick and prints, in order of occurrence:
//   peak <step of the run, from 1> <FXPrev1> <x>   for each detected peak
//   tick <n> <t> <x> <v>                           after each tick
//   error <step of the run> <message>              on an arithmetic fault
// Every value is the 20 lower-case hexadecimal digits of its 80-bit pattern,
// most significant byte first (2.0 is 40008000000000000000).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "ToolArguments.h"

namespace {

std::string Hex(Extended value) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &value, sizeof(Extended));
  std::string text;
  char digits[3];
  for (int i = 9; i >= 0; --i) {
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(bytes[i]));
    text += digits;
  }
  return text;
}

bool ReadCount(const char* text, long long& value) {
  return ReadInteger(text, value) && value >= 0;
}

class TPrintingListener : public TPeakListener {
 public:
  long long StepsBefore = 0;
  void PeakFound(int step, Extended xPrev1, Extended x) override {
    std::printf("peak %lld %s %s\n", StepsBefore + step, Hex(xPrev1).c_str(), Hex(x).c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 10) {
    std::fprintf(stderr, "usage: oscillator-trace m k f u x0 v0 F w ticks\n");
    return 2;
  }
  // The values as the panel's fields hold them: doubles.
  double values[8] = {};
  for (int i = 0; i < 8; ++i) {
    if (!ReadDouble(argv[i + 1], values[i])) {
      std::fprintf(stderr, "oscillator-trace: not a number: %s\n", argv[i + 1]);
      return 2;
    }
    // The panel never hands the model a NaN or an infinity.
    if (!std::isfinite(values[i])) {
      std::fprintf(stderr, "oscillator-trace: not a finite number: %s\n", argv[i + 1]);
      return 2;
    }
  }
  long long ticks = 0;
  if (!ReadCount(argv[9], ticks)) {
    std::fprintf(stderr, "oscillator-trace: not a tick count: %s\n", argv[9]);
    return 2;
  }

  const TOscillatorParameters p{values[0], values[1], values[2], values[3],
                                values[4], values[5], values[6], values[7]};
  TOscillatorModel model = StartedModel(p, kTickIntervalMs);

  TPrintingListener listener;
  for (long long n = 1; n <= ticks; ++n) {
    const TTickResult result = model.Tick(&listener);
    if (result.Failed()) {
      std::printf("error %lld %s\n", listener.StepsBefore + result.StepsDone + 1,
                  TArithmeticError::MessageFor(*result.Fault));
      return 1;
    }
    listener.StepsBefore += result.StepsDone;
    std::printf("tick %lld %s %s %s\n", n, Hex(model.FTime).c_str(), Hex(model.FX).c_str(),
                Hex(model.FV).c_str());
  }
  return 0;
}
