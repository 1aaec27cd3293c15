// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers on the command line of the test and measuring tools: the whole
// argument must be the number, in the C locale's notation.
#include <charconv>
#include <cstring>

// A double (which may still be a NaN or an infinity: check it where it
// matters). False when the text is not a number or has anything after it.
inline bool ReadDouble(const char* text, double& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end;
}

// A whole number. False when the text is not one or has anything after it.
inline bool ReadInteger(const char* text, long long& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end;
}
