// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebLesson.h"

#include <cstddef>
#include <utility>
#include <variant>

#include "TLessonReader.h"
#include "TLessonWriter.h"
#include "TWebOscillator.h"

// Moves a lesson between file bytes, the oscillator's fields and the lesson document. Opening
// types the texts into the fields and then stores what the fields hold, so a text that a field
// refuses is replaced in the stored lesson by the field's own value. Later calls set the panel's
// parameters against that stored lesson.
std::optional<TLessonProblem> TWebLesson::Open(TWebOscillator& oscillator, std::string_view bytes,
                                               const std::string& name, bool shipped,
                                               const std::string& language) {
  std::variant<TLesson, TLessonProblem> read = TLessonReader::Read(bytes);
  // Returned before the oscillator or FDocument is touched, so a lesson already open stays as it
  // was.
  if (auto* problem = std::get_if<TLessonProblem>(&read)) return std::move(*problem);
  TLesson lesson = std::get<TLesson>(std::move(read));
  // The fields as typed texts, then the motion reset.
  for (std::size_t i = 0; i < lesson.Texts.size(); ++i)
    oscillator.Edit(static_cast<int>(i), lesson.Texts[i]);
  oscillator.Reset();
  // The lesson as the page now holds it: the values as their shortest texts.
  lesson.SetParameters(oscillator.Panel().Parameters());
  FDocument.Open(lesson, name, shipped, std::string(), lesson.DescriptionKey(language));
  return std::nullopt;
}

const std::string& TWebLesson::Title(const std::string& language) const {
  return FDocument.Saved().TitleIn(language);
}

const std::string& TWebLesson::Description(const std::string& language) const {
  return FDocument.Saved().DescriptionIn(language);
}

bool TWebLesson::ParametersChanged(const TWebOscillator& oscillator) {
  if (FDocument.IsOpen()) FDocument.SetParameters(oscillator.Panel().Parameters());
  return FDocument.Modified();
}

std::string TWebLesson::Bytes(const TWebOscillator& oscillator, bool graphsOpen,
                              const std::string& graphsTab, const std::string& newTitle) const {
  // Works on a copy, so saving leaves the open lesson and its modified state alone.
  TLesson lesson = FDocument.Current();
  // newTitle counts only when no lesson is open; an open one keeps its own title.
  if (!FDocument.IsOpen()) lesson.Title = newTitle;
  lesson.SetParameters(oscillator.Panel().Parameters());
  lesson.Graphs = graphsOpen ? TLesson::TWindowState::Open : TLesson::TWindowState::Closed;
  lesson.GraphsTab = graphsTab;
  return TLessonWriter::Bytes(lesson);
}
