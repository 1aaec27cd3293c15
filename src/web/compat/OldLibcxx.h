// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the C++ library of Debian's emscripten (libc++ 13) lacks of C++20 and
// the core uses: std::bit_cast, the floating-point std::to_chars and
// std::from_chars, and std::ranges::all_of. The page's WebAssembly build
// includes this before every source (web/wasm.mk); nothing else does. Each
// piece stands in only where the library has none, and gives the same texts:
// musl's printf and strtod, under the library, round exactly.
#include <version>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace std {

#ifndef __cpp_lib_bit_cast
// Supplies number conversions under their standard names by going through the C library. Towards
// text, Print formats into a string with snprintf and Printed copies it into the caller's range;
// the overload without a precision first searches for the shortest digits, using strtod as its
// check. Towards a number, from_chars runs strtod on a copy and translates its outcome into the
// standard's error codes. The bit cast is left to the compiler's builtin.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

namespace wavorin_compat {

inline to_chars_result Printed(char* first, char* last, const std::string& text) {
  // A text that does not fit is not written even in part. One that fits gets no terminating null,
  // as callers of to_chars expect.
  if (static_cast<std::ptrdiff_t>(text.size()) > last - first) return {last, errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), errc()};
}

inline const char* Conversion(chars_format format) {
  switch (format) {
    case chars_format::fixed:
      return "f";
    case chars_format::scientific:
      return "e";
    default:
      return "g";
  }
}

template <class Real>
std::string Print(Real value, chars_format format, int precision) {
  // The L must agree with the argument's type, since snprintf cannot check it: scientific gives
  // "%.*e" for a double and "%.*Le" for a wider long double.
  const std::string spec =
      std::string("%.*") + (sizeof(Real) > sizeof(double) ? "L" : "") + Conversion(format);
  // This first call only measures. The buffer then has one character more for the null that
  // snprintf writes, and the resize drops it again.
  const int size = std::snprintf(nullptr, 0, spec.c_str(), precision, value);
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), precision, value);
  text.resize(static_cast<std::size_t>(size));
  // The sign of a NaN is taken from its sign bit, not from what printf chose to write.
  if (text == "nan" || text == "-nan") return value < 0 || std::signbit(value) ? "-nan" : "nan";
  return text;
}

}  // namespace wavorin_compat

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  return wavorin_compat::Printed(first, last, wavorin_compat::Print(value, format, precision));
}

inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format,
                                int precision) {
  return wavorin_compat::Printed(first, last, wavorin_compat::Print(value, format, precision));
}

// The fewest significant digits that read back as the value, written in
// fixed notation.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  // Seventeen significant digits are enough for any finite double to read back unchanged.
  if (format != chars_format::fixed || !std::isfinite(value))
    return to_chars(first, last, value, chars_format::general, 17);
  std::string digits;
  int exponent = 0;
  // Precision counts the digits after the point, so pass n tries n + 1 significant digits; the
  // last pass, with 17, is accepted without relying on the comparison.
  for (int precision = 0; precision < 17; ++precision) {
    const std::string sci = wavorin_compat::Print(value, chars_format::scientific, precision);
    if (std::strtod(sci.c_str(), nullptr) == value || precision == 16) {
      const std::size_t e = sci.find('e');
      // atoi reads the signed exponent after the 'e', such as "-03"; the loop below keeps the
      // digits alone, without sign or point.
      exponent = std::atoi(sci.c_str() + e + 1);
      for (char c : sci.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
      break;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The sign bit, unlike a comparison with zero, also keeps the minus of negative zero, which
  // becomes "-0".
  std::string text = std::signbit(value) ? "-" : "";
  if (value == 0) {
    text += "0";
  } else if (exponent >= 0) {
    // Number of digits before the point. 1500 has digits "15" and exponent 3, so whole is 4 and
    // two zeros are appended; 12.5 has "125" and exponent 1, so it is split after two digits.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      text += digits + std::string(whole - digits.size(), '0');
    } else {
      text += digits.substr(0, whole) + "." + digits.substr(whole);
    }
  } else {
    // 0.0025 has digits "25" and exponent -3, so two zeros go between the point and the digits.
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return wavorin_compat::Printed(first, last, text);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  (void)format;
  // strtod needs a terminating null, which the caller's range need not have.
  const std::string text(first, last);
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would be
  // mistaken for a failure.
  errno = 0;
  const double read = std::strtod(text.c_str(), &end);
  const std::ptrdiff_t used = end - text.c_str();
  if (used == 0) return {first, errc::invalid_argument};
  // ERANGE may also come with a subnormal result, which is still a usable number; only overflow to
  // infinity or underflow to zero is refused. Value stays untouched on both error returns.
  if (errno == ERANGE && (std::isinf(read) || read == 0))
    return {first + used, errc::result_out_of_range};
  value = read;
  return {first + used, errc()};
}

namespace ranges {

template <class Range, class Predicate>
bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), std::move(predicate));
}

}  // namespace ranges

}  // namespace std

#endif
