// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBigUnsigned.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace {

// Arithmetic on a fixed array of 32-bit limbs, with the operations that exact decimal text needs:
// multiplying by powers of five and two, dividing, and reading off digits. Growth goes through
// Push or the check in ShiftLeft, which throw before the array would overflow. Steps that can
// leave zero limbs at the top end in Trim, because zero tests, Compare and the long division take
// FSize as the true length. ShiftRight and DivideBy leave the quotient in place and report what
// was lost, from which a caller can decide whether to round up with Increment.
constexpr std::uint64_t LimbBase = std::uint64_t{1} << 32;
// The largest power of five below 2^32.
constexpr int FivesPerLimb = 13;
// Indexed by the exponent, so entry 0 is 1; 5^14 = 6103515625 would no longer fit a limb.
constexpr std::uint32_t PowerOfFive[FivesPerLimb + 1] = {
    1,     5,      25,      125,     625,      3125,      15625,
    78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
// Nine decimal digits a chunk.
constexpr std::uint32_t ChunkBase = 1000000000;
constexpr int ChunkDigits = 9;

// a <=> b for numbers of `an` and `bn` limbs without zero limbs at the top.
int Compare(const std::uint32_t* a, std::size_t an, const std::uint32_t* b, std::size_t bn) {
  // More limbs means a larger number only because neither operand has a zero limb at the top.
  if (an != bn) return an < bn ? -1 : 1;
  for (std::size_t i = an; i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// What a remainder is against half of the divisor, from 2 * remainder <=>
// divisor.
TBigUnsigned::TDropped DroppedOf(bool exact, int twiceAgainstDivisor) {
  if (exact) return TBigUnsigned::TDropped::Nothing;
  if (twiceAgainstDivisor < 0) return TBigUnsigned::TDropped::BelowHalf;
  return twiceAgainstDivisor == 0 ? TBigUnsigned::TDropped::Half
                                  : TBigUnsigned::TDropped::AboveHalf;
}

// Appends `value` in decimal, with leading zeros up to `width` digits.
void AppendDigits(std::string& out, std::uint64_t value, int width) {
  // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
  char digits[20];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  const auto count = static_cast<int>(end - digits);
  if (count < width) out.append(static_cast<std::size_t>(width - count), '0');
  out.append(digits, end);
}

}  // namespace

TBigUnsigned::TBigUnsigned(std::uint64_t value) {
  FLimbs[0] = static_cast<std::uint32_t>(value);
  FLimbs[1] = static_cast<std::uint32_t>(value >> 32);
  FSize = 2;
  Trim();
}

TBigUnsigned TBigUnsigned::FromLimbs(std::span<const std::uint32_t> limbs) {
  TBigUnsigned number(0);
  // Zero limbs at the top count against kMaxLimbs here, since Trim comes only after the last Push.
  for (const std::uint32_t limb : limbs) number.Push(limb);
  number.Trim();
  return number;
}

void TBigUnsigned::Push(std::uint32_t limb) {
  if (FSize == kMaxLimbs) throw std::length_error("number too large for its text");
  FLimbs[FSize++] = limb;
}

void TBigUnsigned::Trim() noexcept {
  while (FSize > 0 && FLimbs[FSize - 1] == 0) --FSize;
}

void TBigUnsigned::MultiplyByLimb(std::uint32_t factor) {
  // The sum below cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still less than 2^64.
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < FSize; ++i) {
    const std::uint64_t product = std::uint64_t{FLimbs[i]} * factor + carry;
    FLimbs[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) Push(static_cast<std::uint32_t>(carry));
}

void TBigUnsigned::MultiplyByPowerOfFive(int exponent) {
  if (IsZero()) return;
  // For exponent 30 this multiplies twice by 5^13, and the rest, 5^4 = 625, follows in one step.
  for (; exponent >= FivesPerLimb; exponent -= FivesPerLimb)
    MultiplyByLimb(PowerOfFive[FivesPerLimb]);
  if (exponent > 0) MultiplyByLimb(PowerOfFive[exponent]);
}

void TBigUnsigned::ShiftLeft(int bits) {
  if (IsZero() || bits <= 0) return;
  const auto limbShift = static_cast<std::size_t>(bits / 32);
  const int bitShift = bits % 32;
  if (FSize + limbShift + 1 > kMaxLimbs) throw std::length_error("number too large for its text");
  // A shift by whole limbs is kept apart because the other branch would shift a 32-bit limb by 32,
  // which is undefined.
  if (bitShift == 0) {
    // From the top down, since source and target overlap and a limb must be read before it is
    // overwritten.
    for (std::size_t i = FSize; i-- > 0;) FLimbs[i + limbShift] = FLimbs[i];
  } else {
    FLimbs[FSize + limbShift] = FLimbs[FSize - 1] >> (32 - bitShift);
    for (std::size_t i = FSize - 1; i > 0; --i)
      FLimbs[i + limbShift] = (FLimbs[i] << bitShift) | (FLimbs[i - 1] >> (32 - bitShift));
    FLimbs[limbShift] = FLimbs[0] << bitShift;
  }
  std::fill(FLimbs.begin(), FLimbs.begin() + static_cast<std::ptrdiff_t>(limbShift), 0u);
  FSize += limbShift + (bitShift != 0 ? 1 : 0);
  Trim();
}

std::optional<std::uint64_t> TBigUnsigned::ToUint64() const noexcept {
  if (FSize > 2) return std::nullopt;
  if (FSize == 0) return 0;
  return FSize == 1 ? FLimbs[0] : (std::uint64_t{FLimbs[1]} << 32) | FLimbs[0];
}

bool TBigUnsigned::Bit(std::size_t index) const noexcept {
  const std::size_t limb = index / 32;
  // Bits past the top read as 0, so ShiftRight may ask about places the number does not reach.
  return limb < FSize && ((FLimbs[limb] >> (index % 32)) & 1) != 0;
}

bool TBigUnsigned::AnyBitBelow(std::size_t index) const noexcept {
  const std::size_t limb = index / 32;
  const std::size_t whole = std::min(limb, FSize);
  for (std::size_t i = 0; i < whole; ++i)
    if (FLimbs[i] != 0) return true;
  const auto bits = static_cast<unsigned>(index % 32);
  return limb < FSize && bits > 0 && (FLimbs[limb] & ((std::uint32_t{1} << bits) - 1)) != 0;
}

TBigUnsigned::TDropped TBigUnsigned::ShiftRight(int bits) {
  if (bits <= 0) return TDropped::Nothing;
  const auto shift = static_cast<std::size_t>(bits);
  // Both questions must be asked before the limbs move. For 13 (binary 1101) shifted by 3, the
  // dropped bits are 101: the highest is 1 and a lower one is set, so the result is 1 with
  // AboveHalf.
  const bool half = Bit(shift - 1);
  const bool below = AnyBitBelow(shift - 1);
  const std::size_t limbShift = shift / 32;
  const auto bitShift = static_cast<unsigned>(shift % 32);
  // Everything is shifted out, yet the loss is still reported: 1 shifted by 40 gives zero with
  // BelowHalf.
  if (limbShift >= FSize) {
    FSize = 0;
  } else {
    const std::size_t size = FSize - limbShift;
    for (std::size_t i = 0; i < size; ++i) {
      std::uint32_t limb = FLimbs[i + limbShift];
      if (bitShift != 0) {
        limb >>= bitShift;
        if (i + limbShift + 1 < FSize) limb |= FLimbs[i + limbShift + 1] << (32 - bitShift);
      }
      FLimbs[i] = limb;
    }
    FSize = size;
    Trim();
  }
  if (half) return below ? TDropped::AboveHalf : TDropped::Half;
  return below ? TDropped::BelowHalf : TDropped::Nothing;
}

std::uint32_t TBigUnsigned::DivideByLimb(std::uint32_t divisor) noexcept {
  std::uint64_t remainder = 0;
  // From the top limb down. The remainder stays below the divisor, so each partial quotient fits
  // 32 bits.
  for (std::size_t i = FSize; i-- > 0;) {
    const std::uint64_t part = (remainder << 32) | FLimbs[i];
    FLimbs[i] = static_cast<std::uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

TBigUnsigned::TDropped TBigUnsigned::DivideBy(const TBigUnsigned& divisor) {
  if (divisor.IsZero()) throw std::domain_error("division by zero");
  const std::size_t n = divisor.FSize;
  if (n == 1) {
    const std::uint32_t d = divisor.FLimbs[0];
    // Held in 64 bits so that doubling it cannot wrap.
    const std::uint64_t r = DivideByLimb(d);
    return DroppedOf(r == 0, 2 * r < d ? -1 : (2 * r == d ? 0 : 1));
  }
  std::vector<std::uint32_t> remainder;
  // A smaller dividend is all remainder; taking it out here also keeps FSize - n below from
  // wrapping.
  if (Compare(FLimbs.data(), FSize, divisor.FLimbs.data(), n) < 0) {
    remainder.assign(FLimbs.begin(), FLimbs.begin() + static_cast<std::ptrdiff_t>(FSize));
    FSize = 0;
  } else {
    // Long division (Knuth's algorithm D) on the operands shifted so that
    // the divisor's top limb has its top bit set.
    const std::size_t m = FSize - n;
    const int s = std::countl_zero(divisor.FLimbs[n - 1]);
    const auto Shifted = [s](const std::uint32_t* limbs, std::size_t i) {
      const std::uint32_t high = limbs[i] << s;
      return s == 0 || i == 0 ? high : high | (limbs[i - 1] >> (32 - s));
    };
    std::vector<std::uint32_t> v(n);
    // One limb more than the dividend, for the bits the shift pushes out of its top.
    std::vector<std::uint32_t> u(FSize + 1);
    for (std::size_t i = 0; i < n; ++i) v[i] = Shifted(divisor.FLimbs.data(), i);
    for (std::size_t i = 0; i < FSize; ++i) u[i] = Shifted(FLimbs.data(), i);
    u[FSize] = s == 0 ? 0 : FLimbs[FSize - 1] >> (32 - s);
    for (std::size_t j = m + 1; j-- > 0;) {
      const std::uint64_t top = (std::uint64_t{u[j + n]} << 32) | u[j + n - 1];
      std::uint64_t qhat = top / v[n - 1];
      std::uint64_t rhat = top % v[n - 1];
      // The estimate comes from the top two limbs and may be too large; the next limb of each
      // operand corrects it. Here n is at least 2, so v[n - 2] exists. Once rhat reaches 2^32 the
      // test must stop, as rhat << 32 would lose bits.
      while (qhat >= LimbBase || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
        --qhat;
        rhat += v[n - 1];
        if (rhat >= LimbBase) break;
      }
      std::int64_t borrow = 0;
      std::int64_t t = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t product = qhat * v[i];
        t = static_cast<std::int64_t>(u[i + j]) - borrow -
            static_cast<std::int64_t>(product & 0xFFFFFFFFu);
        u[i + j] = static_cast<std::uint32_t>(t);
        // The shift of a negative t carries its sign, so a limb that went below zero adds 1 to the
        // borrow.
        borrow = static_cast<std::int64_t>(product >> 32) - (t >> 32);
      }
      t = static_cast<std::int64_t>(u[j + n]) - borrow;
      u[j + n] = static_cast<std::uint32_t>(t);
      if (t < 0) {
        // qhat was one too large: add the divisor back.
        --qhat;
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
          const std::uint64_t sum = std::uint64_t{u[i + j]} + v[i] + carry;
          u[i + j] = static_cast<std::uint32_t>(sum);
          carry = sum >> 32;
        }
        // The carry out of the addition cancels the borrow that made this limb wrap.
        u[j + n] = static_cast<std::uint32_t>(u[j + n] + carry);
      }
      FLimbs[j] = static_cast<std::uint32_t>(qhat);
    }
    FSize = m + 1;
    Trim();
    remainder.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      // The remainder is still scaled by 2^s and is shifted back before it is compared with the
      // unscaled divisor.
      std::uint32_t limb = u[i] >> s;
      if (s != 0) limb |= u[i + 1] << (32 - s);
      remainder[i] = limb;
    }
  }
  while (!remainder.empty() && remainder.back() == 0) remainder.pop_back();
  if (remainder.empty()) return TDropped::Nothing;
  // Twice the remainder against the divisor.
  std::vector<std::uint32_t> twice(remainder.size() + 1);
  for (std::size_t i = 0; i < remainder.size(); ++i) {
    twice[i] |= remainder[i] << 1;
    twice[i + 1] = remainder[i] >> 31;
  }
  // Compare needs a nonzero top limb; the spare one is filled only if the doubling carried out.
  if (twice.back() == 0) twice.pop_back();
  return DroppedOf(false, Compare(twice.data(), twice.size(), divisor.FLimbs.data(), n));
}

void TBigUnsigned::Increment() {
  // The carry goes on only while a limb wraps to 0. If all wrap, or the number is zero, a new top
  // limb of 1 is added.
  for (std::size_t i = 0; i < FSize; ++i)
    if (++FLimbs[i] != 0) return;
  Push(1);
}

std::string TBigUnsigned::TakeDecimalDigits() {
  std::string digits;
  if (const auto small = ToUint64()) {
    AppendDigits(digits, *small, 1);
    FSize = 0;
    return digits;
  }
  // Nine digits at a time, the lowest first.
  std::vector<std::uint32_t> chunks;
  while (!IsZero()) chunks.push_back(DivideByLimb(ChunkBase));
  // Only the highest chunk goes without padding: 2^64 splits into 18, 446744073 and 709551616. A
  // lower chunk of 42 must appear as 000000042.
  AppendDigits(digits, chunks.back(), 1);
  for (std::size_t i = chunks.size() - 1; i-- > 0;) AppendDigits(digits, chunks[i], ChunkDigits);
  return digits;
}
