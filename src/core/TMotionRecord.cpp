// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMotionRecord.h"

#include <algorithm>

TMotionRecord::TMotionRecord(std::size_t capacity)
    : FSamples(std::max<std::size_t>(capacity, 1)),
      FNotes(FSamples.size()),
      FPeaks(std::max<std::size_t>(capacity, 1)) {}

void TMotionRecord::Clear() {
  ++FGeneration;
  FMark = {};
  FWorkedOut = 0;
  FSamplesLost = 0;
  FPeaksLost = 0;
  FSampleSlot = 0;
  FPeakSlot = 0;
}

std::size_t TMotionRecord::Size() const {
  return static_cast<std::size_t>(
      std::min<std::uint64_t>(FMark.Samples - FSamplesLost, FSamples.size()));
}

const TMotionSample& TMotionRecord::Sample(std::size_t index) const {
  WorkOut();
  const std::uint64_t absolute = FMark.Samples - Size() + index;
  return FSamples[static_cast<std::size_t>(absolute % FSamples.size())];
}

std::size_t TMotionRecord::PeakCount() const {
  return static_cast<std::size_t>(std::min<std::uint64_t>(FMark.Peaks - FPeaksLost, FPeaks.size()));
}

const TMotionPeak& TMotionRecord::Peak(std::size_t index) const {
  const std::uint64_t absolute = FMark.Peaks - PeakCount() + index;
  return FPeaks[static_cast<std::size_t>(absolute % FPeaks.size())];
}

void TMotionRecord::Add(const TMotionSample& sample) {
  WorkOut();
  FSamples[FSampleSlot] = sample;
  if (++FSampleSlot == FSamples.size()) FSampleSlot = 0;
  ++FMark.Samples;
  FWorkedOut = FMark.Samples;
}

void TMotionRecord::AddPeak(const TMotionPeak& peak) {
  FPeaks[FPeakSlot] = peak;
  if (++FPeakSlot == FPeaks.size()) FPeakSlot = 0;
  ++FMark.Peaks;
}

namespace {

// The sample of `note` under `law`: the operations of the model's force law,
// one at a time in its order, so that the forces are those the model itself
// works out at that x and v.
TMotionSample SampleOf(const TMotionLaw& law, const TMotionNote& note) {
  const Extended x = note.X;
  const Extended v = note.V;
  const Extended spring = (-x) * law.FSpringCoeff;
  Extended internal = spring - v * law.FViscousCoeff;
  if (v > 0) internal = internal - (law.FFrictionCoeff * law.FMass) * law.FGravity;
  if (v < 0) internal = internal + (law.FFrictionCoeff * law.FMass) * law.FGravity;
  TMotionSample s;
  s.T = note.T;
  s.X = static_cast<double>(x);
  s.V = static_cast<double>(v);
  s.SpringForce = static_cast<double>(spring);
  s.InternalForce = static_cast<double>(internal);
  s.DrivingForce = note.DrivingForce;
  // Halving is exact, so a product by 0.5 is the quotient by 2, to the bit.
  s.KineticEnergy = static_cast<double>(((law.FMass * v) * v) * 0.5L);
  s.PotentialEnergy = static_cast<double>(((law.FSpringCoeff * x) * x) * 0.5L);
  return s;
}

// After going back from `added` entries to `mark` entries in a ring of
// `capacity`: the entries before `mark` that the dropped ones overwrote are
// lost too, besides those lost already.
std::uint64_t LostAfterRollBack(std::uint64_t lost, std::uint64_t added, std::uint64_t mark,
                                std::uint64_t capacity) {
  const std::uint64_t overwritten = added > capacity ? added - capacity : 0;
  return std::min(std::max(lost, overwritten), mark);
}

}  // namespace

// Notes older than the oldest sample held are gone and need no working out.
void TMotionRecord::WorkOutNotes() const {
  const std::size_t capacity = FSamples.size();
  const std::uint64_t from = std::max(FWorkedOut, FMark.Samples - Size());
  std::size_t slot = static_cast<std::size_t>(from % capacity);
  for (std::uint64_t n = from; n < FMark.Samples; ++n) {
    FSamples[slot] = SampleOf(FLaw, FNotes[slot]);
    if (++slot == capacity) slot = 0;
  }
  FWorkedOut = FMark.Samples;
}

void TMotionRecord::RollBack(const TMark& mark) {
  ++FGeneration;
  if (mark.Samples <= FMark.Samples) {
    FSamplesLost = LostAfterRollBack(FSamplesLost, FMark.Samples, mark.Samples, FSamples.size());
    FMark.Samples = mark.Samples;
  }
  if (mark.Peaks <= FMark.Peaks) {
    FPeaksLost = LostAfterRollBack(FPeaksLost, FMark.Peaks, mark.Peaks, FPeaks.size());
    FMark.Peaks = mark.Peaks;
  }
  FMark.Steps = mark.Steps;
  FWorkedOut = std::min(FWorkedOut, FMark.Samples);
  FSampleSlot = static_cast<std::size_t>(FMark.Samples % FSamples.size());
  FPeakSlot = static_cast<std::size_t>(FMark.Peaks % FPeaks.size());
}
