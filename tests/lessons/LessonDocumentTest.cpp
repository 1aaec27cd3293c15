// SPDX-License-Identifier: GPL-3.0-or-later
// The open lesson without Qt: whether it differs from its file, on its
// parameters' bits and its descriptions in every language, and saving it.
#include <gtest/gtest.h>

#include <variant>

#include "TLessonDocument.h"
#include "TLessonReader.h"

namespace {

TLesson Lesson() {
  const auto read = TLessonReader::Read(
      R"({"format": "wavorin-lesson", "version": 1, "title": "Własny", "description": "Opis",
          "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "0", "v0": "0",
                         "F": "1", "w": "4"},
          "windows": {"graphs": {"open": true}},
          "translations": {"en": {"title": "Mine", "description": "Text"}}})");
  return std::get<TLesson>(read);
}

class LessonDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { Document.Open(Lesson(), "/lekcje/a.wavorin", false, "digest", ""); }

  TLessonDocument Document;
};

TEST_F(LessonDocumentTest, ParametersDifferByTheirBits) {
  EXPECT_TRUE(Document.IsOpen());
  EXPECT_FALSE(Document.Modified());
  TOscillatorParameters p = Lesson().Parameters();
  p.FX0 = -0.0;  // the same number, other bits
  Document.SetParameters(p);
  EXPECT_TRUE(Document.Modified());
  p.FX0 = 0.0;
  Document.SetParameters(p);
  EXPECT_FALSE(Document.Modified());
}

// An edit that is undone is no change; the edit of a language left stays
// through a switch and back, and the lesson holds each where it came from.
TEST_F(LessonDocumentTest, DescriptionsAreEditedPerLanguage) {
  Document.EditDescription("Opis 2");
  EXPECT_TRUE(Document.Modified());
  Document.EditDescription("Opis");
  EXPECT_FALSE(Document.Modified());

  Document.EditDescription("Opis 3");
  EXPECT_EQ(Document.ShowDescriptionAt("en"), "Text");
  Document.EditDescription("Text 2");
  EXPECT_EQ(Document.ShowDescriptionAt(""), "Opis 3");
  EXPECT_EQ(Document.ShowDescriptionAt("en"), "Text 2");
  const TLesson current = Document.Current();
  EXPECT_EQ(current.Description, "Opis 3");
  EXPECT_EQ(current.DescriptionIn("en"), "Text 2");
  EXPECT_EQ(current.Graphs, TLesson::TWindowState::Open) << "the windows as saved";
  EXPECT_TRUE(Document.Modified());
}

// Saving makes what was written the saved lesson: no change left, an
// ordinary file at the new path, its digest; a shipped lesson is saved as
// a copy.
TEST_F(LessonDocumentTest, SavingLeavesNoChange) {
  Document.Open(Lesson(), ":/lessons/Beats.wavorin", true, "", "");
  EXPECT_TRUE(Document.Shipped());
  TOscillatorParameters p = Lesson().Parameters();
  p.FMass = 0.7;
  Document.SetParameters(p);
  Document.EditDescription("Nowy");
  ASSERT_TRUE(Document.Modified());
  Document.SaveAs(Document.Current(), "/lekcje/kopia.wavorin", "new digest");
  EXPECT_FALSE(Document.Modified());
  EXPECT_FALSE(Document.Shipped());
  EXPECT_EQ(Document.Path(), "/lekcje/kopia.wavorin");
  EXPECT_EQ(Document.Digest(), "new digest");
  EXPECT_EQ(Document.Saved().Texts[0], "0.7");
  EXPECT_EQ(Document.Saved().Description, "Nowy");
  EXPECT_EQ(Document.Saved().Title, "Własny");
}

}  // namespace
