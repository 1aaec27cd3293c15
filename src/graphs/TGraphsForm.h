// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>
#include <limits>

#include "TEnergyBalance.h"
#include "TExactMotion.h"
#include "TMotionRecord.h"
#include "TPlotWindow.h"
#include "TSampleExtents.h"

class QCheckBox;
class QCPGraph;
class QCPCurve;
class QCustomPlot;
class QTabWidget;
class TSimulationAdapter;

// The graphs window: the last Span seconds of the recorded motion in three
// tabs, "x(t)" (position, velocity and driving force against time, with the
// detected peaks), "Portret fazowy" (velocity against position) and
// "Energia" (kinetic, potential and total energy against time); Ctrl+PgDown
// and Ctrl+PgUp go to the next and the previous tab. The x(t) tab's three
// value axes have their zeros at the same height, so that the phases of x, v
// and the drive can be compared by eye. The legends lie in a row of their
// own under the plots and hide no data. Its "Plik" menu (TPlotWindow) saves
// the recorded samples as comma-separated values or the graph in view as a
// PNG or PDF picture headed by the model's current parameters.
//
// The time axes span Span seconds and one step more, and move on by whole
// steps, so that they always show the last Span seconds but change only now
// and then. The window reads the record and never changes it. When the
// record has changed (MotionChanged) it redraws the tab in view, once;
// while the window is hidden or minimized it only notes that it is behind
// and catches up when it is shown again. While the axes stay, a tick adds
// its pieces of the lines against time to what is drawn, and only the part
// of the plot that changed goes to the screen again.
class TGraphsForm : public TPlotWindow {
  Q_OBJECT

 public:
  // The span of time drawn, s.
  static constexpr double Span = 20.0;

  // A window of its own, owned by `owner` through Qt, drawing the record of
  // the simulation of `adapter`, which must outlive it, and redrawn when it
  // ticks or is reset.
  TGraphsForm(const TSimulationAdapter& adapter, QWidget* owner);

  // The record has new samples or has been cleared.
  void MotionChanged();

  QTabWidget* Tabs = nullptr;          // "x(t)", "Portret fazowy", "Energia", "Bilans energii"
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

  // The x(t) tab's exact solution (TExactMotion) from the same initial
  // conditions and the current parameters, shown with "Teoria" as a dashed
  // line, and the simulated minus the exact position, shown with "różnica"
  // on an axis of its own. The boxes stand beside the tabs while x(t) is in
  // view, and are disabled, saying why, when the case has no closed form.
  QCPGraph* GraphTheory = nullptr;      // exact x, m
  QCPGraph* GraphDifference = nullptr;  // simulated x minus exact x, m
  QCheckBox* TheoryBox = nullptr;       // "Teoria"
  QCheckBox* DifferenceBox = nullptr;   // "różnica"

  // The "Bilans energii" tab: the energy balance (TEnergyBalance) summed over
  // the samples from the reset while the window shows, against time.
  QCustomPlot* PlotBalance = nullptr;
  QCPGraph* GraphMechanical = nullptr;  // mechanical energy less the initial, J
  QCPGraph* GraphViscousWork = nullptr;
  QCPGraph* GraphFrictionWork = nullptr;
  QCPGraph* GraphDriveWork = nullptr;
  QCPGraph* GraphChanges = nullptr;   // the energy's jumps at changes of m and k, J
  QCPGraph* GraphResidual = nullptr;  // what the scheme added or removed, J

  // The help of the part in view: the balance tab, the theory boxes, or the
  // window.
  int HelpContextInView() const override;

  // How many times a tab's graphs have been drawn from the record.
  int Redraws() const { return FRedraws; }

 protected:
  // The recorded samples as comma-separated values (MotionCsv).
  QByteArray DataBytes() const override;
  // The tab in view, drawn from the record.
  QCustomPlot& PlotInView() override;
  // "Wykresy: " and the tab's caption.
  QString PictureTitle() const override;
  // The model's current parameters (ParametersLine).
  QString PictureTitleLine() const override;
  // "ruch_<tag>.csv" for the data, "wykres_<tag>.png" for a picture, the tag
  // naming the model's current parameters (ParametersFileTag).
  QString ProposedFileName(TSaveKind kind) const override;

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The title, the tabs, the axes and the legends in the current language.
  void ShowTexts();
  void Redraw();
  // The parameters changed: a new exact solution, and the boxes say whether
  // there is one.
  void ParametersChanged();
  // Enables the theory boxes and gives their hints (or why there is no exact
  // solution), in the current language.
  void ShowTheoryHints();
  // Shows or hides the theory and difference lines as the boxes say.
  void ShowTheory();
  // Takes the record's new samples into the balance.
  void FeedBalance();
  bool FillBalance();
  // The time of the newest point the lines of `tab` against time hold, or
  // -infinity (also for the phase portrait).
  double LastDrawnTime(const QWidget* tab) const;
  // The two ways of drawing only what changed; each returns false when it
  // cannot, and the whole plot is drawn instead.
  bool DrawNewPieces(QCustomPlot& plot, double drawnUntil);
  bool RedrawLines(QCustomPlot& plot);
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

  const TSimulationAdapter& FAdapter;
  const TMotionRecord& FRecord;
  // The extents that fit each tab's value axes, kept block by block.
  TSampleExtents<3> FMotionExtents;
  TSampleExtents<2> FPhaseExtents;
  TSampleExtents<3> FEnergyExtents;
  bool FBehind = true;    // the tab in view missed changes: draw all of it again
  bool FRebuilt = false;  // this redraw's lines were filled anew: draw all of them
  QRectF FChanged;        // where this redraw changed the phase portrait, pixels
  // What each tab's graphs hold: the record's generation and SamplesAdded
  // when they were last filled.
  struct TShown {
    std::uint64_t Generation = ~std::uint64_t{0};
    std::uint64_t Samples = 0;
  };
  TShown FShown[3];
  TExactMotion FExact;
  // The window's own balance, not the simulation's: its lines need the
  // balance at every sample, and after a time hidden it starts from the
  // oldest sample the record still holds.
  TEnergyBalance FBalance;
  TShown FBalanceShown;          // the samples the balance has taken
  bool FBalanceCleared = false;  // the balance's lines started again since the last redraw
  // The time of the newest point of the balance's lines when the tab was
  // last drawn: they grow while other tabs are in view.
  double FBalanceDrawnUntil = -std::numeric_limits<double>::infinity();
  int FRedraws = 0;
};
