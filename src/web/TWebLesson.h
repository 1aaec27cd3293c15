// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "TLesson.h"
#include "TLessonDocument.h"
#include "TLessonProblem.h"

class TWebOscillator;

// The page's open lesson, as the desktop's lesson controller keeps it
// (TLessonController): a lesson file's bytes read by the one lesson reader
// (TLessonReader), the whole file checked before anything changes; opening
// writes the eight fields as typed texts and resets the motion; saving gives
// the file's bytes (TLessonWriter) for the lesson as the page holds it now.
// The page shows the title and the description, and the graphs the lesson
// names; it words a problem itself, in its language.
class TWebLesson {
 public:
  // Opens the lesson in `bytes` (the file `name`; a shipped lesson when
  // `shipped`) on `oscillator`, the description in view being the one for
  // `language` ("pl", "en"). Returns the problem instead, and changes nothing,
  // when the bytes are no lesson this program opens.
  std::optional<TLessonProblem> Open(TWebOscillator& oscillator, std::string_view bytes,
                                     const std::string& name, bool shipped,
                                     const std::string& language);

  bool IsOpen() const { return FDocument.IsOpen(); }
  // The open lesson's file name (the shipped lesson's key), or empty.
  const std::string& Name() const { return FDocument.Path(); }
  bool Shipped() const { return FDocument.Shipped(); }

  // The open lesson as opened: its title and description in `language`, the
  // graphs' window (whether named and open) and tab ("x(t)", "phase",
  // "energy", or empty).
  const std::string& Title(const std::string& language) const;
  const std::string& Description(const std::string& language) const;
  TLesson::TWindowState Graphs() const { return FDocument.Saved().Graphs; }
  const std::string& GraphsTab() const { return FDocument.Saved().GraphsTab; }

  // The panel's parameters changed: whether the lesson now differs from its
  // file.
  bool ParametersChanged(const TWebOscillator& oscillator);
  bool Modified() const { return FDocument.Modified(); }

  // The file's bytes for the lesson as the page holds it now: the open
  // lesson's title, translations and unknown keys (a new lesson titled
  // `newTitle`), the fields' values as their shortest texts, and the graphs
  // open (on `graphsTab`) or closed.
  std::string Bytes(const TWebOscillator& oscillator, bool graphsOpen, const std::string& graphsTab,
                    const std::string& newTitle) const;

 private:
  TLessonDocument FDocument;
};
