// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResonanceCsv.h"

#include <iterator>
#include <string>
#include <string_view>

#include "CsvNumber.h"
#include "TParameterTable.h"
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

// The parameters every line repeats: all but the drive frequency, which is
// each line's own.
constexpr bool ConstantOfTheCurve(const TParameterRow& row) {
  return row.Member != &TOscillatorParameters::FForceFrequency;
}

// The header's last columns are the keys of those parameters, in the table's
// order.
constexpr bool HeaderNamesTheConstants() {
  // Walks the header's tail from its end, one ",key" at a time, in the
  // table's order read backwards (no std::string: clang's constant
  // evaluation of libstdc++'s string is not to be relied on).
  std::string_view rest(ResonanceCsvHeader);
  for (auto row = std::rbegin(TParameterTable::Rows); row != std::rend(TParameterTable::Rows);
       ++row) {
    if (!ConstantOfTheCurve(*row)) continue;
    const std::string_view key(row->Key);
    if (!rest.ends_with(key)) return false;
    rest.remove_suffix(key.size());
    if (!rest.ends_with(',')) return false;
    rest.remove_suffix(1);
  }
  return true;
}
static_assert(HeaderNamesTheConstants());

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
  for (const TParameterRow& row : TParameterTable::Rows) {
    if (!ConstantOfTheCurve(row)) continue;
    out += ',';
    AppendCsvNumber(out, static_cast<double>(parameters.*row.Member));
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
