// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <numbers>
#include <utility>

#include "BitCast.h"

// The x87 80-bit extended format computed in software, for platforms whose
// long double is another format: a sign, a 15-bit exponent biased by 16383
// and a 64-bit significand with an explicit integer bit. Every operation
// rounds the exact result once, to nearest with ties to even, and gives
// exactly the bits that the x87 unit gives with its precision set to 64 bits
// and all exceptions masked: subnormal results, signed zeros, infinities,
// and NaNs as the x87 makes them (an invalid operation gives the negative
// quiet NaN 0xFFFF'C000000000000000; a signalling NaN operand comes out
// quiet; of two NaNs the one with the larger significand wins). Operands in
// the encodings that the x87 does not produce behave as on the x87 too: a
// pseudo-denormal (exponent 0, integer bit 1) is the number it stands for,
// an unnormal, a pseudo-infinity or a pseudo-NaN is an invalid operand.
//
// Conversions from int, the 64-bit integers and double are exact and
// implicit, as for long double; conversions out are explicit: to double
// rounds to nearest even with double's subnormals, to the integers truncates
// (a NaN, an infinity or a value out of range gives the integer's most
// negative value, as the x87 stores it).
class TSoftExtended {
 public:
  __extension__ typedef unsigned __int128 TWide;

  constexpr TSoftExtended() = default;  // +0
  constexpr TSoftExtended(int value) : TSoftExtended(FromInteger(value)) {}
  constexpr TSoftExtended(long value) : TSoftExtended(FromInteger(value)) {}
  constexpr TSoftExtended(long long value) : TSoftExtended(FromInteger(value)) {}
  constexpr TSoftExtended(unsigned value) : TSoftExtended(FromUnsigned(value, false)) {}
  constexpr TSoftExtended(unsigned long value) : TSoftExtended(FromUnsigned(value, false)) {}
  constexpr TSoftExtended(unsigned long long value) : TSoftExtended(FromUnsigned(value, false)) {}
  constexpr TSoftExtended(double value);
  constexpr TSoftExtended(float value) : TSoftExtended(static_cast<double>(value)) {}

  // The value with the given fields, whatever they encode.
  static constexpr TSoftExtended FromBits(bool negative, std::uint16_t biasedExponent,
                                          std::uint64_t significand);
  // The 80-bit pattern: the sign and exponent (16 bits) and the significand.
  constexpr std::uint16_t SignAndExponent() const { return FSignExponent; }
  constexpr std::uint64_t Significand() const { return FSignificand; }
  constexpr bool Negative() const { return (FSignExponent & 0x8000) != 0; }
  constexpr std::uint16_t BiasedExponent() const { return FSignExponent & 0x7FFF; }

  // The value that sig * 2^exp plus `sticky` (some amount strictly between 0
  // and 2^exp; only with at least 66 bits in sig) rounds to, with the given
  // sign. Used by the operations and by the literal reader.
  static constexpr TSoftExtended Rounded(bool negative, TWide sig, int exp, bool sticky);

  explicit constexpr operator double() const;
  explicit constexpr operator float() const;
  explicit constexpr operator long long() const { return static_cast<long long>(ToInt64()); }
  explicit constexpr operator long() const { return static_cast<long>(ToInt64()); }
  explicit constexpr operator int() const;
  // Values from 0 to just below 2^64, truncated (the x87 code for long
  // double: below 2^63 as a signed value, from there less 2^63).
  explicit constexpr operator unsigned long() const { return ToUint64(); }
  explicit constexpr operator unsigned long long() const { return ToUint64(); }

  // The same value in the platform's long double, for printing with the
  // standard library. Exact where long double has at least the 64-bit
  // significand and the 15-bit exponent (the x87 format and binary128).
  long double ToLongDouble() const;
  // A long double rounded to this format (exact for the x87 format).
  static TSoftExtended FromLongDouble(long double value);

  constexpr TSoftExtended operator-() const {
    return FromBits(!Negative(), BiasedExponent(), FSignificand);
  }
  constexpr TSoftExtended operator+() const { return *this; }

  friend constexpr TSoftExtended operator+(TSoftExtended a, TSoftExtended b) { return Add(a, b); }
  friend constexpr TSoftExtended operator-(TSoftExtended a, TSoftExtended b) {
    return Subtract(a, b);
  }
  friend constexpr TSoftExtended operator*(TSoftExtended a, TSoftExtended b) {
    return Multiply(a, b);
  }
  friend constexpr TSoftExtended operator/(TSoftExtended a, TSoftExtended b) {
    return Divide(a, b);
  }
  constexpr TSoftExtended& operator+=(TSoftExtended b) { return *this = *this + b; }
  constexpr TSoftExtended& operator-=(TSoftExtended b) { return *this = *this - b; }
  constexpr TSoftExtended& operator*=(TSoftExtended b) { return *this = *this * b; }
  constexpr TSoftExtended& operator/=(TSoftExtended b) { return *this = *this / b; }

  // Ordered as numbers: -0 equals +0, a NaN (or an invalid encoding) is
  // unordered with everything, itself included.
  friend constexpr std::partial_ordering operator<=>(TSoftExtended a, TSoftExtended b) {
    return Compare(a, b);
  }
  friend constexpr bool operator==(TSoftExtended a, TSoftExtended b) {
    return Compare(a, b) == std::partial_ordering::equivalent;
  }

  // Classification as std::isnan and friends do it on the x87 type: an
  // invalid encoding counts as a NaN.
  constexpr bool IsNan() const;
  constexpr bool IsInf() const;
  constexpr bool IsFinite() const { return !IsNan() && !IsInf(); }
  constexpr bool SignBit() const { return Negative(); }
  constexpr TSoftExtended Abs() const { return FromBits(false, BiasedExponent(), FSignificand); }

  // The correctly rounded square root (the x87's fsqrt).
  TSoftExtended Sqrt() const;
  // Whole numbers (exact): toward -inf, toward +inf, toward 0, to nearest
  // with halves away from 0, to nearest with halves to even.
  TSoftExtended Floor() const;
  TSoftExtended Ceil() const;
  TSoftExtended Trunc() const;
  TSoftExtended Round() const;
  TSoftExtended NearbyInt() const;
  // The exact remainder of *this / divisor with the sign of *this (fmod).
  TSoftExtended Fmod(TSoftExtended divisor) const;

  // The x87's default NaN, the answer to an invalid operation.
  static constexpr TSoftExtended DefaultNan() {
    return FromBits(true, 0x7FFF, 0xC000000000000000u);
  }
  static constexpr TSoftExtended Infinity(bool negative) {
    return FromBits(negative, 0x7FFF, 0x8000000000000000u);
  }

 private:
  // What an operand is to the arithmetic.
  enum class TKind { Zero, Finite, Infinite, Nan, Invalid };
  // An operand taken apart: value = Sig * 2^Exp for Zero and Finite.
  struct TFields {
    TKind Kind;
    bool Negative;
    std::uint64_t Sig;
    int Exp;
  };
  // The smallest power of two in the format's subnormal grid.
  static constexpr int MinExp = 1 - 16383 - 63;

  constexpr TFields Fields() const;
  // Whether the value is a normal number: an exponent of neither extreme and
  // the integer bit set. The operations take these first, without Fields.
  constexpr bool IsNormal() const {
    return static_cast<unsigned>(BiasedExponent()) - 1u < 0x7FFEu && (FSignificand >> 63) != 0;
  }
  // The sum of two normal numbers, or nothing when it is not one of the
  // common cases (a subnormal result, or operands too far apart).
  static constexpr bool AddNormals(TSoftExtended a, TSoftExtended b, TSoftExtended& sum);
  static constexpr TSoftExtended FromInteger(long long value) {
    return value < 0 ? FromUnsigned(0 - static_cast<unsigned long long>(value), true)
                     : FromUnsigned(static_cast<unsigned long long>(value), false);
  }
  static constexpr TSoftExtended FromUnsigned(unsigned long long magnitude, bool negative) {
    return magnitude == 0 ? FromBits(negative, 0, 0) : Rounded(negative, magnitude, 0, false);
  }
  // The NaN that an operation with NaN operands gives (at least one of a and
  // b is a NaN; an invalid operand makes it the default NaN).
  static constexpr TSoftExtended PropagatedNan(TSoftExtended a, TSoftExtended b);
  static constexpr TSoftExtended Quiet(TSoftExtended nan) {
    return FromBits(nan.Negative(), 0x7FFF, nan.FSignificand | 0x4000000000000000u);
  }
  static constexpr TSoftExtended Add(TSoftExtended a, TSoftExtended b);
  // a + (-b), except that a NaN operand keeps its sign.
  static constexpr TSoftExtended Subtract(TSoftExtended a, TSoftExtended b) {
    if (a.Fields().Kind >= TKind::Nan || b.Fields().Kind >= TKind::Nan) return PropagatedNan(a, b);
    return Add(a, -b);
  }
  static constexpr TSoftExtended Multiply(TSoftExtended a, TSoftExtended b);
  static constexpr TSoftExtended Divide(TSoftExtended a, TSoftExtended b);
  static constexpr std::partial_ordering Compare(TSoftExtended a, TSoftExtended b);
  constexpr std::uint64_t ToInt64() const;
  constexpr std::uint64_t ToUint64() const {
    const TFields p = Fields();
    if (p.Kind == TKind::Finite && !p.Negative && p.Exp + 64 - std::countl_zero(p.Sig) <= 64) {
      return TruncatedMagnitude();
    }
    return ToInt64();
  }
  // Truncation toward 0 of a finite value whose magnitude is below 2^64.
  constexpr std::uint64_t TruncatedMagnitude() const;

  // The layout of the x87 type in memory on a little-endian machine.
  std::uint64_t FSignificand = 0;
  std::uint16_t FSignExponent = 0;
};

// Writes the value as the stream writes a long double of the same value.
std::ostream& operator<<(std::ostream& out, TSoftExtended value);

// --- Definitions: constexpr and inline, so that the steps keep them in line.

namespace soft_extended_detail {

using TWide = TSoftExtended::TWide;

constexpr int BitLength(TWide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// (high * 2^64 + low) / divisor and its remainder, for a divisor with its top
// bit set and high below it (so that the quotient has at most 64 bits): long
// division in 32-bit digits (Knuth's algorithm D), which needs only 64-bit
// divisions. A division of the 128-bit type is a library call that works bit
// by bit where the processor has no 128-by-64-bit division (WebAssembly,
// 64-bit ARM).
constexpr std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                   std::uint64_t& remainder) {
  constexpr std::uint64_t Digit = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32;
  const std::uint64_t d0 = divisor & (Digit - 1);
  const std::uint64_t l1 = low >> 32;
  const std::uint64_t l0 = low & (Digit - 1);
  // One quotient digit of (top * 2^32 + next) / divisor, top below divisor.
  const auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / d1;
    std::uint64_t r = top - q * d1;
    while (q >= Digit || q * d0 > r * Digit + next) {
      --q;
      r += d1;
      if (r >= Digit) break;
    }
    return q;
  };
  const std::uint64_t q1 = digit(high, l1);
  const std::uint64_t middle = high * Digit + l1 - q1 * divisor;  // modulo 2^64: below divisor
  const std::uint64_t q0 = digit(middle, l0);
  remainder = middle * Digit + l0 - q0 * divisor;
  return q1 * Digit + q0;
}

// sig * 2^exp (+ sticky) rounded to `precision` bits, to nearest with ties to
// even, on a grid no finer than 2^minExp: Sig * 2^Exp, Sig below
// 2^precision. Sig may be 0 (underflow) or a full 2^(precision - 1)
// multiple; the caller checks the exponent for overflow.
struct TGridValue {
  std::uint64_t Sig;
  int Exp;
};
constexpr TGridValue RoundToGrid(TWide sig, int exp, bool sticky, int precision, int minExp) {
  int q = exp + BitLength(sig) - precision;
  if (q < minExp) q = minExp;
  const int drop = q - exp;
  TWide kept = 0;
  bool half = false;
  bool rest = sticky;
  if (drop <= 0) {
    kept = sig << -drop;
  } else if (drop > 128) {
    rest = rest || sig != 0;
  } else {
    kept = drop == 128 ? 0 : sig >> drop;
    half = ((sig >> (drop - 1)) & 1) != 0;
    const TWide below = drop == 1 ? 0 : sig & ((TWide{1} << (drop - 1)) - 1);
    rest = rest || below != 0;
  }
  if (half && (rest || (kept & 1) != 0)) {
    ++kept;
    if ((kept >> precision) != 0) {
      kept >>= 1;
      ++q;
    }
  }
  return {static_cast<std::uint64_t>(kept), q};
}

}  // namespace soft_extended_detail

constexpr TSoftExtended TSoftExtended::FromBits(bool negative, std::uint16_t biasedExponent,
                                                std::uint64_t significand) {
  TSoftExtended r;
  r.FSignificand = significand;
  r.FSignExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF));
  return r;
}

constexpr TSoftExtended TSoftExtended::Rounded(bool negative, TWide sig, int exp, bool sticky) {
  const auto g = soft_extended_detail::RoundToGrid(sig, exp, sticky, 64, MinExp);
  if (g.Sig == 0) return FromBits(negative, 0, 0);
  if ((g.Sig >> 63) == 0) return FromBits(negative, 0, g.Sig);  // subnormal
  const int biased = g.Exp + 63 + 16383;
  if (biased >= 0x7FFF) return Infinity(negative);
  return FromBits(negative, static_cast<std::uint16_t>(biased), g.Sig);
}

constexpr TSoftExtended::TFields TSoftExtended::Fields() const {
  const int e = BiasedExponent();
  const bool integerBit = (FSignificand >> 63) != 0;
  if (e == 0x7FFF) {
    if (!integerBit) return {TKind::Invalid, Negative(), FSignificand, 0};
    if ((FSignificand << 1) == 0) return {TKind::Infinite, Negative(), FSignificand, 0};
    return {TKind::Nan, Negative(), FSignificand, 0};
  }
  if (e == 0) {
    // Subnormals and pseudo-denormals share the smallest exponent.
    if (FSignificand == 0) return {TKind::Zero, Negative(), 0, MinExp};
    return {TKind::Finite, Negative(), FSignificand, MinExp};
  }
  if (!integerBit) return {TKind::Invalid, Negative(), FSignificand, 0};  // unnormal
  return {TKind::Finite, Negative(), FSignificand, e - 16383 - 63};
}

constexpr bool TSoftExtended::IsNan() const {
  const TKind k = Fields().Kind;
  return k == TKind::Nan || k == TKind::Invalid;
}

constexpr bool TSoftExtended::IsInf() const { return Fields().Kind == TKind::Infinite; }

constexpr TSoftExtended TSoftExtended::PropagatedNan(TSoftExtended a, TSoftExtended b) {
  const TKind ka = a.Fields().Kind;
  const TKind kb = b.Fields().Kind;
  if (ka == TKind::Invalid || kb == TKind::Invalid) return DefaultNan();
  if (ka != TKind::Nan) return Quiet(b);
  if (kb != TKind::Nan) return Quiet(a);
  const bool quietA = (a.FSignificand & 0x4000000000000000u) != 0;
  const bool quietB = (b.FSignificand & 0x4000000000000000u) != 0;
  if (quietA != quietB) return quietA ? a : b;
  // Two of a kind: the larger significand, on a tie the positive one.
  if (a.FSignificand != b.FSignificand) return Quiet(a.FSignificand > b.FSignificand ? a : b);
  return Quiet(a.Negative() ? b : a);
}

constexpr bool TSoftExtended::AddNormals(TSoftExtended a, TSoftExtended b, TSoftExtended& sum) {
  // The operand with the larger exponent first.
  if (b.BiasedExponent() > a.BiasedExponent()) std::swap(a, b);
  const int d = a.BiasedExponent() - b.BiasedExponent();
  if (a.Negative() == b.Negative()) {
    if (d >= 63) return false;
    // Two full significands that lose no bit in the alignment: a sum of 127
    // or 128 bits.
    const TWide wide = (TWide{a.FSignificand} << 63) + ((TWide{b.FSignificand} << 63) >> d);
    int biased = a.BiasedExponent();
    auto high = static_cast<std::uint64_t>(wide >> 63);
    auto low = static_cast<std::uint64_t>(wide) << 1;
    if (wide >> 127 != 0) {
      high = static_cast<std::uint64_t>(wide >> 64);
      low = static_cast<std::uint64_t>(wide);
      ++biased;
    }
    if (low >> 63 != 0 && ((low << 1) != 0 || (high & 1) != 0) && ++high == 0) {
      high = std::uint64_t{1} << 63;
      ++biased;
    }
    sum = biased >= 0x7FFF ? Infinity(a.Negative())
                           : FromBits(a.Negative(), static_cast<std::uint16_t>(biased), high);
    return true;
  }
  if (d >= 64) return false;
  // A difference of the aligned significands, exact in 128 bits.
  TWide big = TWide{a.FSignificand} << 64;
  TWide small = (TWide{b.FSignificand} << 64) >> d;
  bool negative = a.Negative();
  if (big == small) {
    sum = FromBits(false, 0, 0);
    return true;
  }
  if (big < small) {
    std::swap(big, small);
    negative = b.Negative();
  }
  const TWide difference = big - small;
  const int shift = 128 - soft_extended_detail::BitLength(difference);
  const int biased = a.BiasedExponent() - shift;
  if (biased < 1) return false;
  const TWide normalized = difference << shift;
  auto high = static_cast<std::uint64_t>(normalized >> 64);
  const auto low = static_cast<std::uint64_t>(normalized);
  int rounded = biased;
  if (low >> 63 != 0 && ((low << 1) != 0 || (high & 1) != 0) && ++high == 0) {
    high = std::uint64_t{1} << 63;
    ++rounded;
  }
  sum = FromBits(negative, static_cast<std::uint16_t>(rounded), high);
  return true;
}

constexpr TSoftExtended TSoftExtended::Add(TSoftExtended a, TSoftExtended b) {
  if (a.IsNormal() && b.IsNormal()) {
    TSoftExtended sum;
    if (AddNormals(a, b, sum)) return sum;
  }
  const TFields pa = a.Fields();
  const TFields pb = b.Fields();
  if (pa.Kind >= TKind::Nan || pb.Kind >= TKind::Nan) return PropagatedNan(a, b);
  if (pa.Kind == TKind::Infinite || pb.Kind == TKind::Infinite) {
    if (pa.Kind == TKind::Infinite && pb.Kind == TKind::Infinite && pa.Negative != pb.Negative) {
      return DefaultNan();
    }
    return Infinity(pa.Kind == TKind::Infinite ? pa.Negative : pb.Negative);
  }
  if (pa.Kind == TKind::Zero && pb.Kind == TKind::Zero) {
    return FromBits(pa.Negative && pb.Negative, 0, 0);
  }
  // The operand with the larger exponent first; a zero has the smallest.
  TFields big = pa;
  TFields small = pb;
  if (pb.Exp > pa.Exp) {
    big = pb;
    small = pa;
  }
  const int d = big.Exp - small.Exp;
  // The larger one with 62 bits below it; the smaller aligned to it, the
  // bits that fall off kept as a sticky bit.
  const TWide bigSig = TWide{big.Sig} << 62;
  TWide smallSig = 0;
  bool sticky = false;
  if (d <= 62) {
    smallSig = TWide{small.Sig} << (62 - d);
  } else if (d < 126) {
    smallSig = TWide{small.Sig} >> (d - 62);
    sticky = (small.Sig & ((std::uint64_t{1} << (d - 62)) - 1)) != 0;
  } else {
    sticky = small.Sig != 0;
  }
  const int exp = big.Exp - 62;
  if (big.Negative == small.Negative) return Rounded(big.Negative, bigSig + smallSig, exp, sticky);
  if (sticky) {
    // big - (smallSig + s), 0 < s < 1: (bigSig - smallSig - 1) + (1 - s).
    return Rounded(big.Negative, bigSig - smallSig - 1, exp, true);
  }
  if (bigSig == smallSig) return FromBits(false, 0, 0);
  if (bigSig > smallSig) return Rounded(big.Negative, bigSig - smallSig, exp, false);
  return Rounded(small.Negative, smallSig - bigSig, exp, false);
}

constexpr TSoftExtended TSoftExtended::Multiply(TSoftExtended a, TSoftExtended b) {
  if (a.IsNormal() && b.IsNormal()) {
    // Two full significands: a product of 127 or 128 bits, rounded here
    // while it stays normal.
    const bool negative = a.Negative() != b.Negative();
    const TWide product = TWide{a.FSignificand} * b.FSignificand;
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    int biased = a.BiasedExponent() + b.BiasedExponent() - 16382;
    if (high >> 63 == 0) {
      high = (high << 1) | (low >> 63);
      low <<= 1;
      --biased;
    }
    if (biased >= 1) {
      if (low >> 63 != 0 && ((low << 1) != 0 || (high & 1) != 0) && ++high == 0) {
        high = std::uint64_t{1} << 63;
        ++biased;
      }
      if (biased >= 0x7FFF) return Infinity(negative);
      return FromBits(negative, static_cast<std::uint16_t>(biased), high);
    }
  }
  const TFields pa = a.Fields();
  const TFields pb = b.Fields();
  if (pa.Kind >= TKind::Nan || pb.Kind >= TKind::Nan) return PropagatedNan(a, b);
  const bool negative = pa.Negative != pb.Negative;
  if (pa.Kind == TKind::Infinite || pb.Kind == TKind::Infinite) {
    if (pa.Kind == TKind::Zero || pb.Kind == TKind::Zero) return DefaultNan();
    return Infinity(negative);
  }
  if (pa.Kind == TKind::Zero || pb.Kind == TKind::Zero) return FromBits(negative, 0, 0);
  const TWide product = TWide{pa.Sig} * pb.Sig;
  return Rounded(negative, product, pa.Exp + pb.Exp, false);
}

constexpr TSoftExtended TSoftExtended::Divide(TSoftExtended a, TSoftExtended b) {
  const TFields pa = a.Fields();
  const TFields pb = b.Fields();
  if (pa.Kind >= TKind::Nan || pb.Kind >= TKind::Nan) return PropagatedNan(a, b);
  const bool negative = pa.Negative != pb.Negative;
  if (pa.Kind == TKind::Infinite) {
    return pb.Kind == TKind::Infinite ? DefaultNan() : Infinity(negative);
  }
  if (pb.Kind == TKind::Infinite) return FromBits(negative, 0, 0);
  if (pb.Kind == TKind::Zero) return pa.Kind == TKind::Zero ? DefaultNan() : Infinity(negative);
  if (pa.Kind == TKind::Zero) return FromBits(negative, 0, 0);
  // Both significands with their top bit set, so the first quotient has 63
  // or 64 bits; two steps of long division give 127 or 128.
  const int shiftA = std::countl_zero(pa.Sig);
  const int shiftB = std::countl_zero(pb.Sig);
  const std::uint64_t sa = pa.Sig << shiftA;
  const std::uint64_t sb = pb.Sig << shiftB;
  std::uint64_t remainder = 0;
  const std::uint64_t first = soft_extended_detail::DivideWide(sa >> 1, sa << 63, sb, remainder);
  std::uint64_t last = 0;
  const std::uint64_t second = soft_extended_detail::DivideWide(remainder, 0, sb, last);
  const bool sticky = last != 0;
  const int exp = (pa.Exp - shiftA) - (pb.Exp - shiftB) - 63 - 64;
  return Rounded(negative, (TWide{first} << 64) | second, exp, sticky);
}

constexpr std::partial_ordering TSoftExtended::Compare(TSoftExtended a, TSoftExtended b) {
  const TFields pa = a.Fields();
  const TFields pb = b.Fields();
  if (pa.Kind >= TKind::Nan || pb.Kind >= TKind::Nan) return std::partial_ordering::unordered;
  // A magnitude key that orders like the values: (exponent, significand),
  // infinity above every finite value.
  const auto key = [](const TFields& p) -> TWide {
    if (p.Kind == TKind::Zero) return 0;
    if (p.Kind == TKind::Infinite) return ~TWide{0};
    const int shift = std::countl_zero(p.Sig);
    return (TWide(static_cast<unsigned>(p.Exp - shift - MinExp + 64)) << 64) | (p.Sig << shift);
  };
  const TWide ka = key(pa);
  const TWide kb = key(pb);
  if (ka == 0 && kb == 0) return std::partial_ordering::equivalent;
  if (pa.Negative != pb.Negative) {
    return pa.Negative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  if (ka == kb) return std::partial_ordering::equivalent;
  const bool aBelow = pa.Negative ? ka > kb : ka < kb;
  return aBelow ? std::partial_ordering::less : std::partial_ordering::greater;
}

constexpr TSoftExtended::TSoftExtended(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto e = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFFu;
  if (e == 0x7FF) {
    // A signalling NaN loads as a quiet one.
    *this = fraction == 0 ? Infinity(negative)
                          : FromBits(negative, 0x7FFF, 0xC000000000000000u | (fraction << 11));
  } else if (e == 0) {
    *this = fraction == 0 ? FromBits(negative, 0, 0) : Rounded(negative, fraction, -1074, false);
  } else {
    *this = FromBits(negative, static_cast<std::uint16_t>(e - 1023 + 16383),
                     0x8000000000000000u | (fraction << 11));
  }
}

constexpr TSoftExtended::operator double() const {
  const TFields p = Fields();
  const std::uint64_t sign = p.Negative ? 0x8000000000000000u : 0;
  switch (p.Kind) {
    case TKind::Zero:
      return BitCast<double>(sign);
    case TKind::Infinite:
      return BitCast<double>(sign | 0x7FF0000000000000u);
    case TKind::Nan:
      // The top of the significand, made quiet.
      return BitCast<double>(sign | 0x7FF8000000000000u |
                             ((FSignificand >> 11) & 0xFFFFFFFFFFFFFu));
    case TKind::Invalid:
      return BitCast<double>(std::uint64_t{0xFFF8000000000000u});
    case TKind::Finite:
      break;
  }
  const auto g = soft_extended_detail::RoundToGrid(p.Sig, p.Exp, false, 53, -1074);
  if ((g.Sig >> 52) == 0) return BitCast<double>(sign | g.Sig);  // subnormal or 0
  const int biased = g.Exp + 52 + 1023;
  if (biased >= 0x7FF) return BitCast<double>(sign | 0x7FF0000000000000u);
  return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) |
                         (g.Sig & 0xFFFFFFFFFFFFFu));
}

constexpr TSoftExtended::operator float() const {
  // Through double would round twice; the x87 rounds once.
  const TFields p = Fields();
  const std::uint32_t sign = p.Negative ? 0x80000000u : 0;
  switch (p.Kind) {
    case TKind::Zero:
      return BitCast<float>(sign);
    case TKind::Infinite:
      return BitCast<float>(sign | 0x7F800000u);
    case TKind::Nan:
      return BitCast<float>(sign | 0x7FC00000u |
                            static_cast<std::uint32_t>((FSignificand >> 40) & 0x7FFFFFu));
    case TKind::Invalid:
      return BitCast<float>(std::uint32_t{0xFFC00000u});
    case TKind::Finite:
      break;
  }
  const auto g = soft_extended_detail::RoundToGrid(p.Sig, p.Exp, false, 24, -149);
  if ((g.Sig >> 23) == 0) return BitCast<float>(sign | static_cast<std::uint32_t>(g.Sig));
  const int biased = g.Exp + 23 + 127;
  if (biased >= 0xFF) return BitCast<float>(sign | 0x7F800000u);
  return BitCast<float>(sign | (static_cast<std::uint32_t>(biased) << 23) |
                        (static_cast<std::uint32_t>(g.Sig) & 0x7FFFFFu));
}

constexpr std::uint64_t TSoftExtended::TruncatedMagnitude() const {
  const TFields p = Fields();
  if (p.Kind == TKind::Zero || p.Exp <= -64) return 0;
  if (p.Exp < 0) return p.Sig >> -p.Exp;
  return p.Exp == 0 ? p.Sig : p.Sig << p.Exp;
}

constexpr std::uint64_t TSoftExtended::ToInt64() const {
  constexpr std::uint64_t Indefinite = 0x8000000000000000u;
  const TFields p = Fields();
  if (p.Kind >= TKind::Infinite) return Indefinite;
  // Finite with 2^Exp * Sig; from 2^64 up it is out of range.
  if (p.Kind == TKind::Finite && p.Exp + 64 - std::countl_zero(p.Sig) > 64) return Indefinite;
  const std::uint64_t magnitude = TruncatedMagnitude();
  if (p.Negative) return magnitude > Indefinite ? Indefinite : 0 - magnitude;
  return magnitude >= Indefinite ? Indefinite : magnitude;
}

constexpr TSoftExtended::operator int() const {
  constexpr std::uint32_t Indefinite = 0x80000000u;
  const std::uint64_t wide = ToInt64();
  const auto value = static_cast<std::int64_t>(wide);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return static_cast<int>(Indefinite);
  }
  return static_cast<int>(value);
}

// The format's limits, as std::numeric_limits<long double> gives them for the
// x87 type.
template <>
class std::numeric_limits<TSoftExtended> {
 public:
  static constexpr bool is_specialized = true;
  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = false;
  static constexpr bool has_infinity = true;
  static constexpr bool has_quiet_NaN = true;
  static constexpr bool has_signaling_NaN = true;
  static constexpr bool has_denorm_loss = false;
  static constexpr bool is_iec559 = true;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = false;
  static constexpr bool traps = false;
  static constexpr bool tinyness_before = true;
  static constexpr std::float_round_style round_style = std::round_to_nearest;
  static constexpr int digits = 64;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 21;
  static constexpr int radix = 2;
  static constexpr int min_exponent = -16381;
  static constexpr int min_exponent10 = -4931;
  static constexpr int max_exponent = 16384;
  static constexpr int max_exponent10 = 4932;
  static constexpr TSoftExtended min() { return TSoftExtended::FromBits(false, 1, 1ull << 63); }
  static constexpr TSoftExtended max() { return TSoftExtended::FromBits(false, 0x7FFE, ~0ull); }
  static constexpr TSoftExtended lowest() { return TSoftExtended::FromBits(true, 0x7FFE, ~0ull); }
  static constexpr TSoftExtended epsilon() {
    return TSoftExtended::FromBits(false, 16383 - 63, 1ull << 63);
  }
  static constexpr TSoftExtended round_error() { return 0.5; }
  static constexpr TSoftExtended infinity() { return TSoftExtended::Infinity(false); }
  static constexpr TSoftExtended quiet_NaN() {
    return TSoftExtended::FromBits(false, 0x7FFF, 0xC000000000000000u);
  }
  static constexpr TSoftExtended signaling_NaN() {
    return TSoftExtended::FromBits(false, 0x7FFF, 0xA000000000000000u);
  }
  static constexpr TSoftExtended denorm_min() { return TSoftExtended::FromBits(false, 0, 1); }
};

// The mathematical constants of <numbers> in this format, each correctly
// rounded (the x87 type's values).
template <>
inline constexpr TSoftExtended std::numbers::pi_v<TSoftExtended> =
    TSoftExtended::FromBits(false, 0x4000, 0xC90FDAA22168C235u);
template <>
inline constexpr TSoftExtended std::numbers::e_v<TSoftExtended> =
    TSoftExtended::FromBits(false, 0x4000, 0xADF85458A2BB4A9Bu);
template <>
inline constexpr TSoftExtended std::numbers::sqrt2_v<TSoftExtended> =
    TSoftExtended::FromBits(false, 0x3FFF, 0xB504F333F9DE6484u);
template <>
inline constexpr TSoftExtended std::numbers::ln2_v<TSoftExtended> =
    TSoftExtended::FromBits(false, 0x3FFE, 0xB17217F7D1CF79ACu);
