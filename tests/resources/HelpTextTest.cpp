// SPDX-License-Identifier: GPL-3.0-or-later
// The help states where the balance of the integration step and the peak
// correction lies, and its Polish keeps the "ze" rule.
#include <gtest/gtest.h>

#include "HelpTextTestSupport.h"

namespace {

// The step gains about π·ω·dt of the energy a period and the peak correction
// takes 1 − 0.9993² of it: the help names the factor and the frequency where
// the two balance.
TEST(HelpTextTest, NamesThePeakFactorAndWhereTheDriftTurns) {
  const QString section = HelpSection(109);
  const Extended factor = TOscillatorModel::PeakFactor;
  EXPECT_TRUE(section.contains(Polish(factor, 4))) << section.toStdString();
  const Extended balance =
      (1 - factor * factor) / (std::numbers::pi_v<Extended> * EXTENDED_LITERAL(1e-4));
  EXPECT_TRUE(section.contains(QStringLiteral("ω ≈ %1 rad/s").arg(Polish(balance, 2))))
      << "balance at " << static_cast<double>(balance) << " rad/s";
  EXPECT_TRUE(section.contains(QStringLiteral("π·ω·dt")));
}

// Polish puts "ze" for "z" before a word that starts with s, ś, z, ź, ż, sz
// or w followed by another consonant ("ze spoczynku", "ze wzoru").
TEST(HelpTextTest, UsesZeBeforeHardClusters) {
  const QString text = HelpText();
  ASSERT_FALSE(text.isEmpty());
  static const QRegularExpression wrong(
      QStringLiteral("(?<!\\p{L})[zZ] (sz|s|ś|z|ź|ż|w)(?![aeiouyąęóAEIOUYĄĘÓ])\\p{L}*"));
  QStringList found;
  for (auto it = wrong.globalMatch(text); it.hasNext();) found.append(it.next().captured());
  EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
