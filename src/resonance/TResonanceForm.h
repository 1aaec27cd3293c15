// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "SweepRefusal.h"
#include "TOscillatorParameters.h"
#include "TPlotWindow.h"
#include "TResonancePoint.h"
#include "TSweepOptions.h"

class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QCPLayoutGrid;
class QCPTextElement;
class QCustomPlot;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TSimulationAdapter;
class TResonanceSweep;

// The resonance explorer: the steady amplitude and phase lag of the
// oscillator against the drive frequency w, measured by running the model at
// each w on worker threads, beside the textbook curves of the viscous
// oscillator (drawn when f > 0 and there is no dry friction). The natural
// frequency and the panel's current w are marked; clicking a measured point
// asks for that w. The curve can be saved as CSV and as a PNG or PDF image
// (the "Plik" menu of TPlotWindow). It follows the model's parameters
// through the simulation's adapter.
//
// A measured curve keeps the parameters it was measured with. When the
// model's parameters differ from them (in anything but w, which a sweep sets
// itself at every point), its points are drawn grey under a caption naming
// those earlier parameters, while the textbook curves and the natural
// frequency's mark follow the model. A sweep measures the parameters of its
// start; its points appear as they are finished, and its range stays as it
// is until it ends. A sweep that cannot be made (CheckSweep) is refused with
// a message in the status line. While the motion runs, the sweep leaves one
// hardware thread to the animation.
//
// A separate top-level window; its parent (the main window) owns it.
class TResonanceForm : public TPlotWindow {
  Q_OBJECT

 public:
  // Interval at which a running sweep's progress is shown, ms.
  static constexpr int PollInterval = 100;

  // `adapter` must outlive the window.
  TResonanceForm(TSimulationAdapter& adapter, QWidget* parent);
  ~TResonanceForm() override;

  // Starts a sweep of the model's parameters over the range in the window,
  // or says in the status line why it cannot be made (no-op while one runs).
  void StartSweep();
  // Stops a running sweep; the finished points stay.
  void CancelSweep();
  bool Running() const { return FSweep != nullptr; }
  // Shows the progress and the points finished so far; takes the results
  // once every worker has finished.
  void PollSweep();
  // Waits for a running sweep to finish and takes its results (for tests and
  // scripts; the window itself never blocks).
  void FinishSweep();

  // The measured points of the last sweep that are finished, in frequency
  // order (while a sweep runs, those finished so far).
  const std::vector<TResonancePoint>& Points() const { return FResult.Points; }
  // The parameters the points were measured with (those of the sweep's
  // start); the model's while there are none.
  const TOscillatorParameters& MeasuredParameters() const { return FResult.Parameters; }
  // Whether the points shown belong to parameters other than the model's
  // (w aside): they are drawn grey, under a caption naming them.
  bool ShowsEarlierParameters() const;

  // The curve as CSV (see ResonanceCsv), with the parameters it was
  // measured under.
  QString CsvText() const;
  // The parameters of the curve shown, as a picture's title line names them.
  QString ParametersTitle() const;

  // The status line's message for a refused sweep (None: empty).
  QString RefusalMessage(TSweepRefusal refusal) const;
  // The workers a sweep started now would run on (fewer while the motion
  // runs, so that the animation keeps pace).
  unsigned SweepThreads() const;

  QCustomPlot* Plot() const { return FPlot; }
  QDoubleSpinBox* FromBox() const { return FFromBox; }
  QDoubleSpinBox* ToBox() const { return FToBox; }
  QSpinBox* PointsBox() const { return FPointsBox; }
  QPushButton* StartButton() const { return FStartButton; }
  QPushButton* CancelButton() const { return FCancelButton; }
  QProgressBar* Progress() const { return FProgress; }
  QLabel* Status() const { return FStatus; }
  // The measured points (settled, and not settled) and the textbook curve
  // in the amplitude plot, and the caption over the plots.
  QCPGraph* AmplitudeGraph() const { return FAmplitude; }
  QCPGraph* AmplitudeUnsettledGraph() const { return FAmplitudeUnsettled; }
  QCPGraph* AmplitudeTextbookGraph() const { return FAmplitudeTextbook; }
  QCPTextElement* Caption() const { return FCaption; }

  // Axis coordinates of a measured point in the amplitude plot, in pixels of
  // the plot widget.
  QPointF AmplitudePointPixel(std::size_t index) const;

 protected:
  // CsvText in UTF-8.
  QByteArray DataBytes() const override;
  QCustomPlot& PlotInView() override;
  // "rezonans_<tag>.csv" for the data, "rezonans_<tag>.png" for a picture,
  // the tag naming the main parameters of the curve (ParametersFileTag).
  QString ProposedFileName(TSaveKind kind) const override;
  // ParametersTitle: the parameters of the curve shown.
  QString PictureTitleLine() const override { return ParametersTitle(); }

  void closeEvent(QCloseEvent* event) override;
  // Another language: every text of the window again.
  void changeEvent(QEvent* event) override;

 private:
  // A measured curve and the parameters it was measured with.
  struct TMeasuredCurve {
    TOscillatorParameters Parameters;
    double From = 0, To = 0;              // the range asked for, rad/s
    std::vector<TResonancePoint> Points;  // the finished ones, in frequency order
  };

  // The model's parameters changed: they are the start of the next sweep,
  // and, when no sweep runs, a new natural frequency puts the range back to
  // its default, 0.2 to 2 times it; the drive frequency w is marked.
  void ParametersChanged();
  // Puts the range to its default when the natural frequency changed.
  void FollowNaturalFrequency();
  // Takes the points finished since the last call; true when there were any.
  bool TakeFinishedPoints();
  void BuildPlot();
  void ShowCurves();
  void ShowMarks();
  void ShowCaption();
  void ShowTexts();
  void ShowStatus();
  void ShowControls();
  // Whether the model's parameters differ from the curve's (w aside).
  bool ParametersDiffer() const;

  TSimulationAdapter& FAdapter;
  const TSweepOptions FOptions;  // how every sweep measures
  TMeasuredCurve FResult;        // the curve shown
  double FNaturalW = -1;         // of the range's default; 0 when undefined, -1 before any
  std::unique_ptr<TResonanceSweep> FSweep;
  std::vector<bool> FTaken;  // the running sweep's points already in FResult
  unsigned FSweepThreads = 0;
  QString FRefusal;  // why the last request was refused, until the next change
  TSweepRefusal FRefusalKind = TSweepRefusal::None;

  QDoubleSpinBox* FFromBox = nullptr;
  QDoubleSpinBox* FToBox = nullptr;
  QSpinBox* FPointsBox = nullptr;
  QPushButton* FStartButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QProgressBar* FProgress = nullptr;
  QLabel* FStatus = nullptr;
  QLabel* FFromLabel = nullptr;
  QLabel* FToLabel = nullptr;
  QLabel* FPointsLabel = nullptr;
  QTimer* FPollTimer = nullptr;

  QCustomPlot* FPlot = nullptr;
  QCPGraph* FAmplitude = nullptr;           // settled points
  QCPGraph* FAmplitudeUnsettled = nullptr;  // points that hit the time limit
  QCPGraph* FAmplitudeTextbook = nullptr;
  QCPGraph* FPhase = nullptr;
  QCPGraph* FPhaseUnsettled = nullptr;
  QCPGraph* FPhaseTextbook = nullptr;
  QCPItemStraightLine* FNaturalLines[2] = {};
  QCPItemStraightLine* FCurrentLines[2] = {};
  QCPItemText* FNaturalLabel = nullptr;
  QCPItemText* FCurrentLabel = nullptr;
  QCPLayoutGrid* FHeader = nullptr;    // above the plots: the legend, then the caption
  QCPTextElement* FCaption = nullptr;  // in the header while the points are stale
};
