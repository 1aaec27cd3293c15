// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvNumber.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "ExactDecimal.h"
#include "TBinaryValue.h"

namespace {

constexpr int Precision = 17;

}  // namespace

// As C's "%.17g" in the C locale: the value rounded to 17 significant
// digits, in fixed notation when its decimal exponent X is from -4 to 16
// and in scientific notation otherwise ("1e+20", two digits of exponent at
// least), without trailing zeros or a trailing point.
void AppendCsvNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += std::signbit(value) ? "-nan" : "nan";
    return;
  }
  if (std::signbit(value)) out += '-';
  if (std::isinf(value)) {
    out += "inf";
    return;
  }
  if (value == 0) {
    out += '0';
    return;
  }
  const TDecimalDigits rounded = SignificantDigits(TBinaryValue::Of(value), Precision);
  std::string_view digits = rounded.Digits;
  digits = digits.substr(0, digits.find_last_not_of('0') + 1);
  const int exponent = rounded.Exponent;
  const auto count = static_cast<int>(digits.size());
  if (exponent >= -4 && exponent < Precision) {
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (count <= exponent + 1) {
      out += digits;
      out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(exponent + 1));
      out += '.';
      out += digits.substr(static_cast<std::size_t>(exponent + 1));
    }
    return;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}
