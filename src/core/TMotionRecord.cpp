// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMotionRecord.h"

#include <algorithm>

TMotionRecord::TMotionRecord(std::size_t capacity)
    : FSamples(std::max<std::size_t>(capacity, 1)), FPeaks(std::max<std::size_t>(capacity, 1)) {}

void TMotionRecord::Clear() {
  ++FGeneration;
  FMark = {};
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

void TMotionRecord::AddPeak(const TMotionPeak& peak) {
  FPeaks[FPeakSlot] = peak;
  if (++FPeakSlot == FPeaks.size()) FPeakSlot = 0;
  ++FMark.Peaks;
}

namespace {

// After going back from `added` entries to `mark` entries in a ring of
// `capacity`: the entries before `mark` that the dropped ones overwrote are
// lost too, besides those lost already.
std::uint64_t LostAfterRollBack(std::uint64_t lost, std::uint64_t added, std::uint64_t mark,
                                std::uint64_t capacity) {
  const std::uint64_t overwritten = added > capacity ? added - capacity : 0;
  return std::min(std::max(lost, overwritten), mark);
}

}  // namespace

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
  FSampleSlot = static_cast<std::size_t>(FMark.Samples % FSamples.size());
  FPeakSlot = static_cast<std::size_t>(FMark.Peaks % FPeaks.size());
}
