// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include "TParameterRow.h"
#include "TranslatableText.h"

// The eight parameters of the oscillator in the panel's order (m, k, f, u,
// x0, v0, F, w): the one place that names them, gives their units, the
// panel's ranges and spin button limits and the bounds the tools check.
// The panel, the lesson files, the parameter line of pictures and files and
// the tools all read it.
class TParameterTable {
 public:
  static constexpr std::size_t Count = 8;

  static constexpr std::array<TParameterRow, Count> Rows = {{
      {"m", "m", QT_TRANSLATE_NOOP("TParameterTable", "kg"), &TOscillatorParameters::FMass, 0, 10,
       -1.7e308, 0, 100, 0},
      {"k", "k", QT_TRANSLATE_NOOP("TParameterTable", "N/m"), &TOscillatorParameters::FSpringCoeff,
       0, 100, -1.7e308, 0, 100, 0},
      {"f", "f", QT_TRANSLATE_NOOP("TParameterTable", "N·s/m"),
       &TOscillatorParameters::FViscousCoeff, 0, 100, -1.7e308, 0, 1000, 0},
      {"u", "u", "", &TOscillatorParameters::FFrictionCoeff, 0, 1, -1.7e308, 0, 100, 0},
      {"x0", "x₀", QT_TRANSLATE_NOOP("TParameterTable", "m"), &TOscillatorParameters::FX0, -10, 10,
       -10, -100, 100, -std::numeric_limits<double>::infinity()},
      {"v0", "v₀", QT_TRANSLATE_NOOP("TParameterTable", "m/s"), &TOscillatorParameters::FV0, -100,
       100, -100, -1000, 1000, -std::numeric_limits<double>::infinity()},
      {"F", "F", QT_TRANSLATE_NOOP("TParameterTable", "N"), &TOscillatorParameters::FForceAmplitude,
       0, 100, -1.7e308, 0, 100, -std::numeric_limits<double>::infinity()},
      {"w", "w", QT_TRANSLATE_NOOP("TParameterTable", "rad/s"),
       &TOscillatorParameters::FForceFrequency, 0, 50, -1.7e308, 0, 1000,
       -std::numeric_limits<double>::infinity()},
  }};

  // The keys in the table's order.
  static constexpr std::array<const char*, Count> Keys() {
    std::array<const char*, Count> keys{};
    for (std::size_t i = 0; i < Count; ++i) keys[i] = Rows[i].Key;
    return keys;
  }

  // The members in the table's order.
  static constexpr std::array<Extended TOscillatorParameters::*, Count> Members() {
    std::array<Extended TOscillatorParameters::*, Count> members{};
    for (std::size_t i = 0; i < Count; ++i) members[i] = Rows[i].Member;
    return members;
  }

  // The row of `member`; a pointer to no parameter throws std::out_of_range.
  static constexpr const TParameterRow& Of(Extended TOscillatorParameters::*member) {
    for (const TParameterRow& row : Rows)
      if (row.Member == member) return row;
    throw std::out_of_range("not a parameter of the oscillator");
  }
};
