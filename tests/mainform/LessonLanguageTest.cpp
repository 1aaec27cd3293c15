// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson in both languages: the title and the description follow the
// window's language at once, an unsaved edit is kept in each language, and
// a copy of a shipped lesson keeps its own texts and its translations,
// whichever language it is saved in.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QSettings>

#include "LessonWindowFixture.h"
#include "TLanguage.h"
#include "TLessonDescriptionForm.h"
#include "TLessonFile.h"

namespace {

class LessonLanguageTest : public LessonWindowFixture {
 protected:
  void TearDown() override {
    TLanguage::Apply(QStringLiteral("pl"));
    QSettings().remove(QStringLiteral("language"));
    LessonWindowFixture::TearDown();
  }

  // Chooses a language in the menu, as the user does, and lets the windows
  // hear of it.
  void Choose(const char* item) {
    Find<QAction>(item)->trigger();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }

  QJsonObject ReadJson(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object();
  }

  // A lesson with an English translation of its title and description.
  QString Translated() const {
    return WriteFile("tlumaczona.wavorin", R"j({"format": "wavorin-lesson", "version": 1,
        "title": "Drgania", "description": "Zmierz okres.",
        "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
                       "F": "0", "w": "0"},
        "translations": {"en": {"title": "Oscillations",
                                "description": "Measure the period."}}})j");
  }
};

TEST_F(LessonLanguageTest, TitleAndDescriptionSwitchAtOnce) {
  ASSERT_TRUE(Form->OpenLesson(Translated()));
  TLessonDescriptionForm* description = Form->DescriptionForm();
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Drgania[*]"));
  EXPECT_EQ(description->windowTitle(), QStringLiteral("Opis lekcji – Drgania"));
  EXPECT_EQ(description->Markdown(), QStringLiteral("Zmierz okres."));

  Choose("Language_en");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Oscillations[*]"));
  EXPECT_EQ(description->windowTitle(), QStringLiteral("Lesson description – Oscillations"));
  EXPECT_EQ(description->Markdown(), QStringLiteral("Measure the period."));
  EXPECT_TRUE(description->Viewer->toPlainText().contains(QStringLiteral("Measure the period")));
  EXPECT_FALSE(Form->isWindowModified());

  Choose("Language_pl");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Drgania[*]"));
  EXPECT_EQ(description->Markdown(), QStringLiteral("Zmierz okres."));
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_TRUE(Errors.empty());
}

// Each language's edit stays while the other is shown (in the edit mode
// still), marks the lesson changed, and is saved where it belongs; a lesson
// with no translation shows its own text in both, with one edit.
TEST_F(LessonLanguageTest, EachLanguagesEditIsKeptAndSavedInItsPlace) {
  ASSERT_TRUE(Form->OpenLesson(Translated()));
  TLessonDescriptionForm* description = Form->DescriptionForm();
  description->SetEditing(true);
  description->Editor->setPlainText(QStringLiteral("Zmierz okres dwa razy."));

  Choose("Language_en");
  EXPECT_TRUE(description->Editing());
  EXPECT_EQ(description->Editor->toPlainText(), QStringLiteral("Measure the period."));
  EXPECT_TRUE(Form->isWindowModified()) << "the Polish edit is not lost";
  description->Editor->setPlainText(QStringLiteral("Measure the period twice."));

  Choose("Language_pl");
  EXPECT_EQ(description->Editor->toPlainText(), QStringLiteral("Zmierz okres dwa razy."));
  Choose("Language_en");
  EXPECT_EQ(description->Editor->toPlainText(), QStringLiteral("Measure the period twice."));

  NextFile = Form->LessonPath();
  Find<QAction>("ActionSaveLesson")->trigger();
  EXPECT_FALSE(Form->isWindowModified());
  const QJsonObject saved = ReadJson(Form->LessonPath());
  EXPECT_EQ(saved["title"].toString(), QStringLiteral("Drgania"));
  EXPECT_EQ(saved["description"].toString(), QStringLiteral("Zmierz okres dwa razy."));
  EXPECT_EQ(saved["translations"]["en"]["title"].toString(), QStringLiteral("Oscillations"));
  EXPECT_EQ(saved["translations"]["en"]["description"].toString(),
            QStringLiteral("Measure the period twice."));

  const QString own = WriteFile("wlasna.wavorin", R"j({"format": "wavorin-lesson", "version": 1,
      "title": "Własna", "description": "Tekst.",
      "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
                     "F": "0", "w": "0"}})j");
  ASSERT_TRUE(Form->OpenLesson(own));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Własna[*]"));
  description->SetEditing(true);
  description->Editor->setPlainText(QStringLiteral("Tekst, poprawiony."));
  Choose("Language_pl");
  EXPECT_EQ(description->Editor->toPlainText(), QStringLiteral("Tekst, poprawiony."));
  EXPECT_TRUE(Form->isWindowModified());
  EXPECT_TRUE(Errors.empty());
}

// In English, the copy of an experiment is proposed under its English title
// and keeps the shipped lesson's Polish texts as its own and its English
// translation, with the English edit in the translation.
TEST_F(LessonLanguageTest, CopyOfAShippedLessonKeepsItsOwnTextsAndTranslations) {
  Choose("Language_en");
  Find<QAction>("ExperimentBeats")->trigger();
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Beats[*]"));
  const TLesson shipped = TLessonFile::Read(QStringLiteral(":/lessons/Beats.wavorin"));
  ASSERT_EQ(shipped.Title, "Dudnienia");
  const QString english = QString::fromStdString(shipped.DescriptionIn("en"));
  EXPECT_EQ(Form->DescriptionForm()->Markdown(), english);
  Form->DescriptionForm()->SetEditing(true);
  Form->DescriptionForm()->Editor->appendPlainText(QStringLiteral("Count the beats."));

  NextFile = Path("my-beats.wavorin");
  Find<QAction>("ActionSaveLesson")->trigger();
  ASSERT_EQ(Asked.size(), 1U);
  EXPECT_TRUE(Asked[0].Proposed.endsWith(QStringLiteral("/Beats.wavorin")));
  const QJsonObject saved = ReadJson(NextFile);
  EXPECT_EQ(saved["title"].toString(), QStringLiteral("Dudnienia"));
  EXPECT_EQ(saved["description"].toString(), QString::fromStdString(shipped.Description));
  EXPECT_EQ(saved["translations"]["en"]["title"].toString(), QStringLiteral("Beats"));
  EXPECT_EQ(saved["translations"]["en"]["description"].toString(),
            english + QStringLiteral("\nCount the beats."));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Beats[*]"));

  Choose("Language_pl");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Dudnienia[*]"));
  EXPECT_EQ(Form->DescriptionForm()->Markdown(), QString::fromStdString(shipped.Description));
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_TRUE(Errors.empty());
}

// With no lesson open, a new lesson is proposed as "lekcja" or "lesson".
TEST_F(LessonLanguageTest, NewLessonIsProposedInTheWindowsLanguage) {
  NextFile.clear();  // the dialog is cancelled
  Find<QAction>("ActionSaveLesson")->trigger();
  Choose("Language_en");
  Find<QAction>("ActionSaveLesson")->trigger();
  ASSERT_EQ(Asked.size(), 2U);
  EXPECT_TRUE(Asked[0].Proposed.endsWith(QStringLiteral("/lekcja.wavorin")));
  EXPECT_TRUE(Asked[1].Proposed.endsWith(QStringLiteral("/lesson.wavorin")));
  EXPECT_TRUE(Form->LessonPath().isEmpty());
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
