// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A whole number of up to kMaxBits bits, for the exact decimal digits of a
// binary value: large enough for any double or extended real times the
// powers of ten its texts need (an extended real's smallest subnormal times
// 10^6000, its largest value, the largest double times 10^1000). Lives on the
// stack; an operation that would go past kMaxBits throws std::length_error.
class TBigUnsigned {
 public:
  static constexpr int kMaxBits = 20000;

  // What a division dropped, against half of the divisor (for a right shift,
  // half of the last place kept).
  enum class TDropped {
    Nothing,    // no remainder: the division was exact
    BelowHalf,  // a remainder below half
    Half,       // exactly half
    AboveHalf   // more than half
  };

  explicit TBigUnsigned(std::uint64_t value);
  // The number of the given 32-bit limbs, the least significant first.
  static TBigUnsigned FromLimbs(std::span<const std::uint32_t> limbs);

  bool IsZero() const noexcept { return FSize == 0; }
  // The number, when it is below 2^64.
  std::optional<std::uint64_t> ToUint64() const noexcept;
  bool IsOdd() const noexcept { return FSize > 0 && (FLimbs[0] & 1) != 0; }

  // Multiplies by 5^exponent (exponent >= 0).
  void MultiplyByPowerOfFive(int exponent);
  // Multiplies by 2^bits (bits >= 0).
  void ShiftLeft(int bits);
  // Divides by 2^bits (bits >= 0), keeping the whole part, and tells what
  // was dropped.
  TDropped ShiftRight(int bits);
  // Divides by `divisor` (not zero), keeping the whole part, and tells what
  // was dropped.
  TDropped DivideBy(const TBigUnsigned& divisor);
  // Adds 1.
  void Increment();

  // The decimal digits, without leading zeros ("0" for zero). Leaves the
  // number zero.
  std::string TakeDecimalDigits();

 private:
  static constexpr std::size_t kMaxLimbs = (kMaxBits + 31) / 32;

  void MultiplyByLimb(std::uint32_t factor);
  void Push(std::uint32_t limb);
  // Drops the zero limbs at the top.
  void Trim() noexcept;
  bool Bit(std::size_t index) const noexcept;
  // Whether any of the bits below `index` is 1.
  bool AnyBitBelow(std::size_t index) const noexcept;
  // Divides by `divisor` (below 2^32, not zero) and returns the remainder.
  std::uint32_t DivideByLimb(std::uint32_t divisor) noexcept;

  // Least significant limb first; only the first FSize are in use, and the
  // top one of those is never 0.
  std::array<std::uint32_t, kMaxLimbs> FLimbs;
  std::size_t FSize = 0;
};
