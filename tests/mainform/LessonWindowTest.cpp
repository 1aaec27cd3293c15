// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons in the main window: saved and opened again with the same bits,
// windows and description; the title and its modified marker; the question
// before changes are lost; the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <cstring>
#include <functional>

#include <qcustomplot.h>

#include "LessonWindowFixture.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TLessonDescriptionForm.h"
#include "TLessonFile.h"
#include "TRecentLessons.h"
#include "TResonanceForm.h"
#include "TWatchedFifo.h"

namespace {

using TAnswer = TSaveQuestion::TAnswer;

class LessonWindowTest : public LessonWindowFixture {
 protected:
  QByteArray ReadFile(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
};

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

// Every field's bits, the graphs window with its tab, the resonance window
// and the description come back from the file in a new window.
TEST_F(LessonWindowTest, SavedLessonOpensWithTheSameBitsWindowsAndDescription) {
  const char* const texts[] = {
      "0.30000000000000004", "99.99999999999999", "0.1", "1", "-0", "-99.5", ".5", "49.9"};
  const char* const names[] = {"NumIO1", "NumIO2", "NumIO3", "NumIO4",
                               "NumIO5", "NumIO6", "NumIO7", "NumIO8"};
  for (int i = 0; i < 8; ++i) Find<TNumIO>(names[i])->setText(texts[i]);
  const TOscillatorParameters typed = Form->PanelParameters();
  Find<QAction>("ActionCharts")->trigger();
  Form->GraphsForm()->Tabs->setCurrentWidget(Form->GraphsForm()->PlotEnergy);
  Find<QAction>("ActionDescription")->trigger();
  ASSERT_NE(Form->DescriptionForm(), nullptr);
  Form->DescriptionForm()->SetEditing(true);
  Form->DescriptionForm()->Editor->setPlainText(QStringLiteral("# Zadanie\n\nZmierz **okres**."));
  NextFile = Path("okres");                 // no extension: it is added
  Find<QAction>("SaveLesson1")->trigger();  // no lesson open: "Zapisz jako"
  ASSERT_EQ(Asked.size(), 1U);
  EXPECT_TRUE(Asked[0].Save);
  EXPECT_EQ(Form->LessonPath(), Path("okres.wavorin"));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – okres[*]"));
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_TRUE(Errors.empty()) << Errors.front().toStdString();

  // A fresh window, as after the program was closed and started again.
  Form = std::make_unique<TShapesForm>();
  Form->show();
  ASSERT_TRUE(Form->OpenLesson(Path("okres.wavorin")));
  const TOscillatorParameters read = Form->PanelParameters();
  for (std::size_t i = 0; i < TLesson::ParameterMembers.size(); ++i)
    EXPECT_TRUE(SameBits(read.*TLesson::ParameterMembers[i], typed.*TLesson::ParameterMembers[i]))
        << TLesson::ParameterKeys[i];
  EXPECT_TRUE(SameBits(Form->Model().FX, typed.FX0)) << "the motion is reset to the new x0";
  ASSERT_NE(Form->GraphsForm(), nullptr);
  EXPECT_TRUE(Form->GraphsForm()->isVisible());
  EXPECT_EQ(Form->GraphsForm()->Tabs->currentWidget(), Form->GraphsForm()->PlotEnergy);
  EXPECT_EQ(Form->ResonanceForm(), nullptr);
  ASSERT_NE(Form->DescriptionForm(), nullptr);
  EXPECT_TRUE(Form->DescriptionForm()->isVisible());
  EXPECT_FALSE(Form->DescriptionForm()->Editing());
  EXPECT_EQ(Form->DescriptionForm()->Markdown(), QStringLiteral("# Zadanie\n\nZmierz **okres**."));
  EXPECT_TRUE(Form->DescriptionForm()->Viewer->toPlainText().contains(QStringLiteral("Zadanie")));
  EXPECT_FALSE(Form->DescriptionForm()->Viewer->toPlainText().contains('#'));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – okres[*]"));
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_TRUE(Errors.empty());
}

// A change of a field or the description marks the title, and taking it
// back clears the marker. Opening or closing a window and another graphs tab
// are saved with the lesson but mark nothing, so leaving the lesson after
// them alone asks no question.
TEST_F(LessonWindowTest, ChangesMarkTheTitleUntilTakenBack) {
  const QString path = WriteFile("a.wavorin", R"j({"format": "wavorin-lesson", "version": 1,
      "title": "Drgania", "description": "Opis",
      "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
                     "F": "0", "w": "0"},
      "windows": {"graphs": {"open": true, "tab": "x(t)"}}})j");
  ASSERT_TRUE(Form->OpenLesson(path));
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Drgania[*]"));
  ASSERT_FALSE(Form->isWindowModified());
  struct TChange {
    const char* Name;
    std::function<void()> Make;
    std::function<void()> Undo;
  };
  const TChange changes[] = {
      {"field", [&] { Find<TNumIO>("NumIO3")->setText("0.2"); },
       [&] { Find<TNumIO>("NumIO3")->setText("0"); }},
      {"description", [&] { Form->DescriptionForm()->Editor->appendPlainText("!"); },
       [&] { Form->DescriptionForm()->Editor->setPlainText("Opis"); }},
  };
  for (const TChange& change : changes) {
    change.Make();
    EXPECT_TRUE(Form->isWindowModified()) << change.Name;
    change.Undo();
    EXPECT_FALSE(Form->isWindowModified()) << change.Name;
  }

  const std::function<void()> views[] = {
      [&] { Form->GraphsForm()->Tabs->setCurrentWidget(Form->GraphsForm()->PlotPhase); },
      [&] { Find<QAction>("ActionResonance")->trigger(); },
      [&] { Form->GraphsForm()->close(); },
  };
  for (const auto& view : views) {
    view();
    EXPECT_FALSE(Form->isWindowModified());
  }
  // Saved, the lesson holds the windows as they are now.
  Find<QAction>("ActionSaveLesson")->trigger();
  const TLesson saved = TLessonFile::Read(path);
  EXPECT_EQ(saved.Graphs, TLesson::TWindowState::Closed);
  EXPECT_EQ(saved.GraphsTab, "phase");
  EXPECT_EQ(saved.Resonance, TLesson::TWindowState::Open);
  // Changed again and left: no question.
  Find<QAction>("ActionCharts")->trigger();
  Form->GraphsForm()->Tabs->setCurrentWidget(Form->GraphsForm()->PlotEnergy);
  EXPECT_TRUE(Form->OpenLesson(path));
  EXPECT_TRUE(Questions.empty());
  EXPECT_TRUE(Errors.empty());
}

// With unsaved changes, opening another lesson or closing the window asks
// first: Anuluj keeps everything, Nie zapisuj gives the changes up, Zapisz
// writes them to the lesson's file first.
TEST_F(LessonWindowTest, UnsavedChangesAreAskedAbout) {
  const QByteArray lesson = R"({"format": "wavorin-lesson", "version": 1, "title": "Pierwsza",
      "parameters": {"m": "0.5", "k": "8", "f": "0", "u": "0", "x0": "2", "v0": "0",
                     "F": "0", "w": "0"}})";
  const QString first = WriteFile("pierwsza.wavorin", lesson);
  const QString second =
      WriteFile("druga.wavorin", QByteArray(lesson).replace("Pierwsza", "Druga"));
  ASSERT_TRUE(Form->OpenLesson(first));
  EXPECT_TRUE(Form->OpenLesson(second)) << "no changes: no question";
  EXPECT_TRUE(Questions.empty());
  ASSERT_TRUE(Form->OpenLesson(first));

  Find<TNumIO>("NumIO1")->setText("0.7");
  Answer = TAnswer::Cancel;
  EXPECT_FALSE(Form->OpenLesson(second));
  ASSERT_EQ(Questions.size(), 1U);
  EXPECT_EQ(Questions[0], QStringLiteral("Pierwsza"));
  EXPECT_EQ(Form->LessonPath(), first);
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "0.7");
  EXPECT_FALSE(Form->close()) << "Anuluj keeps the window open";
  EXPECT_TRUE(Form->isVisible());

  Answer = TAnswer::Discard;
  EXPECT_TRUE(Form->OpenLesson(second));
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "0.5");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Druga[*]"));
  EXPECT_TRUE(TLessonFile::Read(first).Texts[0] == "0.5") << "the file was left as it was";

  Find<TNumIO>("NumIO1")->setText("0.7");
  Answer = TAnswer::Save;
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(Questions.size(), 4U);
  EXPECT_EQ(TLessonFile::Read(second).Texts[0], "0.7");
  EXPECT_TRUE(Errors.empty());
}

// An experiment opens its shipped lesson, which is read-only: "Zapisz lekcję"
// asks for a new file and writes an editable copy, with the shipped
// translations.
TEST_F(LessonWindowTest, SavingAnExperimentWritesACopy) {
  Find<QAction>("ExperimentBeats")->trigger();
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Dudnienia[*]"));
  EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
  ASSERT_NE(Form->DescriptionForm(), nullptr);
  EXPECT_TRUE(Form->DescriptionForm()->Markdown().contains(QStringLiteral("dudnień")));
  Find<TNumIO>("NumIO8")->setText("3.8");
  EXPECT_TRUE(Form->isWindowModified());
  NextFile = Path("moje-dudnienia.wavorin");
  Find<QAction>("ActionSaveLesson")->trigger();
  ASSERT_EQ(Asked.size(), 1U);
  EXPECT_TRUE(Asked[0].Save);
  EXPECT_TRUE(Asked[0].Proposed.endsWith(QStringLiteral("/Dudnienia.wavorin")));
  EXPECT_EQ(Form->LessonPath(), NextFile);
  EXPECT_FALSE(Form->isWindowModified());
  const QJsonObject saved = QJsonDocument::fromJson(ReadFile(NextFile)).object();
  EXPECT_EQ(saved["title"].toString(), QStringLiteral("Dudnienia"));
  EXPECT_EQ(saved["parameters"]["w"].toString(), QStringLiteral("3.8"));
  EXPECT_EQ(saved["translations"]["en"]["title"].toString(), QStringLiteral("Beats"));
  // Saved again, it goes to the copy without asking.
  Find<TNumIO>("NumIO8")->setText("3.9");
  Find<QAction>("ActionSaveLesson")->trigger();
  EXPECT_EQ(Asked.size(), 1U);
  EXPECT_EQ(TLessonFile::Read(NextFile).Texts[7], "3.9");
  EXPECT_TRUE(Errors.empty());
}

// The Program menu's new items and the View menu's description, with their
// access keys by the program's rule (Koniec keeps its K), shortcuts and
// help; the recent list numbers the files, newest first, and forgets one
// that is gone with a message.
TEST_F(LessonWindowTest, MenuItemsAndRecentLessons) {
  const QList<QAction*> items = Find<QMenu>("File1")->actions();
  ASSERT_EQ(items.size(), 8);
  EXPECT_EQ(items[0]->text(), QStringLiteral("&Otwórz lekcję…"));
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(items[1]->text(), QStringLiteral("&Zapisz lekcję"));
  EXPECT_EQ(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(items[2]->text(), QStringLiteral("Z&apisz lekcję jako…"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("O&statnie lekcje"));
  EXPECT_EQ(items[3]->menu(), Find<QMenu>("RecentLessons1"));
  EXPECT_TRUE(items[4]->isSeparator());
  EXPECT_EQ(items[5]->menu(), Find<QMenu>("Language1"));
  EXPECT_EQ(items[5]->text(), QStringLiteral("&Język"));
  EXPECT_TRUE(items[6]->isSeparator());
  EXPECT_EQ(items[7], Find<QAction>("Exit1"));
  EXPECT_EQ(items[7]->text(), QStringLiteral("&Koniec"));
  EXPECT_EQ(Find<QAction>("Description1")->text(), QStringLiteral("&Opis lekcji"));
  for (QAction* item : {items[0], items[1], items[2], items[3], Find<QAction>("Description1")})
    EXPECT_EQ(item->property("helpContext").toInt(), 121) << item->text().toStdString();

  const QByteArray lesson = R"({"format": "wavorin-lesson", "version": 1,
      "parameters": {"m": "1", "k": "1", "f": "0", "u": "0", "x0": "0", "v0": "0",
                     "F": "0", "w": "0"}})";
  const QString a = WriteFile("a.wavorin", lesson);
  const QString b = WriteFile("b & c.wavorin", lesson);
  NextFile = a;
  Find<QAction>("OpenLesson1")->trigger();
  ASSERT_EQ(Asked.size(), 1U);
  EXPECT_FALSE(Asked[0].Save);
  EXPECT_EQ(Form->LessonPath(), a);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – a[*]"));
  ASSERT_TRUE(Form->OpenLesson(b));
  QMenu* recent = Find<QMenu>("RecentLessons1");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 2);
  EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 b && c.wavorin"));
  EXPECT_EQ(recent->actions()[1]->text(), QStringLiteral("&2 a.wavorin"));

  QFile::remove(a);
  recent->actions()[1]->trigger();
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_TRUE(Errors[0].contains(a)) << Errors[0].toStdString();
  EXPECT_EQ(Form->LessonPath(), b);
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 1);
  recent->actions()[0]->trigger();
  EXPECT_EQ(Form->LessonPath(), b);
}

// A recent list far longer than five in the settings builds a menu of five
// without looking at any file; one that is not an ordinary file (a named
// pipe) is refused when chosen, without waiting on it, and stays listed.
TEST_F(LessonWindowTest, LongRecentListAndPipeInIt) {
  const TWatchedFifo fifo(QStringLiteral("potok.wavorin"));
  ASSERT_TRUE(fifo.Made());
  QStringList paths{fifo.Path()};
  for (int i = 0; i < 20000; ++i) paths.append(Path("brak-%1.wavorin").arg(i));
  QSettings().setValue(QStringLiteral("lessons/recent"), paths);
  QMenu* recent = Find<QMenu>("RecentLessons1");
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 5);
  EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 potok.wavorin"));
  EXPECT_EQ(recent->actions()[4]->text(), QStringLiteral("&5 brak-3.wavorin"));
  recent->actions()[0]->trigger();
  ASSERT_EQ(Errors.size(), 1U);
  EXPECT_TRUE(Errors[0].contains(QStringLiteral("„potok.wavorin”: to nie jest zwykły plik")))
      << Errors[0].toStdString();
  EXPECT_TRUE(Form->LessonPath().isEmpty());
  EXPECT_EQ(TRecentLessons::Paths(), paths.mid(0, 5));
}

// A lesson file dropped on the window opens (after the drop has ended);
// another kind of file is not taken.
TEST_F(LessonWindowTest, DroppedLessonFileOpens) {
  const QString lesson = WriteFile("upuszczona.wavorin", R"({"format": "wavorin-lesson",
      "version": 1, "title": "Upuszczona", "parameters": {"m": "2", "k": "8", "f": "0",
      "u": "0", "x0": "1", "v0": "0", "F": "0", "w": "0"}})");
  const auto drop = [this](const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = Form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form.get(), &dropped);
    QApplication::processEvents();
    return true;
  };
  EXPECT_FALSE(drop(WriteFile("dane.csv", "t,x\n")));
  EXPECT_TRUE(Form->LessonPath().isEmpty());
  EXPECT_TRUE(drop(lesson));
  EXPECT_EQ(Form->LessonPath(), lesson);
  EXPECT_EQ(Find<TNumIO>("NumIO1")->text(), "2");
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Falora – Upuszczona[*]"));
}

// Widok -> Opis lekcji with no lesson open: an empty description to write,
// shown rendered when the edit mode ends, saved with the next lesson; F1
// asks for the lessons' help and Esc closes the window.
TEST_F(LessonWindowTest, DescriptionWindowEditsRendersAndHelps) {
  Find<QAction>("Description1")->trigger();
  TLessonDescriptionForm* description = Form->DescriptionForm();
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->isVisible());
  EXPECT_TRUE(description->Markdown().isEmpty());
  // The mode is said beside the button.
  EXPECT_EQ(description->ModeLabel->text(), QStringLiteral("Tryb: podgląd"));
  QTest::mouseClick(description->EditButton, Qt::LeftButton);
  EXPECT_TRUE(description->Editing());
  EXPECT_EQ(description->ModeLabel->text(), QStringLiteral("Tryb: edycja Markdown"));
  description->Editor->setPlainText(QStringLiteral("- *pierwsze*\n- drugie"));
  QTest::mouseClick(description->EditButton, Qt::LeftButton);
  EXPECT_FALSE(description->Editing());
  EXPECT_EQ(description->ModeLabel->text(), QStringLiteral("Tryb: podgląd"));
  description->SetEditing(true);
  EXPECT_EQ(description->ModeLabel->text(), QStringLiteral("Tryb: edycja Markdown"));
  description->SetEditing(false);
  EXPECT_EQ(description->Viewer->toPlainText().count(QStringLiteral("pierwsze")), 1);
  EXPECT_FALSE(description->Viewer->toPlainText().contains('*'));

  QTest::keyClick(description, Qt::Key_F1);
  ASSERT_NE(Form->HelpViewer(), nullptr);
  EXPECT_EQ(Form->HelpViewer()->CurrentContext(), 121);
  QTest::keyClick(description, Qt::Key_Escape);
  EXPECT_FALSE(description->isVisible());

  NextFile = Path("lista.wavorin");
  Find<QAction>("SaveLessonAs1")->trigger();
  EXPECT_EQ(TLessonFile::Read(NextFile).Description, "- *pierwsze*\n- drugie");
  EXPECT_EQ(TLessonFile::Read(NextFile).Title, "lista");
}

}  // namespace
