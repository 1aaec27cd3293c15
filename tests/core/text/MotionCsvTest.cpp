// SPDX-License-Identifier: GPL-3.0-or-later
// The comma-separated text of a run.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DecimalReader.h"
#include "MotionCsv.h"
#include "MotionRecordTestSupport.h"
#include "OscillatorTestSupport.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"

namespace {

// Reads the text back: the header and the seven numbers of each line.
std::vector<std::vector<double>> ParseCsv(const std::string& text, std::string& header) {
  // Every line after the header becomes one row, and rows may differ in length, so the caller
  // compares whole rows.
  std::istringstream in(text);
  std::getline(in, header);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<double> row;
    const char* p = line.data();
    const char* end = line.data() + line.size();
    while (p < end) {
      const TDecimalRead read =
          ReadDecimal(std::string_view(p, static_cast<std::size_t>(end - p)), true);
      EXPECT_EQ(read.Status, TDecimalStatus::Ok) << line;
      // A failed read leaves the row short, so the exact row comparison in the test fails as well.
      if (read.Status != TDecimalStatus::Ok) break;
      row.push_back(read.Value);
      // The cursor passes the number and then one comma: "1,2" gives 1, steps over the comma,
      // gives 2 and stops at the end.
      p += read.Length;
      if (p < end) {
        EXPECT_EQ(*p, ',') << line;
        ++p;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// A locale whose decimal separator is a comma, for C++ streams.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(MotionCsvTest, ShortRunReadsBackExactlyUnderACommaLocale) {
  // The locale object owns the facet and deletes it with its last copy, so there is no delete
  // here. Being unnamed, this locale does not set the C library's locale, which is switched
  // separately below.
  const std::locale previousLocale =
      std::locale::global(std::locale(std::locale(), new CommaPunct));
  // Copied into a string because the next setlocale call may overwrite the text this pointer
  // refers to.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  // The first of these that is installed is taken. With none installed the C locale stays as it
  // was, and only the C++ locale has the comma.
  for (const char* name : {"pl_PL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"})
    if (std::setlocale(LC_ALL, name) != nullptr) break;

  TMotionRecord record;
  TOscillatorModel model = MakeModel(
      {.FViscousCoeff = 0.5, .FFrictionCoeff = 0.1, .FForceAmplitude = 3, .FForceFrequency = 4});
  model.FRecord = &record;
  model.ResetState();
  // Copied after the reset so that both models start from the same state. The copy's record
  // pointer is cleared so that its steps stay out of the record being checked.
  TOscillatorModel stepped = model;
  stepped.FRecord = nullptr;
  ASSERT_FALSE(model.Tick(nullptr).Failed());
  const std::string text = MotionCsv(record);

  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previousLocale);

  std::string header;
  const auto rows = ParseCsv(text, header);
  EXPECT_EQ(header, "t,x,v,F_spring,F_drive,E_kin,E_pot");
  // Row 0 is the starting state and each later row is ten steps on, so row 75 stands for 750 steps
  // of the single Tick.
  ASSERT_EQ(rows.size(), 76u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 2));
    if (i > 0)
      for (int step = 0; step < 10; ++step) stepped.Step();
    const TMotionSample& s = record.Sample(i);
    // Exact equality, with no tolerance. The assertion also stops the test before a short row is
    // indexed below.
    ASSERT_EQ(rows[i], (std::vector<double>{s.T, s.X, s.V, s.SpringForce, s.DrivingForce,
                                            s.KineticEnergy, s.PotentialEnergy}));
    EXPECT_EQ(rows[i][0], static_cast<double>(stepped.FTime));
    EXPECT_EQ(rows[i][1], static_cast<double>(stepped.FX));
    EXPECT_EQ(rows[i][2], static_cast<double>(stepped.FV));
    EXPECT_EQ(rows[i][3], static_cast<double>((-stepped.FX) * stepped.FSpringCoeff));
  }
  // Points, and as many digits as a number needs, up to 17.
  EXPECT_NE(text.find("\n0.001,1.999983402066922,-0.033102080770262256,"), std::string::npos)
      << text.substr(0, 200);
  EXPECT_EQ(text.find(';'), std::string::npos);
}

TEST(MotionCsvTest, EmptyRecordGivesTheHeaderOnly) {
  TMotionRecord record(3);
  EXPECT_EQ(MotionCsv(record), "t,x,v,F_spring,F_drive,E_kin,E_pot\n");
}

}  // namespace
