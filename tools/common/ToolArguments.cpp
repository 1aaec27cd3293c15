// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolArguments.h"

#include <charconv>
#include <cstring>

namespace {

template <typename T>
TReadResult Read(const char* text, T& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  if (ptr != end || ec == std::errc::invalid_argument) return TReadResult::NotANumber;
  if (ec == std::errc::result_out_of_range) return TReadResult::OutOfRange;
  return TReadResult::Ok;
}

bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TReadResult ReadDouble(const char* text, double& value) { return Read(text, value); }

TReadResult ReadInteger(const char* text, long long& value) { return Read(text, value); }

std::string Quoted(const char* text) {
  const std::size_t length = std::strlen(text);
  std::size_t shown = length;
  if (length > kQuotedLength) {
    shown = kQuotedLength;
    while (shown > 0 && ContinuationByte(text[shown])) --shown;
  }
  std::string quoted = "\"";
  for (std::size_t i = 0; i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    quoted += c < 0x20 || c == 0x7F ? '?' : text[i];
  }
  quoted += '"';
  if (shown < length) quoted += "... (" + std::to_string(length) + " bytes)";
  return quoted;
}
