// SPDX-License-Identifier: GPL-3.0-or-later
#include "MotionCsv.h"

#include "CsvNumber.h"

// Writes the header, then walks the record by index, turning each sample into one line.
std::string MotionCsv(const TMotionRecord& record) {
  std::string out = MotionCsvHeader;
  out += '\n';
  // Room for 7 fields of at most 24 characters, such as "-1.2345678901234567e-308", each with its
  // comma or line feed.
  out.reserve(out.size() + record.Size() * 7 * 25);
  for (std::size_t i = 0; i < record.Size(); ++i) {
    const TMotionSample& s = record.Sample(i);
    const double values[] = {
        s.T, s.X, s.V, s.SpringForce, s.DrivingForce, s.KineticEnergy, s.PotentialEnergy};
    for (std::size_t j = 0; j < std::size(values); ++j) {
      if (j > 0) out += ',';
      AppendCsvNumber(out, values[j]);
    }
    out += '\n';
  }
  return out;
}
