// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResonanceCsv.h"

#include <string>
#include <string_view>

#include "CsvNumber.h"
#include "TParameterTable.h"
#include "TextbookResponse.h"

namespace {

// Quotes inside the text are doubled, as CSV requires: a"b is written "a""b". Commas in the text
// then do not split the field.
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
constexpr bool ConstantOfTheCurve(const TParameterSpec& row) {
  return row.Member != &TOscillatorParameters::FForceFrequency;
}

// The header's last columns are the keys of those parameters, in the table's
// order.
constexpr bool HeaderNamesTheConstants() {
  // Each key is added with its comma in front, so the first one must match a whole column name and
  // not just the tail of a longer one.
  std::string keys;
  for (const TParameterSpec& row : TParameterTable::Rows) {
    if (!ConstantOfTheCurve(row)) continue;
    keys += ',';
    keys += row.Key;
  }
  return std::string_view(ResonanceCsvHeader).ends_with(keys);
}
// A row added, renamed or moved in the table without the same change in the header stops the
// build.
static_assert(HeaderNamesTheConstants());

}  // namespace

// A field without a value is left empty but its comma is still written, so every column keeps its
// place under the header.
std::string ResonanceCsvLine(const TResonancePoint& point,
                             const TOscillatorParameters& parameters) {
  // With any other status the amplitude and phase stay empty, so they cannot be mistaken for
  // results.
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
  // Same rows, filter and order as in HeaderNamesTheConstants, which is what ties these values to
  // their column names.
  for (const TParameterSpec& row : TParameterTable::Rows) {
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
