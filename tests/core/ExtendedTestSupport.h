// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests need of the extended type beyond ExtendedReal.h: the C
// library's functions on it, through long double. Exact only where long
// double is the x87 format (x86-64), which is where the tests compare with
// the C library.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ExtendedReal.h"

namespace extendedtest {

// The long double's value as an Extended (exact on x86-64).
inline Extended ExtendedOfLongDouble(long double x) {
#ifdef WAVORIN_EXTENDED_IS_SOFTWARE
  return Extended::FromLongDouble(x);
#else
  return x;
#endif
}

// The value with the given 80-bit fields (sign, biased exponent, significand
// with its leading bit written out), the same with either Extended type.
inline Extended ExtendedOfBits(bool negative, std::uint16_t biasedExponent,
                               std::uint64_t significand) {
#ifdef WAVORIN_EXTENDED_IS_SOFTWARE
  return Extended::FromBits(negative, biasedExponent, significand);
#else
  const auto signAndExponent =
      static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF));
  Extended x = 0;
  std::memcpy(&x, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + 8, &signAndExponent, 2);
  return x;
#endif
}

// The C library's cosl and sinl, which made the golden traces.
inline Extended LibraryCos(Extended x) { return ExtendedOfLongDouble(std::cos(LongDoubleOf(x))); }
inline Extended LibrarySin(Extended x) { return ExtendedOfLongDouble(std::sin(LongDoubleOf(x))); }

// x * 2^e.
inline Extended ScaledBy2(Extended x, int e) {
  return ExtendedOfLongDouble(std::ldexp(LongDoubleOf(x), e));
}
// The next value after x toward y.
inline Extended NextAfter(Extended x, Extended y) {
  return ExtendedOfLongDouble(std::nextafter(LongDoubleOf(x), LongDoubleOf(y)));
}
// The e with x = f * 2^e, 0.5 <= |f| < 1 (0 for 0).
inline int BinaryExponentOf(Extended x) {
  int e = 0;
  (void)std::frexp(LongDoubleOf(x), &e);
  return e;
}

#if !defined(WAVORIN_EXTENDED_IS_SOFTWARE) && (defined(__x86_64__) || defined(__i386__))
#define WAVORIN_TEST_X87_CONTROL 1

// The x87 control word of the calling thread, and its precision field
// (bits 8 and 9): 10 for a double's 53 bits, 11 for the full 64.
constexpr std::uint16_t X87PrecisionField = 0x0300;
constexpr std::uint16_t X87Precision53 = 0x0200;

inline std::uint16_t X87ControlWord() {
  std::uint16_t control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control) : : "memory");
  return control;
}

inline void SetX87ControlWord(std::uint16_t control) {
  __asm__ volatile("fldcw %0" : : "m"(control) : "memory");
}

// The control word with a double's precision, as Windows starts a thread.
inline std::uint16_t AtDoublePrecision(std::uint16_t control) {
  return static_cast<std::uint16_t>((control & ~X87PrecisionField) | X87Precision53);
}
#endif

}  // namespace extendedtest
