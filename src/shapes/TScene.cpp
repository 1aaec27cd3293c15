// SPDX-License-Identifier: GPL-3.0-or-later
#include "TScene.h"

#include <algorithm>

#include "CheckedArithmetic.h"
#include "PixelMath.h"

namespace {

// Layout of the frame inside the drawing area, in pixels.
constexpr int FrameLeft = 40;
constexpr int FrameTop = 4;
constexpr int FrameRightMargin = 8;
constexpr int FrameBottomMargin = 8;
// Length of the rest-position tick below the floor.
constexpr int TickLength = 4;
// The spring's band ends this far above the floor and is this high.
constexpr int SpringAboveFloor = 20;
constexpr int SpringHeight = 20;
// The arrows' half height around the spring's axis.
constexpr int ArrowHalfHeight = 5;

constexpr int BlockPenWidth = 3;
constexpr int LinePenWidth = 2;

template <typename TShape>
TShape* Append(std::vector<std::unique_ptr<TBaseShape>>& shapes) {
  // Growth of the vector moves only the unique_ptr, not the shape, so the raw pointer stays valid
  // until Free.
  auto shape = std::make_unique<TShape>();
  TShape* raw = shape.get();
  shapes.push_back(std::move(shape));
  return raw;
}

}  // namespace

TScene::~TScene() { Free(); }

// The base Draw sends only colours and pen width, so both styles set here hold for Paint;
// inside-frame keeps the block's three-pixel outline within its box.
void TScene::PrepareCanvas(TCanvas& canvas) {
  canvas.SetPenStyle(TPenStyle::psInsideFrame);
  canvas.SetPenWidth(1);
  canvas.SetPenColor(clBlack);
  canvas.SetBrushColor(clBlack);
  canvas.SetBrushStyle(TBrushStyle::bsSolid);
}

void TScene::SetConstants() {
  FScale = EXTENDED_LITERAL(40.0);
  VectorScale = EXTENDED_LITERAL(10.0);
}

// Positions derive from ones set earlier, so the order of the steps matters: frame, then spring,
// then block and arrows. With height 300 the floor lies at 292, the spring spans 252 to 272 and
// the arrows 257 to 267.
void TScene::CreateShapes(int width, int height, Extended restLength) {
  Free();
  FShapes.reserve(6);
  FFrame = Append<TFrameShape>(FShapes);
  FTick = Append<TTickShape>(FShapes);
  FSpring = Append<TSpringShape>(FShapes);
  FBlock = Append<TRectShape>(FShapes);
  FSpringVector = Append<TVectorShape>(FShapes);
  FDriveVector = Append<TVectorShape>(FShapes);

  FFrame->SetLeft(FrameLeft);
  FFrame->SetTop(FrameTop);
  FFrame->SetRight(pixel::Sub(width, FrameRightMargin));
  FFrame->SetBottom(pixel::Sub(height, FrameBottomMargin));
  FFrame->SetPenColor(clBlack);

  FTick->SetTop(FFrame->FBottom);
  const Extended restPixels = checked::Mul(restLength, FScale);
  FTick->SetLeft(pixel::Round(checked::Add(restPixels, static_cast<Extended>(FFrame->FLeft))));
  FTick->SetBottom(pixel::Add(FTick->FTop, TickLength));
  FTick->SetRight(FTick->FLeft);
  FTick->SetPenColor(clBlack);

  FSpring->SetLeft(FFrame->FLeft);
  FSpring->SetBottom(pixel::Sub(FFrame->FBottom, SpringAboveFloor));
  FSpring->SetTop(pixel::Sub(FSpring->FBottom, SpringHeight));
  FSpring->SetPenColor(clBlack);

  // The block's vertical centre lies on the spring's axis.
  FBlock->SetBottom(pixel::Sub(FFrame->FBottom, 1));
  // Equal sums of top and bottom mean equal centres: with the spring at 252 and 272 and the
  // block's bottom at 291, the top becomes 524 - 291 = 233.
  FBlock->SetTop(pixel::Sub(pixel::Add(FSpring->FTop, FSpring->FBottom), FBlock->FBottom));
  FBlock->SetPenColor(clBlack);
  FBlock->SetPenWidth(BlockPenWidth);
  FBlock->SetBrushColor(clSilver);

  const int axis = pixel::Add(FSpring->FTop, FSpring->FBottom) / 2;
  FSpringVector->SetTop(pixel::Sub(axis, ArrowHalfHeight));
  FSpringVector->SetBottom(pixel::Add(axis, ArrowHalfHeight));
  FSpringVector->SetPenColor(clBlack);
  FSpringVector->SetPenWidth(LinePenWidth);

  FDriveVector->SetTop(FSpringVector->FTop);
  FDriveVector->SetBottom(FSpringVector->FBottom);
  FDriveVector->SetPenColor(clRed);
  FDriveVector->SetPenWidth(LinePenWidth);

  FSpring->SetPenWidth(LinePenWidth);
}

// Each edge follows from one placed before it. With FLeft 40, rest length 5, FX 1 and a block 58
// high, the spring ends at 6 * 40 + 40 = 280, the block spans 281 to 339 and the driving arrow
// starts at 340.
void TScene::UpdateScene(const TOscillatorModel& model) {
  if (FSpring == nullptr) return;

  const Extended length = checked::Add(model.FRestLength, model.FX);
  const Extended lengthPixels = checked::Mul(length, FScale);
  FSpring->SetRight(
      pixel::Round(checked::Add(lengthPixels, static_cast<Extended>(FSpring->FLeft))));
  FBlock->SetLeft(pixel::Add(FSpring->FRight, 1));
  // The block is square.
  FBlock->SetRight(pixel::Sub(pixel::Add(FBlock->FLeft, FBlock->FBottom), FBlock->FTop));
  FSpringVector->SetLeft(FSpring->FRight);
  // The spring force alone, without viscous force or dry friction.
  FSpringVector->SetValue(checked::Mul(-model.FX, model.FSpringCoeff));
  FDriveVector->SetLeft(pixel::Add(FBlock->FRight, 1));
  FDriveVector->SetValue(model.DrivingForce(model.FForceAmplitude, model.FForceFrequency,
                                            model.FTime, model.FForcePhase));
}

TExtent TScene::DragRange(int visibleWidth, Extended restLength) const {
  if (FSpring == nullptr) return {};
  // The spring's right end in pixels, then as x: the block stands one pixel
  // right of it and is as wide as it is high.
  const int blockWidth = pixel::Sub(FBlock->FBottom, FBlock->FTop);
  const int floorEnd = std::min(FFrame->FRight, pixel::Sub(visibleWidth, 1));
  const int lowest = pixel::Add(FFrame->FLeft, MinDragSpring);
  // Solves UpdateScene's placement for the spring's end, with the block's right edge on floorEnd:
  // 392 - 1 - 58 = 333.
  const int highest = pixel::Sub(pixel::Sub(floorEnd, 1), blockWidth);
  // Inverts UpdateScene's mapping and divides by FScale, so SetConstants must have run; spring end
  // 48 with FLeft 40 and rest length 5 gives 8 / 40 - 5 = -4.8.
  const auto toX = [this, restLength](int springRight) {
    const Extended pixels = static_cast<Extended>(pixel::Sub(springRight, FSpring->FLeft));
    return static_cast<double>(pixels / FScale - restLength);
  };
  return {toX(lowest), toX(highest)};
}

// Can be const although Draw writes to the shapes, because a const unique_ptr still gives access
// to a mutable object.
void TScene::Paint(TCanvas& canvas) const {
  for (const auto& shape : FShapes) shape->Draw(canvas);
}

// The role pointers go first, as UpdateScene and DragRange take a null FSpring to mean there is no
// layout.
void TScene::Free() {
  FFrame = nullptr;
  FTick = nullptr;
  FBlock = nullptr;
  FSpring = nullptr;
  FSpringVector = nullptr;
  FDriveVector = nullptr;
  // The unsigned index counts from the size down to 1, so the loop ends at 0 without wrapping.
  for (auto i = FShapes.size(); i > 0; --i) FShapes[i - 1].reset();
  FShapes.clear();
  FShapes.shrink_to_fit();
}
