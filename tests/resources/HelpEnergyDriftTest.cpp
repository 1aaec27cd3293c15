// SPDX-License-Identifier: GPL-3.0-or-later
// The energy figures the help quotes are those the model computes.
#include <gtest/gtest.h>

#include <limits>

#include "HelpTextTestSupport.h"

namespace {

struct TDriftCase {
  const char* Name;
  Extended SpringCoeff;  // k, N/m
  bool QuotesPeaks;      // the help gives the first and last peaks too
};

void PrintTo(const TDriftCase& c, std::ostream* os) { *os << c.Name; }

class HelpEnergyDriftTest : public ::testing::TestWithParam<TDriftCase> {};

// The undamped examples: m 0.5 kg, x0 2 m, 120 s of motion. The total energy
// at the start and after 120 s, and the first and last peaks, are those the
// model gives, to the help's two decimals.
TEST_P(HelpEnergyDriftTest, QuotesTheModelsOwnFigures) {
  const TDriftCase& c = GetParam();
  TOscillatorModel model =
      StartedModel({.FMass = EXTENDED_LITERAL(0.5), .FSpringCoeff = c.SpringCoeff});
  const auto energy = [&model] {
    return model.FMass * model.FV * model.FV / 2 + model.FSpringCoeff * model.FX * model.FX / 2;
  };
  struct TPeaks : TPeakListener {
    Extended First = std::numeric_limits<Extended>::quiet_NaN(), Last = First;
    void PeakFound(int, Extended shown, Extended) override {
      if (IsNan(First)) First = shown;
      Last = shown;
    }
  } peaks;
  const Extended start = energy();
  for (int tick = 0; tick < 1600; ++tick) ASSERT_FALSE(model.Tick(&peaks).Failed());
  ASSERT_NEAR(static_cast<double>(model.FTime), 120.0, 1e-9);

  const QString section = HelpSection(109);
  const QString clause =
      ClauseWith(section, QStringLiteral("k = %1 N/m").arg(Polish(c.SpringCoeff, 0)));
  ASSERT_FALSE(clause.isEmpty()) << "no example for this k";
  EXPECT_TRUE(
      clause.contains(QStringLiteral("z %1 J do %2 J").arg(Polish(start, 2), Polish(energy(), 2))))
      << clause.toStdString() << "\nmodel: " << static_cast<double>(start) << " J to "
      << static_cast<double>(energy()) << " J";
  if (c.QuotesPeaks) {
    EXPECT_TRUE(clause.contains(
        QStringLiteral("z %1 do %2 m").arg(Polish(peaks.First, 2), Polish(peaks.Last, 2))))
        << clause.toStdString() << "\nmodel: " << static_cast<double>(peaks.First) << " m to "
        << static_cast<double>(peaks.Last) << " m";
  }
}

INSTANTIATE_TEST_SUITE_P(Springs, HelpEnergyDriftTest,
                         ::testing::Values(TDriftCase{"Loses", 8, true},
                                           TDriftCase{"Balanced", 10, false},
                                           TDriftCase{"Gains", 20, true}),
                         [](const ::testing::TestParamInfo<TDriftCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
