// SPDX-License-Identifier: GPL-3.0-or-later
// The page's lesson: a file opened writes the fields as typed and resets the
// motion, a bad one changes nothing, and saving writes the lesson as the page
// holds it in the file format the reader reads back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "TLessonProblem.h"
#include "TLessonReader.h"
#include "TWebLesson.h"
#include "TWebOscillator.h"

namespace {

// Runs TWebLesson against a live TWebOscillator, both made new in each test, with this one lesson
// text as the common input. Open carries a lesson's values into the oscillator's fields or returns
// a problem; Bytes goes the other way, from the fields and the page's graph state to file text,
// which TLessonReader parses again for the checks. The text gives k as a JSON number and the other
// parameters as strings, so both forms are read.
const char* const Lesson = R"({
  "format": "wavorin-lesson", "version": 1, "title": "Drgania", "description": "Opis *pl*",
  "parameters": {"m": "1", "k": 4, "f": "0.25", "u": "0", "x0": "-1.5", "v0": "0.5",
                 "F": "0", "w": "0"},
  "windows": {"graphs": {"open": true, "tab": "phase"}},
  "translations": {"en": {"title": "Oscillation", "description": "Text *en*"}},
  "teacher": "kept"
})";

// Copies the texts in the order m, k, f, u, x0, v0, F, w, the row numbers Edit takes, so a result
// kept from before a call does not follow later edits.
std::array<std::string, 8> FieldTexts(const TWebOscillator& oscillator) {
  std::array<std::string, 8> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = oscillator.Panel().Field(i).Text();
  return texts;
}

TEST(WebLessonTest, OpeningSetsFieldsResetsAndShowsTexts) {
  TWebOscillator oscillator;
  // A new oscillator already stands still at 0.00, so without these ticks the reset could not be
  // seen.
  oscillator.Start();
  for (int i = 0; i < 5; ++i) oscillator.Tick();
  TWebLesson lesson;
  EXPECT_EQ(lesson.Open(oscillator, Lesson, "drgania.wavorin", false, "pl"), std::nullopt);
  EXPECT_EQ(FieldTexts(oscillator),
            (std::array<std::string, 8>{"1", "4", "0.25", "0", "-1.5", "0.5", "0", "0"}));
  EXPECT_FALSE(oscillator.Running());
  EXPECT_EQ(oscillator.TimeText(), "0.00");
  // sqrt(k / m) = sqrt(4 / 1) = 2; the start-up 0.5 and 10 would give 4.472.
  EXPECT_EQ(oscillator.FrequencyText(), "2.000") << "the simulation has the lesson's m and k";
  EXPECT_EQ(static_cast<double>(oscillator.Simulation().Model().FX), -1.5);
  EXPECT_TRUE(lesson.IsOpen());
  EXPECT_EQ(lesson.Name(), "drgania.wavorin");
  EXPECT_EQ(lesson.Title("pl"), "Drgania");
  EXPECT_EQ(lesson.Title("en"), "Oscillation");
  EXPECT_EQ(lesson.Description("en"), "Text *en*");
  EXPECT_EQ(lesson.Graphs(), TLesson::TWindowState::Open);
  EXPECT_EQ(lesson.GraphsTab(), "phase");
  EXPECT_FALSE(lesson.Modified());
  oscillator.Edit(0, "2");
  EXPECT_TRUE(lesson.ParametersChanged(oscillator));
  oscillator.Edit(0, "1.0");
  EXPECT_FALSE(lesson.ParametersChanged(oscillator)) << "the same bits as the file's";
}

TEST(WebLessonTest, ABadFileChangesNothing) {
  TWebOscillator oscillator;
  TWebLesson lesson;
  ASSERT_EQ(lesson.Open(oscillator, Lesson, "a.wavorin", false, "pl"), std::nullopt);
  const auto before = FieldTexts(oscillator);
  struct TCase {
    const char* Bytes;
    TLessonProblem::TKind Kind;
  };
  // Each text is sound one step further than the one before. In the last only w is out of range,
  // and its k is 1 against the open lesson's 4, so fields written before all values are checked
  // would show.
  const TCase cases[] = {
      {"{\"format\": ", TLessonProblem::TKind::NotJson},
      {R"({"format": "other", "version": 1})", TLessonProblem::TKind::NotLesson},
      {R"({"format": "wavorin-lesson", "version": 1, "parameters": {"m": "1", "k": "1",
          "f": "0", "u": "0", "x0": "0", "v0": "0", "F": "0", "w": "99999"}})",
       TLessonProblem::TKind::OutOfRange},
  };
  for (const TCase& c : cases) {
    const std::optional<TLessonProblem> problem =
        lesson.Open(oscillator, c.Bytes, "b.wavorin", false, "pl");
    ASSERT_TRUE(problem.has_value()) << c.Bytes;
    EXPECT_EQ(problem->Kind, c.Kind) << c.Bytes;
    EXPECT_EQ(FieldTexts(oscillator), before) << c.Bytes;
    EXPECT_EQ(lesson.Name(), "a.wavorin") << "the open lesson stays";
  }
}

TEST(WebLessonTest, SavingWritesThePageStateAndKeepsUnknownKeys) {
  TWebOscillator oscillator;
  TWebLesson lesson;
  ASSERT_EQ(lesson.Open(oscillator, Lesson, "a.wavorin", false, "en"), std::nullopt);
  oscillator.Edit(3, "0.05");
  // The file has the graphs open on "phase", so Closed below can only come from the argument. The
  // last argument is a fallback title, passed over here because the lesson has its own.
  const std::string bytes = lesson.Bytes(oscillator, false, "energy", "unused");
  auto read = TLessonReader::Read(bytes);
  ASSERT_TRUE(std::holds_alternative<TLesson>(read)) << bytes;
  const TLesson& saved = std::get<TLesson>(read);
  // Opened in "en", yet the base title is not replaced by its translation.
  EXPECT_EQ(saved.Title, "Drgania");
  EXPECT_EQ(saved.TitleIn("en"), "Oscillation");
  EXPECT_EQ(saved.Texts[3], "0.05");
  EXPECT_EQ(saved.Texts[1], "4");
  EXPECT_EQ(saved.Graphs, TLesson::TWindowState::Closed);
  EXPECT_EQ(saved.Json.value("teacher", ""), "kept");

  TWebOscillator fresh;
  const TWebLesson none;
  const auto untitled =
      std::get<TLesson>(TLessonReader::Read(none.Bytes(fresh, true, "x(t)", "lekcja")));
  EXPECT_EQ(untitled.Title, "lekcja");
  EXPECT_EQ(untitled.Texts[0], "0.5");
  EXPECT_EQ(untitled.Graphs, TLesson::TWindowState::Open);
  EXPECT_EQ(untitled.GraphsTab, "x(t)");
}

}  // namespace
