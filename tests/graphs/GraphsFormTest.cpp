// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs window on Qt's offscreen platform: drawing the record on each
// change while shown and nothing while hidden, the reset, the span, the
// menu, and saving data and pictures atomically with failures reported.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QRegion>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ParameterText.h"
#include "TFileSizeLimit.h"
#include "TGraphsForm.h"
#include "TMotionRecord.h"
#include "TOscillatorModel.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"

namespace {

class GraphsFormTest : public ::testing::Test {
 protected:
  void SetUp() override { Form = std::make_unique<TGraphsForm>(Adapter, nullptr); }

  void ShowForm() {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }

  // Ticks of the simulation, as its clock gives them.
  void Run(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      Simulation.Tick();
      ASSERT_FALSE(Simulation.LastTick().Result.Failed());
    }
  }

  // The message boxes the window has opened.
  std::vector<QMessageBox*> FailureBoxes() const {
    std::vector<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
        boxes.push_back(box);
    return boxes;
  }

  void CloseBoxes() {
    for (QMessageBox* box : FailureBoxes()) box->close();
    QApplication::processEvents();
  }

  void TearDown() override {
    CloseBoxes();
    Form.reset();
  }

  TSimulation Simulation{{.FViscousCoeff = 0.1, .FForceAmplitude = 2, .FForceFrequency = 3}};
  TSimulationAdapter Adapter{Simulation, nullptr};
  const TOscillatorModel& Model = Simulation.Model();
  const TMotionRecord& Record = Simulation.Record();
  std::unique_ptr<TGraphsForm> Form;
};

TEST_F(GraphsFormTest, TabsCaptionsAxesAndLegends) {
  EXPECT_EQ(Form->windowTitle(), "Wykresy");
  ASSERT_EQ(Form->Tabs->count(), 4);
  EXPECT_EQ(Form->Tabs->tabText(0), "x(t)");
  EXPECT_EQ(Form->Tabs->tabText(1), "Portret fazowy");
  EXPECT_EQ(Form->Tabs->tabText(2), "Energia");
  EXPECT_EQ(Form->Tabs->tabText(3), "Bilans energii");
  EXPECT_EQ(Form->PlotMotion->xAxis->label(), "czas t [s]");
  EXPECT_EQ(Form->PlotMotion->yAxis->label(), "położenie x [m]");
  EXPECT_EQ(Form->PlotMotion->yAxis2->label(), "prędkość v [m/s]");
  EXPECT_EQ(Form->GraphDrive->valueAxis()->label(), "siła wymuszająca F [N]");
  EXPECT_EQ(Form->PlotPhase->xAxis->label(), "położenie x [m]");
  EXPECT_EQ(Form->PlotPhase->yAxis->label(), "prędkość v [m/s]");
  EXPECT_EQ(Form->PlotEnergy->yAxis->label(), "energia E [J]");
  for (QCustomPlot* plot :
       {Form->PlotMotion, Form->PlotPhase, Form->PlotEnergy, Form->PlotBalance}) {
    EXPECT_TRUE(plot->legend->visible());
    int shown = 0;  // the theory's lines are off until asked for
    for (int i = 0; i < plot->plottableCount(); ++i) shown += plot->plottable(i)->visible();
    EXPECT_EQ(plot->legend->itemCount(), shown);
  }
  EXPECT_EQ(Form->FileMenu->title(), "&Plik");
  EXPECT_EQ(Form->ActionSaveData->text(), "Zapisz &dane (CSV)…");
  EXPECT_EQ(Form->ActionSaveImage->text(), "Zapisz &obraz (PNG, PDF)…");
  EXPECT_EQ(Form->ActionSaveData->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(Form->ActionSaveImage->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST_F(GraphsFormTest, DrawsEachChangeWhileShownAndNothingWhileHidden) {
  Run(3);
  EXPECT_EQ(Form->Redraws(), 0) << "hidden: no drawing";
  ShowForm();
  EXPECT_EQ(Form->Redraws(), 1) << "shown: catches up once";
  EXPECT_EQ(Form->GraphX->dataCount(), 3 * 75 + 1);
  Run(2);
  EXPECT_EQ(Form->Redraws(), 3);
  EXPECT_EQ(Form->GraphX->dataCount(), 5 * 75 + 1);
  const QCPGraphData last = *(Form->GraphX->data()->constEnd() - 1);
  EXPECT_EQ(last.key, static_cast<double>(Model.FTime));
  EXPECT_EQ(last.value, static_cast<double>(Model.FX));

  Form->showMinimized();
  QApplication::processEvents();
  const int redraws = Form->Redraws();
  Run(2);
  EXPECT_EQ(Form->Redraws(), redraws) << "minimized: no drawing";
  Form->hide();
  Run(1);
  EXPECT_EQ(Form->Redraws(), redraws);
  Form->showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  EXPECT_EQ(Form->GraphX->dataCount(), 8 * 75 + 1);
}

// Each line against time carries its own value of every sample: the newest
// point of each line of the tab in view is the newest sample's.
TEST_F(GraphsFormTest, EachTimeGraphShowsItsOwnValue) {
  struct TLine {
    const char* Name;
    QCPGraph* Graph;
    double (*Value)(const TMotionSample&);
  };
  const auto expectNewest = [this](const std::vector<TLine>& lines) {
    const TMotionSample& s = Record.Sample(Record.Size() - 1);
    for (const TLine& line : lines) {
      SCOPED_TRACE(line.Name);
      ASSERT_GT(line.Graph->dataCount(), 0);
      const QCPGraphData newest = *(line.Graph->data()->constEnd() - 1);
      EXPECT_EQ(newest.key, s.T);
      EXPECT_EQ(newest.value, line.Value(s));
    }
  };
  ShowForm();
  Run(3);
  expectNewest({
      {"x", Form->GraphX, [](const TMotionSample& s) { return s.X; }},
      {"v", Form->GraphV, [](const TMotionSample& s) { return s.V; }},
      {"drive", Form->GraphDrive, [](const TMotionSample& s) { return s.DrivingForce; }},
  });
  Form->Tabs->setCurrentIndex(2);
  Run(2);
  expectNewest({
      {"kinetic", Form->GraphKinetic, [](const TMotionSample& s) { return s.KineticEnergy; }},
      {"potential", Form->GraphPotential, [](const TMotionSample& s) { return s.PotentialEnergy; }},
      {"total", Form->GraphTotal,
       [](const TMotionSample& s) { return s.KineticEnergy + s.PotentialEnergy; }},
  });
}

TEST_F(GraphsFormTest, KeepsItsContentWhileNothingChanges) {
  ShowForm();
  Run(4);
  const int redraws = Form->Redraws();
  const int points = Form->GraphX->dataCount();
  QTest::qWait(100);
  EXPECT_EQ(Form->Redraws(), redraws);
  EXPECT_EQ(Form->GraphX->dataCount(), points);
}

TEST_F(GraphsFormTest, ResetStartsTheGraphsAgainFromTheInitialState) {
  ShowForm();
  Run(10);
  Simulation.Reset();
  ASSERT_EQ(Form->GraphX->dataCount(), 1);
  EXPECT_EQ(Form->GraphX->data()->constBegin()->key, 0.0);
  EXPECT_EQ(Form->GraphX->data()->constBegin()->value, 2.0);
  EXPECT_EQ(Form->GraphPeaks->dataCount(), 0);
  EXPECT_EQ(Form->PlotMotion->xAxis->range().lower, 0.0);
}

// Every tab holds the last 20 s and no more than a step beyond; the phase
// portrait exactly the last 20 s; peaks are marked where they were found.
TEST_F(GraphsFormTest, EachTabShowsTheLastTwentySeconds) {
  Simulation.Configure({});
  ShowForm();
  Run(400);  // 30 s
  const double now = static_cast<double>(Model.FTime);
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    Form->Tabs->setCurrentIndex(tab);
    Run(1);
  }
  const double end = static_cast<double>(Model.FTime);
  ASSERT_GT(now, 29.9);
  for (QCPGraph* graph : {Form->GraphX, Form->GraphKinetic}) {
    const double first = graph->data()->constBegin()->key;
    EXPECT_LE(first, end - TGraphsForm::Span + 0.0011);
    EXPECT_GE(first, end - TGraphsForm::Span - 2.0011);
    const QCPRange shown = graph->keyAxis()->range();
    EXPECT_LE(shown.lower, end - TGraphsForm::Span);
    EXPECT_GE(shown.upper, end);
  }
  Form->Tabs->setCurrentIndex(1);
  const auto* phase = Form->CurvePhase->data().data();
  EXPECT_GE(phase->constBegin()->t, end - TGraphsForm::Span - 0.0001);
  EXPECT_EQ((phase->constEnd() - 1)->t, static_cast<double>(Model.FTime));
  EXPECT_LT(Form->CurvePhase->dataCount(), 20001) << "close points are left out";
  EXPECT_GT(Form->CurvePhase->dataCount(), 500);

  Form->Tabs->setCurrentIndex(0);
  ASSERT_GT(Form->GraphPeaks->dataCount(), 5);
  for (auto it = Form->GraphPeaks->data()->constBegin(); it != Form->GraphPeaks->data()->constEnd();
       ++it)
    EXPECT_NEAR(it->value, 2.0, 0.05);
}

TEST_F(GraphsFormTest, SavesTheRecordAsCommaSeparatedValues) {
  Run(2);
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("ruch.csv"));
  ASSERT_TRUE(Form->SaveData(name));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  ASSERT_EQ(lines.size(), 2 + 2 * 75 + 1);  // header, samples, empty tail
  EXPECT_EQ(lines[0], "t,x,v,F_spring,F_drive,E_kin,E_pot");
  EXPECT_EQ(lines[1], "0,2,0,-20,2,0,20");
  EXPECT_TRUE(FailureBoxes().empty());
}

// The save commands ask for a name through the save dialog (replaced here),
// from the menu and by their keys; a cancelled dialog writes nothing.
TEST_F(GraphsFormTest, SaveCommandsAskForANameAndWrite) {
  ShowForm();
  Run(1);
  QTemporaryDir dir;
  QStringList asked;
  QString answer;
  Form->SetFileNameAsker(
      [&](QWidget*, const QString& caption, const QString&, const QString&, QString*) {
        asked.append(caption);
        return answer;
      });
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));

  answer = dir.filePath(QStringLiteral("a.csv"));
  QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(answer));
  answer = dir.filePath(QStringLiteral("b.png"));
  QTest::keyClick(Form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QFile::exists(answer));
  answer.clear();
  Form->ActionSaveData->trigger();
  EXPECT_EQ(asked, (QStringList{"Zapisz dane (CSV)", "Zapisz obraz", "Zapisz dane (CSV)"}));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(GraphsFormTest, SavesTheGraphInViewAsPngOrPdf) {
  ShowForm();
  Run(20);
  QTemporaryDir dir;
  const struct {
    int Tab;
    const char* Name;
    QByteArray Magic;
  } cases[] = {{0, "x.png", "\x89PNG"}, {1, "faza.PDF", "%PDF"}, {2, "energia.pdf", "%PDF"}};
  for (const auto& c : cases) {
    Form->Tabs->setCurrentIndex(c.Tab);
    const QString name = dir.filePath(QString::fromLatin1(c.Name));
    ASSERT_TRUE(Form->SaveImage(name)) << c.Name;
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4).startsWith(c.Magic)) << c.Name;
    EXPECT_GT(file.size(), 1000) << c.Name;
  }
  // The picture's size is its own, not the window's.
  QImage picture(dir.filePath(QStringLiteral("x.png")));
  EXPECT_EQ(picture.width(), 1800);
}

// A write that fails leaves no partial file, keeps an earlier file as it was
// and says so in a message box that does not block.
TEST_F(GraphsFormTest, FailedSaveKeepsTheEarlierFileAndIsReported) {
  ShowForm();
  Run(2);
  QTemporaryDir dir;
  // An earlier file that the data or a picture, larger than the limit on a
  // file's size, would replace.
  const QString earlierName = dir.filePath(QStringLiteral("wcześniejszy"));
  {
    QFile earlier(earlierName);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  const struct {
    const char* Case;
    QString Name;
    bool Image;
  } cases[] = {
      {"MissingFolder", dir.filePath(QStringLiteral("brak/ruch.csv")), false},
      {"MissingFolderImage", dir.filePath(QStringLiteral("brak/wykres.png")), true},
      {"EarlierFileData", earlierName, false},
      {"EarlierFileImage", earlierName, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    bool saved = true;
    {
      const TFileSizeLimit limit(1024);
      saved = c.Image ? Form->SaveImage(c.Name) : Form->SaveData(c.Name);
    }
    EXPECT_FALSE(saved);
    const auto boxes = FailureBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->icon(), QMessageBox::Warning);
    EXPECT_TRUE(boxes[0]->text().startsWith(QStringLiteral("Nie udało się zapisać pliku")));
    EXPECT_TRUE(boxes[0]->text().contains(QDir::toNativeSeparators(c.Name)));
    CloseBoxes();
  }
  QFile earlier(earlierName);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
      << "no partial file left";
  // The window goes on drawing.
  const int redraws = Form->Redraws();
  Run(1);
  EXPECT_EQ(Form->Redraws(), redraws + 1);
}

// The x(t) tab's three value axes put 0 at the same height on every redraw,
// hold their lines, and keep their ranges while the motion stays alike.
TEST_F(GraphsFormTest, MotionAxesShareTheHeightOfTheirZero) {
  ShowForm();
  const std::array<QCPAxis*, 3> axes{Form->PlotMotion->yAxis, Form->PlotMotion->yAxis2,
                                     Form->GraphDrive->valueAxis()};
  const std::array<QCPGraph*, 3> lines{Form->GraphX, Form->GraphV, Form->GraphDrive};
  const auto check = [&] {
    const double zero = axes[0]->coordToPixel(0);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(axes[i]->coordToPixel(0), zero, 0.5);
      bool found = false;
      const QCPRange values = lines[i]->data()->valueRange(found);
      ASSERT_TRUE(found);
      EXPECT_TRUE(axes[i]->range().contains(values.lower));
      EXPECT_TRUE(axes[i]->range().contains(values.upper));
    }
  };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    Run(10);
    check();
  }
  // Once the motion has settled into its swing (strong damping, 30 s), the
  // ranges stay.
  Simulation.SetParameter(&TOscillatorParameters::FViscousCoeff, 2);
  Run(400);
  std::array<QCPRange, 3> before;
  for (std::size_t i = 0; i < 3; ++i) before[i] = axes[i]->range();
  Run(40);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(axes[i]->range().lower, before[i].lower) << i;
    EXPECT_EQ(axes[i]->range().upper, before[i].upper) << i;
  }
  check();
}

// The legends stand in a row of their own under the plots: none covers the
// area where the lines are drawn.
TEST_F(GraphsFormTest, LegendsHideNoData) {
  ShowForm();
  Run(20);
  for (int tab = 0; tab < 3; ++tab) {
    SCOPED_TRACE(tab);
    Form->Tabs->setCurrentIndex(tab);
    auto* plot = static_cast<QCustomPlot*>(Form->Tabs->currentWidget());
    plot->replot();
    const QRect lines = plot->axisRect()->rect();
    const QRect legend = plot->legend->outerRect();
    EXPECT_FALSE(legend.intersects(lines));
    EXPECT_GE(legend.top(), lines.bottom());
    EXPECT_TRUE(plot->rect().contains(legend));
  }
}

// The window fits beside the main window on a small screen: at its least
// width each tab's legend wraps into rows that lie within the plot, below
// its lines, the lines keeping at least 400 x 220 pixels of widget.
TEST_F(GraphsFormTest, NarrowWindowWrapsItsLegends) {
  const QSize least = Form->minimumSizeHint().expandedTo(Form->minimumSize());
  EXPECT_LE(least.width(), 700);
  Form->resize(least.width(), 480);
  ShowForm();
  Run(20);
  for (int tab = 0; tab < Form->Tabs->count(); ++tab) {
    SCOPED_TRACE(tab);
    Form->Tabs->setCurrentIndex(tab);
    auto* plot = static_cast<QCustomPlot*>(Form->Tabs->currentWidget());
    QApplication::processEvents();
    plot->replot();
    EXPECT_GE(plot->width(), 400);
    EXPECT_GE(plot->height(), 220);
    const QRect legend = plot->legend->outerRect();
    EXPECT_TRUE(plot->rect().contains(legend));
    EXPECT_FALSE(legend.intersects(plot->axisRect()->rect()));
  }
}

// Ctrl+PgDown and Ctrl+PgUp go to the next and the previous tab, round the
// ends, wherever the focus is.
TEST_F(GraphsFormTest, CtrlPageKeysSwitchTabs) {
  ShowForm();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  const struct {
    Qt::Key Key;
    int Tab;
  } steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3},
               {Qt::Key_PageDown, 0}, {Qt::Key_PageUp, 3},   {Qt::Key_PageUp, 2},
               {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 0}};
  Form->Tabs->setCurrentIndex(0);
  for (const auto& step : steps) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : Form.get(), step.Key, Qt::ControlModifier);
    EXPECT_EQ(Form->Tabs->currentIndex(), step.Tab);
  }
}

// The save dialog proposes names that carry the model's parameters as they
// are when it opens.
TEST_F(GraphsFormTest, ProposedNamesCarryTheParameters) {
  const struct {
    const char* Case;
    TOscillatorParameters Parameters;
    QString Data, Image;
  } cases[] = {
      {"Defaults", {}, "ruch_m0.5_k10_f0_F0.csv", "wykres_m0.5_k10_f0_F0.png"},
      {"Resonance",
       {.FMass = 0.5,
        .FSpringCoeff = 8,
        .FViscousCoeff = 0.1,
        .FForceAmplitude = 1,
        .FForceFrequency = 4},
       "ruch_m0.5_k8_f0.1_F1.csv",
       "wykres_m0.5_k8_f0.1_F1.png"},
      {"Friction",
       {.FFrictionCoeff = 0.1},
       "ruch_m0.5_k10_f0_u0.1_F0.csv",
       "wykres_m0.5_k10_f0_u0.1_F0.png"},
  };
  QStringList proposed;
  Form->SetFileNameAsker(
      [&](QWidget*, const QString&, const QString& name, const QString&, QString*) {
        proposed.append(QFileInfo(name).fileName());
        return QString();
      });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Simulation.Configure(c.Parameters);
    proposed.clear();
    Form->ActionSaveData->trigger();
    Form->ActionSaveImage->trigger();
    EXPECT_EQ(proposed, (QStringList{c.Data, c.Image}));
  }
}

// A picture is headed by the parameters in force when it is saved; the PDF
// carries them as text.
TEST_F(GraphsFormTest, PicturesNameTheirParameters) {
  ShowForm();
  Run(10);
  Simulation.SetParameter(&TOscillatorParameters::FSpringCoeff, 12);
  const QString line = ParametersLine(Model.Parameters());
  ASSERT_TRUE(line.contains(QStringLiteral("k = 12 N/m")));
  Form->PlotMotion->replot();
  const QRect onScreen = Form->PlotMotion->axisRect()->rect();
  QTemporaryDir dir;
  const QString png = dir.filePath(QStringLiteral("x.png"));
  ASSERT_TRUE(Form->SaveImage(png));
  EXPECT_EQ(QImage(png).text(QStringLiteral("Description")), line);
  const QString pdf = dir.filePath(QStringLiteral("x.pdf"));
  ASSERT_TRUE(Form->SaveImage(pdf));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_GT(file.size(), 1000);
  // The plot on the screen is laid out for the screen again, not for the
  // picture's lower room.
  EXPECT_EQ(Form->PlotMotion->axisRect()->rect(), onScreen);
}

// The plot on the screen, as painted from what the window has drawn.
QImage OnScreen(QCustomPlot* plot) { return plot->grab().toImage(); }

// The share of the pixels of the lines' area in which two pictures differ.
double Differing(const QImage& a, const QImage& b, const QRect& area) {
  int differing = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  return double(differing) / (area.width() * area.height());
}

// While the axes stay, a tick draws only what changed and repaints only
// that part of the plot; what is on the screen is what drawing the whole
// plot anew gives (but for the odd pixel where a line is drawn point by
// point instead of thinned out per pixel column).
TEST_F(GraphsFormTest, DrawsOnlyWhatChangedAndShowsTheSame) {
  Simulation.SetParameter(&TOscillatorParameters::FViscousCoeff,
                          2);  // settles quickly: the value axes stay
  ShowForm();
  for (int tab = 0; tab < Form->Tabs->count(); ++tab) {
    SCOPED_TRACE(tab);
    Form->Tabs->setCurrentIndex(tab);
    auto* plot = static_cast<QCustomPlot*>(Form->Tabs->currentWidget());
    Run(300);
    // Three ticks within one step of the time axis (2 s).
    const double now = static_cast<double>(Model.FTime);
    const int before = static_cast<int>((std::ceil(now / 2.0) * 2.0 - now) / 0.075);
    if (before < 5) Run(before + 2);
    QApplication::processEvents();  // the whole plot, drawn once the axes moved

    struct TPaints : QObject {
      QRegion Painted;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
      }
    } paints;
    plot->installEventFilter(&paints);
    Run(3);
    QApplication::processEvents();
    plot->removeEventFilter(&paints);
    const QRect area = plot->axisRect()->rect();
    EXPECT_FALSE(paints.Painted.isEmpty());
    EXPECT_LT(paints.Painted.boundingRect().width() * paints.Painted.boundingRect().height(),
              area.width() * area.height() / (tab == 1 ? 1 : 4))
        << "only the changed part is painted";

    const QImage kept = OnScreen(plot);
    // The newest 200 ms of each line are on the screen in its colour, or in
    // that of a line drawn over it (the balance's zero works lie on one
    // another).
    const double from = static_cast<double>(Model.FTime) - 0.2;
    std::vector<std::pair<QPointF, std::vector<QColor>>> newest;
    std::vector<QColor> over;  // the colours of this line and those drawn after it
    for (int i = plot->plottableCount() - 1; i >= 0; --i) {
      QCPAbstractPlottable* line = plot->plottable(i);
      if (line == Form->GraphPeaks || !line->visible()) continue;
      over.insert(over.begin(), line->pen().color());
      if (auto* graph = qobject_cast<QCPGraph*>(line)) {
        for (auto it = graph->data()->findBegin(from, false); it != graph->data()->constEnd(); ++it)
          newest.emplace_back(graph->coordsToPixels(it->key, it->value), over);
      } else if (auto* curve = qobject_cast<QCPCurve*>(line)) {
        for (const QCPCurveData& d : *curve->data())
          if (d.t >= from) newest.emplace_back(curve->coordsToPixels(d.key, d.value), over);
      }
    }
    ASSERT_GT(newest.size(), 10u);
    std::size_t shown = 0;
    for (const auto& [at, colors] : newest) {
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const QColor pixel = kept.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy);
          found = std::find(colors.begin(), colors.end(), pixel) != colors.end();
        }
      shown += found;
    }
    EXPECT_GT(shown, newest.size() * 9 / 10) << shown << " of " << newest.size();

    plot->replot(QCustomPlot::rpImmediateRefresh);
    const QImage whole = OnScreen(plot);
    EXPECT_LT(Differing(kept, whole, area), 0.002);
  }
}

// A reset starts each tab again from the initial state; what the screen
// shows then is the new start alone, also where the axes stay as they were.
TEST_F(GraphsFormTest, ResetLeavesNothingOfTheOldMotionOnTheScreen) {
  Simulation.Configure({});  // the same ranges after the reset
  ShowForm();
  for (int tab = 0; tab < Form->Tabs->count(); ++tab) {
    SCOPED_TRACE(tab);
    Form->Tabs->setCurrentIndex(tab);
    auto* plot = static_cast<QCustomPlot*>(Form->Tabs->currentWidget());
    Run(60);
    QApplication::processEvents();
    Simulation.Reset();
    Run(2);
    QApplication::processEvents();
    const QImage kept = OnScreen(plot);
    plot->replot(QCustomPlot::rpImmediateRefresh);
    EXPECT_LT(Differing(kept, OnScreen(plot), plot->axisRect()->rect()), 0.0005);
  }
}

// However close the peaks come, at most one mark stands in a pixel column
// of the time axis, and every column with a peak has its mark.
TEST_F(GraphsFormTest, OneMarkPerPixelColumn) {
  // Dry friction: once the block crawls, many peaks to a tick.
  Simulation.Configure({.FFrictionCoeff = 0.5});
  ShowForm();
  Run(400);  // 30 s, the axis moved on
  const QCPAxis* time = Form->PlotMotion->xAxis;
  const auto column = [time](double t) { return std::floor(time->coordToPixel(t)); };
  std::vector<double> peakColumns;
  for (std::size_t i = 0; i < Record.PeakCount(); ++i)
    if (Record.Peak(i).T >= time->range().lower) peakColumns.push_back(column(Record.Peak(i).T));
  peakColumns.erase(std::unique(peakColumns.begin(), peakColumns.end()), peakColumns.end());
  std::vector<double> markColumns;
  for (const QCPGraphData& mark : *Form->GraphPeaks->data())
    markColumns.push_back(column(mark.key));
  ASSERT_GT(Record.PeakCount(), 2 * peakColumns.size()) << "the case has peaks to spare";
  EXPECT_EQ(markColumns, peakColumns);
}

// Each plot has a name and tells a screen reader what it shows: the axes'
// ranges and the lines' last points, new with each redraw of the tab in
// view.
TEST_F(GraphsFormTest, PlotsTellAScreenReaderWhatTheyShow) {
  ShowForm();
  const std::pair<QCustomPlot*, const char*> names[] = {
      {Form->PlotMotion, "wykres: x(t)"},
      {Form->PlotPhase, "wykres: Portret fazowy"},
      {Form->PlotEnergy, "wykres: Energia"},
      {Form->PlotBalance, "wykres: Bilans energii"}};
  for (const auto& [plot, name] : names) EXPECT_EQ(plot->accessibleName(), QString::fromUtf8(name));
  Run(40);
  const QString said = Form->PlotMotion->accessibleDescription();
  EXPECT_TRUE(said.contains(QStringLiteral("czas t [s]: od 0 do 22"))) << said.toStdString();
  const QString lastX = QStringLiteral("położenie x — punktów: %1, ostatni: (%2; %3)")
                            .arg(QLocale().toString(Form->GraphX->dataCount()),
                                 QLocale().toString(static_cast<double>(Model.FTime), 'g', 4),
                                 QLocale().toString(static_cast<double>(Model.FX), 'g', 4));
  EXPECT_TRUE(said.contains(lastX)) << said.toStdString() << "\n" << lastX.toStdString();
  Run(1);
  EXPECT_NE(Form->PlotMotion->accessibleDescription(), said);
  Form->Tabs->setCurrentWidget(Form->PlotPhase);
  EXPECT_TRUE(Form->PlotPhase->accessibleDescription().contains(
      QStringLiteral("v(x), ostatnie 20 s — punktów:")));
}

// The help tells the peak marks as they are drawn.
TEST_F(GraphsFormTest, HelpDescribesThePeakMarksAsDrawn) {
  EXPECT_EQ(Form->GraphPeaks->scatterStyle().shape(), QCPScatterStyle::ssTriangle);
  QFile help(QStringLiteral(":/help/index.html"));
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(help.readAll());
  const qsizetype start = html.indexOf(QStringLiteral("id=\"ctx-110\""));
  ASSERT_GE(start, 0);
  const QString section = html.mid(start, html.indexOf(QStringLiteral("<h2"), start) - start);
  EXPECT_TRUE(section.contains(QStringLiteral("trójkąty oznaczają wykryte")));
  EXPECT_FALSE(section.contains(QRegularExpression(QStringLiteral("(?<!\\p{L})k[oó]ł"))));
}

TEST_F(GraphsFormTest, F1AsksForTheGraphsHelp) {
  ShowForm();
  std::vector<int> contexts;
  QObject::connect(Form.get(), &TGraphsForm::HelpRequested,
                   [&](int context) { contexts.push_back(context); });
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_EQ(contexts, std::vector<int>{110});
}

}  // namespace
