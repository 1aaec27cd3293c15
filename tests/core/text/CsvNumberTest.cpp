// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV field's number: 17 significant digits, fixed from 1e-4 up to below
// 1e17 and scientific beyond, without trailing zeros.
#include "CsvNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(CsvNumberTest, SeventeenDigitsInEitherForm) {
  const struct {
    double Value;
    const char* Text;
  } cases[] = {
      {0.5, "0.5"},
      {100.0, "100"},
      {0.1, "0.10000000000000001"},
      {-0.0, "-0"},
      {0x1p53, "9007199254740992"},
      // The edges of the fixed form.
      {1e16, "10000000000000000"},
      {1e17, "1e+17"},
      {0.0001, "0.0001"},
      {0.00001, "1.0000000000000001e-05"},
      {123456789012345678.0, "1.2345678901234568e+17"},
      {1e23, "9.9999999999999992e+22"},  // the double nearest to 1e23
      {1e300, "1.0000000000000001e+300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {-std::numeric_limits<double>::denorm_min(), "-4.9406564584124654e-324"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) {
    std::string text = "x,";
    AppendCsvNumber(text, c.Value);
    EXPECT_EQ(text, std::string("x,") + c.Text);
  }
}

}  // namespace
