// SPDX-License-Identifier: GPL-3.0-or-later
// What every plot window has alike, checked on the graphs and the resonance
// windows: the "Plik" menu with its keys and names, Esc and Ctrl+W, F1, the
// save dialog's filters and the extension of the chosen filter, the report
// of a failed save, the guard that hands a handler's error to the error box,
// and the size of the pictures of a squeezed window.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AccessKeys.h"
#include "HelpContexts.h"
#include "PlotFileTestSupport.h"
#include "TErrorBox.h"
#include "TGraphsForm.h"
#include "TLanguage.h"
#include "TPlotWindow.h"
#include "TResonanceForm.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"
#include "TWindowPlaces.h"

namespace {

using TSaveKind = TPlotWindow::TSaveKind;

// One kind of plot window: how to make it and what is its own.
struct TWindowKind {
  const char* Name;
  std::function<std::unique_ptr<TPlotWindow>(TSimulationAdapter&)> Make;
  int HelpContext;
  const char* DataName;          // proposed by the save dialog
  const char* ImageName;         // likewise
  const char* EnglishDataName;   // proposed in an English window
  const char* EnglishImageName;  // likewise
};

void PrintTo(const TWindowKind& kind, std::ostream* os) { *os << kind.Name; }

const TWindowKind WindowKinds[] = {
    {"Graphs",
     [](TSimulationAdapter& adapter) { return std::make_unique<TGraphsForm>(adapter, nullptr); },
     help::Graphs, "ruch_m0.5_k10_f0_F0.csv", "wykres_m0.5_k10_f0_F0.png",
     "motion_m0.5_k10_f0_F0.csv", "graph_m0.5_k10_f0_F0.png"},
    {"Resonance",
     [](TSimulationAdapter& adapter) { return std::make_unique<TResonanceForm>(adapter, nullptr); },
     help::Resonance, "rezonans_m0.5_k10_f0_F0.csv", "rezonans_m0.5_k10_f0_F0.png",
     "resonance_m0.5_k10_f0_F0.csv", "resonance_m0.5_k10_f0_F0.png"},
};

const QString DataFilters = QStringLiteral("Dane CSV (*.csv)");
const QString ImageFilters = QStringLiteral("Obraz PNG (*.png);;Dokument PDF (*.pdf)");

// A shown window of the row's kind whose error box is replaced by a list of
// the messages it would have shown.
class PlotWindowTest : public ::testing::TestWithParam<TWindowKind> {
 protected:
  void SetUp() override {
    FPrevious = TErrorBox::SetReporter([this](const QString& m) { Errors.push_back(m); });
    Window = GetParam().Make(Adapter);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
  }

  void TearDown() override {
    Window.reset();
    TErrorBox::SetReporter(FPrevious);
  }

  void Activate() {
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }

  // Where a key typed in the window goes first.
  QWidget* KeyTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == Window.get() ? focus : Window.get();
  }

  // The failure reports the window shows.
  std::vector<QMessageBox*> FailureBoxes() const {
    std::vector<QMessageBox*> boxes;
    for (auto* box : Window->findChildren<QMessageBox*>(QStringLiteral("SaveFailureBox")))
      if (box->isVisible()) boxes.push_back(box);
    return boxes;
  }

  QAction* SaveAction(TSaveKind kind) const {
    return kind == TSaveKind::Data ? Window->ActionSaveData : Window->ActionSaveImage;
  }

  TSimulation Simulation;
  TSimulationAdapter Adapter{Simulation, nullptr};
  std::unique_ptr<TPlotWindow> Window;
  std::vector<QString> Errors;

 private:
  TErrorBox::TReporter FPrevious;
};

TEST_P(PlotWindowTest, FileMenuHasTheSameItemsKeysAndNames) {
  const QList<QAction*> bar = Window->menuBar()->actions();
  ASSERT_EQ(bar.size(), 1);
  QMenu* file = bar[0]->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file, Window->FileMenu);
  EXPECT_EQ(file->objectName(), "PlotFile1");
  EXPECT_EQ(file->title(), "&Plik");

  const struct {
    const char* Name;  // empty for the separator
    QString Text;
    QKeySequence Keys;
  } items[] = {
      {"ActionSaveData", "Zapisz &dane (CSV)…", QKeySequence(QStringLiteral("Ctrl+S"))},
      {"ActionSaveImage", "Zapisz &obraz (PNG, PDF)…",
       QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
      {"", "", QKeySequence()},
      {"ActionClose", "Za&mknij", QKeySequence(QStringLiteral("Ctrl+W"))},
  };
  const QList<QAction*> actions = file->actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(items)));
  QStringList captions;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    const auto& item = items[i];
    SCOPED_TRACE(item.Text.toStdString());
    if (item.Name[0] == '\0') {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(actions[i], Window->findChild<QAction*>(QString::fromLatin1(item.Name)));
    EXPECT_EQ(actions[i]->text(), item.Text);
    EXPECT_EQ(actions[i]->shortcut(), item.Keys);
    captions.append(actions[i]->text());
  }
  EXPECT_EQ(Window->ActionClose, actions[3]);
  // The keys are those the program's rule gives.
  EXPECT_EQ(AssignAccessKeys(captions), captions);
  EXPECT_EQ(AssignAccessKeys({file->title()}), QStringList{file->title()});
}

TEST_P(PlotWindowTest, EscAndCtrlWCloseTheWindow) {
  const struct {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
  } cases[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier}, {"CtrlW", Qt::Key_W, Qt::ControlModifier}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    Activate();
    QTest::keyClick(KeyTarget(), c.Key, c.Modifiers);
    EXPECT_FALSE(Window->isVisible());
  }
  EXPECT_TRUE(Errors.empty());
}

TEST_P(PlotWindowTest, F1AsksForTheWindowsOwnHelp) {
  Activate();
  QSignalSpy help(Window.get(), &TPlotWindow::HelpRequested);
  QTest::keyClick(KeyTarget(), Qt::Key_F1);
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toInt(), GetParam().HelpContext);
  EXPECT_EQ(Window->WindowHelpContext(), GetParam().HelpContext);
  EXPECT_TRUE(Window->isVisible());
}

// The menu's save commands ask for a name with the window's proposal, in the
// folder of the last file saved, and the same filters; a name without an
// extension gets the chosen filter's, one with an extension keeps it (and a
// ".pdf" one is a PDF whatever the filter).
TEST_P(PlotWindowTest, SaveDialogAddsTheChosenFiltersExtension) {
  QString lastFolder = TWindowPlaces::LastFolder();
  const struct {
    const char* Case;
    TSaveKind Kind;
    QString Answer;  // the name typed; empty cancels
    QString Chosen;  // the filter picked; empty leaves the first
    QString Written;
    QByteArray Start;  // of the file written
  } cases[] = {
      {"DataWithoutExtension", TSaveKind::Data, "dane", "", "dane.csv", ""},
      {"DataWithItsOwnExtension", TSaveKind::Data, "dane.txt", "", "dane.txt", ""},
      {"PngChosen", TSaveKind::Image, "obraz", "Obraz PNG (*.png)", "obraz.png", "\x89PNG"},
      {"PdfChosen", TSaveKind::Image, "obraz", "Dokument PDF (*.pdf)", "obraz.pdf", "%PDF"},
      {"PdfNameUnderThePngFilter", TSaveKind::Image, "rys.PDF", "Obraz PNG (*.png)", "rys.PDF",
       "%PDF"},
      {"Cancelled", TSaveKind::Image, "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct {
      QWidget* Parent = nullptr;
      QString Caption, Name, Filters, Start;
    } asked;
    Window->SetFileNameAsker([&](QWidget* parent, const QString& caption, const QString& name,
                                 const QString& filters, QString* chosen) {
      asked = {parent, caption, name, filters, *chosen};
      if (!c.Chosen.isEmpty()) *chosen = c.Chosen;
      return c.Answer.isEmpty() ? QString() : dir.filePath(c.Answer);
    });
    SaveAction(c.Kind)->trigger();

    const bool data = c.Kind == TSaveKind::Data;
    EXPECT_EQ(asked.Parent, Window.get());
    EXPECT_EQ(asked.Caption, data ? "Zapisz dane (CSV)" : "Zapisz obraz");
    EXPECT_EQ(QFileInfo(asked.Name).fileName(), data ? GetParam().DataName : GetParam().ImageName);
    EXPECT_EQ(QFileInfo(asked.Name).absolutePath(), QFileInfo(lastFolder).absoluteFilePath());
    EXPECT_EQ(asked.Filters, data ? DataFilters : ImageFilters);
    EXPECT_EQ(asked.Start, data ? DataFilters : "Obraz PNG (*.png)");
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    if (c.Written.isEmpty()) {
      EXPECT_TRUE(files.isEmpty());
      continue;
    }
    ASSERT_EQ(files, QStringList{c.Written});
    lastFolder = dir.path();
    QFile file(dir.filePath(c.Written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(c.Start));
    if (data) {
      EXPECT_TRUE(bytes.endsWith('\n')) << "a header line at least";
    }
  }
  EXPECT_TRUE(FailureBoxes().empty());
  EXPECT_TRUE(Errors.empty());
}

// The proposed names and the dialog's texts are in the window's language.
TEST_P(PlotWindowTest, ProposedNamesFollowTheWindowsLanguage) {
  QStringList names;
  Window->SetFileNameAsker(
      [&](QWidget*, const QString&, const QString& name, const QString&, QString*) {
        names.append(QFileInfo(name).fileName());
        return QString();
      });
  TLanguage::Apply(QStringLiteral("en"));
  Window->ActionSaveData->trigger();
  Window->ActionSaveImage->trigger();
  TLanguage::Apply(QStringLiteral("pl"));
  Window->ActionSaveData->trigger();
  EXPECT_EQ(names, (QStringList{GetParam().EnglishDataName, GetParam().EnglishImageName,
                                GetParam().DataName}));
  EXPECT_TRUE(Errors.empty());
}

// A write that fails (no such folder) is reported in one non-modal box that
// names the file and the reason, for data and pictures alike.
TEST_P(PlotWindowTest, FailedSaveIsReportedInTheSameNonModalBox) {
  QTemporaryDir dir;
  for (const TSaveKind kind : {TSaveKind::Data, TSaveKind::Image}) {
    const bool data = kind == TSaveKind::Data;
    SCOPED_TRACE(data ? "Data" : "Image");
    const QString path = dir.filePath(data ? "brak/dane.csv" : "brak/obraz.png");
    Window->SetFileNameAsker(
        [&](QWidget*, const QString&, const QString&, const QString&, QString*) { return path; });
    SaveAction(kind)->trigger();  // returns: nothing waits for the box
    const auto boxes = FailureBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    QMessageBox* box = boxes[0];
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowTitle(), Window->windowTitle());
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Nie udało się zapisać pliku „") +
                                       QDir::toNativeSeparators(path) + QStringLiteral("”.")))
        << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("Przyczyna: "))) << box->text().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    box->close();
    QApplication::processEvents();
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(Errors.empty());
}

// An error in a handler of the window (the save dialog, a listener of F1)
// goes to the error box and leaves the window working.
TEST_P(PlotWindowTest, AHandlersErrorEndsInTheErrorBox) {
  std::function<void()> fail;
  Window->SetFileNameAsker([&](QWidget*, const QString&, const QString&, const QString&, QString*) {
    fail();
    return QString();
  });
  QObject::connect(Window.get(), &TPlotWindow::HelpRequested, Window.get(), [&](int) { fail(); });
  Activate();
  const struct {
    const char* Case;
    std::function<void()> Fail;
    std::function<void()> Act;
    QString Message;
  } cases[] = {
      {"SaveDataDialog", [] { throw std::runtime_error("no disk"); },
       [&] { Window->ActionSaveData->trigger(); }, "no disk"},
      {"SaveImageKeys", [] { throw std::runtime_error("no picture"); },
       [&] { QTest::keyClick(KeyTarget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
       "no picture"},
      {"HelpListener", [] { throw 42; }, [&] { QTest::keyClick(KeyTarget(), Qt::Key_F1); },
       "Unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Errors.clear();
    fail = c.Fail;
    EXPECT_NO_THROW(c.Act());
    EXPECT_EQ(Errors, std::vector<QString>{c.Message});
    EXPECT_TRUE(Window->isVisible());
  }
}

// A window squeezed onto a small screen still saves pictures fit to print:
// a PDF page of A5 landscape, a PNG 1800 pixels across, the tick labels
// some 1/45 of the page's height; on the screen the plot stays as it was.
TEST_P(PlotWindowTest, PicturesOfASqueezedWindowHaveASizeOfTheirOwn) {
  Window->resize(656, 180);
  QApplication::processEvents();
  QCustomPlot* plot = Window->findChildren<QCustomPlot*>().front();
  for (QCustomPlot* p : Window->findChildren<QCustomPlot*>())
    if (p->isVisible()) plot = p;
  plot->replot();
  const QRect onScreen = plot->axisRect()->rect();
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("wykres.png"));
  const QString pdf = dir.filePath(QStringLiteral("wykres.pdf"));
  ASSERT_TRUE(Window->SaveImage(png));
  ASSERT_TRUE(Window->SaveImage(pdf));
  EXPECT_EQ(plot->axisRect()->rect(), onScreen);

  const QImage image(png);
  EXPECT_GE(image.width(), 1600);
  EXPECT_NEAR(double(image.height()) / image.width(), 420.0 / 595, 0.01);
  const TPdfPage page = ReadPdf(pdf);
  EXPECT_GE(page.Width, 595);
  EXPECT_GE(page.Height, 420);
  EXPECT_GT(page.Width, page.Height);
  const double tick = TickLabelShare(page);
  EXPECT_GT(tick, 0.015);
  EXPECT_LT(tick, 0.04);
  EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, PlotWindowTest, ::testing::ValuesIn(WindowKinds),
                         [](const ::testing::TestParamInfo<TWindowKind>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
