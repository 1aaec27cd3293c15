// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson whose save fails (here under a limit on a file's size smaller than
// the lesson) stays unsaved: the message names the file and the reason, the
// title keeps its marker, the file, the lesson's path and the recent list
// stay as they were, and the next save that works clears the marker.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include "LessonWindowFixture.h"
#include "TFileSizeLimit.h"
#include "TLessonFile.h"
#include "TRecentLessons.h"

namespace {

const QString EfbigReason = QStringLiteral(
    "plik byłby większy, niż pozwala ograniczenie rozmiaru pliku (w systemie lub w systemie "
    "plików)");

class LessonSaveFailedTest : public LessonWindowFixture {
 protected:
  // Opens a lesson and changes a field: the title is marked.
  void OpenAndChange() {
    Original = R"({"format": "wavorin-lesson", "version": 1, "title": "Drgania",
      "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
                     "F": "0", "w": "0"}})";
    Lesson = WriteFile("drgania.wavorin", Original);
    ASSERT_TRUE(Form->OpenLesson(Lesson));
    Find<TNumIO>("NumIO1")->setText("0.7");
    ASSERT_TRUE(Form->isWindowModified());
    Recent = TRecentLessons::Paths();
    Title = Form->windowTitle();
  }

  // Runs `act` under a limit smaller than any lesson file.
  template <class TAct>
  void UnderLimit(TAct act) {
    const TFileSizeLimit limit(100);
    act();
  }

  QByteArray Read(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // The lesson as the window had it before the failed save.
  void ExpectUnsaved() {
    EXPECT_TRUE(Form->isWindowModified());
    EXPECT_EQ(Form->windowTitle(), Title);
    EXPECT_EQ(Form->LessonPath(), Lesson);
    EXPECT_EQ(TRecentLessons::Paths(), Recent);
    EXPECT_EQ(Read(Lesson), Original);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("drgania.wavorin")});
  }

  QByteArray Original;
  QString Lesson;
  QStringList Recent;
  QString Title;
};

TEST_F(LessonSaveFailedTest, SaveLessonKeepsTheLessonModifiedAndSaysWhy) {
  OpenAndChange();
  UnderLimit([&] { Find<QAction>("ActionSaveLesson")->trigger(); });
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_EQ(Errors[0],
            QStringLiteral("Nie można zapisać lekcji w pliku „drgania.wavorin”: ") + EfbigReason);
  ExpectUnsaved();
  EXPECT_TRUE(Asked.empty()) << "the lesson's own file: no dialog";

  // The saved lesson is still the file's: taking the change back clears the
  // marker, and a save that works writes the change and clears it too.
  Find<TNumIO>("NumIO1")->setText("0.5");
  EXPECT_FALSE(Form->isWindowModified());
  Find<TNumIO>("NumIO1")->setText("0.7");
  Find<QAction>("ActionSaveLesson")->trigger();
  EXPECT_EQ(Errors.size(), 1U);
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_EQ(TLessonFile::Read(Lesson).Texts[0], "0.7");
}

TEST_F(LessonSaveFailedTest, SaveLessonAsKeepsThePathTitleAndRecentList) {
  OpenAndChange();
  NextFile = Path("kopia.wavorin");
  UnderLimit([&] { Find<QAction>("ActionSaveLessonAs")->trigger(); });
  ASSERT_EQ(Asked.size(), 1U);
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_EQ(Errors[0],
            QStringLiteral("Nie można zapisać lekcji w pliku „kopia.wavorin”: ") + EfbigReason);
  ExpectUnsaved();
}

// Closing with changes and answering "Zapisz": when the save fails the
// window stays open with the changes.
TEST_F(LessonSaveFailedTest, AFailedSaveOnClosingKeepsTheWindowOpen) {
  OpenAndChange();
  Answer = TSaveQuestion::TAnswer::Save;
  bool closed = true;
  UnderLimit([&] { closed = Form->close(); });
  EXPECT_FALSE(closed);
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(Questions.size(), 1U);
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_TRUE(Errors[0].endsWith(EfbigReason)) << Errors[0].toStdString();
  ExpectUnsaved();
}

}  // namespace
