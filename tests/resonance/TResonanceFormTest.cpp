// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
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
#include <memory>

#include "ModelSetup.h"
#include "ResonanceCsv.h"
#include "TMotionEvents.h"
#include "TResonanceForm.h"

namespace {

// A viscous oscillator (m = 0.5 kg, k = 10 N/m, f = 2 N*s/m, F = 1 N) that
// settles within a few seconds at every frequency.
constexpr TOscillatorParameters Viscous{.FViscousCoeff = 2.0, .FForceAmplitude = 1.0};

// Drives the resonance window through its own widgets and checks what it computes, shows, saves
// and emits. The fixture joins a model and an events object to a visible form; tests change the
// parameters through the events object, run a sweep, then read the points, the CSV text or the
// plot items. A sweep runs on after it is started, so tests that need results call FinishSweep
// before reading Points. Tests that pick a frequency listen on the shared events object, not on
// the form.
class ResonanceFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TResonanceForm>(Events, nullptr);
    Form->show();
    // Visibility checks and pixel positions need a window really on screen; a fatal failure here
    // makes gtest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  }

  // A short sweep over 1..9 rad/s, waited for.
  void SweepFivePoints() {
    Form->FromBox()->setValue(1.0);
    Form->ToBox()->setValue(9.0);
    // Both ends count as points, so the step is (9 - 1) / (5 - 1) = 2 and the frequencies are 1,
    // 3, 5, 7 and 9.
    Form->PointsBox()->setValue(5);
    QTest::mouseClick(Form->StartButton(), Qt::LeftButton);
    Form->FinishSweep();
    ASSERT_EQ(Form->Points().size(), 5u);
  }

  // Closes the failure report that the window shows, and gives its text.
  QString CloseFailureBox() {
    QString text;
    // Only a visible box counts, so one closed earlier but still a child of the form is not read
    // again. With no visible box the text stays empty and a caller's search for the path fails.
    for (auto* box : Form->findChildren<QMessageBox*>(QStringLiteral("SaveFailureBox")))
      if (box->isVisible()) {
        text = box->text();
        box->close();
      }
    QApplication::processEvents();
    return text;
  }

  // The parameters change as the main window changes them.
  void SetParameters(const TOscillatorParameters& p) {
    // The model must hold the new values before the signal goes out, because directly connected
    // slots run inside the emit.
    Model.SetParameters(p);
    emit Events.ParametersChanged();
  }

  TOscillatorModel Model = StartedModel(Viscous);
  TMotionRecord Record;
  // Events refers to Model and Record, and Form to Events, so this declaration order matters:
  // members are destroyed in reverse, the form first.
  TMotionEvents Events{Model, Record, nullptr};
  std::unique_ptr<TResonanceForm> Form;
};

TEST_F(ResonanceFormTest, DefaultRangeFollowsTheNaturalFrequency) {
  // The natural frequency is sqrt(k/m) = sqrt(10/0.5) = 4.472, and the range runs from 0.2 to 2
  // times that, rounded to three decimals: 0.894 to 8.944.
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), std::round(200 * std::sqrt(20.0)) / 1000);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), std::round(2000 * std::sqrt(20.0)) / 1000);
  EXPECT_EQ(Form->PointsBox()->value(), 60);
  // sqrt(8/0.5) is exactly 4, hence 0.8 and 8.0.
  SetParameters({.FMass = 0.5, .FSpringCoeff = 8.0});
  EXPECT_DOUBLE_EQ(Form->FromBox()->value(), 0.8);
  EXPECT_DOUBLE_EQ(Form->ToBox()->value(), 8.0);
  // An edited range stays while the natural frequency does not change.
  Form->FromBox()->setValue(0.001);
  // Only the damping differs, so the signal arrives but the natural frequency is still 4.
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

TEST_F(ResonanceFormTest, ProgressAndCancelWhileRunning) {
  // Undamped, so every point would run to the 300 s limit.
  SetParameters({.FForceAmplitude = 1.0});
  Form->PointsBox()->setValue(40);
  Form->StartSweep();
  ASSERT_TRUE(Form->Running());
  // Polled by hand, so the checks below need not wait for the event loop.
  Form->PollSweep();
  EXPECT_TRUE(Form->Progress()->isVisible());
  EXPECT_EQ(Form->Progress()->maximum(), 40);
  EXPECT_TRUE(Form->CancelButton()->isVisible());
  EXPECT_FALSE(Form->StartButton()->isEnabled());
  QTest::mouseClick(Form->CancelButton(), Qt::LeftButton);
  Form->FinishSweep();
  EXPECT_FALSE(Form->Running());
  // A cancelled sweep still has one entry per requested point; those not finished are told apart
  // by their status.
  ASSERT_EQ(Form->Points().size(), 40u);
  EXPECT_EQ(Form->Points().back().Status, TPointStatus::Cancelled);
  EXPECT_TRUE(Form->StartButton()->isEnabled());
}

TEST_F(ResonanceFormTest, ClosingTheWindowStopsTheSweep) {
  SetParameters({.FForceAmplitude = 1.0});
  Form->StartSweep();
  Form->close();
  // Neither FinishSweep nor event processing comes between, so the sweep must have stopped by the
  // time close() returns.
  EXPECT_FALSE(Form->Running());
}

TEST_F(ResonanceFormTest, ClickingAPointPicksItsFrequency) {
  SweepFivePoints();
  QSignalSpy picked(&Events, &TMotionEvents::FrequencyRequested);
  // Index 2 is the third point, at 5 rad/s. Rounding to whole pixels below means the click may
  // miss the exact position by a fraction.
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
  // Restored before the first assertion of this body, since a fatal one returns at once and would
  // leave the Polish locale to later tests.
  QLocale::setDefault(previous);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], ResonanceCsvHeader);
  for (int i = 1; i < 6; ++i) {
    const QStringList fields = lines[i].split(',');
    // Eight result columns and seven parameters. A decimal comma in a number would split it and
    // raise this count.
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
    // The simulated amplitude may differ by 1%. At w = 1 the formula gives 1 / sqrt(9.5² + 2²) =
    // 0.103, so about 0.001 is allowed.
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
  // The textbook columns are left empty, not dropped, so later columns keep their places.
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
    // SaveImage gets only the path, so the extension decides between PNG and PDF.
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
  // The subdirectory is never created, so no file can be opened there.
  const QString path = dir.filePath("missing/curve.csv");
  for (const bool data : {true, false}) {
    EXPECT_FALSE(data ? Form->SaveData(path) : Form->SaveImage(path));
    // The save call has already returned while its box is still open, so the report does not
    // block.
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
    // The key is the character after the first '&': "Sa&ve" would give "v". Captions without one,
    // or ending in it, add nothing.
    const qsizetype at = caption.indexOf('&');
    if (at >= 0 && at + 1 < caption.size()) keys << caption.mid(at + 1, 1).toLower();
  }
  // Compares order as well as content: menus, then labels, then buttons. A key used twice would
  // appear twice and break the match.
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
  // Hidden items are found too, so a null result means the label does not exist, not that it is
  // out of view.
  const auto label = [this](const QString& start) -> QCPItemText* {
    for (int i = 0; i < Form->Plot()->itemCount(); ++i) {
      auto* text = qobject_cast<QCPItemText*>(Form->Plot()->item(i));
      if (text != nullptr && text->text().startsWith(start)) return text;
    }
    return nullptr;
  };
  const struct {
    const char* name;
    double w;
    bool shown;
  } cases[] = {{"BelowTheRange", 0.0, false},
               {"LeftHalf", 1.5, true},
               {"RightHalf", 8.5, true},
               {"AboveTheRange", 40.0, false}};
  for (const auto& c : cases) {
    // Starts from the current parameters, so only the driving frequency changes and the default
    // range, 0.894 to 8.944, stays.
    TOscillatorParameters p = Model.Parameters();
    p.FForceFrequency = c.w;
    SetParameters(p);
    // Brings the axis rectangle and scales up to date, on which the pixel positions below depend.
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
  // The natural frequency, 4.472, is in range, so its label shows even while the driving frequency
  // is still 40.
  EXPECT_TRUE(natural->visible());
}

}  // namespace
