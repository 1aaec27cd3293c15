// SPDX-License-Identifier: GPL-3.0-or-later
// The page's panel keeps its fields and arrows as the desktop's panel does:
// start-up texts, ranges and arrow positions, refusals that put the last
// accepted text back, values handed over once, arrows that stop at their
// ends and step within the field's range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TSimulation.h"
#include "TWebPanel.h"

namespace {

// Counts the values the simulation is handed.
class THandedValues : public TSimulationListener {
 public:
  void OnParametersChanged() override { ++Count; }
  int Count = 0;
};

class WebPanelTest : public ::testing::Test {
 protected:
  WebPanelTest() {
    Panel.SetStartRanges();
    Simulation.Configure(Panel.Parameters());
    Simulation.AddListener(Handed);
  }
  ~WebPanelTest() override { Simulation.RemoveListener(Handed); }

  TSimulation Simulation;
  TWebPanel Panel{Simulation};
  THandedValues Handed;
};

TEST_F(WebPanelTest, StartUpTextsRangesAndArrowsAreTheDesktopForms) {
  const std::vector<std::string> texts = {"0.5", "10.0", "0.0", "0.0", "2.0", "0.0", "0.0", "0.0"};
  const std::vector<int> positions = {6, 11, 1, 1, 21, 1, 1, 1};
  const std::vector<std::pair<double, double>> ranges = {{0, 10},   {0, 100},    {0, 100}, {0, 1},
                                                         {-10, 10}, {-100, 100}, {0, 100}, {0, 50}};
  for (std::size_t i = 0; i < TWebPanel::Count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Panel.Field(i).Text(), texts[i]);
    EXPECT_EQ(Panel.Spinner(i).Position(), positions[i]);
    EXPECT_EQ(Panel.Field(i).RangeLow(), ranges[i].first);
    EXPECT_EQ(Panel.Field(i).RangeHigh(), ranges[i].second);
  }
  EXPECT_EQ(Simulation.Parameters().FMass, EXTENDED_LITERAL(0.5));
  EXPECT_EQ(Simulation.Parameters().FX0, EXTENDED_LITERAL(2.0));
}

TEST_F(WebPanelTest, TypedTextsAreTakenOrRefusedAsTheDesktopFieldDoes) {
  struct TCase {
    std::size_t Row;
    const char* Typed;
    bool Refused;
    const char* Shown;
    double Model;  // the parameter afterwards
  };
  const TCase cases[] = {
      {0, "1", false, "1", 1.0},    {0, "12", true, "1", 1.0},  // above 10
      {0, "1e3", true, "1", 1.0},   {0, "0,5", true, "1", 1.0},     {0, "5 ", true, "1", 1.0},
      {0, "", false, "", 0.0},  // empty reads 0
      {0, "-", true, "", 0.0},      {0, ".", false, ".", 0.0},      {4, "-", true, "2.0", 2.0},
      {4, "-5", false, "-5", -5.0}, {4, "-10.5", true, "-5", -5.0}, {7, "  3.", false, "  3.", 3.0},
  };
  for (const TCase& c : cases) {
    const int before = Handed.Count;
    EXPECT_EQ(Panel.Edit(c.Row, c.Typed), c.Refused) << c.Typed;
    EXPECT_EQ(Panel.Field(c.Row).Text(), c.Shown) << c.Typed;
    EXPECT_EQ(static_cast<double>(Simulation.Parameters().*TParameterTable::Rows[c.Row].Member),
              c.Model)
        << c.Typed;
    // An accepted text, typed or put back, is handed over once.
    EXPECT_EQ(Handed.Count - before, 1) << c.Typed;
  }
  // The same text again is no change.
  const int before = Handed.Count;
  EXPECT_FALSE(Panel.Edit(7, "  3."));
  EXPECT_EQ(Handed.Count, before);
}

TEST_F(WebPanelTest, ArrowsStepTheValueWithinTheRangeAndStopAtTheirEnds) {
  ASSERT_TRUE(Panel.Spin(0, true));
  EXPECT_EQ(Panel.Field(0).Text(), "0.60000000");
  EXPECT_EQ(Simulation.Parameters().FMass, static_cast<Extended>(0.6));
  ASSERT_TRUE(Panel.Spin(7, true));
  EXPECT_EQ(Panel.Field(7).Text(), "0.05000000");

  // A step past the range is refused by the field, yet the arrow moved.
  Panel.Edit(0, "9.95");
  ASSERT_TRUE(Panel.Spin(0, true));
  EXPECT_EQ(Panel.Field(0).Text(), "9.95");
  EXPECT_EQ(Panel.Spinner(0).Position(), 8);

  // Down to its lower end (0) the arrow moves; there it stops.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(Panel.Spin(0, false));
  EXPECT_FALSE(Panel.Spin(0, false));
  EXPECT_EQ(Panel.Spinner(0).Position(), 0);
}

TEST(WebFieldTest, BoundsThatCrossSwapAndTheTextIsCheckedAgain) {
  TWebField field("5");
  EXPECT_TRUE(field.SetRangeHigh(10));  // -1.7e308 .. 10: "5" taken
  EXPECT_FALSE(field.SetRangeLow(20));  // crosses: 10 .. 20, "5" gives way to ""
  EXPECT_EQ(field.RangeLow(), 10);
  EXPECT_EQ(field.RangeHigh(), 20);
  EXPECT_EQ(field.Text(), "");
  EXPECT_FALSE(field.Accepts(""));
  // Nothing accepted to put back: a refused text leaves the empty one.
  EXPECT_FALSE(field.Edit("3"));
  EXPECT_TRUE(field.Refused());
  EXPECT_EQ(field.Text(), "");
}

}  // namespace
