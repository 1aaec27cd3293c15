// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebOscillator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "FloatFormat.h"
#include "NaturalFrequencyText.h"
#include "TArithmeticError.h"

namespace {

// A limit of the drag that is a whole number of hundredths of a metre but for
// the rounding of its binary value stays that number, in hundredths.
constexpr double HundredthSlack = 1e-6;

constexpr std::size_t X0Row = 4;

}  // namespace

TWebOscillator::TWebOscillator() : FPanel(FSimulation), FCanvas(AreaWidth, AreaHeight) {
  FSimulation.AddListener(*this);
  Guarded([this] {
    FPanel.SetStartRanges();
    FScene.SetConstants();
    FSimulation.Configure(FPanel.Parameters());
    RefreshReadout();
    FScene.CreateShapes(AreaWidth, AreaHeight, FSimulation.Model().FRestLength);
    UpdateScene();
  });
}

TWebOscillator::~TWebOscillator() {
  FSimulation.RemoveListener(*this);
  FScene.Free();
}

template <class TWork>
void TWebOscillator::Guarded(TWork&& work) {
  try {
    work();
  } catch (...) {
    KeepCurrentError();
  }
}

void TWebOscillator::KeepCurrentError() {
  try {
    throw;
  } catch (const TArithmeticError& error) {
    FError = {"TArithmeticError", TArithmeticError::MessageFor(error.Fault())};
  } catch (const std::exception& error) {
    FError = {"", error.what()};
  } catch (...) {
    FError = {"TErrorBox", "Unknown error"};
  }
}

TWebOscillator::TError TWebOscillator::TakeError() { return std::exchange(FError, TError{}); }

bool TWebOscillator::Edit(int row, const std::string& text) {
  bool refused = false;
  Guarded([&] { refused = FPanel.Edit(static_cast<std::size_t>(row), text); });
  return refused;
}

bool TWebOscillator::Spin(int row, bool up) {
  bool moved = false;
  Guarded([&] { moved = FPanel.Spin(static_cast<std::size_t>(row), up); });
  return moved;
}

void TWebOscillator::Start() {
  Guarded([this] { FSimulation.Start(); });
}

void TWebOscillator::Suspend() {
  Guarded([this] { FSimulation.Suspend(); });
}

void TWebOscillator::Reset() {
  Guarded([this] { FSimulation.Reset(); });
}

void TWebOscillator::Step() {
  Guarded([this] { FSimulation.Step(); });
}

void TWebOscillator::SetTempo(int divisor) {
  Guarded([this, divisor] { FSimulation.SetTempo(divisor); });
}

void TWebOscillator::Tick() {
  Guarded([this] { FSimulation.Tick(); });
}

std::string TWebOscillator::TimeText() const { return FormatFixedPoint(Time(), 2); }

void TWebOscillator::OnParametersChanged() {
  Guarded([this] { RefreshReadout(); });
}

void TWebOscillator::OnTicked(const TTickReport& /*tick*/) {
  Guarded([this] {
    ShowPeak();
    UpdateScene();
  });
}

void TWebOscillator::OnReset() {
  Guarded([this] {
    UpdateScene();
    FPeakText.clear();
  });
}

// The peaks found before the fault are shown; the motion has stopped.
void TWebOscillator::OnFault(const TTickReport& tick) {
  Guarded([this, &tick] {
    ShowPeak();
    if (tick.Result.Fault)
      FError = {"TArithmeticError", TArithmeticError::MessageFor(*tick.Result.Fault)};
  });
}

void TWebOscillator::RefreshReadout() {
  const TOscillatorModel& model = FSimulation.Model();
  FFrequencyText = FormatNaturalFrequency(model.FSpringCoeff, model.FMass, '.');
}

void TWebOscillator::ShowPeak() {
  const std::optional<TTickPeak>& peak = FSimulation.LastPeak();
  if (FSimulation.LastTick().Peaks.empty() || !peak) return;
  FPeakText = FormatFixed(peak->XPrev1, 2, '.');
}

void TWebOscillator::UpdateScene() {
  ++FSceneVersion;
  FScene.UpdateScene(FSimulation.Model());
}

const TRasterCanvas& TWebOscillator::Render(double ratio) {
  if (FCanvas.Ratio() != ratio) FCanvas = TRasterCanvas(AreaWidth, AreaHeight, ratio);
  FCanvas.Fill(clSilver);
  Guarded([this] {
    TScene::PrepareCanvas(FCanvas);
    FScene.Paint(FCanvas);
  });
  return FCanvas;
}

bool TWebOscillator::OverBlock(int x, int y) const {
  const TRectShape* block = FScene.FBlock;
  if (block == nullptr) return false;
  return x >= block->FLeft && x <= block->FRight && y >= block->FTop && y <= block->FBottom;
}

bool TWebOscillator::Press(int x, int y) {
  if (!FSimulation.CanDrag() || !OverBlock(x, y)) return false;
  FDragging = true;
  FDragStartPixel = x;
  FDragStartX0 = FSimulation.Model().FX0;
  return true;
}

void TWebOscillator::DragTo(int x) {
  if (FDragging && !FSimulation.CanDrag()) FDragging = false;
  if (!FDragging) return;
  Guarded([this, x] { DragBlockTo(x); });
}

void TWebOscillator::Release(int x) {
  DragTo(x);
  FDragging = false;
}

// x0 from the block's move in pixels, at the scene's scale, written into its
// field as if typed (rounded to 0.01 m, within the field's range, and kept
// on the floor in view); the field hands it over, and the motion is reset to
// it unless the block stands there already.
void TWebOscillator::DragBlockTo(int pixelX) {
  const TWebField& field = FPanel.Field(X0Row);
  const TExtent floor = FScene.DragRange(AreaWidth, FSimulation.Model().FRestLength);
  const double low = std::ceil(std::max(floor.Low, field.RangeLow()) * 100 - HundredthSlack) / 100;
  const double high =
      std::floor(std::min(floor.High, field.RangeHigh()) * 100 + HundredthSlack) / 100;
  if (!(low <= high)) return;  // no room for the block in view
  const Extended moved = static_cast<Extended>(pixelX - FDragStartPixel) / FScene.FScale;
  const Extended x0 = std::clamp<Extended>(FDragStartX0 + moved, low, high);
  FPanel.Edit(X0Row, FormatFixed(x0, 2, '.'));
  FSimulation.DragX0(FPanel.Field(X0Row).Value());
}
