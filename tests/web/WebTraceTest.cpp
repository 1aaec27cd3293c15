// SPDX-License-Identifier: GPL-3.0-or-later
// The trace the page computes is the trace tool's text, byte for byte, for
// the short golden traces (the twenty-minute ones run in the trace tool's
// own tests).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "TWebTrace.h"

#ifndef WAVORIN_TEST_DATA_DIR
#error "WAVORIN_TEST_DATA_DIR must name the tests/data directory"
#endif

namespace {

std::string Golden(const std::string& name) {
  std::ifstream in(std::string(WAVORIN_TEST_DATA_DIR) + "/../tools/golden/" + name + ".txt",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WebTraceTest, ShortTracesEqualTheGoldenOnes) {
  struct TCase {
    const char* Name;
    std::array<double, 8> Parameters;
    int Ticks;
  };
  const TCase cases[] = {
      {"defaults", {0.5, 10, 0, 0, 2, 0, 0, 0}, 19},
      {"defaults_long", {0.5, 10, 0, 0, 2, 0, 0, 0}, 200},
      {"friction_and_drive", {0.5, 10, 0.5, 0.1, 2, 0, 3, 4}, 40},
      {"negative_start", {0.5, 10, 0.2, 0, -3, 1, 0, 0}, 40},
      {"all_forces", {0.3, 7, 0.2, 0.05, 1.5, -0.5, 2, 3}, 40},
      {"zero_mass", {0, 10, 0, 0, 2, 0, 0, 0}, 5},
      {"zero_mass_no_force", {0, 0, 0, 0, 0, 0, 0, 0}, 5},
      {"diverging", {1e-6, 100, 100, 0, 2, 0, 0, 0}, 5},
  };
  for (const TCase& c : cases) {
    const std::string golden = Golden(c.Name);
    ASSERT_FALSE(golden.empty()) << c.Name;
    EXPECT_EQ(TWebTrace::Run(c.Parameters, c.Ticks, 0), golden) << c.Name;
  }
}

TEST(WebTraceTest, DigestLinesEndAMinuteOfMotion) {
  const std::string text = TWebTrace::Run({0.5, 10, 0, 0, 2, 0, 1, 3}, 800, 60);
  // 800 ticks are 60 s: one sample at the minute and the digest.
  EXPECT_EQ(text.rfind("sample 800 ", 0), 0u) << text;
  EXPECT_NE(text.find("\ndigest 800 "), std::string::npos) << text;
}

}  // namespace
