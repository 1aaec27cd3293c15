// SPDX-License-Identifier: GPL-3.0-or-later
#include "TTraceDigest.h"

#include <cstdio>

// The XOR comes before the multiplication, as FNV-1a requires; the other order would change the
// digests. The unsigned product wraps modulo 2^64.
void TTraceDigest::AddByte(std::uint8_t byte) {
  FHash ^= byte;
  FHash *= 0x100000001b3u;  // the FNV-1a prime for 64 bits
}

void TTraceDigest::Add(Extended value) {
  const std::uint16_t high = SignAndExponentOf(value);
  const std::uint64_t low = SignificandOf(value);
  AddByte(static_cast<std::uint8_t>(high >> 8));
  AddByte(static_cast<std::uint8_t>(high));
  for (int shift = 56; shift >= 0; shift -= 8) AddByte(static_cast<std::uint8_t>(low >> shift));
}

void TTraceDigest::Add(std::int64_t count) {
  // As unsigned bits, a negative count is hashed as its two's complement pattern.
  const auto bits = static_cast<std::uint64_t>(count);
  for (int shift = 56; shift >= 0; shift -= 8) AddByte(static_cast<std::uint8_t>(bits >> shift));
}

std::string TTraceDigest::Hex() const {
  // Sixteen digits and the terminating null; %016llx keeps leading zeros.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(FHash));
  return text;
}
