// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "NaturalFrequency.h"
#include "ParameterText.h"
#include "ResonanceCsv.h"
#include "TResonanceForm.h"
#include "TSimulation.h"
#include "TSimulationAdapter.h"
#include "TextbookResponse.h"

namespace {

// A viscous oscillator (m = 0.5 kg, k = 10 N/m, f = 2 N*s/m, F = 1 N) that
// settles within a few seconds at every frequency.
constexpr TOscillatorParameters Viscous{.FViscousCoeff = 2.0, .FForceAmplitude = 1.0};
// Undamped and driven: every point runs long, so a sweep of it is still
// running when a test looks at the window.
constexpr TOscillatorParameters Undamped{.FForceAmplitude = 1.0};

class ResonanceFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TResonanceForm>(Adapter, nullptr);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }

  // A short sweep over 1..9 rad/s, waited for.
  void SweepFivePoints() {
    Form->FromBox()->setValue(1.0);
    Form->ToBox()->setValue(9.0);
    Form->PointsBox()->setValue(5);
    QTest::mouseClick(Form->StartButton(), Qt::LeftButton);
    Form->FinishSweep();
    ASSERT_EQ(Form->Points().size(), 5u);
  }

  // Closes the failure report that the window shows, and gives its text.
  QString CloseFailureBox() {
    QString text;
    for (auto* box : Form->findChildren<QMessageBox*>(QStringLiteral("SaveFailureBox")))
      if (box->isVisible()) {
        text = box->text();
        box->close();
      }
    QApplication::processEvents();
    return text;
  }

  // The parameters change all at once.
  void SetParameters(const TOscillatorParameters& p) { Simulation.Configure(p); }

  // Polls the running sweep as its timer would until `done` holds or the
  // sweep ends; false when it ended first.
  bool PollUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (Form->Running() && clock.elapsed() < 120'000) {
      QTest::qWait(TResonanceForm::PollInterval / 5);
      if (done()) return true;
      Form->PollSweep();
    }
    return done();
  }

  // Stops a running sweep and waits for it.
  void StopSweep() {
    Form->CancelSweep();
    Form->FinishSweep();
    ASSERT_FALSE(Form->Running());
  }

  // The text item of the mark whose label starts with `start`.
  QCPItemText* MarkLabel(const QString& start) const {
    for (int i = 0; i < Form->Plot()->itemCount(); ++i) {
      auto* text = qobject_cast<QCPItemText*>(Form->Plot()->item(i));
      if (text != nullptr && text->text().startsWith(start)) return text;
    }
    return nullptr;
  }

  TSimulation Simulation{Viscous};
  TSimulationAdapter Adapter{Simulation, nullptr};
  const TOscillatorModel& Model = Simulation.Model();
  std::unique_ptr<TResonanceForm> Form;
};

TEST_F(ResonanceFormTest, DefaultRangeFollowsTheNaturalFrequency) {
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), std::round(200 * std::sqrt(20.0)) / 1000);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), std::round(2000 * std::sqrt(20.0)) / 1000);
  EXPECT_EQ(Form->PointsBox()->value(), 60);
  SetParameters({.FMass = 0.5, .FSpringCoeff = 8.0});
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), 0.8);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), 8.0);
  // An edited range stays while the natural frequency does not change.
  Form->FromBox()->setValue(0.001);
  SetParameters({.FMass = 0.5, .FSpringCoeff = 8.0, .FViscousCoeff = 1.0});
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), 0.001);
  // Without a natural frequency (no mass) the range is a plain 0.1 to 10.
  SetParameters({.FMass = 0.0});
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), 0.1);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), 10.0);
  EXPECT_TRUE(Form->isWindow());
  EXPECT_FALSE(Form->isModal());
}

TEST_F(ResonanceFormTest, SweepFillsThePointsInFrequencyOrder) {
  SweepFivePoints();
  const double expected[] = {1, 3, 5, 7, 9};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Form->Points()[i].W, expected[i]);
    EXPECT_EQ(Form->Points()[i].Status, TPointStatus::Settled);
  }
  EXPECT_FALSE(Form->Running());
  EXPECT_TRUE(Form->StartButton()->isEnabled());
  EXPECT_FALSE(Form->Progress()->isVisible());
  EXPECT_FALSE(Form->CancelButton()->isVisible());
}

// The plot has a name and tells a screen reader its axes' ranges and the
// measured points, the last of them too.
TEST_F(ResonanceFormTest, PlotTellsAScreenReaderWhatItShows) {
  EXPECT_FALSE(Form->Plot()->accessibleName().isEmpty());
  EXPECT_TRUE(Form->Plot()->accessibleDescription().contains(
      QStringLiteral("pomiar (ruch ustalony) — brak danych")));
  SweepFivePoints();
  const QString said = Form->Plot()->accessibleDescription();
  const TResonancePoint& last = Form->Points().back();
  const QString lastPoint =
      QStringLiteral("pomiar (ruch ustalony) — punktów: 5, ostatni: (9; %1)")
          .arg(QLocale().toString(static_cast<double>(last.Amplitude), 'g', 4));
  EXPECT_TRUE(said.contains(lastPoint)) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("amplituda A [m]: od 0 do "))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("opóźnienie fazowe φ [rad]: od ")));
}

TEST_F(ResonanceFormTest, ProgressAndCancelWhileRunning) {
  // Undamped, so every point would run long.
  SetParameters(Undamped);
  Form->PointsBox()->setValue(40);
  Form->StartSweep();
  ASSERT_TRUE(Form->Running());
  Form->PollSweep();
  EXPECT_TRUE(Form->Progress()->isVisible());
  EXPECT_EQ(Form->Progress()->maximum(), 40);
  EXPECT_TRUE(Form->CancelButton()->isVisible());
  EXPECT_FALSE(Form->StartButton()->isEnabled());
  QTest::mouseClick(Form->CancelButton(), Qt::LeftButton);
  Form->FinishSweep();
  EXPECT_FALSE(Form->Running());
  ASSERT_EQ(Form->Points().size(), 40u);
  EXPECT_EQ(Form->Points().back().Status, TPointStatus::Cancelled);
  EXPECT_TRUE(Form->StartButton()->isEnabled());
}

TEST_F(ResonanceFormTest, ClosingTheWindowStopsTheSweep) {
  SetParameters(Undamped);
  Form->StartSweep();
  Form->close();
  EXPECT_FALSE(Form->Running());
}

TEST_F(ResonanceFormTest, ClickingAPointPicksItsFrequency) {
  SweepFivePoints();
  QSignalSpy picked(&Adapter, &TSimulationAdapter::FrequencyRequested);
  const QPointF at = Form->AmplitudePointPixel(2);
  QTest::mouseClick(Form->Plot(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
  ASSERT_EQ(picked.count(), 1);
  EXPECT_EQ(picked.at(0).at(0).toDouble(), 5.0);
  // Empty plot area picks nothing.
  QTest::mouseClick(Form->Plot(), Qt::LeftButton, Qt::NoModifier, (at + QPointF(0, -60)).toPoint());
  EXPECT_EQ(picked.count(), 1);
}

TEST_F(ResonanceFormTest, CsvHasAHeaderAndReadsBackExactlyUnderACommaLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  SweepFivePoints();
  const QStringList lines = Form->CsvText().split('\n', Qt::SkipEmptyParts);
  QLocale::setDefault(previous);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], ResonanceCsvHeader);
  for (int i = 1; i < 6; ++i) {
    const QStringList fields = lines[i].split(',');
    ASSERT_EQ(fields.size(), 15) << lines[i].toStdString();
    const TResonancePoint& point = Form->Points()[static_cast<std::size_t>(i - 1)];
    bool ok = false;
    EXPECT_EQ(fields[0].toDouble(&ok), point.W);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fields[1].toDouble(&ok), static_cast<double>(point.Amplitude));
    EXPECT_TRUE(ok);
    EXPECT_EQ(fields[2].toDouble(&ok), static_cast<double>(point.Phase));
    EXPECT_EQ(fields[3], "settled");
    // The textbook columns are there for viscous damping without friction.
    const double textbook = fields[5].toDouble(&ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(textbook, static_cast<double>(point.Amplitude), 0.01 * textbook);
    // The parameters of the sweep close the line: m, k, f, u, x0, v0, F.
    EXPECT_EQ(fields.mid(8).join(','), "0.5,10,2,0,2,0,1");
  }
}

TEST_F(ResonanceFormTest, NoTextbookColumnsWithDryFriction) {
  SetParameters({.FViscousCoeff = 2.0, .FFrictionCoeff = 0.05, .FForceAmplitude = 3.0});
  SweepFivePoints();
  const QStringList lines = Form->CsvText().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  const QStringList fields = lines[1].split(',');
  ASSERT_EQ(fields.size(), 15);
  EXPECT_EQ(fields[5], "");
  EXPECT_EQ(fields[6], "");
}

TEST_F(ResonanceFormTest, SavesDataAndImages) {
  SweepFivePoints();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* Name;
    QByteArray Start;
    bool Data;
  } cases[] = {{"curve.csv", "w,amplitude", true},
               {"curve.png", "\x89PNG", false},
               {"curve.pdf", "%PDF", false}};
  for (const auto& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.Name));
    ASSERT_TRUE(c.Data ? Form->SaveData(path) : Form->SaveImage(path)) << c.Name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.Name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith(c.Start)) << c.Name;
    if (c.Data) {
      EXPECT_EQ(QString::fromUtf8(bytes), Form->CsvText());
    }
  }
}

TEST_F(ResonanceFormTest, FailedSaveIsReportedAndLeavesNoFile) {
  SweepFivePoints();
  QTemporaryDir dir;
  const QString path = dir.filePath("missing/curve.csv");
  for (const bool data : {true, false}) {
    EXPECT_FALSE(data ? Form->SaveData(path) : Form->SaveImage(path));
    const QString text = CloseFailureBox();
    EXPECT_TRUE(text.contains(path)) << text.toStdString();
    EXPECT_FALSE(QFile::exists(path));
  }
}

TEST_F(ResonanceFormTest, SaveActionsHaveTheUsualKeys) {
  EXPECT_EQ(Form->ActionSaveData->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  EXPECT_EQ(Form->ActionSaveImage->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

// The menu bar's and the controls' access keys, as the window shows them.
TEST_F(ResonanceFormTest, AccessKeysAreDistinct) {
  QStringList captions;
  for (QAction* menu : Form->menuBar()->actions()) captions << menu->text();
  for (QLabel* label : Form->findChildren<QLabel*>()) captions << label->text();
  for (QPushButton* button : Form->findChildren<QPushButton*>()) captions << button->text();
  QStringList keys;
  for (const QString& caption : captions) {
    const qsizetype at = caption.indexOf('&');
    if (at >= 0 && at + 1 < caption.size()) keys << caption.mid(at + 1, 1).toLower();
  }
  EXPECT_EQ(keys, (QStringList{"p", "w", "d", "u", "o", "a"})) << captions.join('|').toStdString();
}

TEST_F(ResonanceFormTest, F1AsksForTheExplorersHelp) {
  QSignalSpy help(Form.get(), &TResonanceForm::HelpRequested);
  QTest::keyClick(Form.get(), Qt::Key_F1);
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toInt(), 111);
}

// The marks' labels: none for a frequency outside the plotted range (it would
// be cut at the plot's edge), and one that stays inside the plot otherwise.
TEST_F(ResonanceFormTest, MarkLabelsShowOnlyWhereTheirLineIsInView) {
  const auto label = [this](const QString& start) { return MarkLabel(start); };
  const struct {
    const char* name;
    double w;
    bool shown;
  } cases[] = {{"BelowTheRange", 0.0, false},
               {"LeftHalf", 1.5, true},
               {"RightHalf", 8.5, true},
               {"AboveTheRange", 40.0, false}};
  for (const auto& c : cases) {
    TOscillatorParameters p = Model.Parameters();
    p.FForceFrequency = c.w;
    SetParameters(p);
    Form->Plot()->replot();
    QCPItemText* current = label(QStringLiteral("w = "));
    ASSERT_NE(current, nullptr) << c.name;
    EXPECT_EQ(current->visible(), c.shown) << c.name;
    if (!c.shown) continue;
    const QRectF plot = Form->Plot()->axisRect(0)->rect();
    const double left = current->left->pixelPosition().x();
    const double right = current->right->pixelPosition().x();
    EXPECT_GE(left, plot.left()) << c.name;
    EXPECT_LE(right, plot.right()) << c.name;
  }
  QCPItemText* natural = label(QStringLiteral("ω₀ = "));
  ASSERT_NE(natural, nullptr);
  EXPECT_TRUE(natural->visible());
}

// After a sweep the model's parameters change: a change of anything but w
// leaves the points as those of earlier parameters (grey, under a caption
// naming them), while the textbook curve and the ω₀ mark follow the model at
// once; w alone, or going back, leaves the points current.
TEST_F(ResonanceFormTest, PointsOfEarlierParametersAreGreyAndTheTextbookFollows) {
  SweepFivePoints();
  const TOscillatorParameters measured = Model.Parameters();
  const QColor current = Form->AmplitudeGraph()->scatterStyle().pen().color();
  const auto with = [&measured](const std::function<void(TOscillatorParameters&)>& change) {
    TOscillatorParameters p = measured;
    change(p);
    return p;
  };
  const struct {
    const char* Name;
    TOscillatorParameters Parameters;
    bool Earlier;
  } cases[] = {
      {"Spring", with([](auto& p) { p.FSpringCoeff = 12.0; }), true},
      {"Damping", with([](auto& p) { p.FViscousCoeff = 1.0; }), true},
      {"Force", with([](auto& p) { p.FForceAmplitude = 2.0; }), true},
      {"Mass", with([](auto& p) { p.FMass = 0.8; }), true},
      {"StartPosition", with([](auto& p) { p.FX0 = 1.0; }), true},
      {"DriveFrequencyAlone", with([](auto& p) { p.FForceFrequency = 3.0; }), false},
      {"BackToTheMeasured", measured, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetParameters(c.Parameters);
    EXPECT_EQ(Form->ShowsEarlierParameters(), c.Earlier);
    EXPECT_TRUE(Form->MeasuredParameters().SameAs(measured));
    ASSERT_EQ(Form->AmplitudeGraph()->data()->size(), 5);
    const QColor drawn = Form->AmplitudeGraph()->scatterStyle().pen().color();
    EXPECT_EQ(drawn == current, !c.Earlier);
    if (c.Earlier) {
      EXPECT_EQ(drawn.saturation(), 0) << drawn.name().toStdString();
    }
    // The caption stands over the plots and names the earlier parameters.
    EXPECT_EQ(Form->Caption()->layout() != nullptr, c.Earlier);
    if (c.Earlier) {
      EXPECT_TRUE(Form->Caption()->text().contains(ParametersLine(measured)))
          << Form->Caption()->text().toStdString();
      EXPECT_TRUE(Form->Status()->text().contains(QStringLiteral("wcześniejszych parametrów")))
          << Form->Status()->text().toStdString();
    }
    // The textbook curve and the natural frequency are the model's.
    const QCPGraphDataContainer& textbook = *Form->AmplitudeTextbookGraph()->data();
    ASSERT_GT(textbook.size(), 2);
    for (const int i : {0, textbook.size() / 2, textbook.size() - 1}) {
      const double w = textbook.at(i)->key;
      EXPECT_EQ(textbook.at(i)->value, static_cast<double>(TextbookAmplitude(c.Parameters, w)))
          << "w = " << w;
    }
    const double w0 = static_cast<double>(*NaturalFrequency(c.Parameters));
    QCPItemText* natural = MarkLabel(QStringLiteral("ω₀ = "));
    ASSERT_NE(natural, nullptr);
    EXPECT_EQ(natural->text(), QStringLiteral("ω₀ = %1").arg(w0, 0, 'f', 3));
  }
}

// A sweep measures the parameters of its start: a change while it runs
// moves neither its range fields nor its parameters, and its points come out
// as those of earlier parameters; the range follows the new natural
// frequency once the sweep has ended.
TEST_F(ResonanceFormTest, ASweepKeepsItsRangeAndParametersWhileItRuns) {
  SetParameters(Undamped);
  Form->PointsBox()->setValue(6);
  const double from = Form->FromBox()->value();
  const double to = Form->ToBox()->value();
  Form->StartSweep();
  ASSERT_TRUE(Form->Running());
  SetParameters({.FSpringCoeff = 40.0, .FForceAmplitude = 1.0});
  Form->PollSweep();
  EXPECT_EQ(Form->FromBox()->value(), from);
  EXPECT_EQ(Form->ToBox()->value(), to);
  EXPECT_TRUE(Form->MeasuredParameters().SameAs(Undamped));
  EXPECT_TRUE(Form->ShowsEarlierParameters());
  StopSweep();
  EXPECT_TRUE(Form->MeasuredParameters().SameAs(Undamped));
  EXPECT_TRUE(Form->ShowsEarlierParameters());
  // ω₀ = sqrt(40 / 0.5): the default range is 0.2 to 2 times it.
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), std::round(200 * std::sqrt(80.0)) / 1000);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), std::round(2000 * std::sqrt(80.0)) / 1000);
  // A sweep now measures the new parameters.
  Form->StartSweep();
  EXPECT_TRUE(Form->MeasuredParameters().SameAs(Model.Parameters()));
  EXPECT_FALSE(Form->ShowsEarlierParameters());
  StopSweep();
}

// Points are drawn as they are finished, before the sweep ends.
TEST_F(ResonanceFormTest, PointsAppearWhileTheSweepRuns) {
  // Lightly damped: each point takes a while to settle.
  SetParameters({.FViscousCoeff = 0.05, .FForceAmplitude = 1.0});
  Form->PointsBox()->setValue(12);
  Form->StartSweep();
  const auto drawn = [this] {
    return Form->AmplitudeGraph()->data()->size() + Form->AmplitudeUnsettledGraph()->data()->size();
  };
  ASSERT_TRUE(PollUntil([&drawn] { return drawn() > 0; }))
      << "no point was drawn before the sweep ended";
  EXPECT_TRUE(Form->Running());
  EXPECT_LT(Form->Points().size(), 12u);
  EXPECT_EQ(static_cast<std::size_t>(drawn()), Form->Points().size());
  for (std::size_t i = 1; i < Form->Points().size(); ++i)
    EXPECT_LT(Form->Points()[i - 1].W, Form->Points()[i].W);
  StopSweep();
  EXPECT_EQ(Form->Points().size(), 12u);
}

// A sweep that cannot be made is not started; the status line says why.
TEST_F(ResonanceFormTest, ARefusedSweepIsExplainedAndNotStarted) {
  const struct {
    const char* Name;
    TOscillatorParameters Parameters;
    TSweepRefusal Refusal;
  } cases[] = {
      {"NoDrivingForce", {.FViscousCoeff = 1.0}, TSweepRefusal::NoDrive},
      {"NegativeMass", {.FMass = -0.5, .FForceAmplitude = 1.0}, TSweepRefusal::NoMass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetParameters(c.Parameters);
    QTest::mouseClick(Form->StartButton(), Qt::LeftButton);
    EXPECT_FALSE(Form->Running());
    EXPECT_TRUE(Form->Points().empty());
    EXPECT_TRUE(Form->StartButton()->isEnabled());
    EXPECT_TRUE(Form->Status()->text().contains(Form->RefusalMessage(c.Refusal)))
        << Form->Status()->text().toStdString();
    StopSweep();
  }
}

// Each refusal's message names what is wrong.
TEST_F(ResonanceFormTest, RefusalMessagesNameWhatIsWrong) {
  const struct {
    TSweepRefusal Refusal;
    const char* Named;
  } cases[] = {{TSweepRefusal::NoDrive, "F = 0"},
               {TSweepRefusal::NoMass, "Masa m"},
               {TSweepRefusal::RangeNotPositive, "„w od”"},
               // 2π/(20·0.1 ms), the highest frequency allowed.
               {TSweepRefusal::TooFewStepsPerPeriod, "3141.593 rad/s"}};
  for (const auto& c : cases) {
    const QString message = Form->RefusalMessage(c.Refusal);
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.Named))) << message.toStdString();
  }
  EXPECT_TRUE(Form->RefusalMessage(TSweepRefusal::None).isEmpty());
}

// Without damping there is no steady state, nor when the integration steps
// feed the free swing more than the viscous force damps it; the status says
// which from the start of the sweep.
TEST_F(ResonanceFormTest, WithoutDampingTheStatusSaysThereIsNoSteadyState) {
  const struct {
    const char* Name;
    TOscillatorParameters Parameters;
    const char* Says;
  } cases[] = {
      {"Undamped", Undamped, "ruch ustalony nie istnieje"},
      {"StepsOutweighViscousDamping",
       {.FMass = 1.0, .FSpringCoeff = 400.0, .FViscousCoeff = 0.01, .FForceAmplitude = 1.0},
       "kroki całkowania podsycają drgania własne"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetParameters(c.Parameters);
    Form->PointsBox()->setValue(4);
    Form->StartSweep();
    const QString text = QString::fromUtf8(c.Says);
    EXPECT_TRUE(Form->Status()->text().contains(text)) << Form->Status()->text().toStdString();
    StopSweep();
    EXPECT_TRUE(Form->Status()->text().contains(text)) << Form->Status()->text().toStdString();
  }
  // A damped sweep says neither.
  SetParameters(Viscous);
  Form->StartSweep();
  StopSweep();
  for (const auto& c : cases)
    EXPECT_FALSE(Form->Status()->text().contains(QString::fromUtf8(c.Says))) << c.Name;
}

// The save dialog proposes names with the main parameters of the curve
// shown, and the picture's title line names all of them: those it was
// measured with, even after the model's have changed.
TEST_F(ResonanceFormTest, ExportsNameTheParametersOfTheCurve) {
  SweepFivePoints();
  const TOscillatorParameters measured = Model.Parameters();
  SetParameters({.FSpringCoeff = 12.0, .FForceAmplitude = 3.0});
  const struct {
    QAction* Action;
    const char* Name;
  } cases[] = {{Form->ActionSaveData, "rezonans_m0.5_k10_f2_F1.csv"},
               {Form->ActionSaveImage, "rezonans_m0.5_k10_f2_F1.png"}};
  for (const auto& c : cases) {
    QString proposed;
    Form->SetFileNameAsker(
        [&proposed](QWidget*, const QString&, const QString& name, const QString&, QString*) {
          proposed = name;
          return QString();
        });
    c.Action->trigger();
    EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromLatin1(c.Name));
  }
  EXPECT_EQ(Form->ParametersTitle(), ParametersLine(measured));
}

// The controls row keeps its widths when a sweep starts and ends: the
// progress and the cancel button have their room while hidden.
TEST_F(ResonanceFormTest, ControlsKeepTheirPlacesDuringASweep) {
  SetParameters(Undamped);
  const QWidget* controls[] = {Form->FromBox(),     Form->ToBox(),    Form->PointsBox(),
                               Form->StartButton(), Form->Progress(), Form->CancelButton()};
  const auto places = [&controls] {
    QApplication::processEvents();
    QList<QRect> list;
    for (const QWidget* w : controls) list << w->geometry();
    return list;
  };
  const QList<QRect> idle = places();
  Form->StartSweep();
  ASSERT_TRUE(Form->Progress()->isVisible());
  EXPECT_EQ(places(), idle);
  StopSweep();
  EXPECT_EQ(places(), idle);
}

// Nothing is written over the points: the legend and the caption stand above
// the plots, and the marks' labels in rows of their own above the amplitude
// plot, ω₀ over w, so that they never cover each other wherever w is.
TEST_F(ResonanceFormTest, LegendAndLabelsStayOffThePointsAndEachOther) {
  SweepFivePoints();
  const double w0 = std::sqrt(20.0);
  const struct {
    const char* Name;
    double W;
  } cases[] = {{"AtTheNaturalFrequency", w0},
               {"JustBelow", w0 - 0.2},
               {"JustAbove", w0 + 0.2},
               {"FarBelow", 1.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TOscillatorParameters p = Model.Parameters();
    p.FForceFrequency = c.W;
    p.FSpringCoeff = 10.5;  // the points become those of earlier parameters: a caption shows
    SetParameters(p);
    Form->Plot()->replot();
    QCPItemText* natural = MarkLabel(QStringLiteral("ω₀ = "));
    QCPItemText* current = MarkLabel(QStringLiteral("w = "));
    ASSERT_NE(natural, nullptr);
    ASSERT_NE(current, nullptr);
    ASSERT_TRUE(natural->visible() && current->visible());
    const auto box = [](QCPItemText* text) {
      return QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition());
    };
    EXPECT_FALSE(box(natural).intersects(box(current)));
    QList<QRectF> above{box(natural), box(current), Form->Plot()->legend->outerRect()};
    ASSERT_NE(Form->Caption()->layout(), nullptr);
    above << Form->Caption()->outerRect();
    for (int i = 0; i < 2; ++i) {
      const QRectF data = Form->Plot()->axisRect(i)->rect();
      for (const QRectF& r : above)
        EXPECT_FALSE(r.intersects(data)) << "axis rect " << i << " at " << r.y();
    }
  }
}

// While the motion runs, a sweep leaves a hardware thread to the animation.
TEST_F(ResonanceFormTest, FewerWorkersWhileTheMotionRuns) {
  const unsigned hardware = std::thread::hardware_concurrency();
  const struct {
    bool Running;
    unsigned Threads;
  } cases[] = {{false, 0u}, {true, hardware > 1 ? hardware - 1 : 1u}};
  for (const auto& c : cases) {
    if (c.Running)
      Simulation.Start();
    else
      Simulation.Suspend();
    EXPECT_EQ(Form->SweepThreads(), c.Threads) << "running " << c.Running;
  }
  Simulation.Suspend();
}

}  // namespace
