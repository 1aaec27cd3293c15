// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>

// std::bit_cast: the bits of `from` read as a `To` of the same size. Where
// the library lacks it (libc++ 13, WebAssembly's), the compiler's builtin,
// which GCC's and Clang's own std::bit_cast are made of.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}
