// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParameterText.h"

#include <QCoreApplication>
#include <QStringList>

#include "NumberGrammar.h"
#include "TParameterTable.h"

namespace {

// The double a field holds, written as the field would read it: its
// shortest exact text, with a point and no exponent.
QString Number(Extended value) {
  return QString::fromStdString(ShortestNumIOText(static_cast<double>(value)));
}

}  // namespace

QString ParametersLine(const TOscillatorParameters& p) {
  QStringList parts;
  for (const TParameterRow& row : TParameterTable::Rows) {
    QString part = QString::fromUtf8(row.Symbol) + QStringLiteral(" = ") + Number(p.*row.Member);
    if (*row.Unit != '\0')
      part += QLatin1Char(' ') + QCoreApplication::translate("TParameterTable", row.Unit);
    parts.append(part);
  }
  return parts.join(QStringLiteral(", "));
}

QString ParametersFileTag(const TOscillatorParameters& p) {
  QStringList parts;
  for (const auto member :
       {&TOscillatorParameters::FMass, &TOscillatorParameters::FSpringCoeff,
        &TOscillatorParameters::FViscousCoeff, &TOscillatorParameters::FFrictionCoeff,
        &TOscillatorParameters::FForceAmplitude}) {
    // Dry friction is named only where there is some.
    if (member == &TOscillatorParameters::FFrictionCoeff && p.*member == 0) continue;
    parts.append(QString::fromLatin1(TParameterTable::Of(member).Key) + Number(p.*member));
  }
  return parts.join(QLatin1Char('_'));
}
