// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared helpers of the motion record's tests: samples compared bit for bit
// with the model states they record.
#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BitCast.h"
#include "MotionCsv.h"
#include "OscillatorTestSupport.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

// The same double, bit for bit: -0 differs from +0.
inline bool SameBits(double a, double b) {
  return BitCast<std::uint64_t>(a) == BitCast<std::uint64_t>(b);
}

// Expects `s` to be the state of `m`, with the forces and energies of its
// parameters.
inline void ExpectSampleOf(const TMotionSample& s, const TOscillatorModel& m) {
  ASSERT_TRUE(SameBits(s.T, static_cast<double>(m.FTime)));
  ASSERT_TRUE(SameBits(s.X, static_cast<double>(m.FX)));
  ASSERT_TRUE(SameBits(s.V, static_cast<double>(m.FV)));
  ASSERT_TRUE(SameBits(s.SpringForce, static_cast<double>((-m.FX) * m.FSpringCoeff)));
  ASSERT_TRUE(SameBits(s.InternalForce, static_cast<double>(m.InternalForce(m.FX, m.FV))));
  ASSERT_TRUE(SameBits(s.ViscousForce, static_cast<double>(-(m.FV * m.FViscousCoeff))));
  const Extended rub = m.FFrictionCoeff * m.FMass * m.FGravity;
  ASSERT_TRUE(SameBits(s.FrictionForce, static_cast<double>(m.FV > 0   ? -rub
                                                            : m.FV < 0 ? rub
                                                                       : EXTENDED_LITERAL(0.0))));
  ASSERT_TRUE(SameBits(s.KineticEnergy, static_cast<double>(m.FMass * m.FV * m.FV / 2)));
  ASSERT_TRUE(SameBits(s.PotentialEnergy, static_cast<double>(m.FSpringCoeff * m.FX * m.FX / 2)));
}

// Expects sample i of `record` to be the state of `states[i]`, with the
// forces and energies of that state's parameters.
inline void ExpectSamplesOf(const TMotionRecord& record,
                            const std::vector<TOscillatorModel>& states) {
  ASSERT_EQ(record.Size(), states.size());
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    ExpectSampleOf(record.Sample(i), states[i]);
    if (::testing::Test::HasFatalFailure()) return;
  }
}
