// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly interface (embind): the oscillator as the page
// drives it (TWebOscillator), its drawing as RGBA bytes for ImageData, and the
// trace tool's text (TWebTrace). Built only by the page's build (web/wasm.mk).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "TWebOscillator.h"
#include "TWebTrace.h"

namespace {

std::string FieldText(const TWebOscillator& oscillator, int row) {
  return oscillator.Panel().Field(static_cast<std::size_t>(row)).Text();
}

// The scene's pixels, drawn afresh, as a view into the module's memory
// (valid until the next call); DeviceWidth and DeviceHeight give its size.
emscripten::val RenderPixels(TWebOscillator& oscillator, double ratio) {
  const TRasterCanvas& canvas = oscillator.Render(ratio);
  const auto& pixels = canvas.Pixels();
  return emscripten::val(emscripten::typed_memory_view(
      pixels.size() * sizeof(std::uint32_t), reinterpret_cast<const std::uint8_t*>(pixels.data())));
}

emscripten::val TakeError(TWebOscillator& oscillator) {
  const TWebOscillator::TError error = oscillator.TakeError();
  emscripten::val result = emscripten::val::object();
  result.set("context", error.Context);
  result.set("text", error.Text);
  return result;
}

std::string Trace(const emscripten::val& parameters, double ticks, double digestSeconds) {
  std::array<double, 8> values{};
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = parameters[static_cast<unsigned>(i)].as<double>();
  return TWebTrace::Run(values, static_cast<std::int64_t>(ticks),
                        static_cast<std::int64_t>(digestSeconds));
}

}  // namespace

EMSCRIPTEN_BINDINGS(wavorin) {
  using emscripten::class_;
  using emscripten::function;
  class_<TWebOscillator>("Oscillator")
      .constructor<>()
      .function("edit", &TWebOscillator::Edit)
      .function("spin", &TWebOscillator::Spin)
      .function("fieldText", &FieldText)
      .function("start", &TWebOscillator::Start)
      .function("suspend", &TWebOscillator::Suspend)
      .function("reset", &TWebOscillator::Reset)
      .function("step", &TWebOscillator::Step)
      .function("setTempo", &TWebOscillator::SetTempo)
      .function("tick", &TWebOscillator::Tick)
      .function("running", &TWebOscillator::Running)
      .function("frequencyText", &TWebOscillator::FrequencyText)
      .function("peakText", &TWebOscillator::PeakText)
      .function("timeText", &TWebOscillator::TimeText)
      .function("time", &TWebOscillator::Time)
      .function("tempoDivisor", &TWebOscillator::TempoDivisor)
      .function("tempoCaption", &TWebOscillator::TempoCaption)
      .function("overBlock", &TWebOscillator::OverBlock)
      .function("canDrag", &TWebOscillator::CanDrag)
      .function("press", &TWebOscillator::Press)
      .function("dragTo", &TWebOscillator::DragTo)
      .function("release", &TWebOscillator::Release)
      .function("dragging", &TWebOscillator::Dragging)
      .function("sceneVersion", &TWebOscillator::SceneVersion)
      .function("render", &RenderPixels)
      .function("takeError", &TakeError);
  function("trace", &Trace);
}
