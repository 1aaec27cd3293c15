// SPDX-License-Identifier: GPL-3.0-or-later
// The help tells what the model does: the energy figures it quotes are those
// the model computes, the balance of the integration step and the peak
// correction is stated where it lies, and the Polish keeps the "ze" rule.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "ModelSetup.h"
#include "TOscillatorModel.h"
#include "TPeakListener.h"

namespace {

// The help as plain text: no tags, no-break spaces as spaces, one space
// between words.
QString HelpText() {
  QFile file(QStringLiteral(":/help/index.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
  return text.simplified();
}

// The help's section of `context`, as HelpText gives it: from its heading to
// the next section's.
QString HelpSection(int context) {
  QFile file(QStringLiteral(":/help/index.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString html = QString::fromUtf8(file.readAll());
  const qsizetype start = html.indexOf(QStringLiteral("id=\"ctx-%1\"").arg(context));
  if (start < 0) return {};
  qsizetype end = html.indexOf(QStringLiteral("<h2"), start);
  if (end < 0) end = html.size();
  QString text = html.mid(start, end - start);
  text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
  text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
  return text.simplified();
}

QString Polish(long double value, int decimals) {
  return QLocale(QLocale::Polish).toString(static_cast<double>(value), 'f', decimals);
}

// The sentence (up to ";" or ".") of `text` that holds `anchor`.
QString ClauseWith(const QString& text, const QString& anchor) {
  const qsizetype at = text.indexOf(anchor);
  if (at < 0) return {};
  const QRegularExpression end(QStringLiteral("[;.](\\s|$)"));
  const QRegularExpressionMatch match = end.match(text, at);
  return text.mid(at, match.hasMatch() ? match.capturedStart() - at : -1);
}

struct TDriftCase {
  const char* Name;
  long double SpringCoeff;  // k, N/m
  bool QuotesPeaks;         // the help gives the first and last peaks too
};

void PrintTo(const TDriftCase& c, std::ostream* os) { *os << c.Name; }

class HelpEnergyDriftTest : public ::testing::TestWithParam<TDriftCase> {};

// The undamped examples: m 0.5 kg, x0 2 m, 120 s of motion. The total energy
// at the start and after 120 s, and the first and last peaks, are those the
// model gives, to the help's two decimals.
TEST_P(HelpEnergyDriftTest, QuotesTheModelsOwnFigures) {
  const TDriftCase& c = GetParam();
  TOscillatorModel model = StartedModel({.FMass = 0.5L, .FSpringCoeff = c.SpringCoeff});
  const auto energy = [&model] {
    return model.FMass * model.FV * model.FV / 2 + model.FSpringCoeff * model.FX * model.FX / 2;
  };
  struct TPeaks : TPeakListener {
    long double First = NAN, Last = NAN;
    void PeakFound(int, Extended shown, Extended) override {
      if (std::isnan(First)) First = shown;
      Last = shown;
    }
  } peaks;
  const long double start = energy();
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

// The step gains about π·ω·dt of the energy a period and the peak correction
// takes 1 − 0.9993² of it: the help names the factor and the frequency where
// the two balance.
TEST(HelpText, NamesThePeakFactorAndWhereTheDriftTurns) {
  const QString section = HelpSection(109);
  const long double factor = TOscillatorModel::PeakFactor;
  EXPECT_TRUE(section.contains(Polish(factor, 4))) << section.toStdString();
  const long double balance = (1 - factor * factor) / (std::numbers::pi_v<long double> * 1e-4L);
  EXPECT_TRUE(section.contains(QStringLiteral("ω ≈ %1 rad/s").arg(Polish(balance, 2))))
      << "balance at " << static_cast<double>(balance) << " rad/s";
  EXPECT_TRUE(section.contains(QStringLiteral("π·ω·dt")));
}

// Polish puts "ze" for "z" before a word that starts with s, ś, z, ź, ż, sz
// or w followed by another consonant ("ze spoczynku", "ze wzoru").
TEST(HelpText, UsesZeBeforeHardClusters) {
  const QString text = HelpText();
  ASSERT_FALSE(text.isEmpty());
  static const QRegularExpression wrong(
      QStringLiteral("(?<!\\p{L})[zZ] (sz|s|ś|z|ź|ż|w)(?![aeiouyąęóAEIOUYĄĘÓ])\\p{L}*"));
  QStringList found;
  for (auto it = wrong.globalMatch(text); it.hasNext();) found.append(it.next().captured());
  EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
