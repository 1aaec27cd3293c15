// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebPanel.h"

#include <utility>

#include "ExtendedReal.h"
#include "TSimulation.h"

// Ties the text fields and their arrows to one simulation, row by row through TParameterTable. The
// constructor fills texts and bounds without telling the simulation; SetStartRanges then applies
// the working bounds, hands values over and places the arrows. After that, Edit and Spin change
// one field and hand its value over only when the field reports an accepted change.
const std::array<const char*, TWebPanel::Count> TWebPanel::StartTexts = {
    "0.5", "10.0", "0.0", "0.0", "2.0", "0.0", "0.0", "0.0"};

namespace {

// Expands the table's rows into one initializer, because TWebSpinner has no default constructor to
// fill the array with first.
template <std::size_t... I>
std::array<TWebSpinner, TWebPanel::Count> MakeSpinners(std::index_sequence<I...>) {
  return {TWebSpinner(TParameterTable::Rows[I].SpinMin, TParameterTable::Rows[I].SpinMax)...};
}

}  // namespace

TWebPanel::TWebPanel(TSimulation& simulation)
    : FSimulation(simulation), FSpinners(MakeSpinners(std::make_index_sequence<Count>())) {
  for (std::size_t i = 0; i < Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    FFields[i] = TWebField(StartTexts[i]);
    // Not handed over: the panel is not listening yet, as on the form.
    FFields[i].SetRangeHigh(row.RangeHigh);
    FFields[i].SetRangeLow(row.DesignedLow);
    FSpinners[i].SetPosition(0);
  }
}

void TWebPanel::SetStartRanges() {
  for (std::size_t i = 0; i < Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    if (FFields[i].SetRangeHigh(row.RangeHigh)) HandOver(i);
    if (FFields[i].SetRangeLow(row.RangeLow)) HandOver(i);
  }
  for (std::size_t i = 0; i < Count; ++i) {
    const TWebField& field = FFields[i];
    const TWebSpinner& spinner = FSpinners[i];
    const Extended v = field.Value();
    const Extended span = static_cast<Extended>(spinner.Max()) - spinner.Min();
    const Extended range = static_cast<Extended>(field.RangeHigh()) - field.RangeLow();
    // With limits 0..100 and bounds 0..10, a value of 2 gives 2 * 100 / 10 = 20, so position 21;
    // SetPosition clamps the result.
    FSpinners[i].SetPosition(static_cast<int>(NearbyInt(v * span / range)) + 1);
  }
}

bool TWebPanel::Edit(std::size_t row, const std::string& text) {
  TWebField& field = FFields.at(row);
  if (field.Edit(text)) HandOver(row);
  // Tells about the typed text, even when the field put back its last accepted text and that was
  // handed over.
  return field.Refused();
}

bool TWebPanel::Spin(std::size_t row, bool up) {
  TWebSpinner& spinner = FSpinners.at(row);
  if (!spinner.Press(up)) return false;
  TWebField& field = FFields[row];
  const Extended range = static_cast<Extended>(field.RangeHigh()) - field.RangeLow();
  const Extended span = static_cast<Extended>(spinner.Max()) - spinner.Min();
  // Bounds 0..10 with limits 0..100 give a step of 0.1.
  const double step = static_cast<double>(range / span);
  const Extended v = field.Value();
  const double next = static_cast<double>(up ? v + step : v - step);
  if (field.Write(next)) HandOver(row);
  return true;
}

TOscillatorParameters TWebPanel::Parameters() const {
  TOscillatorParameters p;
  for (std::size_t i = 0; i < Count; ++i) p.*TParameterTable::Rows[i].Member = FFields[i].Value();
  return p;
}

void TWebPanel::HandOver(std::size_t row) {
  FSimulation.SetParameter(TParameterTable::Rows[row].Member, FFields[row].Value());
}
