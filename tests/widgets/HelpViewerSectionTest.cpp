// SPDX-License-Identifier: GPL-3.0-or-later
// Each help context opens the viewer at its own section.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <string>

#include "HelpViewerFixture.h"

namespace {

struct SectionCase {
  const char* name;
  // Test names show the case by its name.
  friend std::ostream& operator<<(std::ostream& out, const SectionCase& c) { return out << c.name; }
  int context;
  const char* heading;
};

class HelpViewerSectionTest : public HelpViewerTest,
                              public ::testing::WithParamInterface<SectionCase> {};

// Each context opens the window scrolled to its own heading. The headings
// carry Polish letters, so a wrongly decoded help file fails here too.
TEST_P(HelpViewerSectionTest, OpensScrolledToTheSectionHeading) {
  const SectionCase& row = GetParam();
  viewer_->ShowContext(row.context);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));

  EXPECT_TRUE(viewer_->isVisible());
  EXPECT_EQ(viewer_->CurrentContext(), row.context);
  const qreal top = HeadingTop(QString::fromUtf8(row.heading));
  ASSERT_GE(top, 0) << "heading not found: " << row.heading;
  const int scroll = viewer_->verticalScrollBar()->value();
  EXPECT_GE(top, scroll - 1);
  EXPECT_LT(top, scroll + viewer_->viewport()->height() / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HelpViewerSectionTest,
    ::testing::Values(SectionCase{"Contents", 0, "Wavorin – pomoc"},
                      SectionCase{"Exit", 101, "Koniec"}, SectionCase{"Start", 104, "Start"},
                      SectionCase{"Suspend", 105, "Zatrzymaj"},
                      SectionCase{"Reset", 106, "Resetuj"}, SectionCase{"Index", 107, "Indeks"},
                      SectionCase{"About", 108, "O..."},
                      SectionCase{"Parameters", 109, "Parametry układu i warunki początkowe"},
                      SectionCase{"KeyboardAndCommandLine", 120,
                                  "Klawiatura, czytniki ekranu, wiersz poleceń i licencja"},
                      SectionCase{"Graphs", 110, "Wykresy"},
                      SectionCase{"TempoStepAndDragging", 122, "Tempo, krok i przeciąganie klocka"},
                      SectionCase{"TheoryAndDifference", 123, "Teoria i różnica"},
                      SectionCase{"EnergyBalance", 124, "Bilans energii"}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

}  // namespace
