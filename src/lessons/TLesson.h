// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QString>
#include <array>

#include "TOscillatorParameters.h"
#include "TParameterTable.h"

// One lesson: a title, the teacher's description (Markdown), the eight
// parameters as texts of the entry fields' grammar, and the windows it
// opens. Json is the whole object of the file it came from, so that keys
// the program does not know are written back on save.
struct TLesson {
  // The parameters' keys in a file, in the panel's order (TParameterTable).
  static constexpr std::array<const char*, 8> ParameterKeys = TParameterTable::Keys();
  // The parameters' members, in the same order.
  static constexpr std::array<Extended TOscillatorParameters::*, 8> ParameterMembers =
      TParameterTable::Members();

  // Whether a window is named by the lesson, and if so whether it is open.
  enum class TWindowState { Unnamed, Closed, Open };

  QString Title;
  QString Description;
  std::array<QString, 8> Texts;  // "0.5", in the grammar of the fields
  TWindowState Graphs = TWindowState::Unnamed;
  QString GraphsTab;  // "x(t)", "phase" or "energy"; empty: not named
  TWindowState Resonance = TWindowState::Unnamed;
  QJsonObject Json;
  // The key of the file's "translations" that the title and description
  // were read from (the window's language), or empty for the file's own
  // texts; a save writes them back where they came from.
  QString TextsLanguage;

  // The eight values the texts read as (the texts are in the grammar).
  TOscillatorParameters Parameters() const;

  // Texts that read as the bits of `parameters`, as their shortest texts.
  void SetParameters(const TOscillatorParameters& parameters);
};
