// SPDX-License-Identifier: GPL-3.0-or-later
#include "TBinaryValue.h"

#include "BitCast.h"

namespace {

// double: 1 sign bit, 11 exponent bits (bias 1023), 52 fraction bits with a
// hidden leading 1 except for the subnormals (exponent field 0).
constexpr int DoubleFractionBits = 52;
constexpr int DoubleBias = 1023;

// Extended: 1 sign bit, 15 exponent bits (bias 16383), and a 64-bit
// significand with its leading bit written out; the subnormals (exponent
// field 0) have the exponent of the field 1.
constexpr int ExtendedSignificandBits = 64;
constexpr int ExtendedBias = 16383;

}  // namespace

TBinaryValue TBinaryValue::Of(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const auto field = static_cast<int>((bits >> DoubleFractionBits) & 0x7FF);
  std::uint64_t significand = bits & ((std::uint64_t{1} << DoubleFractionBits) - 1);
  if (field != 0) significand |= std::uint64_t{1} << DoubleFractionBits;
  const int exponent = (field != 0 ? field : 1) - DoubleBias - DoubleFractionBits;
  return {(bits >> 63) != 0, significand, exponent};
}

TBinaryValue TBinaryValue::Of(Extended value) {
  const std::uint16_t signAndExponent = SignAndExponentOf(value);
  const int field = signAndExponent & 0x7FFF;
  const int exponent = (field != 0 ? field : 1) - ExtendedBias - (ExtendedSignificandBits - 1);
  return {(signAndExponent & 0x8000) != 0, SignificandOf(value), exponent};
}
