// SPDX-License-Identifier: GPL-3.0-or-later
// A bad lesson file changes nothing in the window: the fields, the model,
// the motion, the title, the windows and the open lesson stay; one message
// names the file and the problem. So for what is not an ordinary file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <string>

#include "LessonWindowFixture.h"
#include "TErrorBox.h"
#include "TLessonDescriptionForm.h"
#include "TLessonFile.h"
#include "TRecentLessons.h"
#include "TWatchedFifo.h"

namespace {

struct TBadLesson {
  const char* Name;
  QByteArray Bytes;
  const char* Said;  // what the message says of the problem
};

void PrintTo(const TBadLesson& bad, std::ostream* out) { *out << bad.Name; }

QByteArray Lesson(const char* parameters) {
  return QByteArray(R"({"format": "wavorin-lesson", "version": 1, "title": "Zła",
      "description": "Nie pokazuj", "windows": {"graphs": {"open": true}},
      "parameters": {)") +
         parameters + "}}";
}

std::vector<TBadLesson> BadLessons() {
  const char* const seven =
      R"("m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0", "F": "0")";
  return {
      {"NotJson", "{\"format\": \"wavorin-lesson\",\n\"version\": 1,,}", "wiersz 2, kolumna 14"},
      {"OtherFormat", R"({"format": "csv", "version": 1})", "nie jest plik lekcji"},
      {"NewerVersion", R"({"format": "wavorin-lesson", "version": 7})", "wersję 7"},
      {"MissingParameter", Lesson(seven), "brak parametru „w”"},
      {"UnknownParameter", Lesson((std::string(seven) + R"(, "w": "0", "omega": "4")").c_str()),
       "nieznany parametr „omega”"},
      {"RefusedByTheGrammar", Lesson((std::string(seven) + R"(, "w": "4 rad/s")").c_str()),
       "parametru „w”"},
      {"OutsideTheFieldsRange", Lesson((std::string(seven) + R"(, "w": "50.5")").c_str()),
       "poza zakresem pola, od 0 do 50"},
      {"OverOneMegabyte",
       Lesson((std::string(seven) + R"(, "w": "0")").c_str()) + QByteArray(1024 * 1024, '\n'),
       "1 MB"},
  };
}

class LessonRefusedTest : public LessonWindowFixture,
                          public ::testing::WithParamInterface<TBadLesson> {};

TEST_P(LessonRefusedTest, WindowStaysAsItWas) {
  // An open lesson, running, with a change not yet saved.
  const QString good = WriteFile("dobra.wavorin", R"({"format": "wavorin-lesson", "version": 1,
      "title": "Dobra", "parameters": {"m": "0.5", "k": "8", "f": "0.2", "u": "0", "x0": "2",
      "v0": "0", "F": "0", "w": "0"}})");
  ASSERT_TRUE(Form->OpenLesson(good));
  Find<TNumIO>("NumIO2")->setText("9");
  Find<QAction>("ActionStart")->trigger();
  Form->Simulation().Tick();
  const std::vector<QString> texts = FieldTexts();
  const Extended time = Form->Model().FTime;
  const Extended x = Form->Model().FX;
  const QString title = Form->windowTitle();
  ASSERT_TRUE(Errors.empty());

  const QString bad = WriteFile("zła lekcja.wavorin", GetParam().Bytes);
  EXPECT_FALSE(Form->OpenLesson(bad));
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_TRUE(Errors[0].contains(QStringLiteral("„zła lekcja.wavorin”")))
      << Errors[0].toStdString();
  EXPECT_TRUE(Errors[0].contains(QString::fromUtf8(GetParam().Said))) << Errors[0].toStdString();
  EXPECT_TRUE(Questions.empty()) << "the file is checked before the question";
  EXPECT_EQ(FieldTexts(), texts);
  EXPECT_EQ(Form->Model().FTime, time);
  EXPECT_EQ(Form->Model().FX, x);
  EXPECT_EQ(Form->Model().FSpringCoeff, EXTENDED_LITERAL(9.0));
  EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
  EXPECT_EQ(Form->windowTitle(), title);
  EXPECT_TRUE(Form->isWindowModified());
  EXPECT_EQ(Form->LessonPath(), good);
  EXPECT_EQ(Form->GraphsForm(), nullptr);
  EXPECT_EQ(Form->DescriptionForm(), nullptr);
}

// What is not an ordinary file (a named pipe, a link to /dev/zero, a
// folder), opened from the dialog, named on the command line or dropped on
// the window, is refused at once with a message; the window stays as it was.
TEST_F(LessonWindowFixture, NotOrdinaryFilesAreRefused) {
  const TWatchedFifo fifo(QStringLiteral("potok.wavorin"));
  ASSERT_TRUE(fifo.Made());
  ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder.wavorin")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Path("zero.wavorin")));
  const QString title = Form->windowTitle();
  const struct {
    QString Path;
    const char* Said;
  } files[] = {{fifo.Path(), "„potok.wavorin”: to nie jest zwykły plik, lecz potok nazwany"},
               {Path("zero.wavorin"), "„zero.wavorin”: to nie jest zwykły plik, lecz urządzenie"},
               {Path("folder.wavorin"), "„folder.wavorin”: to nie jest zwykły plik, lecz folder"}};
  for (const auto& file : files) {
    Errors.clear();
    NextFile = file.Path;
    Find<QAction>("OpenLesson1")->trigger();
    EXPECT_FALSE(Form->OpenLesson(file.Path));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file.Path)});
    const QPoint at = Form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &dropped);
    QApplication::processEvents();
    ASSERT_EQ(Errors.size(), 3U) << file.Said;
    for (const QString& error : Errors)
      EXPECT_TRUE(error.contains(QString::fromUtf8(file.Said))) << error.toStdString();
    EXPECT_TRUE(Form->LessonPath().isEmpty());
    EXPECT_EQ(Form->windowTitle(), title);
    EXPECT_EQ(Form->DescriptionForm(), nullptr);
  }
  EXPECT_TRUE(TRecentLessons::Paths().isEmpty());
}

// Ten bad files opened at once (dropped one after another, named in a row)
// are told in one modal box at a time, in the order they came: the next
// after the one before is closed with Enter; the window then takes the keys
// again.
TEST_F(LessonWindowFixture, TenBadFilesComeOneBoxAtATime) {
  const TErrorBox::TReporter fixture = TErrorBox::SetReporter({});
  for (int i = 0; i < 10; ++i) {
    const QString path =
        WriteFile(QStringLiteral("zla%1.wavorin").arg(i).toUtf8().constData(), "nie JSON");
    EXPECT_FALSE(Form->OpenLesson(path));
  }
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    QPointer<QMessageBox> box;
    QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("„zla%1.wavorin”").arg(i)))
        << box->text().toStdString();
    EXPECT_EQ(TErrorBox::WaitingInTurn(), 9 - i);
    QTest::keyClick(box.data(), Qt::Key_Return);
    QTRY_VERIFY(box.isNull());
  }
  QTest::qWait(20);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Form->LessonPath().isEmpty());
  TErrorBox::SetReporter(fixture);
}

INSTANTIATE_TEST_SUITE_P(BadFile, LessonRefusedTest, ::testing::ValuesIn(BadLessons()),
                         [](const ::testing::TestParamInfo<TBadLesson>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
