// SPDX-License-Identifier: GPL-3.0-or-later
// The natural-frequency readout: three decimals, at most nine significant
// digits, a point whatever the separator, and no error for a zero mass.
#include <gtest/gtest.h>

#include <string>

#include "NaturalFrequencyText.h"

namespace {

TEST(NaturalFrequencyTextTest, ReadoutTexts) {
  const struct {
    const char* Name;
    Extended K;
    Extended M;
    char Separator;
    std::string Text;
  } cases[] = {
      {"Defaults", 10, EXTENDED_LITERAL(0.5), '.', "4.472"},
      {"CommaBecomesAPoint", 10, EXTENDED_LITERAL(0.5), ',', "4.472"},
      {"MassUpOneStep", 10, static_cast<Extended>(0.6), '.', "4.082"},
      {"ZeroSpring", 0, 2, '.', "0.000"},
      // sqrt(2e14) = 14142135.6237...: nine digits kept, the rest shown as zeros.
      {"NineSignificantDigits", 200, EXTENDED_LITERAL(1e-12), '.', "14142135.600"},
      {"ZeroMass", 10, 0, '.', "\u221e"},
      {"ZeroMassAndSpring", 0, 0, '.', "---"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNaturalFrequency(c.K, c.M, c.Separator), c.Text) << c.Name;
}

}  // namespace
