// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "TOscillatorParameters.h"
#include "TPlotWindow.h"
#include "TResonancePoint.h"
#include "TSweepOptions.h"

class QCPGraph;
class QCPItemStraightLine;
class QCPItemText;
class QCustomPlot;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TMotionEvents;
class TResonanceSweep;

// The resonance explorer: the steady amplitude and phase lag of the
// oscillator against the drive frequency w, measured by running the model at
// each w on worker threads, beside the textbook curves of the viscous
// oscillator (drawn when f > 0 and there is no dry friction). The natural
// frequency and the panel's current w are marked; clicking a measured point
// asks for that w. The curve can be saved as CSV and as a PNG or PDF image
// (the "Plik" menu of TPlotWindow). It follows the model's parameters
// through the motion events.
//
// A separate top-level window; its parent (the main window) owns it.
class TResonanceForm : public TPlotWindow {
  Q_OBJECT

 public:
  // Interval at which a running sweep's progress is shown, ms.
  static constexpr int PollInterval = 100;

  // `events` must outlive the window.
  TResonanceForm(TMotionEvents& events, QWidget* parent);
  ~TResonanceForm() override;

  // Starts a sweep over the range in the window (no-op while one runs).
  void StartSweep();
  // Stops a running sweep; the finished points stay.
  void CancelSweep();
  bool Running() const { return FSweep != nullptr; }
  // Shows the progress; takes the results once every worker has finished.
  void PollSweep();
  // Waits for a running sweep to finish and takes its results (for tests and
  // scripts; the window itself never blocks).
  void FinishSweep();

  // The measured points of the last sweep, in frequency order.
  const std::vector<TResonancePoint>& Points() const { return FPoints; }

  // The curve as CSV (see ResonanceCsv), with the parameters it was
  // measured under.
  QString CsvText() const;

  QCustomPlot* Plot() const { return FPlot; }
  QDoubleSpinBox* FromBox() const { return FFromBox; }
  QDoubleSpinBox* ToBox() const { return FToBox; }
  QSpinBox* PointsBox() const { return FPointsBox; }
  QPushButton* StartButton() const { return FStartButton; }
  QPushButton* CancelButton() const { return FCancelButton; }
  QProgressBar* Progress() const { return FProgress; }

  // Axis coordinates of a measured point in the amplitude plot, in pixels of
  // the plot widget.
  QPointF AmplitudePointPixel(std::size_t index) const;

 protected:
  // CsvText in UTF-8.
  QByteArray DataBytes() const override;
  QCustomPlot& PlotInView() override;
  // "rezonans.csv" for the data, "rezonans.png" for a picture.
  QString ProposedFileName(TSaveKind kind) const override;

  void closeEvent(QCloseEvent* event) override;

 private:
  // The model's parameters changed: they are the start of the next sweep,
  // and a new natural frequency puts the range back to its default, 0.2 to 2
  // times it; the drive frequency w is marked.
  void ParametersChanged();
  void BuildPlot();
  void ShowCurves();
  void ShowMarks();
  void ShowIdle();

  TMotionEvents& FEvents;
  const TSweepOptions FOptions;            // how every sweep measures
  TOscillatorParameters FShownParameters;  // those of the curves shown
  double FNaturalW = -1;  // of the panel's parameters; 0 when undefined, -1 before any
  std::vector<TResonancePoint> FPoints;
  std::unique_ptr<TResonanceSweep> FSweep;

  QDoubleSpinBox* FFromBox = nullptr;
  QDoubleSpinBox* FToBox = nullptr;
  QSpinBox* FPointsBox = nullptr;
  QPushButton* FStartButton = nullptr;
  QPushButton* FCancelButton = nullptr;
  QProgressBar* FProgress = nullptr;
  QLabel* FStatus = nullptr;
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
};
