// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Numbers on the command line of the tools: the whole argument must be the
// number, in the C locale's notation.
#include <cstddef>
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

// Reads the value of the oscillator's parameter `name` from `text` into
// `value`. Returns the reason for refusing it ("k is negative: \"-1\""), or
// an empty text when it is taken: a finite double, and not below `lowest`
// (-0 counts as 0; minus infinity bounds nothing).
std::string ReadParameter(const std::string& name, const char* text, double lowest, double& value);

// An argument as messages show it, safe to print on a terminal: in double
// quotes; a control character (C0, DEL, or C1 as the bytes of its UTF-8
// form) and every byte that is not part of well-formed UTF-8 as \xHH (two
// lower-case hexadecimal digits); a backslash as \\ and a double quote as
// \"; all other UTF-8 as it is. What stands between the quotes is at most
// kQuotedLength bytes: a longer one is cut before the escape or character
// that would go beyond it, and "..." and the argument's full length in
// bytes follow the closing quote.
std::string Quoted(const char* text);
inline constexpr std::size_t kQuotedLength = 40;
