// SPDX-License-Identifier: GPL-3.0-or-later
#include "TOscillatorParameters.h"

#include <algorithm>
#include <cstring>

#include "TParameterTable.h"

namespace {

// Sign, exponent and significand: the ten bytes that hold the value.
bool SameBits(const Extended& a, const Extended& b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace

bool TOscillatorParameters::SameAs(const TOscillatorParameters& o) const {
  const auto& rows = TParameterTable::Rows;
  return std::all_of(rows.begin(), rows.end(), [&](const TParameterRow& row) {
    return SameBits(this->*row.Member, o.*row.Member);
  });
}
