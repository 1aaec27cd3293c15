// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "ExtendedReal.h"
#include "TLawChange.h"
#include "TMotionNote.h"
#include "TMotionPeak.h"
#include "TMotionSample.h"
#include "TOscillatorParameters.h"

// The recent history of the motion: a sample of the state every
// StepsPerSample integration steps counted from the reset (the reset itself
// gives the sample at step 0), and every detected peak with its step.
//
// Both are kept in rings whose storage is reserved once, when the record is
// made, as zeroed pages that the system provides only as they are first
// written: the memory grows as the rings fill, adding never allocates, and
// once a ring is full each new entry replaces the oldest one, so the memory
// stays the same however long the motion runs. Index 0 is the oldest entry
// held.
//
// A tick adds its samples as notes (AddNote): the time, the driving force, x
// and v. A note's forces and energies are worked out when a sample is first
// read, with the parameters (SetLaw) in force when the note was added, and
// give the same bits as working them out at once. A tick thus does only what
// it must, and a record that nobody reads costs no more.
//
// A change of the parameters during the motion is noted too (TLawChange), at
// the state of the motion when it came into force, so that a reader can tell
// what the change itself did to the forces and the energies. The changes are
// kept in a third ring, as many as samples: only a run that changes its
// parameters more often than it takes samples can lose the oldest changes of
// the samples held.
class TMotionRecord {
 public:
  // Steps between two samples: 10 steps of 0.1 ms, one sample a millisecond.
  static constexpr int StepsPerSample = 10;

  // Samples held by default: 120 s of one-millisecond samples and the one
  // taken at the reset.
  static constexpr std::size_t DefaultCapacity = 120'001;

  // The state of the motion at one moment, as the model holds it: t (s),
  // x (m) and v (m/s).
  struct TState {
    Extended T = 0;
    Extended X = 0;
    Extended V = 0;
  };

  // Room for `capacity` samples and as many peaks and changes of the
  // parameters (at least one each).
  explicit TMotionRecord(std::size_t capacity = DefaultCapacity);

  // Forgets every sample, peak and change of the parameters.
  void Clear();

  std::size_t Capacity() const { return FCapacity; }

  // Samples held, oldest first.
  std::size_t Size() const;
  const TMotionSample& Sample(std::size_t index) const;

  // Calls f(sample) for the samples held at indices from..to-1, oldest first:
  // quicker than Sample for a run of them.
  template <class TFunction>
  void ForEachSample(std::size_t from, std::size_t to, TFunction&& f) const {
    WorkOut();
    const std::size_t capacity = FCapacity;
    std::size_t slot = static_cast<std::size_t>((FSamplesAdded - Size() + from) % capacity);
    for (std::size_t i = from; i < to; ++i) {
      f(FSamples[slot]);
      if (++slot == capacity) slot = 0;
    }
  }

  // Calls sample(s) for the samples held at indices from..to-1, oldest first,
  // and before each of them change(c) for every change of the parameters
  // noted since the sample before it, in the order they came (also before
  // the sample at `from`, though the sample before it is not visited).
  template <class TSampleFunction, class TChangeFunction>
  void ForEachSampleAndChange(std::size_t from, std::size_t to, TSampleFunction&& sample,
                              TChangeFunction&& change) const {
    const std::uint64_t oldest = FSamplesAdded - Size();  // the number of sample 0
    const std::size_t changes = LawChangeCount();
    std::size_t next = FirstChangeFrom(oldest + from);
    std::uint64_t number = oldest + from;
    ForEachSample(from, to, [&](const TMotionSample& s) {
      for (; next < changes && LawChange(next).Sample <= number; ++next) change(LawChange(next));
      sample(s);
      ++number;
    });
  }

  // Changes of the parameters held, oldest first.
  std::size_t LawChangeCount() const;
  const TLawChange& LawChange(std::size_t index) const;

  // Peaks held, oldest first.
  std::size_t PeakCount() const;
  const TMotionPeak& Peak(std::size_t index) const;

  // Samples added since the last Clear, also those that the ring has already
  // dropped: a reader compares it with the count it saw last.
  std::uint64_t SamplesAdded() const { return FSamplesAdded; }

  // Counts the Clears: a reader that saw the same count and SamplesAdded
  // before has the samples it saw still held, unchanged.
  std::uint64_t Generation() const { return FGeneration; }

  // Adds a sample as noted by a tick, to be worked out with the parameters
  // in force.
  void AddNote(const TMotionNote& note) {
    FNotes[FSampleSlot] = note;
    if (++FSampleSlot == FCapacity) FSampleSlot = 0;
    ++FSamplesAdded;
  }

  // The parameters, the gravity (m/s^2) and the driving force's phase (rad)
  // that the notes added from now on are worked out with; `now` is the state
  // of the motion as they come into force. The notes added before keep those
  // they were added under. Other values than those in force, once a sample
  // has been added since the last Clear, are noted as a change at `now`.
  void SetLaw(const TOscillatorParameters& parameters, Extended gravity, Extended phase,
              const TState& now);

  void AddPeak(const TMotionPeak& peak);

 private:
  // Frees what std::calloc gave.
  struct TFree {
    void operator()(void* memory) const noexcept { std::free(memory); }
  };
  template <class T>
  using TRing = std::unique_ptr<T[], TFree>;
  // A ring of `count` zeroed entries, whose pages are not touched until used.
  template <class T>
  static TRing<T> ZeroedRing(std::size_t count);

  // Works out the samples of the notes not worked out yet.
  void WorkOut() const {
    if (FWorkedOut != FSamplesAdded) WorkOutNotes();
  }
  void WorkOutNotes() const;

  // The index of the first change held that comes before the sample
  // numbered `sample` or later (LawChangeCount() if none).
  std::size_t FirstChangeFrom(std::uint64_t sample) const;

  std::size_t FCapacity;  // of each ring
  // The sample ring; a slot whose sample was added as a note holds the
  // sample once it is worked out.
  TRing<TMotionSample> FSamples;
  TRing<TMotionNote> FNotes;   // the notes, in the same slots as their samples
  TRing<TMotionPeak> FPeaks;   // the peak ring
  TRing<TLawChange> FChanges;  // the ring of the changes of the parameters
  // The parameters, gravity and phase of the notes not worked out yet.
  TOscillatorParameters FParameters;
  Extended FGravity = 0;
  Extended FPhase = 0;
  mutable std::uint64_t FWorkedOut = 0;  // the samples added before these are worked out
  std::uint64_t FSamplesAdded = 0;       // since the last Clear
  std::uint64_t FPeaksAdded = 0;         // since the last Clear
  std::uint64_t FChangesAdded = 0;       // since the last Clear
  std::uint64_t FGeneration = 0;
  std::size_t FSampleSlot = 0;  // where the next sample goes
  std::size_t FPeakSlot = 0;    // where the next peak goes
  std::size_t FChangeSlot = 0;  // where the next change goes
};
