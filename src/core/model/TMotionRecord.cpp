// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMotionRecord.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "ForceLaw.h"

template <class T>
TMotionRecord::TRing<T> TMotionRecord::ZeroedRing(std::size_t count) {
  // Plain aggregates of numbers: zero bytes are zero values, and calloc's
  // memory holds such objects as it is. A large calloc gets fresh pages that
  // the system maps only when they are first written.
  static_assert(std::is_aggregate_v<T> && std::is_trivially_copyable_v<T> &&
                std::is_trivially_destructible_v<T>);
  void* memory = std::calloc(count, sizeof(T));
  if (memory == nullptr) throw std::bad_alloc();
  return TRing<T>(static_cast<T*>(memory));
}

TMotionRecord::TMotionRecord(std::size_t capacity)
    : FCapacity(std::max<std::size_t>(capacity, 1)),
      FSamples(ZeroedRing<TMotionSample>(FCapacity)),
      FNotes(ZeroedRing<TMotionNote>(FCapacity)),
      FPeaks(ZeroedRing<TMotionPeak>(FCapacity)),
      FChanges(ZeroedRing<TLawChange>(FCapacity)) {}

void TMotionRecord::Clear() {
  ++FGeneration;
  FSamplesAdded = 0;
  FPeaksAdded = 0;
  FChangesAdded = 0;
  FWorkedOut = 0;
  FSampleSlot = 0;
  FPeakSlot = 0;
  FChangeSlot = 0;
}

std::size_t TMotionRecord::Size() const {
  return static_cast<std::size_t>(std::min<std::uint64_t>(FSamplesAdded, FCapacity));
}

const TMotionSample& TMotionRecord::Sample(std::size_t index) const {
  WorkOut();
  const std::uint64_t absolute = FSamplesAdded - Size() + index;
  return FSamples[static_cast<std::size_t>(absolute % FCapacity)];
}

std::size_t TMotionRecord::PeakCount() const {
  return static_cast<std::size_t>(std::min<std::uint64_t>(FPeaksAdded, FCapacity));
}

const TMotionPeak& TMotionRecord::Peak(std::size_t index) const {
  const std::uint64_t absolute = FPeaksAdded - PeakCount() + index;
  return FPeaks[static_cast<std::size_t>(absolute % FCapacity)];
}

void TMotionRecord::AddPeak(const TMotionPeak& peak) {
  FPeaks[FPeakSlot] = peak;
  if (++FPeakSlot == FCapacity) FPeakSlot = 0;
  ++FPeaksAdded;
}

namespace {

// The sample of `note` under the parameters `p` and gravity `g`: the model's
// force law, so that the forces are those the model itself works out at that
// x and v.
TMotionSample SampleOf(const TOscillatorParameters& p, Extended g, const TMotionNote& note) {
  const Extended x = note.X;
  const Extended v = note.V;
  const TInternalForces forces = InternalForcesAt<TPlainArithmetic>(
      p.FSpringCoeff, p.FViscousCoeff, p.FFrictionCoeff, p.FMass, g, x, v);
  TMotionSample s;
  s.T = note.T;
  s.X = static_cast<double>(x);
  s.V = static_cast<double>(v);
  s.SpringForce = static_cast<double>(forces.Spring);
  s.InternalForce = static_cast<double>(forces.Internal);
  s.ViscousForce = static_cast<double>(forces.Viscous);
  s.FrictionForce = static_cast<double>(forces.Friction);
  s.DrivingForce = note.DrivingForce;
  // Halving is exact, so a product by 0.5 is the quotient by 2, to the bit.
  s.KineticEnergy = static_cast<double>(((p.FMass * v) * v) * EXTENDED_LITERAL(0.5));
  s.PotentialEnergy = static_cast<double>(((p.FSpringCoeff * x) * x) * EXTENDED_LITERAL(0.5));
  return s;
}

// The note of the state `now` with the driving force of the parameters `p`
// and the phase (rad) at its t.
TMotionNote NoteAt(const TOscillatorParameters& p, Extended phase,
                   const TMotionRecord::TState& now) {
  const Extended drive =
      DrivingForceAt<TPlainArithmetic>(p.FForceAmplitude, p.FForceFrequency, now.T, phase);
  return {static_cast<double>(now.T), static_cast<double>(drive), now.X, now.V};
}

}  // namespace

void TMotionRecord::SetLaw(const TOscillatorParameters& parameters, Extended gravity,
                           Extended phase, const TState& now) {
  if (parameters.SameAs(FParameters) && std::memcmp(&gravity, &FGravity, 10) == 0 &&
      std::memcmp(&phase, &FPhase, 10) == 0)
    return;
  WorkOut();
  if (FSamplesAdded > 0) {
    FChanges[FChangeSlot] = {FSamplesAdded,
                             SampleOf(FParameters, FGravity, NoteAt(FParameters, FPhase, now)),
                             SampleOf(parameters, gravity, NoteAt(parameters, phase, now))};
    if (++FChangeSlot == FCapacity) FChangeSlot = 0;
    ++FChangesAdded;
  }
  FParameters = parameters;
  FGravity = gravity;
  FPhase = phase;
}

std::size_t TMotionRecord::LawChangeCount() const {
  return static_cast<std::size_t>(std::min<std::uint64_t>(FChangesAdded, FCapacity));
}

const TLawChange& TMotionRecord::LawChange(std::size_t index) const {
  const std::uint64_t absolute = FChangesAdded - LawChangeCount() + index;
  return FChanges[static_cast<std::size_t>(absolute % FCapacity)];
}

// The changes held come in the order of their samples.
std::size_t TMotionRecord::FirstChangeFrom(std::uint64_t sample) const {
  std::size_t low = 0, high = LawChangeCount();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (LawChange(middle).Sample < sample)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

// Notes older than the oldest sample held are gone and need no working out.
void TMotionRecord::WorkOutNotes() const {
  const std::uint64_t from = std::max(FWorkedOut, FSamplesAdded - Size());
  std::size_t slot = static_cast<std::size_t>(from % FCapacity);
  for (std::uint64_t n = from; n < FSamplesAdded; ++n) {
    FSamples[slot] = SampleOf(FParameters, FGravity, FNotes[slot]);
    if (++slot == FCapacity) slot = 0;
  }
  FWorkedOut = FSamplesAdded;
}
