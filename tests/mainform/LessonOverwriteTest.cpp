// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over a lesson file that changed on disk since it was opened or
// saved asks first: two windows with the same lesson, each saving in turn.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <memory>
#include <vector>

#include "LessonWindowFixture.h"
#include "TLessonFile.h"
#include "TNumIO.h"
#include "TOverwriteQuestion.h"
#include "TShapesForm.h"

namespace {

class LessonOverwriteTest : public LessonWindowFixture {
 protected:
  void SetUp() override {
    LessonWindowFixture::SetUp();
    FPrevious = TOverwriteQuestion::SetAsker([this](QWidget* parent, const QString& fileName) {
      Overwrites.push_back({parent, fileName});
      return WriteOver;
    });
    Lesson = WriteFile("wspolna.wavorin", R"({"format": "wavorin-lesson", "version": 1,
        "title": "Wspólna", "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0",
        "x0": "2", "v0": "0", "F": "0", "w": "0"}})");
    Other = std::make_unique<TShapesForm>();
    Other->show();
    ASSERT_TRUE(Form->OpenLesson(Lesson));
    ASSERT_TRUE(Other->OpenLesson(Lesson));
  }
  void TearDown() override {
    Other.reset();
    TOverwriteQuestion::SetAsker(FPrevious);
    LessonWindowFixture::TearDown();
  }
  // Types `text` into the field `name` of `form` and saves its lesson.
  static void ChangeAndSave(TShapesForm& form, const char* name, const char* text) {
    form.findChild<TNumIO*>(name)->setText(text);
    form.findChild<QAction*>("ActionSaveLesson")->trigger();
  }
  std::string Mass() const { return TLessonFile::Read(Lesson).Texts[0]; }

  struct TAsked {
    QWidget* Parent;
    QString FileName;
  };
  QString Lesson;
  std::unique_ptr<TShapesForm> Other;
  bool WriteOver = false;  // the answer: "Zapisz mimo to" or "Anuluj"
  std::vector<TAsked> Overwrites;

 private:
  TOverwriteQuestion::TAsker FPrevious;
};

TEST_F(LessonOverwriteTest, SavingOverAnotherWindowsSaveAsksFirst) {
  // The first to save finds the file as it opened it: no question, and
  // saving again after its own save asks nothing either.
  ChangeAndSave(*Form, "NumIO1", "0.6");
  ChangeAndSave(*Form, "NumIO1", "0.7");
  EXPECT_TRUE(Overwrites.empty());
  EXPECT_EQ(Mass(), "0.7");

  // The other window's file has changed under it: Anuluj leaves the file
  // and the other's changes unsaved.
  ChangeAndSave(*Other, "NumIO1", "0.9");
  ASSERT_EQ(Overwrites.size(), 1U);
  EXPECT_EQ(Overwrites[0].Parent, Other.get());
  EXPECT_EQ(Overwrites[0].FileName, "wspolna.wavorin");
  EXPECT_EQ(Mass(), "0.7");
  EXPECT_TRUE(Other->isWindowModified());

  // Zapisz mimo to writes it; now the first window is the one behind.
  WriteOver = true;
  Other->findChild<QAction*>("ActionSaveLesson")->trigger();
  EXPECT_EQ(Overwrites.size(), 2U);
  EXPECT_EQ(Mass(), "0.9");
  EXPECT_FALSE(Other->isWindowModified());
  WriteOver = false;
  ChangeAndSave(*Form, "NumIO2", "9");
  EXPECT_EQ(Overwrites.size(), 3U);
  EXPECT_EQ(Overwrites[2].Parent, Form.get());
  EXPECT_EQ(Mass(), "0.9");
  EXPECT_TRUE(Errors.empty());
}

// The "Zapisz" of the question before a lesson is left saves through the
// same check; a file written by another program counts as well, and a file
// that is gone is written again without a question.
TEST_F(LessonOverwriteTest, AnyChangeOnDiskIsAskedAboutButAFileGoneIsNot) {
  {
    QFile file(Lesson);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n");  // the same lesson, other bytes
  }
  Form->findChild<TNumIO*>("NumIO1")->setText("0.6");
  Answer = TSaveQuestion::TAnswer::Save;
  EXPECT_FALSE(Form->close()) << "Anuluj of the overwrite question keeps the window";
  EXPECT_EQ(Overwrites.size(), 1U);
  EXPECT_EQ(Mass(), "0.5");

  ASSERT_TRUE(QFile::remove(Lesson));
  Form->findChild<QAction*>("ActionSaveLesson")->trigger();
  EXPECT_EQ(Overwrites.size(), 1U);
  EXPECT_EQ(Mass(), "0.6");
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Errors.empty());
}

}  // namespace
