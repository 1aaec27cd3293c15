// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndentedJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "ShortestText.h"

namespace {

// Indents by four spaces a level. The level must not be negative, because the cast to an unsigned
// size would turn it into a huge count.
void AppendIndent(std::string& out, int level) {
  out.append(static_cast<std::size_t>(4 * level), ' ');
}

void AppendString(std::string& out, const std::string& text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Where char is signed, bytes of multi-byte characters are negative and would pass the test
    // below 0x20; the unsigned copy prevents that.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += Hex[byte >> 4];
          out += Hex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The shorter of the decimal and the exponent form of the shortest digits
// of `value` (a tie goes to the decimal one).
void AppendDouble(std::string& out, double value) {
  // JSON has no spelling for infinities and NaN.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  constexpr double Limit = 9223372036854775808.0;  // 2^63
  // Whole values print without a fraction, 5.0 as "5". The range test must precede the cast, which
  // is undefined for values outside int64; 2^63 itself is already too large, while -2^63 still
  // fits.
  if (value == std::trunc(value) && value >= -Limit && value < Limit) {
    out += std::to_string(static_cast<std::int64_t>(value));
    return;
  }
  const TDecimalDigits shortest = ShortestDigits(value);
  const bool negative = shortest.Negative;
  const std::string& digits = shortest.Digits;
  const int exponent = shortest.Exponent;
  // For 12.5 the digits are "125" and the exponent 1, so two digits stand before the point.
  const int point = exponent + 1;  // digits before the decimal point
  const int count = static_cast<int>(digits.size());
  // How many characters more the exponent form takes than the digits
  // alone, against which the decimal form's padding is weighed.
  int bias = 4;
  if (count <= point && count > 1)
    ++bias;
  else if (count == 1 && point <= 0)
    --bias;
  // 0.001 has point -2 and bias 3: 3 <= 3, a tie with "1e-03", so it stays decimal. 0.0001 gives 4
  // > 3 and becomes "1e-04".
  const bool decimal =
      point <= 0 ? 1 - point <= bias : (point <= count ? true : point <= count + bias);
  if (negative) out += '-';
  if (decimal) {
    if (point <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-point), '0');
      out += digits;
    } else if (point >= count) {
      out += digits;
      out.append(static_cast<std::size_t>(point - count), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(point));
      out += '.';
      out += digits.substr(static_cast<std::size_t>(point));
    }
    return;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out += digits.substr(1);
  }
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  // The exponent has at least two digits.
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

// The text in UTF-16, whose order of code units orders an object's keys (it
// differs from the order of UTF-8 bytes only between the characters beyond
// U+FFFF and those from U+E000 up).
std::u16string Utf16(const std::string& text) {
  std::u16string units;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For C3 A9 that leaves 3, and the loop makes it 0xE9.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k)
      point =
          (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    i += static_cast<std::size_t>(length);
    // Beyond U+FFFF a character takes a surrogate pair: U+1F600 becomes D83D DE00.
    if (point >= 0x10000) {
      point -= 0x10000;
      units += static_cast<char16_t>(0xD800 + (point >> 10));
      units += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
      units += static_cast<char16_t>(point);
    }
  }
  return units;
}

// Writes a value without indenting its first line or ending its last; the caller does both, which
// lets a nested object open on its key's line.
void AppendValue(std::string& out, const nlohmann::json& value, int level) {
  using TType = nlohmann::json::value_t;
  switch (value.type()) {
    case TType::object: {
      out += "{\n";
      // The pointers refer to keys inside the object, which must stay unchanged meanwhile. Keys
      // are unique, so the UTF-16 text alone decides the order.
      std::vector<std::pair<std::u16string, const std::string*>> keys;
      for (auto member = value.begin(); member != value.end(); ++member)
        keys.emplace_back(Utf16(member.key()), &member.key());
      std::sort(keys.begin(), keys.end());
      std::size_t left = keys.size();
      for (const auto& [order, key] : keys) {
        AppendIndent(out, level + 1);
        AppendString(out, *key);
        out += ": ";
        AppendValue(out, value.at(*key), level + 1);
        // Counting down leaves the last member without a comma, as JSON requires.
        out += --left > 0 ? ",\n" : "\n";
      }
      AppendIndent(out, level);
      out += '}';
      break;
    }
    case TType::array: {
      out += "[\n";
      std::size_t left = value.size();
      for (const nlohmann::json& element : value) {
        AppendIndent(out, level + 1);
        AppendValue(out, element, level + 1);
        out += --left > 0 ? ",\n" : "\n";
      }
      AppendIndent(out, level);
      out += ']';
      break;
    }
    case TType::string:
      AppendString(out, value.get_ref<const std::string&>());
      break;
    case TType::boolean:
      out += value.get<bool>() ? "true" : "false";
      break;
    case TType::number_integer:
      out += std::to_string(value.get<std::int64_t>());
      break;
    case TType::number_unsigned: {
      const auto number = value.get<std::uint64_t>();
      // Larger numbers go through double and come out rounded: 2^64-1 is written as
      // 18446744073709552000.
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        out += std::to_string(number);
      else
        AppendDouble(out, static_cast<double>(number));
      break;
    }
    case TType::number_float:
      AppendDouble(out, value.get<double>());
      break;
    default:  // null, and what a parsed file never holds
      out += "null";
      break;
  }
}

}  // namespace

// Starts the recursion at level 0 and ends the text with a newline.
std::string IndentedJson(const nlohmann::json& value) {
  std::string out;
  AppendValue(out, value, 0);
  out += '\n';
  return out;
}
