// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "TLessonTexts.h"
#include "TOscillatorParameters.h"
#include "TParameterTable.h"

// One lesson: a title, the teacher's description (Markdown), their
// translations, the eight parameters as texts of the entry fields' grammar,
// and the windows it opens; every text in UTF-8. Json is the whole object of
// the file it came from, so that keys the program does not know are written
// back on save.
//
// Title and Description are the file's own texts (those of the shipped
// lessons are Polish); Translations hold the texts of other languages. The
// window shows the translation for its language where there is one, and
// the lesson's own text elsewhere; all of them are written back on save.
struct TLesson {
  // The parameters' keys in a file, in the panel's order (TParameterTable).
  static constexpr std::array<const char*, 8> ParameterKeys = TParameterTable::Keys();
  // The parameters' members, in the same order.
  static constexpr std::array<Extended TOscillatorParameters::*, 8> ParameterMembers =
      TParameterTable::Members();

  // Whether a window is named by the lesson, and if so whether it is open.
  enum class TWindowState { Unnamed, Closed, Open };

  std::string Title;
  std::string Description;
  std::array<std::string, 8> Texts;  // "0.5", in the grammar of the fields
  TWindowState Graphs = TWindowState::Unnamed;
  std::string GraphsTab;  // "x(t)", "phase" or "energy"; empty: not named
  TWindowState Resonance = TWindowState::Unnamed;
  nlohmann::json Json = nlohmann::json::object();
  // The file's "translations", by language code ("en").
  std::map<std::string, TLessonTexts> Translations;

  // The title shown in `language`: its translation's, else the lesson's own.
  const std::string& TitleIn(const std::string& language) const;

  // Where the description shown in `language` is kept: `language` when its
  // translation has a description, else empty (the lesson's own).
  std::string DescriptionKey(const std::string& language) const;
  // The description kept at `key` (as DescriptionKey gives it), and
  // replacing it.
  const std::string& DescriptionAt(const std::string& key) const;
  void SetDescriptionAt(const std::string& key, const std::string& markdown);
  // The description shown in `language`.
  const std::string& DescriptionIn(const std::string& language) const {
    return DescriptionAt(DescriptionKey(language));
  }

  // The eight values the texts read as (the texts are in the grammar).
  TOscillatorParameters Parameters() const;

  // Texts that read as the bits of `parameters`, as their shortest texts.
  void SetParameters(const TOscillatorParameters& parameters);
};
