// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

#include "TLesson.h"
#include "TOscillatorParameters.h"

// What the lessons need of the main window (TLessonController): the panel's
// parameters, writing its fields, the motion, the graphs and resonance
// windows, and help.
class TLessonHost {
 public:
  virtual ~TLessonHost() = default;

  // The eight parameters as the panel's fields hold them.
  virtual TOscillatorParameters PanelParameters() const = 0;

  // Writes the eight fields as if typed (the ranges and change events apply).
  virtual void ShowParameterTexts(const std::array<QString, 8>& texts) = 0;

  // Stops the motion and puts the block back at its initial position.
  virtual void ResetMotion() = 0;

  // Opens or closes the graphs and resonance windows as `lesson` names them,
  // and shows the graphs' tab it names; a window opened so is not made the
  // active one.
  virtual void ShowLessonWindows(const TLesson& lesson) = 0;

  // The graphs and resonance windows into `lesson`: open or closed, and the
  // graphs' tab in view.
  virtual void PutLessonWindows(TLesson& lesson) const = 0;

  // Opens the help at `context` (HelpContexts.h).
  virtual void ShowHelp(int context) = 0;

 protected:
  TLessonHost() = default;
  TLessonHost(const TLessonHost&) = default;
  TLessonHost& operator=(const TLessonHost&) = default;
};
