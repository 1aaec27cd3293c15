// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterText.h"

#include <QCoreApplication>
#include <QStringList>

#include "NumberGrammar.h"

namespace {

// The double a field holds, written as the field would read it: its
// shortest exact text, with a point and no exponent.
QString Number(Extended value) {
  return QString::fromStdString(ShortestNumIOText(static_cast<double>(value)));
}

}  // namespace

QString ParametersLine(const TOscillatorParameters& p) {
  return QCoreApplication::translate("ParameterText",
                                     "m = %1 kg, k = %2 N/m, f = %3 N·s/m, u = %4, x₀ = %5 m, "
                                     "v₀ = %6 m/s, F = %7 N, w = %8 rad/s")
      .arg(Number(p.FMass), Number(p.FSpringCoeff), Number(p.FViscousCoeff),
           Number(p.FFrictionCoeff), Number(p.FX0), Number(p.FV0), Number(p.FForceAmplitude),
           Number(p.FForceFrequency));
}

QString ParametersFileTag(const TOscillatorParameters& p) {
  QStringList parts{QStringLiteral("m") + Number(p.FMass),
                    QStringLiteral("k") + Number(p.FSpringCoeff),
                    QStringLiteral("f") + Number(p.FViscousCoeff)};
  if (p.FFrictionCoeff != 0) parts.append(QStringLiteral("u") + Number(p.FFrictionCoeff));
  parts.append(QStringLiteral("F") + Number(p.FForceAmplitude));
  return parts.join(QLatin1Char('_'));
}
