// SPDX-License-Identifier: GPL-3.0-or-later
#include "TParameterPanel.h"

#include <QLineEdit>

#include "Guarded.h"
#include "HelpContexts.h"
#include "TNumIO.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"
#include "TUpDown.h"
#include "ui_TShapesForm.h"

// Ties the eight number fields and their spin buttons to the simulation, one row of FRows for each
// entry of TParameterTable. A spin click writes a new value into its row's field, and a field's
// OnChange passes that field's value on to the simulation. A frequency requested through the
// adapter is written into the eighth field. The constructor gives the fields their designed lower
// limits; SetStartRanges later replaces these with the table's RangeLow and positions the
// spinners.
TParameterPanel::TParameterPanel(const Ui::TShapesForm& ui, TSimulation& simulation,
                                 TSimulationAdapter& adapter, QObject* parent)
    : QObject(parent), FFrequencyField(ui.NumIO8), FSimulation(simulation) {
  setObjectName(QStringLiteral("ParameterPanel"));
  // The fields and spin buttons in the parameter table's order.
  const std::array<TNumIO*, 8> fields = {ui.NumIO1, ui.NumIO2, ui.NumIO3, ui.NumIO4,
                                         ui.NumIO5, ui.NumIO6, ui.NumIO7, ui.NumIO8};
  const std::array<TUpDown*, 8> spinners = {ui.UpDown1, ui.UpDown2, ui.UpDown3, ui.UpDown4,
                                            ui.UpDown5, ui.UpDown6, ui.UpDown7, ui.UpDown8};
  // The two lists above are written by hand, so a table of another size stops the build here.
  static_assert(TParameterTable::Count == 8);
  for (std::size_t i = 0; i < FRows.size(); ++i) {
    FRows[i] = {fields[i], spinners[i], &TParameterTable::Rows[i]};
  }
  for (const TRow& row : FRows) {
    row.Field->SetRangeHigh(row.Spec->RangeHigh);
    row.Field->SetRangeLow(row.Spec->DesignedLow);
    row.Field->SetHelpContext(help::Fields);
    row.Spinner->SetMin(row.Spec->SpinMin);
    row.Spinner->SetMax(row.Spec->SpinMax);
    row.Spinner->SetPosition(0);
    connect(row.Field, &TNumIO::OnChange, this, &TParameterPanel::FieldChanged);
    connect(row.Spinner, &TUpDown::OnClick, this, &TParameterPanel::SpinnerClicked);
  }
  connect(&adapter, &TSimulationAdapter::FrequencyRequested, this,
          [this](double w) { Guarded([this, w] { FFrequencyField->SetValue(w); }); });
}

void TParameterPanel::SetStartRanges() {
  for (const TRow& row : FRows) {
    row.Field->SetRangeHigh(row.Spec->RangeHigh);
    row.Field->SetRangeLow(row.Spec->RangeLow);
  }
  for (const TRow& row : FRows) {
    const Extended v = row.Field->Value();
    const Extended span = static_cast<Extended>(row.Spinner->Max()) - row.Spinner->Min();
    const Extended range = static_cast<Extended>(row.Field->RangeHigh()) - row.Field->RangeLow();
    // With a value of 5, a range of 20 and a span of 100, this gives 5 * 100 / 20 = 25, plus one:
    // position 26.
    row.Spinner->SetPosition(static_cast<int>(NearbyInt(v * span / range)) + 1);
  }
}

TOscillatorParameters TParameterPanel::Parameters() const {
  TOscillatorParameters p;
  // Member is a pointer to a member, so one loop fills the structure without naming a parameter.
  for (const TRow& row : FRows) p.*row.Spec->Member = row.Field->Value();
  return p;
}

void TParameterPanel::ShowText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  // setText leaves the cursor at the end, which would scroll a text wider than the box away from
  // its beginning.
  edit->setCursorPosition(0);
}

void TParameterPanel::FieldChanged(TNumIO* sender) {
  Guarded([this, sender] {
    for (const TRow& row : FRows) {
      if (sender == row.Field) FSimulation.SetParameter(row.Spec->Member, row.Field->Value());
    }
  });
}

void TParameterPanel::SpinnerClicked(TUpDown* sender, TUDBtnType button) {
  Guarded([this, sender, button] {
    for (const TRow& row : FRows) {
      if (sender != row.Spinner) continue;
      const Extended range = static_cast<Extended>(row.Field->RangeHigh()) - row.Field->RangeLow();
      const Extended span = static_cast<Extended>(row.Spinner->Max()) - row.Spinner->Min();
      // One click moves the value by one spinner position's share of the range: a range of 20 over
      // a span of 100 gives 0.2, so 5 becomes 5.2 or 4.8. The start is the field's own value, so a
      // typed number is stepped from where it stands.
      const double step = static_cast<double>(range / span);
      const Extended v = row.Field->Value();
      const double next = static_cast<double>(button == TUDBtnType::btNext ? v + step : v - step);
      row.Field->SetValue(next);
    }
  });
}
