// SPDX-License-Identifier: GPL-3.0-or-later
// A plot told in words: the labelled axes in view with their ranges, the
// named lines in view with their points and last point, in the locale.
#include <gtest/gtest.h>

#include <qcustomplot.h>
#include <QLocale>

#include "PlotSummary.h"

namespace {

class PlotSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Plot.xAxis->setLabel("czas t [s]");
    Plot.xAxis->setRange(0, 22);
    Plot.yAxis->setLabel("położenie x [m]");
    Plot.yAxis->setRange(-1.25, 2.5);
    Line = Plot.addGraph();
    Line->setName("położenie x");
  }
  void TearDown() override { QLocale::setDefault(FLocale); }

  QCustomPlot Plot;
  QCPGraph* Line = nullptr;

 private:
  QLocale FLocale;
};

TEST_F(PlotSummaryTest, TellsTheAxesAndTheLastPointOfEachLine) {
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(PlotSummary(Plot).toStdString(),
            "czas t [s]: od 0 do 22; położenie x [m]: od -1.25 do 2.5; położenie x — brak danych");
  Line->addData({0, 0.5, 21.123456}, {1, 2, 0.3127777});
  // An unnamed line, a hidden one and an axis without a label are left out.
  QCPGraph* unnamed = Plot.addGraph();
  unnamed->setName(QString());
  unnamed->addData(1, 1);
  QCPGraph* hidden = Plot.addGraph();
  hidden->setName("ukryta");
  hidden->setVisible(false);
  QCPCurve* curve = new QCPCurve(Plot.xAxis, Plot.yAxis);
  curve->setName("v(x)");
  curve->addData(0, 5, -7);
  Plot.yAxis2->setVisible(true);
  EXPECT_EQ(PlotSummary(Plot).toStdString(),
            "czas t [s]: od 0 do 22; położenie x [m]: od -1.25 do 2.5; "
            "położenie x — punktów: 3, ostatni: (21.12; 0.3128); "
            "v(x) — punktów: 1, ostatni: (5; -7)");
}

TEST_F(PlotSummaryTest, WritesNumbersInTheUsersLocale) {
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  Line->addData(12.5, -0.25);
  EXPECT_EQ(PlotSummary(Plot).toStdString(),
            "czas t [s]: od 0 do 22; położenie x [m]: od -1,25 do 2,5; "
            "położenie x — punktów: 1, ostatni: (12,5; -0,25)");
}

}  // namespace
