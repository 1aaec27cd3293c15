// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers on the command line of the tools: the whole argument must be the
// number, in the C locale's notation.
#include <string>

// How reading an argument as a number went.
enum class TReadResult {
  Ok,
  NotANumber,  // not a number, or something after it
  OutOfRange   // a number, but beyond what the type holds
};

// A double (which may still be a NaN or an infinity: check it where it
// matters).
TReadResult ReadDouble(const char* text, double& value);

// A whole number.
TReadResult ReadInteger(const char* text, long long& value);

// An argument as messages show it: in double quotes, control characters as
// '?', and a long one cut after kQuotedLength bytes (at a character's start)
// with "..." and its full length in bytes.
std::string Quoted(const char* text);
inline constexpr std::size_t kQuotedLength = 40;
