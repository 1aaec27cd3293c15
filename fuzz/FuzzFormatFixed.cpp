// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: FormatFixed on any finite extended value. The input's first
// two bytes pick the decimals (0 ... 20) and the precision (1 ... 20); the
// next ten are the 80-bit value itself (sign, exponent, significand). Inputs
// of exactly ten bytes use the window's own formats (2 and 3 decimals,
// precision 9) on that value.
//
// Checks:
//   - the text reads back (strtold) within half a unit of its last
//     significant digit: the precision-th digit counted from the first digit
//     before the separator, but no finer than the last decimal, or the last
//     digit of the mantissa in exponent notation;
//   - the text is never wider than designed: a sign, `precision` digits,
//     the separator and `decimals` digits in fixed notation; a sign, the
//     mantissa, "E", a sign and up to four exponent digits otherwise;
//   - only digits, one separator, a leading "-" and an exponent appear.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FloatFormat.h"

namespace {

[[noreturn]] void Fail(const char* what, long double value, int decimals, int precision,
                       const std::string& text) {
  std::fprintf(stderr, "FINDING: %s: value %.21Lg, decimals %d, precision %d, text \"%s\"\n", what,
               value, decimals, precision, text.c_str());
  std::abort();
}

// Builds a valid 80-bit number from ten bytes: the explicit integer bit is
// set for a normal exponent and clear for a zero exponent, so no unnormal or
// pseudo-denormal encoding (which the hardware refuses) is formed.
long double Extended80(const std::uint8_t* bytes) {
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, 8);
  std::uint16_t signExponent = 0;
  std::memcpy(&signExponent, bytes + 8, 2);
  if ((signExponent & 0x7fff) == 0) {
    significand &= ~(std::uint64_t{1} << 63);
  } else {
    significand |= std::uint64_t{1} << 63;
  }
  long double value = 0;
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, 2);
  return value;
}

void Check(long double value, int decimals, int precision) {
  const char separator = ',';
  const std::string text = FormatFixed(value, decimals, separator, precision);
  if (text.empty()) Fail("empty text", value, decimals, precision, text);

  // Shape: [-]digits[,digits][E(+|-)digits]
  std::string readable = text;
  std::size_t i = 0;
  if (readable[i] == '-') ++i;
  const std::size_t firstDigit = i;
  int separators = 0;
  const std::size_t ePos = readable.find('E');
  const bool scientific = ePos != std::string::npos;
  const std::size_t mantissaEnd = scientific ? ePos : readable.size();
  for (; i < mantissaEnd; ++i) {
    if (readable[i] == separator) {
      ++separators;
      readable[i] = '.';
    } else if (readable[i] < '0' || readable[i] > '9') {
      Fail("a stray character", value, decimals, precision, text);
    }
  }
  if (separators > 1 || firstDigit == mantissaEnd || readable[firstDigit] == '.')
    Fail("malformed number", value, decimals, precision, text);
  int exponent = 0;
  if (scientific) {
    const std::string tail = readable.substr(ePos + 1);
    if (tail.size() < 3 || tail.size() > 5 || (tail[0] != '+' && tail[0] != '-') ||
        tail.find_first_not_of("0123456789", 1) != std::string::npos)
      Fail("malformed exponent", value, decimals, precision, text);
    exponent = std::atoi(tail.c_str());
  }

  // Width.
  const std::size_t fixedWidth =
      1 + static_cast<std::size_t>(precision) + (decimals > 0 ? 1 + decimals : 0);
  const std::size_t scientificWidth = 1 + static_cast<std::size_t>(precision) + 1 + 2 + 4;
  if (text.size() > (scientific ? scientificWidth : fixedWidth))
    Fail("wider than designed", value, decimals, precision, text);

  // Read back.
  char* end = nullptr;
  const long double read = std::strtold(readable.c_str(), &end);
  if (end != readable.c_str() + readable.size())
    Fail("does not read back as a number", value, decimals, precision, text);
  long double unit = 0;
  if (scientific) {
    const std::size_t point = readable.find('.');
    const int fraction =
        point == std::string::npos || point > ePos ? 0 : static_cast<int>(ePos - point - 1);
    unit = std::pow(10.0L, static_cast<long double>(exponent - fraction));
  } else {
    // The leading digit's power of ten, 0 when the value shows below 1.
    const std::size_t point = readable.find('.');
    const int before =
        static_cast<int>((point == std::string::npos ? readable.size() : point) - firstDigit);
    const int leading = readable[firstDigit] == '0' ? 0 : before - 1;
    const int finest = -decimals;
    const int significant = leading - precision + 1;
    unit = std::pow(10.0L, static_cast<long double>(significant > finest ? significant : finest));
  }
  const long double error = std::fabs(read - value);
  // The slack covers strtold's own rounding of the text and the rounding of
  // the subtraction: a few units in the last place of the larger operand.
  const long double slack = std::ldexp(std::fmax(std::fabs(read), std::fabs(value)), -60);
  if (error > unit / 2 + slack)
    Fail("reads back too far from the value", value, decimals, precision, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 10) {
    const long double value = Extended80(data);
    if (!std::isfinite(value)) return 0;
    Check(value, 2, 9);
    Check(value, 3, 9);
    return 0;
  }
  if (size < 12) return 0;
  const long double value = Extended80(data + 2);
  if (!std::isfinite(value)) return 0;
  Check(value, data[0] % 21, 1 + data[1] % 20);
  return 0;
}
