// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run speaks, and the catalogue compiled into the program.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

#include "TLanguage.h"

namespace {

struct TSystemCase {
  const char* Name;
  QStringList UiLanguages;
  const char* Expected;
};

void PrintTo(const TSystemCase& c, std::ostream* os) { *os << c.Name; }

class LanguageForSystemTest : public ::testing::TestWithParam<TSystemCase> {};

// Polish and English systems get their own language, a system of any other
// language English, and one that names no language (C, POSIX, nothing
// set) Polish. Of several languages the user names, the first that the
// program speaks wins.
TEST_P(LanguageForSystemTest, OwnLanguageElseEnglishForOthersElsePolish) {
  EXPECT_EQ(TLanguage::ForSystem(GetParam().UiLanguages), QString::fromLatin1(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageForSystemTest,
    ::testing::Values(
        TSystemCase{"C", QLocale::c().uiLanguages(), "pl"},
        TSystemCase{"POSIX", QLocale(QStringLiteral("POSIX")).uiLanguages(), "pl"},
        TSystemCase{"CAsWritten", {QStringLiteral("C")}, "pl"},
        TSystemCase{"PosixAsWritten", {QStringLiteral("POSIX")}, "pl"},
        TSystemCase{"Nothing", {}, "pl"}, TSystemCase{"EmptyName", {QString()}, "pl"},
        TSystemCase{"Polish", QLocale(QLocale::Polish, QLocale::Poland).uiLanguages(), "pl"},
        TSystemCase{"AmericanEnglish",
                    QLocale(QLocale::English, QLocale::UnitedStates).uiLanguages(), "en"},
        TSystemCase{"BritishEnglish",
                    QLocale(QLocale::English, QLocale::UnitedKingdom).uiLanguages(), "en"},
        TSystemCase{"UnderscoreSpelling", {QStringLiteral("en_AU")}, "en"},
        TSystemCase{"German", QLocale(QLocale::German, QLocale::Germany).uiLanguages(), "en"},
        TSystemCase{"French", QLocale(QLocale::French, QLocale::France).uiLanguages(), "en"},
        TSystemCase{"Japanese", QLocale(QLocale::Japanese, QLocale::Japan).uiLanguages(), "en"},
        TSystemCase{"GermanThenEnglish", {QStringLiteral("de-DE"), QStringLiteral("en-US")}, "en"},
        TSystemCase{"GermanThenPolish", {QStringLiteral("de-DE"), QStringLiteral("pl-PL")}, "pl"},
        TSystemCase{"CThenGerman", {QStringLiteral("C"), QStringLiteral("de")}, "en"},
        TSystemCase{
            "PolishBeforeEnglish", {QStringLiteral("pl-PL"), QStringLiteral("en-GB")}, "pl"}),
    [](const ::testing::TestParamInfo<TSystemCase>& info) { return std::string(info.param.Name); });

struct TChoiceCase {
  const char* Name;
  const char* CommandLine;
  const char* Remembered;
  const char* System;
  const char* Expected;
};

void PrintTo(const TChoiceCase& c, std::ostream* os) { *os << c.Name; }

class LanguageChoiceTest : public ::testing::TestWithParam<TChoiceCase> {};

TEST_P(LanguageChoiceTest, CommandLineThenRememberedThenSystem) {
  const TChoiceCase& c = GetParam();
  EXPECT_EQ(TLanguage::Choose(QString::fromLatin1(c.CommandLine), QString::fromLatin1(c.Remembered),
                              {QString::fromLatin1(c.System)}),
            QString::fromLatin1(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, LanguageChoiceTest,
    ::testing::Values(TChoiceCase{"SystemAlone", "", "", "en-US", "en"},
                      TChoiceCase{"RememberedOverSystem", "", "pl", "en-US", "pl"},
                      TChoiceCase{"RememberedEnglishOnC", "", "en", "C", "en"},
                      TChoiceCase{"CommandLineOverRemembered", "pl", "en", "en-US", "pl"},
                      TChoiceCase{"CommandLineEnglish", "en", "pl", "C", "en"},
                      TChoiceCase{"UnknownRememberedIgnored", "", "xx", "en-GB", "en"},
                      TChoiceCase{"UnknownCommandLineIgnored", "de", "", "C", "pl"},
                      TChoiceCase{"GermanSystem", "", "", "de-DE", "en"},
                      TChoiceCase{"RememberedPolishOnGerman", "", "pl", "de-DE", "pl"}),
    [](const ::testing::TestParamInfo<TChoiceCase>& info) { return std::string(info.param.Name); });

// The catalogue is compiled in and read without an application object, as
// the command line needs it; Polish is the sources' own text.
TEST(LanguageCatalogueTest, TranslatesWithoutAnApplicationObject) {
  const char* source = "Pomoc: %1 --help\n";
  EXPECT_EQ(TLanguage::Translate(QStringLiteral("en"), "TCommandLine", source),
            QStringLiteral("Help: %1 --help\n"));
  EXPECT_EQ(TLanguage::Translate(QStringLiteral("pl"), "TCommandLine", source),
            QString::fromUtf8(source));
  // A text the catalogue lacks stays as the source says it.
  EXPECT_EQ(TLanguage::Translate(QStringLiteral("en"), "TCommandLine", "brak"),
            QStringLiteral("brak"));
}

}  // namespace
