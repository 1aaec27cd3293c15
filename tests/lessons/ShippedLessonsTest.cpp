// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons shipped with the program, the ready-made experiments: their
// menu order, titles and help sections, their values as the panel's fields
// hold them, a description and an English translation.
#include <gtest/gtest.h>

#include <string>

#include "HelpContexts.h"
#include "ShippedLessons.h"
#include "TLessonFile.h"
#include "TParameterTable.h"

namespace {

// The menu "Eksperymenty" as it has always been: the items' keys, their
// captions (the lessons' titles) in Polish and English, and their help
// sections, consecutive from the first experiment's.
TEST(ShippedLessonsTest, MenuOrderTitlesAndConsecutiveHelpContexts) {
  const struct {
    const char* Key;
    const char* Polish;
    const char* English;
  } menu[] = {{"Undamped", "Ruch nietłumiony", "Undamped motion"},
              {"WeakDamping", "Słabe tłumienie", "Weak damping"},
              {"CriticalDamping", "Tłumienie krytyczne", "Critical damping"},
              {"StrongDamping", "Silne tłumienie", "Strong damping"},
              {"DryFriction", "Samo tarcie suche", "Dry friction alone"},
              {"Resonance", "Rezonans (w = ω₀)", "Resonance (w = ω₀)"},
              {"Beats", "Dudnienia", "Beats"}};
  ASSERT_EQ(ShippedLessons().size(), std::size(menu));
  for (std::size_t i = 0; i < std::size(menu); ++i) {
    const TShippedLesson& shipped = ShippedLessons()[i];
    SCOPED_TRACE(menu[i].Key);
    EXPECT_STREQ(shipped.Key, menu[i].Key);
    EXPECT_EQ(shipped.HelpContext, help::Undamped + static_cast<int>(i));
    const TLesson lesson = TLessonFile::Read(ShippedLessonPath(shipped));
    EXPECT_EQ(lesson.TitleIn("pl"), menu[i].Polish);
    EXPECT_EQ(lesson.TitleIn("en"), menu[i].English);
  }
  EXPECT_EQ(ShippedLessons().back().HelpContext, help::Beats);
}

class ShippedLessonTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ShippedLessonTest, ValuesAsTheFieldsHoldThemWithDescriptionAndTranslation) {
  const QString path = ShippedLessonPath(ShippedLessons()[GetParam()]);
  EXPECT_TRUE(IsShippedLesson(path));
  const TLesson lesson = TLessonFile::Read(path);
  const TOscillatorParameters values = lesson.Parameters();
  // Each value is a double, as a field holds it, inside the field's range,
  // and the file writes it as its shortest text, as the fields show it.
  TLesson shortest;
  shortest.SetParameters(values);
  for (std::size_t i = 0; i < TParameterTable::Count; ++i) {
    const TParameterRow& row = TParameterTable::Rows[i];
    SCOPED_TRACE(row.Key);
    const Extended value = values.*row.Member;
    EXPECT_EQ(static_cast<Extended>(static_cast<double>(value)), value);
    EXPECT_GE(value, row.RangeLow);
    EXPECT_LE(value, row.RangeHigh);
    EXPECT_EQ(lesson.Texts[i], shortest.Texts[i]);
  }
  EXPECT_NE(lesson.Description.find("Obserwuj"), std::string::npos);

  // The English title and description, for the window in English.
  const TLessonTexts& english = lesson.Translations.at("en");
  EXPECT_FALSE(english.Title.value_or("").empty());
  EXPECT_NE(english.Description.value_or("").find("Watch"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Experiment, ShippedLessonTest,
                         ::testing::Range<std::size_t>(0, ShippedLessons().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(ShippedLessons()[info.param].Key);
                         });

}  // namespace
