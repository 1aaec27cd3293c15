// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson file named on the command line, as a double-click on it starts
// the program, opens in the window; two are refused.
#include <gtest/gtest.h>

#include "LessonWindowFixture.h"
#include "TCommandLine.h"
#include "TLessonDescriptionForm.h"

namespace {

class LessonCommandLineTest : public LessonWindowFixture {};

TEST_F(LessonCommandLineTest, FileArgumentOpensTheLesson) {
  const QString path = WriteFile("klasa 3a.wavorin", R"j({"format": "wavorin-lesson",
      "version": 1, "title": "Rezonans", "description": "Zmierz *amplitudę*.",
      "parameters": {"m": 0.5, "k": 8, "f": 0.1, "u": 0, "x0": 0, "v0": 0, "F": 1, "w": 4},
      "windows": {"graphs": {"open": true, "tab": "x(t)"}}})j");
  const TCommandLine command(QStringList{QStringLiteral("/usr/bin/wavorin"), path});
  ASSERT_EQ(command.Action(), TCommandLine::TAction::Run);
  ASSERT_EQ(command.LessonFile(), path);
  // What the entry does with it.
  EXPECT_TRUE(Form->OpenLesson(command.LessonFile()));
  const std::vector<QString> expected = {"0.5", "8", "0.1", "0", "0", "0", "1", "4"};
  EXPECT_EQ(FieldTexts(), expected);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Rezonans[*]"));
  ASSERT_NE(Form->DescriptionForm(), nullptr);
  EXPECT_EQ(Form->DescriptionForm()->Markdown(), QStringLiteral("Zmierz *amplitudę*."));
  EXPECT_TRUE(Errors.empty());

  const TCommandLine two(QStringList{QStringLiteral("wavorin"), path, path});
  EXPECT_EQ(two.Action(), TCommandLine::TAction::Refused);
  EXPECT_TRUE(two.Output().contains(QStringLiteral("najwyżej jeden plik lekcji")));
  const TCommandLine none(QStringList{QStringLiteral("wavorin")});
  EXPECT_TRUE(none.LessonFile().isEmpty());
}

}  // namespace
