// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cfloat>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>

// The model computes in the x87 extended format: 80 bits with a 64-bit
// significand, every operation rounded to nearest, ties to even. Where long
// double is that format (x86 and x86-64), Extended is long double and the
// processor does the arithmetic; elsewhere (long double as binary128 on
// 64-bit ARM, or as double) it is TSoftExtended, which gives the same bits
// in software. -DWAVORIN_SOFT_EXTENDED=ON chooses the software type on x86
// as well, so that the two can be compared.
//
// Code that works on Extended uses the functions below instead of the
// <cmath> ones, and writes its literals as EXTENDED_LITERAL(9.81), which is
// 9.81L for the hardware type and the same 80-bit value for the software
// one (a literal must have a point or an exponent: EXTENDED_LITERAL(2.0)).
#if defined(WAVORIN_SOFT_EXTENDED) || LDBL_MANT_DIG != 64 || LDBL_MAX_EXP != 16384
#define WAVORIN_EXTENDED_IS_SOFTWARE 1
#endif

// SquareRoot below is the model's one square root (ModelMath.h looks for it).
#define WAVORIN_HAVE_SQUARE_ROOT 1

#ifdef WAVORIN_EXTENDED_IS_SOFTWARE

#include "TExtendedLiteral.h"
#include "TSoftExtended.h"

// An extended real: the type of every model quantity.
using Extended = TSoftExtended;

#define EXTENDED_LITERAL(x) x##_extended

// Templates, so that a function of the same name nearer the call (found
// first by ordinary lookup) wins over these, which the call's argument brings
// in through argument-dependent lookup.
template <std::same_as<Extended> T>
bool IsFinite(T x) {
  return x.IsFinite();
}
template <std::same_as<Extended> T>
bool IsNan(T x) {
  return x.IsNan();
}
template <std::same_as<Extended> T>
bool IsInf(T x) {
  return x.IsInf();
}
template <std::same_as<Extended> T>
bool SignBit(T x) {
  return x.SignBit();
}
template <std::same_as<Extended> T>
Extended Abs(T x) {
  return x.Abs();
}
template <std::same_as<Extended> T>
Extended SquareRoot(T x) {
  return x.Sqrt();
}
template <std::same_as<Extended> T>
Extended Floor(T x) {
  return x.Floor();
}
template <std::same_as<Extended> T>
Extended Ceil(T x) {
  return x.Ceil();
}
template <std::same_as<Extended> T>
Extended Round(T x) {
  return x.Round();
}
template <std::same_as<Extended> T>
Extended NearbyInt(T x) {
  return x.NearbyInt();
}
inline Extended Fmod(Extended x, Extended y) { return x.Fmod(y); }
inline Extended Fmax(Extended x, Extended y) {
  if (x.IsNan()) return y;
  if (y.IsNan()) return x;
  return x < y ? y : x;
}
inline long double LongDoubleOf(Extended x) { return x.ToLongDouble(); }

// The 80-bit pattern.
inline std::uint16_t SignAndExponentOf(Extended x) { return x.SignAndExponent(); }
inline std::uint64_t SignificandOf(Extended x) { return x.Significand(); }

// <cmath>'s functions do not take the software type: the model's own
// elementary functions on Extended are in ModelMath.h (namespace
// modelmath), and give the same bits with either type.

#else

// An extended real: the type of every model quantity.
using Extended = long double;

#define EXTENDED_LITERAL(x) x##L

inline bool IsFinite(Extended x) { return std::isfinite(x); }
inline bool IsNan(Extended x) { return std::isnan(x); }
inline bool IsInf(Extended x) { return std::isinf(x); }
inline bool SignBit(Extended x) { return std::signbit(x); }
inline Extended Abs(Extended x) { return std::fabs(x); }
inline Extended SquareRoot(Extended x) { return std::sqrt(x); }
inline Extended Floor(Extended x) { return std::floor(x); }
inline Extended Ceil(Extended x) { return std::ceil(x); }
inline Extended Round(Extended x) { return std::round(x); }
inline Extended NearbyInt(Extended x) { return std::nearbyint(x); }
inline Extended Fmod(Extended x, Extended y) { return std::fmod(x, y); }
inline Extended Fmax(Extended x, Extended y) { return std::fmax(x, y); }
inline long double LongDoubleOf(Extended x) { return x; }

// The 80-bit pattern.
inline std::uint16_t SignAndExponentOf(Extended x) {
  std::uint16_t bits = 0;
  std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return bits;
}
inline std::uint64_t SignificandOf(Extended x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, 8);
  return bits;
}

#endif
