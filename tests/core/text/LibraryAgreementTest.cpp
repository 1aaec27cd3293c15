// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of numbers against the C++ library's own conversions, where the
// library has them exactly: libstdc++ on x86, whose long double is the x87
// format. Its std::to_chars and std::from_chars wrote and read these texts
// before the program worked them out itself, so the two must agree byte for
// byte on every kind of value: random bit patterns over the whole range,
// the sizes a run gives, subnormals, the largest values, halfway cases.
#include <cfloat>

#if defined(__GLIBCXX__) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "CsvNumber.h"
#include "DecimalReader.h"
#include "ExactDecimal.h"
#include "ExtendedTestSupport.h"
#include "FloatFormat.h"
#include "ShortestText.h"
#include "TBinaryValue.h"

namespace {

// std::to_chars into a buffer that grows until the text fits; a negative
// precision means none.
template <class Real>
std::string LibraryText(Real value, std::chars_format format, int precision = -1) {
  // The fixed text of the largest long double has 4933 digits before the point, so 5000 characters
  // leave room for these, a sign and the point, and the decimals asked for come on top.
  std::string buffer(static_cast<std::size_t>(std::max(precision, 0)) + 5000, '\0');
  // The two overloads do different work. Without a precision the library gives the shortest digits
  // that read back to the same value; with one it rounds the exact value to that many decimals.
  const auto [end, ec] =
      precision < 0
          ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format)
          : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
  // An ASSERT cannot stand here, since it returns without a value and so needs a void function.
  // After a failure the text is still returned and compared.
  EXPECT_EQ(ec, std::errc());
  // std::to_chars writes no terminating null, so the end pointer alone tells the length.
  buffer.resize(static_cast<std::size_t>(end - buffer.data()));
  return buffer;
}

// The overload without a format chooses the shorter of the fixed and scientific forms, the fixed
// one on a tie. A double then needs at most 24 characters, as in "-1.7976931348623157e+308".
std::string LibraryPlainText(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

// FormatFixed as it was written on the library's long double conversions.
std::string LibraryFormatFixed(long double value, int decimals, char separator, int precision) {
  // These must return first: the texts of NaN and the infinities have no 'e', which the code below
  // searches for and uses as a position.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // Rounding to the precision comes before the choice of form, so that a carry counts. 999999999.6
  // to 9 digits becomes 1.00000000e+09; its exponent is then 9, and 10 digits before the point
  // exceed the 9 allowed.
  const std::string sci = LibraryText(value, std::chars_format::scientific, precision - 1);
  const auto ePos = sci.find('e');
  const int exponent = value == 0 ? 0 : std::atoi(sci.c_str() + ePos + 1);
  std::string text;
  if (exponent + 1 > precision) {
    const int absExp = std::abs(exponent);
    // The exponent gets at least two digits, so 9 is written as E+09 and 4932 as E+4932.
    text = sci.substr(0, ePos) + (exponent < 0 ? "E-" : "E+") + (absExp < 10 ? "0" : "") +
           std::to_string(absExp);
  } else {
    // Digits before the point use up the precision first. For 12345678.987 with 2 decimals and
    // precision 9, eight are used, so one decimal is worked out, "12345679.0", and the other is
    // filled in as a zero. Below 1 nothing is used up, and the zeros after the point count as
    // decimals shown.
    const int shown = std::min(decimals, precision - std::max(exponent + 1, 0));
    text = LibraryText(value, std::chars_format::fixed, shown);
    if (decimals > 0) {
      // A fixed text with no decimals has no point, so it is added before the filling zeros:
      // 123456789.4 gives "123456789", then ".", then "00".
      if (shown == 0) text += '.';
      text.append(static_cast<std::size_t>(decimals - shown), '0');
    }
    const bool zero =
        std::none_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
    // A value that shows only zeros loses its sign, so -0.001 with 2 decimals is "0.00". The test
    // looks at the rounded text, since the value itself is not zero.
    if (text.front() == '-' && zero) text.erase(0, 1);
  }
  // The separator goes in last, so that both forms get it and the code above can rely on a plain
  // point.
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// The hexadecimal form shows the exact bits of a failing value, which a rounded decimal might not.
std::string Hex(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// Doubles of every kind, the same ones on every run.
std::vector<double> SampleDoubles() {
  constexpr double Max = std::numeric_limits<double>::max();
  // For a floating type min() is the smallest positive normal value, not the most negative one;
  // its neighbour toward zero is the largest subnormal.
  constexpr double Min = std::numeric_limits<double>::min();
  constexpr double Tiny = std::numeric_limits<double>::denorm_min();
  std::vector<double> values = {0.0,
                                -0.0,
                                Tiny,
                                -Tiny,
                                2 * Tiny,
                                Min,
                                std::nextafter(Min, 0.0),
                                Max,
                                -Max,
                                std::nextafter(Max, 0.0),
                                0x1p53,
                                0x1p53 + 2,
                                std::nextafter(0x1p53, 0.0),
                                0x1p60,
                                0x1p63,
                                0x1p64,
                                1e15,
                                1e16,
                                1e21,
                                1e22,
                                1e23,
                                9.5,
                                0.125,
                                0.375,
                                2.5,
                                0.1,
                                0.3,
                                2.0 / 3.0,
                                0.0001,
                                0.00001,
                                123456.789,
                                999999999999999.9,
                                9.9999999999999995e-5,
                                0.075,
                                0.6};
  // The seed is fixed, so a failure can be repeated. All the groups below draw from this one
  // generator in turn, so a draw added or removed changes every later sample.
  std::mt19937_64 random(20240611);
  // Random bit patterns: every exponent.
  for (int i = 0; i < 4000; ++i) {
    const double value = std::bit_cast<double>(random());
    // Infinities and NaN are dropped because users of the samples need finite values: the
    // shortest-text test looks for an 'e', and the fixed-text test takes the binary exponent.
    if (std::isfinite(value)) values.push_back(value);
  }
  // The sizes of a run's figures, 1e-12 to 1e12.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 12);
  for (int i = 0; i < 4000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, power(random));
    values.push_back(i % 2 == 0 ? value : -value);
  }
  // Dyadic fractions, halfway cases at many digits: an odd m / 2^j has
  // exactly j decimals.
  for (int j = 1; j <= 60; ++j) {
    // The shift leaves 24 bits, which a double holds exactly, and the lowest is set to make m odd.
    // std::ldexp then only moves the exponent. With m = 3 and j = 3 the value is 0.375, whose last
    // decimal is a 5 and which is a true tie at 2 decimals.
    const auto m = static_cast<double>((random() >> 40) | 1);
    values.push_back(std::ldexp(m, -j));
  }
  // The doubles nearest to decimal halfway points and their neighbours.
  for (int i = 0; i < 300; ++i) {
    // The appended 5 makes a decimal tie one place earlier: "1234.42" and "5" give 1234.425,
    // halfway at 2 decimals. The fraction is not padded, so the tie falls at 1 to 5 decimals.
    const std::string digits =
        std::to_string(random() % 100000000) + "." + std::to_string(random() % 100000) + "5";
    // The nearest double mostly lies a little above or below the decimal tie, and that side
    // decides the rounding. The two neighbours added next lie on either side of it.
    const double near = std::strtod(digits.c_str(), nullptr);
    values.push_back(near);
    values.push_back(std::nextafter(near, 0.0));
    values.push_back(std::nextafter(near, Max));
  }
  return values;
}

// Long doubles (x87) of every kind.
std::vector<long double> SampleLongDoubles() {
  std::vector<long double> values = {0.0L,
                                     -0.0L,
                                     std::numeric_limits<long double>::denorm_min(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::max(),
                                     -std::numeric_limits<long double>::max(),
                                     1.0L / 3.0L,
                                     -2.0L / 3.0L,
                                     99.996L,
                                     0.125L,
                                     999999999.6L,
                                     1234567890.0L,
                                     0x1.0000254a26502f74p+1L};
  std::mt19937_64 random(20240612);
  // The remainder by 0x7FFF gives 0 to 0x7FFE, which leaves out the exponent of the infinities and
  // NaN.
  for (int i = 0; i < 1500; ++i) {
    // Any exponent; the subnormals have no leading bit.
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
    // The leading bit is stored in this format and must agree with the exponent: set for normal
    // values, clear for subnormals. Random bits alone would give patterns that are no ordinary
    // numbers.
    std::uint64_t significand = random();
    if (exponent == 0)
      significand &= ~(std::uint64_t{1} << 63);
    else
      significand |= std::uint64_t{1} << 63;
    values.push_back(
        LongDoubleOf(extendedtest::ExtendedOfBits(random() % 2 == 0, exponent, significand)));
  }
  // Sizes a run gives.
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-12, 12);
  // A double fills only 53 bits of the significand. The division by 3 in long double fills the
  // lower ones too, so that the digits past a double's are tested.
  for (int i = 0; i < 1500; ++i)
    values.push_back(static_cast<long double>(mantissa(random)) / 3.0L *
                     std::pow(10.0L, power(random)));
  return values;
}

TEST(LibraryAgreementTest, FixedTextsOfDoubles) {
  for (const double value : SampleDoubles()) {
    for (const int decimals : {0, 1, 2, 3, 8, 17, 25})
      ASSERT_EQ(FormatFixedPoint(value, decimals),
                LibraryText(value, std::chars_format::fixed, decimals))
          << Hex(value) << " with " << decimals << " decimals";
    // Down to the last binary digit of the value, where the dyadic
    // fractions have their halfway points.
    if (value == 0) continue;
    // The lowest bit of a normal double is 2^(ilogb - 52), so below 1 this many decimals show the
    // value exactly, and from 1 up 52 are enough. Zero has no binary exponent and is skipped
    // above. The smallest subnormal would ask for 1074 + 52 = 1126 decimals, hence the limit to
    // what FormatFixedPoint accepts.
    const int decimals = std::min(std::max(0, -std::ilogb(value)) + 52, kMaxFixedDecimals);
    ASSERT_EQ(FormatFixedPoint(value, decimals),
              LibraryText(value, std::chars_format::fixed, decimals))
        << Hex(value) << " with " << decimals << " decimals";
  }
}

TEST(LibraryAgreementTest, CsvNumbers) {
  for (const double value : SampleDoubles()) {
    std::string text;
    AppendCsvNumber(text, value);
    ASSERT_EQ(text, LibraryText(value, std::chars_format::general, 17)) << Hex(value);
  }
  // The samples are all finite, so these are checked apart, with both signs of NaN.
  for (const double value :
       {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    std::string text;
    AppendCsvNumber(text, value);
    EXPECT_EQ(text, LibraryText(value, std::chars_format::general, 17));
  }
}

// The three functions are held to the library's three shortest forms: fixed, the shorter of the
// two, and scientific, whose text is taken apart into digits, exponent and sign.
TEST(LibraryAgreementTest, ShortestTexts) {
  for (const double value : SampleDoubles()) {
    ASSERT_EQ(ShortestFixedText(value), LibraryText(value, std::chars_format::fixed)) << Hex(value);
    ASSERT_EQ(ShortestText(value), LibraryPlainText(value)) << Hex(value);
    // The digits and exponent of the library's shortest scientific text.
    const std::string scientific = LibraryText(value, std::chars_format::scientific);
    const auto e = scientific.find('e');
    // Sign and point are dropped, so "1e+15" leaves "1" with exponent 15. ShortestDigits must
    // therefore give no trailing zeros.
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
      if (scientific[i] >= '0' && scientific[i] <= '9') digits += scientific[i];
    const TDecimalDigits shortest = ShortestDigits(value);
    ASSERT_EQ(shortest.Digits, digits) << Hex(value);
    ASSERT_EQ(shortest.Exponent, std::atoi(scientific.c_str() + e + 1)) << Hex(value);
    // The sign is taken from the bit, so that -0.0 counts as negative.
    ASSERT_EQ(shortest.Negative, std::signbit(value)) << Hex(value);
  }
}

TEST(LibraryAgreementTest, FormatFixedOfExtendedReals) {
  // The pairs reach different branches: precision 1 turns scientific as soon as a value rounds to
  // two digits before the point, {20, 40} asks for more digits than the format can tell apart, and
  // {2, 2} often leaves decimals to be filled with zeros.
  const struct {
    int Decimals;
    int Precision;
  } settings[] = {{2, 9}, {0, 1}, {8, 17}, {3, 21}, {20, 40}, {2, 2}};
  for (const long double value : SampleLongDoubles()) {
    const Extended extended = extendedtest::ExtendedOfLongDouble(value);
    for (const auto& s : settings)
      ASSERT_EQ(FormatFixed(extended, s.Decimals, ',', s.Precision),
                LibraryFormatFixed(value, s.Decimals, ',', s.Precision))
          << ExtendedHex(extended) << " with " << s.Decimals << " decimals, precision "
          << s.Precision;
  }
}

TEST(LibraryAgreementTest, ExactDigitsOfExtendedReals) {
  for (const long double value : SampleLongDoubles()) {
    const Extended extended = extendedtest::ExtendedOfLongDouble(value);
    const TBinaryValue binary = TBinaryValue::Of(extended);
    for (const int precision : {1, 2, 17, 21, 64}) {
      // The absolute value is used because the digits carry no sign. The library counts the digits
      // after the point, hence one less than the precision.
      const std::string scientific =
          LibraryText(std::fabs(value), std::chars_format::scientific, precision - 1);
      const auto e = scientific.find('e');
      std::string digits;
      for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
      const TDecimalDigits rounded = SignificantDigits(binary, precision);
      ASSERT_EQ(rounded.Digits, digits) << ExtendedHex(extended) << " to " << precision;
      // Zero has no first significant digit to give an exponent, so only its digits are compared.
      if (value != 0) {
        ASSERT_EQ(rounded.Exponent, std::atoi(scientific.c_str() + e + 1))
            << ExtendedHex(extended) << " to " << precision;
      }
    }
    // The limit keeps the integer part to about 30 digits. Tiny values still pass and must round
    // to zeros at these decimals.
    if (std::fabs(value) < 1e30L) {
      for (const int decimals : {0, 5, 30})
        ASSERT_EQ(FixedDigits(binary, decimals),
                  LibraryText(std::fabs(value), std::chars_format::fixed, decimals))
            << ExtendedHex(extended) << " with " << decimals << " decimals";
    }
  }
}

// What std::from_chars makes of a text, as a read.
TDecimalRead LibraryRead(const std::string& text, bool exponent) {
  double value = 0;
  // The general format takes an exponent if one follows, while the fixed format stops before it:
  // "1e5" reads as 100000 with length 3, or as 1 with length 1.
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value,
                      exponent ? std::chars_format::general : std::chars_format::fixed);
  TDecimalRead read;
  read.Length = static_cast<std::size_t>(end - text.data());
  if (ec == std::errc::invalid_argument) return {0, 0, TDecimalStatus::NotANumber};
  read.Value = value;
  read.Status = TDecimalStatus::Ok;
  // The end pointer is still past the whole number here, so the length holds, but std::from_chars
  // leaves the value untouched at 0.
  if (ec == std::errc::result_out_of_range) {
    // The library leaves out which way: the C library's reading tells.
    const bool large = std::strtod(text.c_str(), nullptr) != 0;
    // Past the upper end std::strtod gives an infinity of either sign, which is not 0; below the
    // lower end it gives 0. So "-1e400" is TooLarge and "1e-400" TooSmall.
    read.Status = large ? TDecimalStatus::TooLarge : TDecimalStatus::TooSmall;
  }
  return read;
}

// A failed ASSERT leaves only this function, so the calling loop goes on to the next text.
void ExpectSameRead(const std::string& text, bool exponent) {
  const TDecimalRead ours = ReadDecimal(text, exponent);
  const TDecimalRead library = LibraryRead(text, exponent);
  ASSERT_EQ(static_cast<int>(ours.Status), static_cast<int>(library.Status)) << '"' << text << '"';
  if (ours.Status == TDecimalStatus::NotANumber) return;
  ASSERT_EQ(ours.Length, library.Length) << '"' << text << '"';
  // Values are compared for Ok alone, as the library gives none when out of range. NaN is left out
  // because its bits may differ between the two.
  if (ours.Status == TDecimalStatus::Ok && !std::isnan(ours.Value)) {
    // Comparing bits tells -0 from 0, which == would not.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(ours.Value), std::bit_cast<std::uint64_t>(library.Value))
        << '"' << text << '"';
  }
}

TEST(LibraryAgreementTest, ReadsDecimalTextsAsTheLibrary) {
  // 800 sevens are about 7.8e799, too large for a double, but with e-700 they come to 7.8e99. The
  // range can thus be judged only after digits and exponent are put together.
  const std::string longDigits(800, '7');
  const std::vector<std::string> texts = {
      "0",
      "-0",
      "1",
      "-1",
      ".5",
      "5.",
      "-.5",
      "00012.50000",
      "1e5",
      "1E5",
      "1e+5",
      "1e-5",
      "1e",
      "1e+",
      "1e-",
      "1ex",
      "1.5.2",
      "+1",
      " 1",
      "-",
      ".",
      "-.",
      "",
      "e5",
      "0x1p3",
      "1_000",
      "inf",
      "-inf",
      "INF",
      "Inf",
      "infinity",
      "-Infinity",
      "INFINITY",
      "infinit",
      "nan",
      "-nan",
      "NaN",
      "NAN(123)",
      "nan(abc_1)",
      "nan(",
      "nan()",
      "nan(a-b)",
      "1e400",
      "-1e400",
      "1e-400",
      "-1e-400",
      "1e-99999999999999999999",
      "1e99999999999999999999",
      "0e999999",
      "0.000e-99999",
      "2.4703282292062327e-324",
      "2.4703282292062328e-324",
      "4.9406564584124654e-324",
      "2.2250738585072011e-308",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "179769313486231580793728971405303415"
      "079934132710037826936173778980444968292764750946649017977587207096330286416692887910946"
      "555547851940402630657488671505820681908902000708383676273854845817711531764475730270069"
      "855571366959622842914819860834936475292719074168444365510704342711559699508093042880177"
      "904174497791.9999",
      "0." + longDigits,
      longDigits,
      longDigits + "e-700",
      "9007199254740993",
      "9007199254740993.0000000000000000000000000000001",
      "0.1",
      "0.3",
      "123456.789e-3"};
  // Each text is read both ways, since one such as "1e400" is too large with its exponent and
  // simply 1 without it.
  for (const std::string& text : texts) {
    ExpectSameRead(text, true);
    ExpectSameRead(text, false);
  }
  // The texts the program writes and reads back, and cut short.
  for (const double value : SampleDoubles()) {
    for (const std::string& text :
         {LibraryPlainText(value), LibraryText(value, std::chars_format::general, 17),
          LibraryText(value, std::chars_format::scientific, 25),
          LibraryText(value, std::chars_format::fixed, 3)}) {
      ExpectSameRead(text, true);
      ExpectSameRead(text, false);
      // Half a text often ends in the middle of a number: "5e-324" becomes "5e-", which must read
      // as 5 with length 1, and "0" becomes the empty text, which is no number.
      ExpectSameRead(text.substr(0, text.size() / 2), true);
    }
  }
}

}  // namespace

#endif
