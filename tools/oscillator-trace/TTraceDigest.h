// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "ExtendedReal.h"

// A running 64-bit FNV-1a hash of a run: each value that goes in adds its
// 80-bit pattern, sign and exponent first, most significant byte first, the
// same bytes whatever type Extended is; each count its eight bytes, most
// significant first. Two runs have the same digest when they went through
// the same values in the same order (up to a hash collision).
class TTraceDigest {
 public:
  void Add(Extended value);
  void Add(std::int64_t count);
  // The digest so far as 16 lower-case hexadecimal digits.
  std::string Hex() const;

 private:
  void AddByte(std::uint8_t byte);
  std::uint64_t FHash = 0xcbf29ce484222325u;  // the FNV-1a offset basis
};
