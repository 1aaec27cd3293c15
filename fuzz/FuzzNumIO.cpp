// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the numeric entry field with the ranges of the window's
// parameter panel. The first byte picks a field; the rest, split at new
// lines, are texts written into it one after the other (as a paste does).
//
// After every write it checks, against a grammar written out here anew:
//   - the field holds an accepted text whose number lies within its range;
//   - an accepted text in range is kept as written, any other text gives way
//     to the text the field held before (the put-back text);
//   - the grammar itself reads every raw byte string as the oracle does;
//   - every change the field reports carries a number within the range and
//     equal to the number of its text (glibc's strtod, correctly rounded).
// Any failed check aborts, so libFuzzer keeps the input.
#include <QApplication>
#include <QByteArray>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "NumberGrammar.h"
#include "TNumIO.h"

namespace {

struct TFieldRange {
  double Low;
  double High;
  const char* StartText;
};

// The eight fields of the panel: m, k, f, u, x0, v0, F, w.
constexpr TFieldRange kFields[] = {{0, 10, "0.5"},  {0, 100, "10.0"}, {0, 100, "0.0"},
                                   {0, 1, "0.0"},   {-10, 10, "2.0"}, {-100, 100, "0.0"},
                                   {0, 100, "0.0"}, {0, 50, "0.0"}};

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "FINDING: %s: \"%s\"\n", what, text.c_str());
  std::abort();
}

// The grammar: leading blanks, then nothing, or an optional sign and one or
// more digits and points with at most one point. Beyond the largest double:
// refused.
std::optional<double> Oracle(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);
  if (rest.empty()) return 0.0;
  std::string number;
  if (rest[0] == '+' || rest[0] == '-') {
    if (rest[0] == '-') number = "-";
    rest.remove_prefix(1);
    if (rest.empty()) return std::nullopt;
  }
  int points = 0;
  bool digits = false;
  for (char c : rest) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  if (points > 1) return std::nullopt;
  if (!digits) return 0.0;
  number += rest;
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size()) Fail("strtod stopped early", number);
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_numio";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TFieldRange& range = kFields[data[0] % 8];
  TNumIO field;
  field.SetRangeHigh(range.High);
  field.SetRangeLow(range.Low);
  field.setText(QString::fromLatin1(range.StartText));

  // What reaches the model: the number of every reported change.
  QObject::connect(&field, &TNumIO::OnChange, [&range](TNumIO* sender) {
    const double value = sender->Value();
    const std::string text = Bytes(sender->text());
    if (!(value >= range.Low && value <= range.High))
      Fail("a value out of range reached the model", text);
    const std::optional<double> expected = Oracle(text);
    if (!expected) Fail("a change reported for a refused text", text);
    if (*expected != value) Fail("the reported number differs from the text's", text);
  });

  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view raw = input.substr(start, end - start);
    if (ParseNumIOText(raw) != Oracle(raw))
      Fail("the grammar and the oracle differ", std::string(raw));
    const QString before = field.text();
    const QString written =
        QString::fromUtf8(input.data() + start, static_cast<qsizetype>(end - start));
    field.setText(written);
    const QString after = field.text();

    // The field's text, whatever was written, is an accepted one in range.
    const std::optional<double> held = Oracle(Bytes(after));
    if (!held || !(*held >= range.Low && *held <= range.High))
      Fail("the field holds a text that is not accepted", Bytes(after));
    if (ParseNumIOText(Bytes(after)) != held)
      Fail("the grammar reads the held text differently", Bytes(after));

    const std::optional<double> wanted = Oracle(Bytes(written));
    const bool accept = wanted && *wanted >= range.Low && *wanted <= range.High;
    if (accept && after != written) Fail("an accepted text was not kept", Bytes(written));
    if (!accept && after != before)
      Fail("a refused text did not give way to the last one", Bytes(written));
    start = end + 1;
  }
  return 0;
}
