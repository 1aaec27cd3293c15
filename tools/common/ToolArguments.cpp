// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolArguments.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <system_error>

#include "DecimalReader.h"
#include "ShortestText.h"

namespace {

bool ContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of `s` (of
// `available` bytes), or 0 when it is none: no overlong form, no surrogate,
// nothing above U+10FFFF.
std::size_t SequenceLength(const unsigned char* s, std::size_t available) {
  // Reads the first byte unchecked, so `available` must be at least 1.
  const unsigned char lead = s[0];
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms of ASCII, so the two-byte leads begin at C2. A lone
  // continuation byte, 80 to BF, ends in the last branch with 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // surrogates U+D800 to U+DFFF
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // The length is tested first, which keeps s[1] and the loop below within the available bytes.
  if (available < length || s[1] < low || s[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!ContinuationByte(s[i])) return 0;
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  static const char Digits[] = "0123456789abcdef";
  out += "\\x";
  out += Digits[byte >> 4];
  out += Digits[byte & 0x0F];
}

// How the `length` bytes at `s` (one ASCII byte, one well-formed UTF-8
// sequence, or one stray byte) are shown.
std::string Shown(const unsigned char* s, std::size_t length, bool wellFormed) {
  std::string shown;
  // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8. Where C2 is the text's last byte,
  // s[1] reads the terminating null.
  const bool control = s[0] < 0x20 || s[0] == 0x7F || (s[0] == 0xC2 && s[1] < 0xA0);
  if (!wellFormed || control) {
    for (std::size_t i = 0; i < length; ++i) AppendEscaped(shown, s[i]);
  } else if (s[0] == '\\' || s[0] == '"') {
    shown += '\\';
    shown += static_cast<char>(s[0]);
  } else {
    shown.append(reinterpret_cast<const char*>(s), length);
  }
  return shown;
}

}  // namespace

TReadResult ReadDouble(const char* text, double& value) {
  const std::string_view argument(text);
  const TDecimalRead read = ReadDecimal(argument, true);
  // The length is tested before the range, so a number with something after it is not a number
  // even when it is also out of range. `value` is written only on Ok.
  if (read.Status == TDecimalStatus::NotANumber || read.Length != argument.size())
    return TReadResult::NotANumber;
  if (read.Status != TDecimalStatus::Ok) return TReadResult::OutOfRange;
  value = read.Value;
  return TReadResult::Ok;
}

TReadResult ReadInteger(const char* text, long long& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  // An empty text leaves ptr at the end, so the error code is needed as well. On overflow ptr
  // stands after the last digit: twenty nines are out of range, but twenty nines and an "x" are
  // not a number.
  if (ptr != end || ec == std::errc::invalid_argument) return TReadResult::NotANumber;
  if (ec == std::errc::result_out_of_range) return TReadResult::OutOfRange;
  return TReadResult::Ok;
}

std::string ReadParameter(const std::string& name, const char* text, double lowest, double& value) {
  switch (ReadDouble(text, value)) {
    case TReadResult::NotANumber:
      return name + " is not a number: " + Quoted(text);
    case TReadResult::OutOfRange:
      return name + " is out of the range of a double: " + Quoted(text);
    case TReadResult::Ok:
      break;
  }
  // Must come before the comparison, since a NaN is not below anything and would pass it. `value`
  // has already been overwritten when this or the next check refuses.
  if (!std::isfinite(value)) return name + " is not finite: " + Quoted(text);
  if (value < lowest) {
    if (lowest == 0) return name + " is negative: " + Quoted(text);
    return name + " is below " + ShortestText(lowest) + ": " + Quoted(text);
  }
  return {};
}

// Goes through the text piece by piece, taking one whole UTF-8 sequence or one stray byte at a
// time, so no character or escape is ever split.
std::string Quoted(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  const std::size_t length = std::strlen(text);
  std::string inside;
  std::size_t i = 0;
  while (i < length) {
    const std::size_t sequence = SequenceLength(bytes + i, length - i);
    const std::size_t taken = sequence > 0 ? sequence : 1;
    const std::string shown = Shown(bytes + i, taken, sequence > 0);
    // The limit counts bytes as shown: a control byte takes 4. After 39 plain letters a two-byte
    // character would make 41, so the text is cut at 39.
    if (inside.size() + shown.size() > kQuotedLength) break;
    inside += shown;
    i += taken;
  }
  std::string quoted = "\"" + inside + "\"";
  // `i` falls short of the end only after a cut. The count is of the argument's own bytes, not of
  // the escaped ones.
  if (i < length) quoted += "... (" + std::to_string(length) + " bytes)";
  return quoted;
}
