// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "ExtendedReal.h"
#include "TOscillatorParameters.h"
#include "TParameterTable.h"
#include "TUDBtnType.h"

class QLineEdit;
class TNumIO;
class TSimulation;
class TSimulationAdapter;
class TUpDown;

namespace Ui {
class TShapesForm;
}

// The parameter panel of the main window: the designed form's eight fields
// (NumIO1 ... NumIO8) and their spin buttons (UpDown1 ... UpDown8), in the
// order of TParameterTable. A field that accepts a text hands its value once
// to the simulation; a spin button click writes its field's value one step
// up or down; a drive frequency asked for through the adapter is written
// into the w field as if typed. Not a widget: it works on the form's
// controls, which the window owns.
class TParameterPanel : public QObject {
  Q_OBJECT

 public:
  // One row of the panel: field, spinner and the parameter's row of the
  // table (its member, the field's range, the spinner's limits and the lower
  // bound the form gives the field before start-up sets its range).
  struct TRow {
    TNumIO* Field;
    TUpDown* Spinner;
    const TParameterRow* Spec;  // the parameter's row of TParameterTable
  };
  using TRows = std::array<TRow, TParameterTable::Count>;

  // The panel of the designed form `ui` as the form designs it: the fields'
  // upper bounds and designed lower bounds, help, the spinners' limits at
  // position 0; from now on the fields hand their values to `simulation`
  // and the w field takes the frequencies asked for through `adapter`.
  TParameterPanel(const Ui::TShapesForm& ui, TSimulation& simulation, TSimulationAdapter& adapter,
                  QObject* parent);

  // The start-up ranges, upper bound first (each write re-checks the
  // field's text, which then hands its value over), and then the spinners'
  // positions, one more than the value's proportional place.
  void SetStartRanges();

  const TRows& Rows() const { return FRows; }

  // The eight parameters as the fields hold them.
  TOscillatorParameters Parameters() const;

  // A text written by the program is shown from its first character, as an
  // edit control shows it: caret and view at the start. A field takes it as
  // typed.
  static void ShowText(QLineEdit* edit, const QString& text);

 private:
  void FieldChanged(TNumIO* sender);
  void SpinnerClicked(TUpDown* sender, TUDBtnType button);

  TRows FRows;
  TNumIO* FFrequencyField;
  TSimulation& FSimulation;
};
