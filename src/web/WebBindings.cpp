// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly interface (embind): the oscillator as the page
// drives it (TWebOscillator), its drawing as RGBA bytes for ImageData, its
// lesson (TWebLesson), its record for the graphs (TWebRecordFeed) and as the
// desktop's CSV (MotionCsv), and the trace tool's text (TWebTrace). Built only by the page's build
// (web/wasm.mk).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "MotionCsv.h"
#include "TWebLesson.h"
#include "TWebOscillator.h"
#include "TWebRecordFeed.h"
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

std::string RecordCsv(const TWebOscillator& oscillator) {
  return MotionCsv(oscillator.Simulation().Record());
}

// The kinds of TLessonProblem by name, in the enumeration's order.
constexpr std::array<const char*, 17> ProblemKinds = {"TooLarge",
                                                      "NotJson",
                                                      "NotLesson",
                                                      "BadVersion",
                                                      "NewerVersion",
                                                      "NotText",
                                                      "NoParameters",
                                                      "UnknownParameter",
                                                      "MissingParameter",
                                                      "NumberNotAccepted",
                                                      "NeitherTextNorNumber",
                                                      "TextNotAccepted",
                                                      "OutOfRange",
                                                      "WindowWithoutOpen",
                                                      "WindowsNotObject",
                                                      "TranslationsNotObject",
                                                      "TranslationNotObject"};
static_assert(static_cast<std::size_t>(TLessonProblem::TKind::TranslationNotObject) + 1 ==
              ProblemKinds.size());

// The lesson file's bytes (a Uint8Array) opened; null, or the problem as an
// object with the kind's name and the syntax error's number (TSyntax).
emscripten::val OpenLesson(TWebLesson& lesson, TWebOscillator& oscillator, const std::string& bytes,
                           const std::string& name, bool shipped, const std::string& language) {
  const std::optional<TLessonProblem> problem =
      lesson.Open(oscillator, bytes, name, shipped, language);
  if (!problem) return emscripten::val::null();
  emscripten::val result = emscripten::val::object();
  result.set("kind", std::string(ProblemKinds.at(static_cast<std::size_t>(problem->Kind))));
  result.set("key", problem->Key);
  result.set("text", problem->Text);
  result.set("low", problem->Low);
  result.set("high", problem->High);
  result.set("version", problem->Version);
  result.set("syntax", static_cast<int>(problem->Syntax));
  result.set("line", problem->Line);
  result.set("column", problem->Column);
  return result;
}

// The graphs' window the lesson names: "", "closed" or "open".
std::string LessonGraphs(const TWebLesson& lesson) {
  switch (lesson.Graphs()) {
    case TLesson::TWindowState::Unnamed:
      break;
    case TLesson::TWindowState::Closed:
      return "closed";
    case TLesson::TWindowState::Open:
      return "open";
  }
  return {};
}

// The samples added since the last call, as a view into the module's memory
// (valid until the next call), six numbers a sample (TWebRecordFeed); the
// feed's `restart` says whether the graphs start over with them.
emscripten::val TakeSamples(TWebRecordFeed& feed, const TWebOscillator& oscillator, double limit) {
  const bool restart = feed.Take(oscillator.Simulation().Record(), static_cast<std::size_t>(limit));
  const auto& values = feed.Values();
  emscripten::val result = emscripten::val::object();
  result.set("restart", restart);
  result.set("values",
             emscripten::val(emscripten::typed_memory_view(values.size(), values.data())));
  return result;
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
  class_<TWebLesson>("Lesson")
      .constructor<>()
      .function("open", &OpenLesson)
      .function("isOpen", &TWebLesson::IsOpen)
      .function("name", &TWebLesson::Name)
      .function("shipped", &TWebLesson::Shipped)
      .function("title", &TWebLesson::Title)
      .function("description", &TWebLesson::Description)
      .function("graphs", &LessonGraphs)
      .function("graphsTab", &TWebLesson::GraphsTab)
      .function("parametersChanged", &TWebLesson::ParametersChanged)
      .function("modified", &TWebLesson::Modified)
      .function("bytes", &TWebLesson::Bytes);
  class_<TWebRecordFeed>("RecordFeed").constructor<>().function("take", &TakeSamples);
  function("trace", &Trace);
  function("recordCsv", &RecordCsv);
}
