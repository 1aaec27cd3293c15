// SPDX-License-Identifier: GPL-3.0-or-later
// The resonance curve as comma-separated values: every line has the header's
// columns in place, whatever the point's status, and a fault's message stands
// quoted in its own field.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ResonanceCsv.h"

namespace {

// Splits a CSV line into fields, quotes taken off (a doubled quote is one).
std::vector<std::string> Fields(const std::string& line) {
  // Starting with one empty field makes n unquoted commas give n + 1 fields, empty ones included.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Tested before the single quote, which would otherwise toggle twice and lose the character.
    // The field "a ""b""" comes out as a "b": the outer quotes toggle, each inner pair adds one
    // quote.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(ResonanceCsvTest, EveryColumnInPlaceForEveryStatus) {
  // No friction is given here, and the textbook amplitude is expected on every line; the other
  // test sets friction and expects it empty.
  const TOscillatorParameters p{.FMass = EXTENDED_LITERAL(0.5),
                                .FSpringCoeff = EXTENDED_LITERAL(8.0),
                                .FViscousCoeff = EXTENDED_LITERAL(0.1),
                                .FForceAmplitude = EXTENDED_LITERAL(1.0)};
  const auto point = [](double w, Extended amplitude, Extended phase, TPointStatus status) {
    TResonancePoint p;
    p.W = w;
    p.Amplitude = amplitude;
    p.Phase = phase;
    p.Status = status;
    if (status == TPointStatus::Fault) p.Fault = TArithmeticFault::Overflow;
    return p;
  };
  // The last two points carry amplitude 0 but must show an empty field, so that a run without a
  // result does not read as a measured zero.
  const std::vector<TResonancePoint> points{
      point(4.0, EXTENDED_LITERAL(2.5), EXTENDED_LITERAL(1.5), TPointStatus::Settled),
      point(5.0, EXTENDED_LITERAL(0.5), EXTENDED_LITERAL(2.5), TPointStatus::TimeLimit),
      point(6.0, 0, 0, TPointStatus::Fault), point(7.0, 0, 0, TPointStatus::Cancelled)};

  std::istringstream in(ResonanceCsv(points, p));
  std::string line;
  std::getline(in, line);
  ASSERT_EQ(line, ResonanceCsvHeader);
  const std::vector<std::string> header = Fields(line);
  ASSERT_EQ(header.front(), "w");
  // Looks columns up by name, so the checks below do not depend on their order. An unknown name
  // records a failure and returns 0, which is still a valid index.
  const auto column = [&header](const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return std::size_t{0};
  };

  const struct {
    const char* W;
    const char* Amplitude;
    const char* Status;
    const char* Message;
  } expected[] = {{"4", "2.5", "settled", ""},
                  {"5", "0.5", "time-limit", ""},
                  {"6", "", "fault", "Floating point overflow"},
                  {"7", "", "cancelled", ""}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.W);
    ASSERT_TRUE(std::getline(in, line));
    const std::vector<std::string> fields = Fields(line);
    // Stops before any field is indexed. A comma left unquoted in a message would show up here as
    // one field too many.
    ASSERT_EQ(fields.size(), header.size()) << line;
    EXPECT_EQ(fields[column("w")], e.W);
    EXPECT_EQ(fields[column("amplitude")], e.Amplitude);
    EXPECT_EQ(fields[column("status")], e.Status);
    EXPECT_EQ(fields[column("message")], e.Message);
    // Expected for the faulted and cancelled points too, as the textbook value does not come from
    // the run.
    EXPECT_FALSE(fields[column("amplitude_textbook")].empty());
    EXPECT_EQ(fields[column("m")], "0.5");
    EXPECT_EQ(fields[column("k")], "8");
    EXPECT_EQ(fields[column("F")], "1");
  }
  // Four points give exactly four lines, with no blank line after them.
  EXPECT_FALSE(std::getline(in, line));
}

TEST(ResonanceCsvTest, NoTextbookValuesWhereTheyDoNotApply) {
  // Friction is what sets these parameters apart from the other test's, and a settled point shows
  // that the empty textbook fields are not due to the status.
  const TOscillatorParameters dry{.FFrictionCoeff = EXTENDED_LITERAL(0.1),
                                  .FForceAmplitude = EXTENDED_LITERAL(1.0)};
  TResonancePoint point;
  point.W = 3.0;
  point.Status = TPointStatus::Settled;
  const std::vector<std::string> fields = Fields(ResonanceCsvLine(point, dry));
  const std::vector<std::string> header = Fields(ResonanceCsvHeader);
  ASSERT_EQ(fields.size(), header.size());
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == "amplitude_textbook" || header[i] == "phase_textbook") {
      EXPECT_EQ(fields[i], "") << header[i];
    }
  }
}

}  // namespace
