// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson reader without Qt: what it reads, and each problem as a value
// with what it concerns, the range of the fields included.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "TLessonReader.h"

// A problem as its fields, for the failures' messages.
void PrintTo(const TLessonProblem& problem, std::ostream* out) {
  *out << "kind " << static_cast<int>(problem.Kind) << ", key \"" << problem.Key << "\", text \""
       << problem.Text << "\", range " << problem.Low << " to " << problem.High << ", version "
       << problem.Version << ", syntax " << static_cast<int>(problem.Syntax) << " at "
       << problem.Line << ":" << problem.Column;
}

namespace {

using TKind = TLessonProblem::TKind;
using TSyntax = TLessonProblem::TSyntax;

// Holds every parameter but "w", with no trailing comma. A case appends its own `, "w": ...`, or
// passes this text alone to get a file that lacks one parameter.
const std::string Seven =
    R"("m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0", "F": "0")";

// Both arguments are pasted in as raw JSON members, with commas only around them. `rest` must
// therefore hold at least one member: an empty one would leave two commas in a row and turn the
// case into a syntax error.
std::string Lesson(const std::string& parameters = Seven + R"(, "w": "4")",
                   const std::string& rest = R"("title": "Rezonans")") {
  return R"({"format": "wavorin-lesson", "version": 1, )" + rest + R"(, "parameters": {)" +
         parameters + "}}";
}

// The problem is copied out because `problem` points into the local `read`. Bytes that read as a
// lesson record a failure without ending the test, and the caller goes on to compare a default
// problem.
TLessonProblem ProblemOf(const std::string& bytes) {
  const auto read = TLessonReader::Read(bytes);
  if (const auto* problem = std::get_if<TLessonProblem>(&read)) return *problem;
  ADD_FAILURE() << "read without a problem";
  return {};
}

// Fields not set here keep the defaults of TLessonProblem; the two helpers below start from this
// one and add theirs.
TLessonProblem Problem(TKind kind, std::string key = {}, std::string text = {}) {
  TLessonProblem problem;
  problem.Kind = kind;
  problem.Key = std::move(key);
  problem.Text = std::move(text);
  return problem;
}

// Lines and columns both count from 1, so an empty file fails at 1:1.
TLessonProblem NotJson(TSyntax syntax, int line, int column) {
  TLessonProblem problem = Problem(TKind::NotJson);
  problem.Syntax = syntax;
  problem.Line = line;
  problem.Column = column;
  return problem;
}

// The limits are texts, written as the reader gives them: "0" and "10", not "10.0". `text` is the
// value as the file writes it, or the shortest text of a JSON number, so -10.25 is expected as
// "-10.25".
TLessonProblem OutOfRange(std::string key, std::string text, std::string low, std::string high) {
  TLessonProblem problem = Problem(TKind::OutOfRange, std::move(key), std::move(text));
  problem.Low = std::move(low);
  problem.High = std::move(high);
  return problem;
}

// `Name` becomes the end of the test's name, so GoogleTest needs it unique and made of letters,
// digits and underscores.
struct TRefusal {
  const char* Name;
  std::string Bytes;
  TLessonProblem Expected;
};

// GoogleTest finds this through the namespace of TRefusal. Without it a failure would print the
// whole case, and the bytes of "TooLarge" alone are longer than the reader's size limit.
void PrintTo(const TRefusal& refusal, std::ostream* out) { *out << refusal.Name; }

// Each lesson built here is meant to break one rule, so its other members must stay valid or
// another problem may be reported first. "FormBeforeRange" breaks two on purpose: "w" is 99, above
// 50, yet the bad translations are what the reader reports. "WindowWithoutOpen" needs the
// delimiter in R"j(...)j" because its text "x(t)" contains the `)"` that would end a plain raw
// string.
std::vector<TRefusal> Refusals() {
  // Problem() takes no version, so the number found in the file is set by hand.
  TLessonProblem newer = Problem(TKind::NewerVersion);
  newer.Version = 2;
  // An error's place depends on its kind. In `  "version" 1` the stray number is the 13th
  // character. Input that ends too soon is placed at its last character, `[1, 2` at 5. 1e400 is
  // placed at its last digit, 11, and bad UTF-8 at the opening quote of its text, 7. Counted in
  // bytes, the `x` after "Łódź" would be at 21 instead of 18, as three of the letters take two
  // bytes each.
  return {
      {"NotJsonAtItsLineAndColumn", "{\n  \"format\": \"wavorin-lesson\",\n  \"version\" 1\n}",
       NotJson(TSyntax::MissingNameSeparator, 3, 13)},
      // Columns count characters, not bytes.
      {"NotJsonAfterPolishLetters", "{\"title\": \"Łódź\" x}",
       NotJson(TSyntax::IllegalValue, 1, 18)},
      {"EmptyFile", "", NotJson(TSyntax::IllegalValue, 1, 1)},
      {"UnendedObject", "{\"a\": 1,", NotJson(TSyntax::UnterminatedObject, 1, 8)},
      {"UnendedArray", "[1, 2", NotJson(TSyntax::UnterminatedArray, 1, 5)},
      {"CommaBeforeEnd", "{\"a\": 1,}", NotJson(TSyntax::MissingObject, 1, 9)},
      {"BadUtf8", "{\"a\": \"\xff\"}", NotJson(TSyntax::IllegalUtf8String, 1, 7)},
      {"NumberBeyondDouble", "{\"a\": 1e400}", NotJson(TSyntax::IllegalNumber, 1, 11)},
      {"LoneValue", "  \"str\"", NotJson(TSyntax::IllegalValue, 1, 3)},
      // A raw tab inside a text counts as one character before the error.
      {"NotJsonAfterRawTab", "{\"title\": \"a\tb\" x}", NotJson(TSyntax::IllegalValue, 1, 17)},
      {"TooDeep", std::string(1025, '[') + std::string(1025, ']'),
       NotJson(TSyntax::DeepNesting, 1, 1025)},
      {"TooLarge", Lesson() + std::string(TLessonReader::MaxSize, ' '), Problem(TKind::TooLarge)},
      {"JsonArray", "[1, 2]", Problem(TKind::NotLesson)},
      {"OtherFormat", R"({"format": "wavorin-trace", "version": 1})", Problem(TKind::NotLesson)},
      {"NewerVersion", R"({"format": "wavorin-lesson", "version": 2})", newer},
      {"VersionNotWhole", R"({"format": "wavorin-lesson", "version": 1.5})",
       Problem(TKind::BadVersion)},
      {"VersionAsText", R"({"format": "wavorin-lesson", "version": "1"})",
       Problem(TKind::BadVersion)},
      {"NoParameters", R"({"format": "wavorin-lesson", "version": 1})",
       Problem(TKind::NoParameters)},
      {"MissingParameter", Lesson(Seven), Problem(TKind::MissingParameter, "w")},
      {"UnknownParameter", Lesson(Seven + R"(, "w": "0", "g": "9.81")"),
       Problem(TKind::UnknownParameter, "g")},
      {"ValueWithComma", Lesson(Seven + R"(, "w": "3,6")"),
       Problem(TKind::TextNotAccepted, "w", "3,6")},
      {"ValueAsBoolean", Lesson(Seven + R"(, "w": true)"),
       Problem(TKind::NeitherTextNorNumber, "w")},
      {"TitleNotText", Lesson(Seven + R"(, "w": "0")", R"("title": 7)"),
       Problem(TKind::NotText, "title")},
      {"TabNotText",
       Lesson(Seven + R"(, "w": "0")", R"("windows": {"graphs": {"open": true, "tab": 1}})"),
       Problem(TKind::NotText, "tab")},
      {"WindowWithoutOpen",
       Lesson(Seven + R"(, "w": "0")", R"j("windows": {"graphs": {"tab": "x(t)"}})j"),
       Problem(TKind::WindowWithoutOpen, "graphs")},
      {"WindowsNotObject", Lesson(Seven + R"(, "w": "0")", R"("windows": [])"),
       Problem(TKind::WindowsNotObject)},
      {"TranslationsNotObject", Lesson(Seven + R"(, "w": "0")", R"("translations": "en")"),
       Problem(TKind::TranslationsNotObject)},
      {"TranslationNotObject",
       Lesson(Seven + R"(, "w": "0")",
              R"("translations": {"en": {"title": "Mine"}, "de": "Meins"})"),
       Problem(TKind::TranslationNotObject, "de")},
      // Outside the panel's ranges (TParameterTable), as a text and as a
      // number; a problem of the file's form is found first.
      {"MassAboveRange", Lesson(R"("m": "10.5", "k": "8", "f": "0", "u": "0", "x0": "2",
                                  "v0": "0", "F": "0", "w": "0")"),
       OutOfRange("m", "10.5", "0", "10")},
      {"PositionBelowRange", Lesson(R"("m": "1", "k": "8", "f": "0", "u": "0", "x0": -10.25,
                                      "v0": "0", "F": "0", "w": "0")"),
       OutOfRange("x0", "-10.25", "-10", "10")},
      {"FrequencyJustAboveRange", Lesson(Seven + R"(, "w": "50.00000000000001")"),
       OutOfRange("w", "50.00000000000001", "0", "50")},
      {"NegativeFriction", Lesson(R"("m": "1", "k": "8", "f": "0", "u": "-0.1", "x0": "0",
                                    "v0": "0", "F": "0", "w": "0")"),
       OutOfRange("u", "-0.1", "0", "1")},
      {"FormBeforeRange", Lesson(Seven + R"(, "w": "99")", R"("translations": [])"),
       Problem(TKind::TranslationsNotObject)},
  };
}

class LessonReaderRefusalTest : public ::testing::TestWithParam<TRefusal> {};

TEST_P(LessonReaderRefusalTest, SaysWhatIsWrongAndWhere) {
  // On a mismatch both sides are printed by the PrintTo for TLessonProblem above.
  EXPECT_EQ(ProblemOf(GetParam().Bytes), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(BadFile, LessonReaderRefusalTest, ::testing::ValuesIn(Refusals()),
                         [](const ::testing::TestParamInfo<TRefusal>& info) {
                           // The name replaces GoogleTest's running index, so a case can be added
                           // anywhere without renaming the others.
                           return std::string(info.param.Name);
                         });

// The ends of every range are taken, and so is a negative zero where the
// range starts at zero; a file at the largest size is read.
TEST(LessonReaderTest, TheRangesEndsAreTaken) {
  // The first set holds the upper ends, the second the lower ones. "-0" passes for the mass
  // because a negative zero compares equal to zero.
  for (const char* parameters :
       {R"("m": "10", "k": "100", "f": "100", "u": "1", "x0": "10", "v0": "100", "F": "100",
           "w": "50")",
        R"("m": "-0", "k": "0", "f": "0", "u": "0", "x0": "-10", "v0": "-100", "F": "0",
           "w": "0")"}) {
    SCOPED_TRACE(parameters);
    EXPECT_TRUE(std::holds_alternative<TLesson>(TLessonReader::Read(Lesson(parameters))));
  }
  // Spaces after the closing brace are valid JSON, so padding changes only the size. "TooLarge"
  // adds MaxSize spaces to the same lesson and so passes the limit by the lesson's own length.
  std::string atLimit = Lesson();
  atLimit.resize(TLessonReader::MaxSize, ' ');
  EXPECT_TRUE(std::holds_alternative<TLesson>(TLessonReader::Read(atLimit)));
}

// What a lesson holds: the texts as written (numbers as their shortest
// texts), the windows, every translation and the whole object.
TEST(LessonReaderTest, ReadsTextsWindowsAndTranslations) {
  const auto read = TLessonReader::Read(
      Lesson(R"("m": 0.5, "k": 8, "f": 1e-6, "u": 0.10, "x0": -2.25, "v0": "+.5", "F": " 1.",
                "w": "")",
             R"("title": "Własny", "description": "Opis", "zoom": [1, 2],
                "windows": {"graphs": {"open": true, "tab": "phase"}, "resonance": {"open": false}},
                "translations": {"en": {"title": "Mine", "description": "Text"},
                                 "xx": {"title": "Other"}})"));
  // Must stop the test here, as std::get below throws when `read` holds a problem.
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  const TLesson& lesson = std::get<TLesson>(read);
  // The order is m, k, f, u, x0, v0, F, w. The first five are JSON numbers and are rewritten, 1e-6
  // as "0.000001" and 0.10 as "0.1"; the last three are texts and keep their plus sign, space and
  // emptiness.
  const std::array<std::string, 8> texts = {"0.5",   "8",   "0.000001", "0.1",
                                            "-2.25", "+.5", " 1.",      ""};
  EXPECT_EQ(lesson.Texts, texts);
  EXPECT_EQ(lesson.Title, "Własny");
  EXPECT_EQ(lesson.Graphs, TLesson::TWindowState::Open);
  EXPECT_EQ(lesson.GraphsTab, "phase");
  EXPECT_EQ(lesson.Resonance, TLesson::TWindowState::Closed);
  EXPECT_EQ(lesson.TitleIn("en"), "Mine");
  EXPECT_EQ(lesson.DescriptionIn("en"), "Text");
  EXPECT_EQ(lesson.TitleIn("xx"), "Other");
  // "xx" translates only the title, so its description falls back to the lesson's own.
  EXPECT_EQ(lesson.DescriptionIn("xx"), "Opis");
  // A key with no field of its own stays in the kept object.
  EXPECT_EQ(lesson.Json["zoom"], nlohmann::json::array({1, 2}));
}

// A tab or a line break written as it is inside a text, as a text editor
// leaves it, is read as that character (and written back escaped).
TEST(LessonReaderTest, RawTabsAndLineBreaksInTextsAreRead) {
  // These are ordinary literals, not raw ones, so \t, \r and \n put real control characters inside
  // the JSON texts, which strict JSON forbids. Only `\\\"` reaches the reader as an escape, and it
  // must not be taken for the end of the text.
  const auto read = TLessonReader::Read(Lesson(Seven + R"(, "w": "4")",
                                               "\"title\": \"Ruch\tdrgający\",\n"
                                               "\"description\": \"Linia 1\r\nLinia 2\\\"\n\""));
  ASSERT_TRUE(std::holds_alternative<TLesson>(read));
  EXPECT_EQ(std::get<TLesson>(read).Title, "Ruch\tdrgający");
  EXPECT_EQ(std::get<TLesson>(read).Description, "Linia 1\r\nLinia 2\"\n");
}

}  // namespace
