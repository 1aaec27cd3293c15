// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ExtendedReal.h"
#include "TRasterCanvas.h"
#include "TScene.h"
#include "TSimulation.h"
#include "TSimulationListener.h"
#include "TWebPanel.h"

// The page's main window without the page: the simulation it owns, its
// parameter panel, the scene in the drawing area, the readouts, the motion
// commands with their enabling and the drag of the block, as the desktop's
// main window works them (TShapesForm, TParameterPanel, TBlockDrag,
// TTempoMenu). The page calls a command, then reads what to show.
//
// No exception leaves a command: an error is kept for the page's error box
// (TakeError), as the desktop hands each handler's error to its one box.
class TWebOscillator : private TSimulationListener {
 public:
  // The drawing area's size in layout pixels, as the form designs it.
  static constexpr int AreaWidth = 681;
  static constexpr int AreaHeight = 113;

  // Set up as the desktop window opens: the panel's start ranges, the
  // scene's constants, the simulation configured from the panel, the
  // readout, the shapes laid out and moved to the initial state.
  TWebOscillator();
  ~TWebOscillator() override;
  TWebOscillator(const TWebOscillator&) = delete;
  TWebOscillator& operator=(const TWebOscillator&) = delete;

  const TSimulation& Simulation() const { return FSimulation; }
  const TWebPanel& Panel() const { return FPanel; }

  // The panel: a text typed into row `row`'s field (whether it was refused)
  // and an arrow pressed (whether it moved).
  bool Edit(int row, const std::string& text);
  bool Spin(int row, bool up);

  // Start, Zatrzymaj, Resetuj, Krok, Tempo and the clock's tick.
  void Start();
  void Suspend();
  void Reset();
  void Step();
  void SetTempo(int divisor);
  void Tick();

  // Which commands are enabled: Start while the motion stands, Zatrzymaj
  // while it runs, Resetuj always, Krok while it stands.
  bool Running() const { return FSimulation.Running(); }

  // The readouts: ω with a point ("4.472", "∞", "---"), the last peak of x
  // with two decimals and a point (empty until a tick finds one, and after a
  // reset), the time with two decimals and a point.
  const std::string& FrequencyText() const { return FFrequencyText; }
  const std::string& PeakText() const { return FPeakText; }
  std::string TimeText() const;
  double Time() const { return static_cast<double>(FSimulation.Model().FTime); }

  // The tempo's divisor (1, 2, 4, 10) and its caption's source text ("1/4×",
  // context TTempo).
  int TempoDivisor() const { return FSimulation.Tempo().Divisor(); }
  std::string TempoCaption() const { return FSimulation.Tempo().Caption(); }

  // The block in the drawing area (layout pixels): whether a point lies on
  // it (edges included), whether it may be taken now, and the drag: a press
  // takes it when it may be taken and the point lies on it (true), each move
  // and the release put x0 where it was dragged, written into its field as
  // typed. Dragging() while it is held.
  bool OverBlock(int x, int y) const;
  bool CanDrag() const { return FSimulation.CanDrag(); }
  bool Press(int x, int y);
  void DragTo(int x);
  void Release(int x);
  bool Dragging() const { return FDragging; }

  // The scene drawn on a silver drawing area at `ratio` device pixels per
  // layout pixel; the surface stays until the next call.
  const TRasterCanvas& Render(double ratio);
  // Counts every change of the scene, so the page draws only after one.
  unsigned SceneVersion() const { return FSceneVersion; }

  // The error kept since the last call, as its source text and the context
  // of the catalogue that translates it ("TArithmeticError", "TErrorBox";
  // another error's own text has an empty context); empty when none.
  struct TError {
    std::string Context;
    std::string Text;
  };
  TError TakeError();

 private:
  // TSimulationListener: what the desktop window shows for each change.
  void OnParametersChanged() override;
  void OnTicked(const TTickReport& tick) override;
  void OnReset() override;
  void OnFault(const TTickReport& tick) override;

  // Runs `work`, keeping an error it throws for the error box.
  template <class TWork>
  void Guarded(TWork&& work);
  void KeepCurrentError();

  void RefreshReadout();
  void ShowPeak();
  void UpdateScene();
  void DragBlockTo(int pixelX);

  TSimulation FSimulation;
  TWebPanel FPanel;
  TScene FScene;
  TRasterCanvas FCanvas;
  std::string FFrequencyText;
  std::string FPeakText;
  unsigned FSceneVersion = 0;
  TError FError;
  bool FDragging = false;
  int FDragStartPixel = 0;
  Extended FDragStartX0 = 0;
};
