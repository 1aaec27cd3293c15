// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "TMotionLaw.h"
#include "TMotionNote.h"
#include "TMotionPeak.h"
#include "TMotionSample.h"

// The recent history of the motion: a sample of the state every
// StepsPerSample integration steps counted from the reset (the reset itself
// gives the sample at step 0), and every detected peak with its step.
//
// Both are kept in rings whose storage is allocated once, when the record is
// made: adding never allocates, and once a ring is full each new entry
// replaces the oldest one, so the memory stays the same however long the
// motion runs. Index 0 is the oldest entry held.
//
// A tick adds its samples as notes (AddNote): the time, the driving force, x
// and v. A note's forces and energies are worked out when a sample is first
// read, with the law (SetLaw) that was in force when the note was added, and
// give the same bits as working them out at once. A tick thus does only what
// it must, and a record that nobody reads costs no more.
class TMotionRecord {
 public:
  // Steps between two samples: 10 steps of 0.1 ms, one sample a millisecond.
  static constexpr int StepsPerSample = 10;

  // Samples held by default: 120 s of one-millisecond samples and the one
  // taken at the reset.
  static constexpr std::size_t DefaultCapacity = 120'001;

  // What has been written, to go back to it (see Mark and RollBack).
  struct TMark {
    std::uint64_t Samples = 0;  // samples added since the last Clear
    std::uint64_t Peaks = 0;    // peaks added since the last Clear
    std::int64_t Steps = 0;     // steps counted since the last Clear
  };

  // Room for `capacity` samples and as many peaks (at least one each).
  explicit TMotionRecord(std::size_t capacity = DefaultCapacity);

  // Forgets every sample and peak, and counts the steps from 0 again.
  void Clear();

  std::size_t Capacity() const { return FSamples.size(); }

  // Samples held, oldest first.
  std::size_t Size() const;
  const TMotionSample& Sample(std::size_t index) const;

  // Calls f(sample) for the samples held at indices from..to-1, oldest first:
  // quicker than Sample for a run of them.
  template <class TFunction>
  void ForEachSample(std::size_t from, std::size_t to, TFunction&& f) const {
    WorkOut();
    const std::size_t capacity = FSamples.size();
    std::size_t slot = static_cast<std::size_t>((FMark.Samples - Size() + from) % capacity);
    for (std::size_t i = from; i < to; ++i) {
      f(FSamples[slot]);
      if (++slot == capacity) slot = 0;
    }
  }

  // Peaks held, oldest first.
  std::size_t PeakCount() const;
  const TMotionPeak& Peak(std::size_t index) const;

  // Samples added since the last Clear, also those that the ring has already
  // dropped: a reader compares it with the count it saw last.
  std::uint64_t SamplesAdded() const { return FMark.Samples; }

  // Counts the Clears and RollBacks: a reader that saw the same count and
  // SamplesAdded before has the samples it saw still held, unchanged.
  std::uint64_t Generation() const { return FGeneration; }

  // Integration steps of the run since the last Clear.
  std::int64_t Steps() const { return FMark.Steps; }
  void SetSteps(std::int64_t steps) { FMark.Steps = steps; }

  // Adds a sample whose every value is given.
  void Add(const TMotionSample& sample);

  // Adds a sample as noted by a tick, to be worked out with the law in force.
  void AddNote(const TMotionNote& note) {
    FNotes[FSampleSlot] = note;
    if (++FSampleSlot == FSamples.size()) FSampleSlot = 0;
    ++FMark.Samples;
  }

  // The parameters that the notes added from now on are worked out with.
  // The notes added before keep the law they were added under.
  void SetLaw(const TMotionLaw& law) {
    if (law.SameAs(FLaw)) return;
    WorkOut();
    FLaw = law;
  }

  void AddPeak(const TMotionPeak& peak);

  // Where the record stands now, and a return to such an earlier point: the
  // entries added after the mark are dropped. Entries that those replaced in
  // a full ring are gone, so the ring then holds fewer entries.
  TMark Mark() const { return FMark; }
  void RollBack(const TMark& mark);

 private:
  // Works out the samples of the notes not worked out yet.
  void WorkOut() const {
    if (FWorkedOut != FMark.Samples) WorkOutNotes();
  }
  void WorkOutNotes() const;

  // The sample ring, sized once; a slot whose sample was added as a note
  // holds the sample once it is worked out.
  mutable std::vector<TMotionSample> FSamples;
  std::vector<TMotionNote> FNotes;       // the notes, in the same slots as their samples
  TMotionLaw FLaw;                       // the law of the notes not worked out yet
  mutable std::uint64_t FWorkedOut = 0;  // the samples added before these are worked out
  std::vector<TMotionPeak> FPeaks;       // the peak ring, sized once
  TMark FMark;
  std::uint64_t FSamplesLost = 0;  // the oldest samples no longer held
  std::uint64_t FPeaksLost = 0;    // the oldest peaks no longer held
  std::uint64_t FGeneration = 0;
  std::size_t FSampleSlot = 0;  // where the next sample goes
  std::size_t FPeakSlot = 0;    // where the next peak goes
};
