// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotionCsv.h"

#include <charconv>
#include <system_error>

namespace {

// Appends the value with 17 significant digits: std::to_chars ignores the
// locale, so the separator is always a point.
void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  if (error == std::errc()) out.append(buffer, end);
}

}  // namespace

std::string MotionCsv(const TMotionRecord& record) {
  std::string out = MotionCsvHeader;
  out += '\n';
  out.reserve(out.size() + record.Size() * 7 * 25);
  for (std::size_t i = 0; i < record.Size(); ++i) {
    const TMotionSample& s = record.Sample(i);
    const double values[] = {
        s.T, s.X, s.V, s.SpringForce, s.DrivingForce, s.KineticEnergy, s.PotentialEnergy};
    for (std::size_t j = 0; j < std::size(values); ++j) {
      if (j > 0) out += ',';
      AppendNumber(out, values[j]);
    }
    out += '\n';
  }
  return out;
}
