// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "TOscillatorParameters.h"
#include "TParameterTable.h"
#include "TWebField.h"
#include "TWebSpinner.h"

class TSimulation;

// The page's parameter panel: eight fields with their spin arrows in the
// order of TParameterTable (m, k, f, u, x0, v0, F, w), started from the
// desktop form's texts, with its ranges and spin limits. A field that takes
// a text hands its value once to the simulation; an arrow writes its field's
// value one step up or down; the page shows what the fields hold.
class TWebPanel {
 public:
  static constexpr std::size_t Count = TParameterTable::Count;

  // The form's texts ("0.5", "10.0", "0.0", "0.0", "2.0", "0.0", "0.0",
  // "0.0"), the fields' upper bounds and designed lower bounds, the spin
  // limits at position 0; handing over to `simulation` from now on.
  explicit TWebPanel(TSimulation& simulation);

  // The start-up ranges, upper bound first (each write checks the field's
  // text again, which hands its value over), then the arrows' positions, one
  // more than the value's proportional place.
  void SetStartRanges();

  const TWebField& Field(std::size_t row) const { return FFields.at(row); }
  const TWebSpinner& Spinner(std::size_t row) const { return FSpinners.at(row); }

  // A text typed into a field: whether the field refused it (it then holds
  // its last accepted text again). An accepted change is handed over.
  bool Edit(std::size_t row, const std::string& text);
  // An arrow of a row pressed: the field's value one step (range / span) up
  // or down, written as the program writes a value, which the field may
  // refuse (out of range). Returns whether the arrow moved.
  bool Spin(std::size_t row, bool up);

  // The eight parameters as the fields hold them.
  TOscillatorParameters Parameters() const;

  // The form's start texts, in the table's order.
  static const std::array<const char*, Count> StartTexts;

 private:
  void HandOver(std::size_t row);

  TSimulation& FSimulation;
  std::array<TWebField, Count> FFields;
  std::array<TWebSpinner, Count> FSpinners;
};
