// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebTrace.h"

#include "FloatFormat.h"
#include "ModelSetup.h"
#include "TArithmeticError.h"
#include "TOscillatorModel.h"
#include "TParameterTable.h"
#include "TPeakListener.h"
#include "TTraceDigest.h"

namespace {

// Writes each peak into the text, or into the digest when there is one.
class TTraceListener : public TPeakListener {
 public:
  TTraceListener(std::string& out, TTraceDigest* digest) : FOut(out), FDigest(digest) {}

  // Run adds StepsDone only after a tick returns, so during a tick this holds the steps of the
  // earlier ticks, and adding the listener's step numbers a peak over the whole run.
  std::int64_t StepsBefore = 0;

  void PeakFound(int step, Extended xPrev1, Extended x) override {
    if (FDigest != nullptr) {
      FDigest->Add(StepsBefore + step);
      FDigest->Add(xPrev1);
      FDigest->Add(x);
      return;
    }
    FOut += "peak " + std::to_string(StepsBefore + step) + " " + ExtendedHex(xPrev1) + " " +
            ExtendedHex(x) + "\n";
  }

 private:
  std::string& FOut;
  TTraceDigest* FDigest;
};

void AppendState(std::string& out, const char* what, std::int64_t n, const TOscillatorModel& model,
                 const std::string& digest) {
  out += std::string(what) + " " + std::to_string(n) + " " + ExtendedHex(model.FTime) + " " +
         ExtendedHex(model.FX) + " " + ExtendedHex(model.FV);
  // Tick lines pass an empty digest and so end after the velocity, with no trailing space.
  if (!digest.empty()) out += " " + digest;
  out += "\n";
}

}  // namespace

std::string TWebTrace::Run(const std::array<double, 8>& parameters, std::int64_t ticks,
                           std::int64_t digestSeconds) {
  TOscillatorParameters p;
  // The caller's values must be in the order of the table's rows.
  for (std::size_t i = 0; i < TParameterTable::Count; ++i)
    p.*TParameterTable::Rows[i].Member = parameters[i];
  TOscillatorModel model = StartedModel(p, kTickIntervalMs);

  std::string out;
  TTraceDigest digest;
  // The listener keeps a reference to the text and a pointer to the digest, so both are declared
  // before it and outlive it.
  TTraceListener listener(out, digestSeconds > 0 ? &digest : nullptr);
  const std::int64_t samplePeriodMs = digestSeconds * 1000;
  for (std::int64_t n = 1; n <= ticks; ++n) {
    const TTickResult result = model.Tick(&listener);
    if (result.Failed()) {
      // The step that failed is the one after those completed: with 40 steps before this tick and
      // 3 done in it, the line says 44. No state or digest line follows.
      out += "error " + std::to_string(listener.StepsBefore + result.StepsDone + 1) + " " +
             TArithmeticError::MessageFor(*result.Fault) + "\n";
      return out;
    }
    listener.StepsBefore += result.StepsDone;
    if (digestSeconds > 0) {
      // The order of the additions is part of the digest: a tick's peaks come first, added during
      // Tick, then its end state.
      digest.Add(model.FTime);
      digest.Add(model.FX);
      digest.Add(model.FV);
      // A tick that reaches the next multiple of the sampling period.
      const std::int64_t endMs = n * kTickIntervalMs;
      // Integer division counts the periods completed. If a tick lasted 20 ms and the period 1000
      // ms, tick 50 would give 1000 / 1000 = 1 against 980 / 1000 = 0, and be sampled.
      if (endMs / samplePeriodMs > (endMs - kTickIntervalMs) / samplePeriodMs)
        AppendState(out, "sample", n, model, digest.Hex());
    } else {
      AppendState(out, "tick", n, model, "");
    }
  }
  if (digestSeconds > 0) AppendState(out, "digest", ticks, model, digest.Hex());
  return out;
}
