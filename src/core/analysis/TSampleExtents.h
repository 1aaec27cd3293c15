// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "TExtent.h"
#include "TMotionRecord.h"

// The extents of N values of a record's samples over the samples from a given
// one to the newest, for a window that moves forward as the record grows.
// The samples are taken in blocks of BlockSize counted from the record's
// last Clear; the extents of a whole block are worked out once and kept, so
// that a window of n samples costs about n / BlockSize steps and not n. The
// result is the same as going through the samples one by one.
template <std::size_t N>
class TSampleExtents {
 public:
  using TValues = std::array<double, N>;
  using TExtents = std::array<TExtent, N>;
  // The values of a sample whose extents are wanted.
  using TProjection = TValues (*)(const TMotionSample&);

  static constexpr std::size_t BlockSize = 256;

  // For `record`, whose capacity is fixed, and the values `projection` gives.
  TSampleExtents(const TMotionRecord& record, TProjection projection)
      : FRecord(record), FProjection(projection), FBlocks(record.Capacity() / BlockSize + 2) {}

  // The extents over the samples held at indices first..Size()-1.
  TExtents From(std::size_t first) {
    if (FGeneration != FRecord.Generation()) Forget();
    const std::uint64_t added = FRecord.SamplesAdded();
    const std::uint64_t oldest = added - FRecord.Size();  // the number of sample 0
    std::uint64_t from = oldest + first;
    TExtents extents;
    // The samples before the first whole block, then whole blocks, then the
    // samples after the last whole one.
    const std::uint64_t firstBlock = (from + BlockSize - 1) / BlockSize;
    const std::uint64_t endBlock = added / BlockSize;
    if (firstBlock >= endBlock) {
      Scan(from - oldest, added - oldest, extents);
      return extents;
    }
    Scan(from - oldest, firstBlock * BlockSize - oldest, extents);
    for (std::uint64_t block = firstBlock; block < endBlock; ++block) {
      const TExtents& whole = Block(block, oldest);
      for (std::size_t i = 0; i < N; ++i) extents[i].Take(whole[i]);
    }
    Scan(endBlock * BlockSize - oldest, added - oldest, extents);
    return extents;
  }

 private:
  struct TBlock {
    std::uint64_t Number = ~std::uint64_t{0};  // which block it holds, if any
    TExtents Extents;
  };

  void Forget() {
    for (TBlock& block : FBlocks) block.Number = ~std::uint64_t{0};
    FGeneration = FRecord.Generation();
  }

  // Takes the values of the samples held at indices from..to-1.
  void Scan(std::uint64_t from, std::uint64_t to, TExtents& extents) const {
    FRecord.ForEachSample(static_cast<std::size_t>(from), static_cast<std::size_t>(to),
                          [&](const TMotionSample& s) {
                            const TValues values = FProjection(s);
                            for (std::size_t i = 0; i < N; ++i) extents[i].Take(values[i]);
                          });
  }

  // The extents of whole block `number`, all of whose samples are held.
  const TExtents& Block(std::uint64_t number, std::uint64_t oldest) {
    TBlock& block = FBlocks[static_cast<std::size_t>(number % FBlocks.size())];
    if (block.Number != number) {
      block.Number = number;
      block.Extents = {};
      Scan(number * BlockSize - oldest, (number + 1) * BlockSize - oldest, block.Extents);
    }
    return block.Extents;
  }

  const TMotionRecord& FRecord;
  TProjection FProjection;
  std::vector<TBlock> FBlocks;  // sized once: room for every block the record holds
  std::uint64_t FGeneration = ~std::uint64_t{0};
};
