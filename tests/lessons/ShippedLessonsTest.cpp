// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons shipped with the program: one for each ready-made experiment,
// with the experiment's parameters bit for bit, its caption as the title, a
// description and an English translation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ShippedLessons.h"
#include "TExperiments.h"
#include "TLessonFile.h"

namespace {

class ShippedLessonsTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ShippedLessonsTest, EqualsItsExperimentBitForBit) {
  const TExperiment& experiment = Experiments()[GetParam()];
  const QString path = ShippedLessonPath(experiment);
  EXPECT_TRUE(IsShippedLesson(path));
  const TLesson lesson = TLessonFile::Read(path);
  const TOscillatorParameters read = lesson.Parameters();
  EXPECT_TRUE(read.SameAs(experiment.Parameters));
  for (std::size_t i = 0; i < TLesson::ParameterMembers.size(); ++i) {
    const Extended a = read.*TLesson::ParameterMembers[i];
    const Extended b = experiment.Parameters.*TLesson::ParameterMembers[i];
    EXPECT_EQ(std::memcmp(&a, &b, 10), 0) << TLesson::ParameterKeys[i];
  }
  EXPECT_EQ(lesson.Title, experiment.Caption);
  EXPECT_NE(lesson.Description.find("Obserwuj"), std::string::npos);

  // The English title and description, for the window in English.
  const TLessonTexts& english = lesson.Translations.at("en");
  EXPECT_FALSE(english.Title.value_or("").empty());
  EXPECT_NE(english.Description.value_or("").find("Watch"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Experiment, ShippedLessonsTest,
                         ::testing::Range<std::size_t>(0, Experiments().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(Experiments()[info.param].Key);
                         });

}  // namespace
