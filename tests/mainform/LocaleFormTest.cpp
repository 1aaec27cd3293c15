// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under another locale's decimal separator.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <qcustomplot.h>
#include "ShownFormFixture.h"
#include "TErrorBox.h"
#include "TSimulationAdapter.h"

#include "ShapesFormFixture.h"
#include "TGraphsForm.h"
#include "THelpViewer.h"
#include "TNumIO.h"
#include "TNumLab.h"
#include "TPaintBox.h"
#include "TShapesForm.h"
#include "TUpDown.h"
#include "WavorinVersion.h"

namespace {

// The window under another locale's decimal separator: the peak readout
// takes it as the locale gives it, the frequency readout turns a comma into a
// point, the time display always shows a point.
struct TLocaleCase {
  const char* Name;
  QLocale Locale;
  QString Peak;
  QString Readout;
};

void PrintTo(const TLocaleCase& c, std::ostream* os) { *os << c.Name; }

// The default locale belongs to the whole process, so SetUp changes it before the base class
// brings up the window, and TearDown puts it back only after the base class has finished. With
// either order swapped, part of the window's life would run under the wrong separator.
class LocaleFormTest : public ShownFormFixture, public ::testing::WithParamInterface<TLocaleCase> {
 protected:
  void SetUp() override {
    QLocale::setDefault(GetParam().Locale);
    ShownFormFixture::SetUp();
  }
  void TearDown() override {
    ShownFormFixture::TearDown();
    QLocale::setDefault(FPrevious);
  }

 private:
  // Default-constructed, so it copies the default locale in force when the fixture object is made,
  // which is before SetUp replaces it.
  QLocale FPrevious;
};

// The readout is the natural frequency sqrt(k / m) = sqrt(10 / 0.5) = 4.472, checked before and
// after the run because ticks must not reformat it.
TEST_P(LocaleFormTest, ReadoutsUseTheUsersSeparator) {
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), GetParam().Readout);
  Find<QAction>("ActionStart")->trigger();
  // One period lasts 2 * pi / 4.472 = 1.405 s, so 19 ticks of 75 ms (1.425 s, displayed as 1.43)
  // just pass a full swing and the peak is back at 2.
  for (int tick = 1; tick <= 19; ++tick) Form->Simulation().Tick();
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), GetParam().Peak);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), GetParam().Readout);
  EXPECT_EQ(Find<TNumLab>("NumLab1")->ValueText(), "1.43");
  EXPECT_TRUE(Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Separators, LocaleFormTest,
    ::testing::Values(
        TLocaleCase{"Polish", QLocale(QLocale::Polish, QLocale::Poland), "2,00", "4.472"},
        TLocaleCase{"Arabic", QLocale(QLocale::Arabic, QLocale::Egypt), QStringLiteral("2\u066B00"),
                    QStringLiteral("4\u066B472")},
        TLocaleCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "2.00", "4.472"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
