// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "TMotionRecord.h"
#include "TSampleExtents.h"

class QAction;
class QCPGraph;
class QCPCurve;
class QCustomPlot;
class QMenu;
class QTabWidget;
class TMotionEvents;

// The graphs window: the last Span seconds of the recorded motion in three
// tabs, "x(t)" (position, velocity and driving force against time, with the
// detected peaks), "Portret fazowy" (velocity against position) and
// "Energia" (kinetic, potential and total energy against time). Its "Plik"
// menu saves the recorded samples as comma-separated values or the graph in
// view as a PNG or PDF picture.
//
// The time axes span Span seconds and one step more, and move on by whole
// steps, so that they always show the last Span seconds but change only now
// and then. The window reads the record and never changes it. When the
// record has changed (MotionChanged) it redraws the tab in view, once;
// while the window is hidden or minimized it only notes that it is behind
// and catches up when it is shown again.
class TGraphsForm : public QMainWindow {
  Q_OBJECT

 public:
  // The span of time drawn, s.
  static constexpr double Span = 20.0;

  // Asks for the name of a file to write: caption, suggested name and filter;
  // an empty result cancels.
  using TFileNameAsker = std::function<QString(QWidget* parent, const QString& caption,
                                               const QString& name, const QString& filter)>;

  // A window of its own, owned by `owner` through Qt, drawing the record of
  // `events`, which must outlive it, and redrawn when it ticks or is reset.
  TGraphsForm(const TMotionEvents& events, QWidget* owner);

  // The record has new samples or has been cleared.
  void MotionChanged();

  // Writes the recorded samples as comma-separated values, or the graph in
  // view as a picture (PDF for a name ending in ".pdf", PNG otherwise). The
  // file is replaced only when the whole text or picture has been written; a
  // failure leaves any earlier file as it was and is reported in a message
  // box. Returns whether the file was written.
  bool SaveData(const QString& fileName);
  bool SaveImage(const QString& fileName);

  // Replaces the save dialog (for tests); a null asker restores it.
  void SetFileNameAsker(TFileNameAsker asker);

  QMenu* FileMenu = nullptr;           // "Plik"
  QAction* ActionSaveData = nullptr;   // "Zapisz dane (CSV)…", Ctrl+S
  QAction* ActionSaveImage = nullptr;  // "Zapisz obraz…", Ctrl+Shift+S
  QTabWidget* Tabs = nullptr;          // "x(t)", "Portret fazowy", "Energia"
  QCustomPlot* PlotMotion = nullptr;   // x(t) tab
  QCustomPlot* PlotPhase = nullptr;    // phase portrait tab
  QCustomPlot* PlotEnergy = nullptr;   // energy tab
  QCPGraph* GraphX = nullptr;          // x, m
  QCPGraph* GraphV = nullptr;          // v, m/s
  QCPGraph* GraphDrive = nullptr;      // driving force, N
  QCPGraph* GraphPeaks = nullptr;      // detected peaks of x, m
  QCPCurve* CurvePhase = nullptr;      // v against x
  QCPGraph* GraphKinetic = nullptr;    // kinetic energy, J
  QCPGraph* GraphPotential = nullptr;  // potential energy, J
  QCPGraph* GraphTotal = nullptr;      // their sum, J

  // How many times a tab's graphs have been drawn from the record.
  int Redraws() const { return FRedraws; }

 signals:
  // F1 in the window: help on the graphs.
  void HelpRequested(int context);

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ActionSaveDataExecute();
  void ActionSaveImageExecute();
  void Redraw();
  // Each fills the graphs of its tab and returns whether an axis changed.
  bool FillMotion();
  bool FillPhase();
  bool FillEnergy();
  std::size_t FirstSampleFrom(double from) const;
  // The first sample of a tab that it does not hold yet (from `first` on),
  // and notes that it now holds them all; `rebuilt` tells whether the tab
  // must start again, empty.
  std::size_t FirstNewSample(int tab, std::size_t first, bool axesChanged, bool& rebuilt);
  double LastTime() const;
  bool Showing() const;
  void ReportFailure(const QString& fileName, const QString& reason);
  QString AskFileName(const QString& caption, const QString& name, const QString& filter);

  const TMotionRecord& FRecord;
  // The extents that fit each tab's value axes, kept block by block.
  TSampleExtents<3> FMotionExtents;
  TSampleExtents<2> FPhaseExtents;
  TSampleExtents<3> FEnergyExtents;
  TFileNameAsker FAsker;
  bool FBehind = true;  // the tab in view missed changes: draw all of it again
  // What each tab's graphs hold: the record's generation and SamplesAdded
  // when they were last filled.
  struct TShown {
    std::uint64_t Generation = ~std::uint64_t{0};
    std::uint64_t Samples = 0;
  };
  TShown FShown[3];
  int FRedraws = 0;
};
