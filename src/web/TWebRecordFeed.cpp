// SPDX-License-Identifier: GPL-3.0-or-later
#include "TWebRecordFeed.h"

#include <algorithm>

#include "TMotionSample.h"

// Copies the samples added since the last call, found by comparing the record's running total with
// the total remembered then.
bool TWebRecordFeed::Take(const TMotionRecord& record, std::size_t limit) {
  const std::uint64_t added = record.SamplesAdded();
  const std::size_t size = record.Size();
  const bool restart = !FTaken || FGeneration != record.Generation() || added < FAdded;
  // The samples not taken yet, as far as the record still holds them.
  const std::uint64_t fresh = restart ? size : std::min<std::uint64_t>(added - FAdded, size);
  // Keeps the newest samples: with 50 fresh and a limit of 20, the last 20 are copied and the
  // result is true, since 30 were skipped.
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(fresh, limit));
  FValues.clear();
  FValues.reserve(count * Width);
  record.ForEachSample(size - count, size, [this](const TMotionSample& s) {
    FValues.insert(FValues.end(),
                   {s.T, s.X, s.V, s.DrivingForce, s.KineticEnergy, s.PotentialEnergy});
  });
  FTaken = true;
  FGeneration = record.Generation();
  FAdded = added;
  return restart || fresh > count;
}
