// SPDX-License-Identifier: GPL-3.0-or-later
// The trace the page computes is the trace tool's text, byte for byte, for
// the short golden traces (the twenty-minute ones run in the trace tool's
// own tests).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "GoldenTraceCases.h"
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
  for (const TraceCase& c : GoldenTraces) {
    const std::string golden = Golden(c.Golden);
    ASSERT_FALSE(golden.empty()) << c.Golden;
    EXPECT_EQ(TWebTrace::Run(c.Values, c.Ticks, 0), golden) << c.Golden;
  }
}

TEST(WebTraceTest, DigestLinesEndAMinuteOfMotion) {
  const std::string text = TWebTrace::Run({0.5, 10, 0, 0, 2, 0, 1, 3}, 800, 60);
  // 800 ticks are 60 s: one sample at the minute and the digest.
  EXPECT_EQ(text.rfind("sample 800 ", 0), 0u) << text;
  EXPECT_NE(text.find("\ndigest 800 "), std::string::npos) << text;
}

}  // namespace
