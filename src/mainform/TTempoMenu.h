// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QWidget;
class TSimulation;

// The teaching items of the "Ruch" menu, after the designed ones: "Krok"
// (F6), one tick of the motion while it does not run, and the "Tempo"
// submenu, whose exclusive items set the simulation's tempo (TTempo's
// divisors and captions). Beside the time display a label tells the tempo
// while it is not the full one; at 1x it is hidden, so that the window looks
// as designed.
class TTempoMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the items to `motion` and the label to `area`, left of `clock`
  // and right-aligned to it; `simulation` must outlive this object.
  TTempoMenu(QMenu* motion, QWidget* area, const QWidget* clock, TSimulation& simulation,
             QObject* parent);

  // Krok ("ActionStep").
  QAction* StepAction() const { return FStep; }

  // Krok, Tempo and the label in the current language (the menu's access
  // keys come after, from the window).
  void ShowTexts();

 private:
  // The tempo's label: "tempo 1/4×", shown while the tempo is not the full
  // one.
  void ShowTempo();

  TSimulation& FSimulation;
  QAction* FStep;                       // owned through Qt
  QMenu* FTempoMenu;                    // owned through Qt
  QActionGroup* FTempoItems = nullptr;  // owned through Qt
  QLabel* FTempoLabel = nullptr;        // owned through Qt
};
