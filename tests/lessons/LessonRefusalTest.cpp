// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not lessons this program can open: each is refused with a
// message that names the file and what is wrong.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "LessonTestSupport.h"
#include "TLessonError.h"
#include "TLessonFile.h"

namespace {

// Writes bad lesson files to disk one at a time and checks the wording of the error that reading
// them throws. Refusals builds the table of cases and the parameterised test runs once for each
// row: the row's bytes are saved, TLessonFile::Read must throw a TLessonError, and its message
// must hold the file's name and the row's fragments. The runs share no files, since each makes its
// own temporary folder, so a new case needs only a new row.
struct TRefusal {
  // Also becomes the test's name, so it must be unique in the table and hold only letters, digits
  // and underscores, as GoogleTest requires.
  const char* Name;
  QByteArray Bytes;
  std::vector<QString> Said;  // what the message must say, besides the file's name
};

void PrintTo(const TRefusal& refusal, std::ostream* out) { *out << refusal.Name; }

// Seven valid parameters with "w" left out, so that a row can add its own "w", good or bad, or
// leave it missing. There is no trailing comma: what is appended must begin with one.
const char* const Seven = R"("m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
    "F": "0")";

std::vector<TRefusal> Refusals() {
  // Columns count characters from 1, not bytes. In the row with Polish letters the x is the 18th
  // character, but it would be the 21st byte, because Ł, ó and ź take two bytes each in UTF-8.
  return {
      {"NotJsonAtItsLineAndColumn",
       "{\n  \"format\": \"wavorin-lesson\",\n  \"version\" 1\n}",
       {"JSON", "wiersz 3", "kolumna 13"}},
      {"NotJsonAfterPolishLetters", "{\"title\": \"Łódź\" x}", {"JSON", "wiersz 1", "kolumna 18"}},
      {"EmptyFile", "", {"JSON", "wiersz 1", "kolumna 1"}},
      {"JsonArray", "[1, 2]", {"nie jest plik lekcji"}},
      {"OtherFormat", R"({"format": "wavorin-trace", "version": 1})", {"nie jest plik lekcji"}},
      {"NoFormat", R"({"version": 1, "parameters": {}})", {"nie jest plik lekcji"}},
      {"NewerVersion", R"({"format": "wavorin-lesson", "version": 2})", {"wersję 2", "nowszy"}},
      {"VersionNotWhole", R"({"format": "wavorin-lesson", "version": 1.5})", {"wersja"}},
      {"VersionAsText", R"({"format": "wavorin-lesson", "version": "1"})", {"wersja"}},
      {"NoParameters", R"({"format": "wavorin-lesson", "version": 1})", {"parameters"}},
      {"MissingParameter", LessonText(Seven), {"brak parametru", "„w”"}},
      {"UnknownParameter",
       LessonText((std::string(Seven) + R"(, "w": "0", "g": "9.81")").c_str()),
       {"nieznany parametr", "„g”"}},
      {"ValueWithComma",
       LessonText((std::string(Seven) + R"(, "w": "3,6")").c_str()),
       {"„3,6”", "parametru „w”"}},
      {"ValueWithExponent",
       LessonText(R"("m": "5e-1", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0", "F": "0",
                     "w": "0")"),
       {"„5e-1”", "parametru „m”"}},
      {"ValueAsBoolean",
       LessonText((std::string(Seven) + R"(, "w": true)").c_str()),
       {"parametr „w”", "ani tekstem, ani liczbą"}},
      {"TitleNotText",
       LessonText((std::string(Seven) + R"(, "w": "0")").c_str(), R"("title": 7)"),
       {"„title”", "nie jest tekstem"}},
      {"WindowWithoutOpen",
       LessonText((std::string(Seven) + R"(, "w": "0")").c_str(),
                  R"j("windows": {"graphs": {"tab": "x(t)"}})j"),
       {"„graphs”", "open"}},
      // Every translation is read, not only the window's language's.
      {"TranslationNotObject",
       LessonText((std::string(Seven) + R"(, "w": "0")").c_str(),
                  R"("translations": {"en": {"title": "Mine"}, "de": "Meins"})"),
       {"tłumaczenie „de”", "nie jest obiektem"}},
      // The reader refuses a value outside its field's range, in the words
      // the window has always used.
      {"ValueOutOfRange",
       LessonText((std::string(Seven) + R"(, "w": "51")").c_str()),
       {"wartość 51 parametru „w” leży poza zakresem pola, od 0 do 50"}},
      {"TranslatedDescriptionNotText",
       LessonText((std::string(Seven) + R"(, "w": "0")").c_str(),
                  R"("translations": {"fr": {"description": ["a"]}})"),
       {"„description”", "nie jest tekstem"}},
  };
}

class LessonRefusalTest : public ::testing::TestWithParam<TRefusal> {};

TEST_P(LessonRefusalTest, NamesTheFileAndTheProblem) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("lekcja-3a.wavorin"));
  // Stops here if the file was not written: the test would otherwise judge the refusal of a
  // missing or cut file instead of the row's.
  ASSERT_TRUE(WriteBytes(path, GetParam().Bytes));
  try {
    TLessonFile::Read(path);
    FAIL() << "read without an error";
  } catch (const TLessonError& error) {
    // The opening quote must stand right before the name, so a message quoting the full path would
    // fail.
    EXPECT_TRUE(error.Message().contains(QStringLiteral("„lekcja-3a.wavorin”")))
        << error.Message().toStdString();
    // The fragments may come in any order, with other words between them.
    for (const QString& said : GetParam().Said)
      EXPECT_TRUE(error.Message().contains(said))
          << error.Message().toStdString() << "\nshould say: " << said.toStdString();
    // what() must give the same text in UTF-8. The temporary byte array lives until the comparison
    // ends, so its pointer stays valid.
    EXPECT_STREQ(error.what(), error.Message().toUtf8().constData());
  }
}

INSTANTIATE_TEST_SUITE_P(BadFile, LessonRefusalTest, ::testing::ValuesIn(Refusals()),
                         [](const ::testing::TestParamInfo<TRefusal>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
