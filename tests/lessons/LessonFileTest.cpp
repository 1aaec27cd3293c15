// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files read and written: the parameters' bits, numbers as texts,
// unknown keys kept, the windows and the translations.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "HardBitsParameters.h"
#include "LessonTestSupport.h"
#include "TLesson.h"
#include "TLessonFile.h"

namespace {

const char* const Parameters = R"("m": "1", "k": "1", "f": "0", "u": "0", "x0": "0", "v0": "0",
    "F": "0", "w": "0")";

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Values whose bits a careless writer loses, each inside its field's range:
// the smallest subnormal, a negative zero, values with seventeen significant
// digits, the largest double below a field's upper end, and one whose
// nearest double lies far from its shortest decimal.
TEST(LessonFileTest, EveryParameterKeepsItsBitsThroughWriteAndRead) {
  const TOscillatorParameters p = HardBitsParameters();
  TLesson lesson;
  lesson.Title = "Próba";
  lesson.Description = "# Zadanie\n\nZmierz *okres*.";
  lesson.SetParameters(p);
  lesson.Graphs = TLesson::TWindowState::Open;
  lesson.GraphsTab = "phase";
  lesson.Resonance = TLesson::TWindowState::Closed;

  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("próba.wavorin"));
  TLessonFile::Write(path, lesson);
  const TLesson read = TLessonFile::Read(path);
  const TOscillatorParameters q = read.Parameters();
  for (std::size_t i = 0; i < TLesson::ParameterMembers.size(); ++i) {
    EXPECT_TRUE(SameBits(q.*TLesson::ParameterMembers[i], p.*TLesson::ParameterMembers[i]))
        << TLesson::ParameterKeys[i] << " read as " << read.Texts[i];
  }
  EXPECT_TRUE(SignBit(q.FX0));
  EXPECT_EQ(read.Title, lesson.Title);
  EXPECT_EQ(read.Description, lesson.Description);
  EXPECT_EQ(read.Graphs, TLesson::TWindowState::Open);
  EXPECT_EQ(read.GraphsTab, "phase");
  EXPECT_EQ(read.Resonance, TLesson::TWindowState::Closed);
}

// JSON numbers are read as the shortest text that gives their double; texts
// stay as the teacher wrote them (the field reads them the same way).
TEST(LessonFileTest, NumbersBecomeTheirShortestTextsAndTextsStay) {
  const TLesson lesson = TLessonFile::Parse(
      LessonText(R"("m": 0.5, "k": 8, "f": 1e-6, "u": 0.10, "x0": -2.25, "v0": "+.5",
                    "F": " 1.", "w": "")"),
      QStringLiteral("a.wavorin"));
  const char* const expected[] = {"0.5", "8", "0.000001", "0.1", "-2.25", "+.5", " 1.", ""};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(lesson.Texts[i], expected[i]);
  EXPECT_EQ(lesson.Parameters().FV0, EXTENDED_LITERAL(0.5));
  EXPECT_EQ(lesson.Parameters().FForceAmplitude, EXTENDED_LITERAL(1.0));
}

// Keys the program does not know, at the top, in a window and in another
// window, come back on save; the program's own keys take the new values.
TEST(LessonFileTest, UnknownKeysAreWrittenBack) {
  TLesson lesson = TLessonFile::Parse(
      LessonText(R"("m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0", "F": "0",
                    "w": "0")",
                 R"("title": "Stary", "author": {"name": "Ewa", "class": ["3a", "3b"]},
                    "windows": {"graphs": {"open": false, "zoom": 2}, "camera": {"open": true}})"),
      QStringLiteral("a.wavorin"));
  lesson.Title = "Nowy";
  lesson.Graphs = TLesson::TWindowState::Open;
  const QJsonObject saved = QJsonDocument::fromJson(TLessonFile::Bytes(lesson)).object();
  EXPECT_EQ(saved["author"].toObject()["name"].toString(), "Ewa");
  EXPECT_EQ(saved["author"].toObject()["class"].toArray().size(), 2);
  EXPECT_EQ(saved["windows"]["graphs"]["zoom"].toInt(), 2);
  EXPECT_TRUE(saved["windows"]["graphs"]["open"].toBool());
  EXPECT_TRUE(saved["windows"]["camera"]["open"].toBool());
  EXPECT_EQ(saved["title"].toString(), "Nowy");
  EXPECT_EQ(saved["format"].toString(), "wavorin-lesson");
  EXPECT_EQ(saved["version"].toInt(), 1);
  EXPECT_EQ(saved["parameters"]["x0"].toString(), "2");
}

// A lesson that names no window leaves the windows as they are; one with no
// title or description has them empty.
TEST(LessonFileTest, LeftOutKeysAreUnnamedOrEmpty) {
  const TLesson lesson =
      TLessonFile::Parse(LessonText(Parameters, R"("windows": {})"), QStringLiteral("a.wavorin"));
  EXPECT_EQ(lesson.Graphs, TLesson::TWindowState::Unnamed);
  EXPECT_EQ(lesson.Resonance, TLesson::TWindowState::Unnamed);
  EXPECT_TRUE(lesson.GraphsTab.empty());
  EXPECT_TRUE(lesson.Title.empty());
  EXPECT_TRUE(lesson.Description.empty());
  EXPECT_FALSE(TLessonFile::Bytes(lesson).contains("graphs"));
}

// Every translation is read, whatever the window's language: a language
// whose translation has a text shows it, the others show the lesson's own.
TEST(LessonFileTest, EachLanguageShowsItsTranslationOrTheOwnText) {
  const TLesson lesson =
      TLessonFile::Parse(LessonText(Parameters, R"("title": "Własny", "description": "Opis",
          "translations": {"en": {"title": "Mine", "description": "Text"},
                           "xx": {"title": "Other"}})"),
                         QStringLiteral("a.wavorin"));
  EXPECT_EQ(lesson.Title, "Własny");
  EXPECT_EQ(lesson.Description, "Opis");
  struct TShown {
    const char* Language;
    const char* Title;
    const char* DescriptionKey;
    const char* Description;
  };
  for (const TShown& shown :
       {TShown{"pl", "Własny", "", "Opis"}, TShown{"en", "Mine", "en", "Text"},
        TShown{"xx", "Other", "", "Opis"}, TShown{"de", "Własny", "", "Opis"}}) {
    SCOPED_TRACE(shown.Language);
    const std::string language = shown.Language;
    EXPECT_EQ(lesson.TitleIn(language), shown.Title);
    EXPECT_EQ(lesson.DescriptionKey(language), shown.DescriptionKey);
    EXPECT_EQ(lesson.DescriptionIn(language), shown.Description);
  }
}

// Each text is saved where it came from: the own texts stay the file's own,
// a translation's edits go into it, and what the translations hold besides
// (a key the program does not know, a language it does not speak) stays.
TEST(LessonFileTest, EditsAreSavedWhereTheyCameFrom) {
  TLesson lesson =
      TLessonFile::Parse(LessonText(Parameters, R"("title": "Własny", "description": "Opis",
          "translations": {"en": {"title": "Mine", "description": "Text", "note": 1},
                           "xx": {"title": "Other"}})"),
                         QStringLiteral("a.wavorin"));
  lesson.SetDescriptionAt(lesson.DescriptionKey("en"), "Text 2");
  lesson.SetDescriptionAt(lesson.DescriptionKey("xx"), "Opis 2");
  const QJsonObject saved = QJsonDocument::fromJson(TLessonFile::Bytes(lesson)).object();
  const QJsonObject translations = saved["translations"].toObject();
  EXPECT_EQ(saved["title"].toString(), "Własny");
  EXPECT_EQ(saved["description"].toString(), "Opis 2");
  EXPECT_EQ(translations["en"].toObject(),
            (QJsonObject{{"title", "Mine"}, {"description", "Text 2"}, {"note", 1}}));
  EXPECT_EQ(translations["xx"].toObject(), (QJsonObject{{"title", "Other"}}));

  const TLesson again = TLessonFile::Parse(TLessonFile::Bytes(lesson), QStringLiteral("a.wavorin"));
  EXPECT_EQ(again.Translations, lesson.Translations);
  EXPECT_EQ(again.Description, lesson.Description);
}

}  // namespace
