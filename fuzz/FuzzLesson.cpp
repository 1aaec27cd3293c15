// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the lesson file reader on arbitrary bytes.
//
// Every input is either refused with a problem (TLessonProblem; a crash or
// an exception is a finding) or read as a lesson whose eight texts the
// fields' grammar accepts and whose values lie in the fields' ranges. A
// problem of the JSON text has a line and a column, one outside a range the
// range's ends. A lesson read is written out and read again: the second
// reading must give the same texts, title, description, translations and
// windows, its parameters the same bits, and written out again the same
// bytes.
// Any failed check aborts, so libFuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "NumberGrammar.h"
#include "TLessonReader.h"
#include "TLessonWriter.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "FINDING: %s\n", what);
  std::abort();
}

void CheckProblem(const TLessonProblem& problem) {
  using TKind = TLessonProblem::TKind;
  if (problem.Kind == TKind::NotJson && (problem.Line < 1 || problem.Column < 1))
    Fail("a JSON problem without its place");
  if (problem.Kind == TKind::OutOfRange &&
      (problem.Key.empty() || problem.Low.empty() || problem.High.empty()))
    Fail("a value out of range without its range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto read = TLessonReader::Read(bytes);
  if (const auto* problem = std::get_if<TLessonProblem>(&read)) {
    CheckProblem(*problem);
    return 0;
  }
  const TLesson& lesson = std::get<TLesson>(read);
  const TOscillatorParameters values = lesson.Parameters();
  for (std::size_t i = 0; i < lesson.Texts.size(); ++i) {
    if (!ParseNumIOText(lesson.Texts[i])) Fail("a text the grammar refuses was read");
    const TParameterRow& row = TParameterTable::Rows[i];
    const auto value = static_cast<double>(values.*row.Member);
    if (value < row.RangeLow || value > row.RangeHigh) Fail("a value out of range was read");
  }
  const std::string written = TLessonWriter::Bytes(lesson);
  const auto reread = TLessonReader::Read(written);
  if (!std::holds_alternative<TLesson>(reread)) Fail("a lesson written out is refused");
  const TLesson& again = std::get<TLesson>(reread);
  if (again.Texts != lesson.Texts) Fail("texts changed");
  if (again.Title != lesson.Title || again.Description != lesson.Description)
    Fail("title or description changed");
  if (again.Translations != lesson.Translations) Fail("translations changed");
  if (again.Graphs != lesson.Graphs || again.Resonance != lesson.Resonance ||
      again.GraphsTab != lesson.GraphsTab)
    Fail("windows changed");
  if (!again.Parameters().SameAs(lesson.Parameters())) Fail("parameters changed");
  if (TLessonWriter::Bytes(again) != written) Fail("written again, other bytes");
  return 0;
}
