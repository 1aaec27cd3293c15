// SPDX-License-Identifier: GPL-3.0-or-later
#include "TSoftExtended.h"

#include <cmath>
#include <cstring>
#include <ostream>

namespace {

using TWide = TSoftExtended::TWide;

// The largest r with r*r <= n, for n from 2^126 to just below 2^128 (so r
// has exactly 64 bits), one bit at a time.
std::uint64_t SquareRootFloor(TWide n) {
  std::uint64_t r = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const std::uint64_t t = r | (std::uint64_t{1} << bit);
    if (TWide{t} * t <= n) r = t;
  }
  return r;
}

// How a whole number is chosen from the two around a value.
enum class TWhole { TowardMinus, TowardPlus, TowardZero, HalfAway, HalfEven };

}  // namespace

TSoftExtended TSoftExtended::Sqrt() const {
  const TFields p = Fields();
  switch (p.Kind) {
    case TKind::Invalid:
      return DefaultNan();
    case TKind::Nan:
      return Quiet(*this);
    case TKind::Zero:
      return *this;  // sqrt(-0) is -0
    case TKind::Infinite:
      return p.Negative ? DefaultNan() : *this;
    case TKind::Finite:
      break;
  }
  if (p.Negative) return DefaultNan();
  // m * 2^e with m's top bit set; then a radicand of 127 or 128 bits with an
  // even exponent, whose root has 64 bits.
  const int shift = std::countl_zero(p.Sig);
  const std::uint64_t m = p.Sig << shift;
  const int e = p.Exp - shift;
  const bool even = (e & 1) == 0;
  const TWide n = TWide{m} << (even ? 64 : 63);
  const int halfExp = (e - (even ? 64 : 63)) / 2;
  const std::uint64_t r = SquareRootFloor(n);
  const TWide rest = n - TWide{r} * r;
  // The root is r + f, 0 <= f < 1, and never exactly r + 1/2: f > 1/2 exactly
  // when n > r*r + r. Two more bits tell Rounded which side of the half f is.
  const unsigned below = rest == 0 ? 0 : rest > r ? 3 : 1;
  return Rounded(false, (TWide{r} << 2) | below, halfExp - 2, false);
}

namespace {

// A whole number near `value` (finite, not zero) chosen by `how`.
TSoftExtended Whole(TSoftExtended value, TWhole how, std::uint64_t sig, int exp) {
  if (exp >= 0) return value;
  const bool negative = value.Negative();
  std::uint64_t whole = 0;
  // The fraction against one half: below, equal or above, and whether any.
  int againstHalf = -1;
  bool fraction = true;
  if (exp >= -64) {
    const int s = -exp;
    whole = s == 64 ? 0 : sig >> s;
    const std::uint64_t fractionBits = s == 64 ? sig : sig & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    fraction = fractionBits != 0;
    againstHalf = fractionBits < half ? -1 : fractionBits == half ? 0 : 1;
  }
  bool up = false;
  switch (how) {
    case TWhole::TowardMinus:
      up = negative && fraction;
      break;
    case TWhole::TowardPlus:
      up = !negative && fraction;
      break;
    case TWhole::TowardZero:
      break;
    case TWhole::HalfAway:
      up = againstHalf >= 0;
      break;
    case TWhole::HalfEven:
      up = againstHalf > 0 || (againstHalf == 0 && (whole & 1) != 0);
      break;
  }
  const TWide magnitude = TWide{whole} + (up ? 1 : 0);
  if (magnitude == 0) return TSoftExtended::FromBits(negative, 0, 0);
  return TSoftExtended::Rounded(negative, magnitude, 0, false);
}

}  // namespace

// Zeros, infinities and NaNs are their own whole numbers; as x + x, a NaN
// comes out quiet and an invalid encoding as the default NaN.
TSoftExtended TSoftExtended::Floor() const {
  const TFields p = Fields();
  if (p.Kind != TKind::Finite) return *this + *this;
  return Whole(*this, TWhole::TowardMinus, p.Sig, p.Exp);
}

TSoftExtended TSoftExtended::Ceil() const {
  const TFields p = Fields();
  if (p.Kind != TKind::Finite) return *this + *this;
  return Whole(*this, TWhole::TowardPlus, p.Sig, p.Exp);
}

TSoftExtended TSoftExtended::Trunc() const {
  const TFields p = Fields();
  if (p.Kind != TKind::Finite) return *this + *this;
  return Whole(*this, TWhole::TowardZero, p.Sig, p.Exp);
}

TSoftExtended TSoftExtended::Round() const {
  const TFields p = Fields();
  if (p.Kind != TKind::Finite) return *this + *this;
  return Whole(*this, TWhole::HalfAway, p.Sig, p.Exp);
}

TSoftExtended TSoftExtended::NearbyInt() const {
  const TFields p = Fields();
  if (p.Kind != TKind::Finite) return *this + *this;
  return Whole(*this, TWhole::HalfEven, p.Sig, p.Exp);
}

TSoftExtended TSoftExtended::Fmod(TSoftExtended divisor) const {
  const TFields px = Fields();
  const TFields py = divisor.Fields();
  if (px.Kind >= TKind::Nan || py.Kind >= TKind::Nan) return PropagatedNan(*this, divisor);
  if (px.Kind == TKind::Infinite || py.Kind == TKind::Zero) return DefaultNan();
  // x itself, as the x87 writes it (a pseudo-denormal as the normal it is).
  if (px.Kind == TKind::Zero) return *this;
  if (py.Kind == TKind::Infinite) return Rounded(px.Negative, px.Sig, px.Exp, false);
  // Both with the top bit set: x = mx * 2^(ey + d), y = my * 2^ey.
  const int shiftX = std::countl_zero(px.Sig);
  const int shiftY = std::countl_zero(py.Sig);
  const std::uint64_t mx = px.Sig << shiftX;
  const std::uint64_t my = py.Sig << shiftY;
  const int ey = py.Exp - shiftY;
  int d = (px.Exp - shiftX) - ey;
  if (d < 0 || (d == 0 && mx < my)) return Rounded(px.Negative, px.Sig, px.Exp, false);
  // mx * 2^d modulo my, 64 bits of the exponent at a time: exact.
  std::uint64_t r = mx % my;
  while (d > 0) {
    const int step = d < 64 ? d : 64;
    r = static_cast<std::uint64_t>((TWide{r} << step) % my);
    d -= step;
  }
  if (r == 0) return FromBits(px.Negative, 0, 0);
  return Rounded(px.Negative, r, ey, false);
}

long double TSoftExtended::ToLongDouble() const {
  static_assert(std::numeric_limits<long double>::digits >= 64 &&
                    std::numeric_limits<long double>::max_exponent >= 16384,
                "long double cannot hold every value of the x87 format");
  if constexpr (std::numeric_limits<long double>::digits == 64) {
    // The x87 format itself.
    long double value = 0;
    unsigned char bytes[10];
    std::memcpy(bytes, &FSignificand, 8);
    std::memcpy(bytes + 8, &FSignExponent, 2);
    std::memcpy(&value, bytes, 10);
    return value;
  } else {
    const TFields p = Fields();
    switch (p.Kind) {
      case TKind::Zero:
        return p.Negative ? -0.0L : 0.0L;
      case TKind::Infinite:
        return p.Negative ? -HUGE_VALL : HUGE_VALL;
      case TKind::Nan:
      case TKind::Invalid:
        return p.Negative ? -std::numeric_limits<long double>::quiet_NaN()
                          : std::numeric_limits<long double>::quiet_NaN();
      case TKind::Finite:
        break;
    }
    const long double magnitude = std::ldexp(static_cast<long double>(p.Sig), p.Exp);
    return p.Negative ? -magnitude : magnitude;
  }
}

TSoftExtended TSoftExtended::FromLongDouble(long double value) {
  if constexpr (std::numeric_limits<long double>::digits == 64) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, 10);
    TSoftExtended r;
    std::memcpy(&r.FSignificand, bytes, 8);
    std::memcpy(&r.FSignExponent, bytes + 8, 2);
    return r;
  } else {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) return FromBits(negative, 0x7FFF, 0xC000000000000000u);
    if (std::isinf(value)) return Infinity(negative);
    if (value == 0) return FromBits(negative, 0, 0);
    // 128 bits of the significand, 32 at a time, each step exact.
    int exp = 0;
    long double rest = std::frexp(std::fabs(value), &exp);
    TWide sig = 0;
    for (int i = 0; i < 4; ++i) {
      rest = std::ldexp(rest, 32);
      const auto chunk = static_cast<std::uint32_t>(rest);
      rest -= chunk;
      sig = (sig << 32) | chunk;
    }
    return Rounded(negative, sig, exp - 128, rest != 0);
  }
}

std::ostream& operator<<(std::ostream& out, TSoftExtended value) {
  return out << value.ToLongDouble();
}
