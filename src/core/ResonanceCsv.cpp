// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResonanceCsv.h"

#include "CsvNumber.h"
#include "TextbookResponse.h"

namespace {

void AppendQuoted(std::string& out, const char* text) {
  out += '"';
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '"') out += '"';
    out += *c;
  }
  out += '"';
}

}  // namespace

std::string ResonanceCsvLine(const TResonancePoint& point,
                             const TOscillatorParameters& parameters) {
  const bool measured = point.Status == TPointStatus::Settled ||
                        point.Status == TPointStatus::TimeLimit ||
                        point.Status == TPointStatus::Unsettled;
  const bool textbook = HasTextbookResponse(parameters);
  std::string out;
  AppendCsvNumber(out, point.W);
  out += ',';
  if (measured) AppendCsvNumber(out, static_cast<double>(point.Amplitude));
  out += ',';
  if (measured) AppendCsvNumber(out, static_cast<double>(point.Phase));
  out += ',';
  out += StatusName(point.Status);
  out += ',';
  AppendCsvNumber(out, static_cast<double>(point.Time));
  out += ',';
  if (textbook) AppendCsvNumber(out, static_cast<double>(TextbookAmplitude(parameters, point.W)));
  out += ',';
  if (textbook) AppendCsvNumber(out, static_cast<double>(TextbookPhase(parameters, point.W)));
  out += ',';
  if (point.Fault) AppendQuoted(out, TArithmeticError::MessageFor(*point.Fault));
  const Extended constants[] = {
      parameters.FMass,          parameters.FSpringCoeff, parameters.FViscousCoeff,
      parameters.FFrictionCoeff, parameters.FX0,          parameters.FV0,
      parameters.FForceAmplitude};
  for (const Extended value : constants) {
    out += ',';
    AppendCsvNumber(out, static_cast<double>(value));
  }
  out += '\n';
  return out;
}

std::string ResonanceCsv(const std::vector<TResonancePoint>& points,
                         const TOscillatorParameters& parameters) {
  std::string out = ResonanceCsvHeader;
  out += '\n';
  for (const TResonancePoint& point : points) out += ResonanceCsvLine(point, parameters);
  return out;
}
