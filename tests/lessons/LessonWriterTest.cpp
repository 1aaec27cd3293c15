// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson writer without Qt: the files' bytes as they have always been
// written, unknown keys of every kind kept, and what it writes read back.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <variant>

#include "HardBitsParameters.h"
#include "IndentedJson.h"
#include "TLessonReader.h"
#include "TLessonWriter.h"

namespace {

std::string DataFile(const char* name) {
  std::ifstream file(std::string(WAVORIN_LESSON_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A file with keys the program does not know (nested, empty, of every JSON
// type, numbers of every form, keys beyond U+FFFF, control characters) is
// written back byte for byte as the program's earlier versions wrote it.
TEST(LessonWriterTest, WritesTheBytesOfEarlierVersions) {
  const auto read = TLessonReader::Read(DataFile("Unknown.wavorin"));
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  EXPECT_EQ(TLessonWriter::Bytes(std::get<TLesson>(read)), DataFile("Unknown-written.wavorin"));
}

// Numbers as the shorter of their decimal and exponent forms, whole ones
// within 64 bits as integers.
TEST(LessonWriterTest, NumbersTakeTheirShorterForm) {
  struct TCase {
    double Value;
    const char* Text;
  };
  for (const TCase& c :
       {TCase{100.0, "100"}, TCase{-0.0, "0"}, TCase{1e16, "10000000000000000"},
        TCase{1e20, "1e+20"}, TCase{2e-5, "2e-05"}, TCase{1e-4, "1e-04"}, TCase{1e-3, "0.001"},
        TCase{0.000123, "0.000123"}, TCase{0.30000000000000004, "0.30000000000000004"},
        TCase{1.2345678901234567e19, "12345678901234567000"}, TCase{2.5e19, "2.5e+19"},
        TCase{-1.5e-300, "-1.5e-300"}, TCase{5e-324, "5e-324"}, TCase{1.5e300, "1.5e+300"},
        TCase{std::numeric_limits<double>::infinity(), "null"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(IndentedJson(nlohmann::json::array({c.Value})),
              std::string("[\n    ") + c.Text + "\n]\n");
  }
}

// The lesson's own keys take its values; a lesson that names no window
// writes none; what is written reads back as the same lesson.
TEST(LessonWriterTest, WrittenLessonReadsBackTheSame) {
  TLesson lesson;
  lesson.Title = "Próba \"1\"";
  lesson.Description = "# Zadanie\n\n\tZmierz *okres*.";
  const TOscillatorParameters p = HardBitsParameters();
  lesson.SetParameters(p);
  lesson.Translations["en"].Title = "Trial";
  const std::string unnamed = TLessonWriter::Bytes(lesson);
  EXPECT_EQ(unnamed.find("windows"), std::string::npos);

  lesson.Graphs = TLesson::TWindowState::Closed;
  lesson.GraphsTab = "energy";
  lesson.Resonance = TLesson::TWindowState::Open;
  const auto read = TLessonReader::Read(TLessonWriter::Bytes(lesson));
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  const TLesson& again = std::get<TLesson>(read);
  EXPECT_TRUE(again.Parameters().SameAs(p));
  EXPECT_TRUE(std::signbit(static_cast<double>(again.Parameters().FX0)));
  EXPECT_EQ(again.Title, lesson.Title);
  EXPECT_EQ(again.Description, lesson.Description);
  EXPECT_EQ(again.Translations, lesson.Translations);
  EXPECT_EQ(again.Graphs, TLesson::TWindowState::Closed);
  EXPECT_EQ(again.GraphsTab, "energy");
  EXPECT_EQ(again.Resonance, TLesson::TWindowState::Open);
}

}  // namespace
