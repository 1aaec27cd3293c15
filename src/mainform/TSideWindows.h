// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "TLesson.h"

class QWidget;
class TGraphsForm;
class THelpViewer;
class TResonanceForm;
class TSimulationAdapter;

// The windows beside the main one: the graphs, the resonance explorer and
// the help. Each is made on first use, as a child of the main window, and
// hears of the motion through the simulation's adapter; the plot windows'
// help requests come here. Each time a window opens it comes back where it
// was, unless that place is now taken by the main window or another one in
// view (TWindowPlaces).
class TSideWindows : public QObject {
  Q_OBJECT

 public:
  TSideWindows(QWidget& main, TSimulationAdapter& adapter);

  // Each window, or null until it is first opened.
  TGraphsForm* GraphsForm() const { return FGraphsForm; }
  TResonanceForm* ResonanceForm() const { return FResonanceForm; }
  THelpViewer* HelpViewer() const { return FHelpViewer; }

  // Opens (or raises) a window; one opened by a lesson is not made the
  // active one (`activate` false), so that the lesson's description can stay
  // in front.
  void ShowGraphs(bool activate = true);
  void ShowResonance(bool activate = true);
  // The help at the section of `context` (HelpContexts.h).
  void ShowHelp(int context);

  // The windows a lesson names: opened (the graphs at the lesson's tab) or
  // hidden; a window the lesson does not name stays as it is.
  void ShowForLesson(const TLesson& lesson);
  // Which of the two plot windows are open, and the graphs' tab, into
  // `lesson`.
  void PutIntoLesson(TLesson& lesson) const;

  // Closes every window that has been made.
  void CloseAll();

 private:
  template <class TWindow>
  void Show(TWindow*& window, bool activate);

  QWidget& FMain;
  TSimulationAdapter& FAdapter;
  TGraphsForm* FGraphsForm = nullptr;        // owned by the main window through Qt
  TResonanceForm* FResonanceForm = nullptr;  // owned by the main window through Qt
  THelpViewer* FHelpViewer = nullptr;        // owned by the main window through Qt
};
