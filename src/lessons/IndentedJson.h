// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The text of `value` in the layout lesson files have always been written
// in: four spaces a level, one key or element a line, an object's keys in
// the order of their UTF-16 code units, an empty object or array over two
// lines, a newline at the end. Strings escape only the quote, the backslash and
// the control characters (\n and its kin, else \u00xx); everything else is
// written as its UTF-8. A whole number within 64 bits is written as an
// integer, any other number in the shorter of its decimal and exponent
// forms (shortest digits that read back as the same double, exponent with
// at least two digits: 1e-05), and a number that is not finite as null.
std::string IndentedJson(const nlohmann::json& value);
