// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "TSoftExtended.h"

// The text of a floating literal read as the compiler reads an `L` literal
// for the x87 type: the exact value correctly rounded to the 80-bit format,
// to nearest with ties to even. Decimal ("9.81", ".5", "1e-15", "2.",
// "1'000.5") and hexadecimal ("0x1.921fb54442d1846ap+1", exponent required)
// texts without a sign or suffix; digit separators are skipped. Too large a
// value gives infinity, too small a one 0, as the compiler's rounding does.
// A decimal text keeps its first MaxDigits significant digits exactly; any
// further non-zero digit counts only as "a little more". That is exact for
// every text: a halfway point between two neighbours of the format has at
// most 11516 significant digits, so no text cut after MaxDigits digits can
// have one between its cut value and its true value.
class TExtendedLiteral {
 public:
  static constexpr int MaxDigits = 12000;

  // The value of `text`, or nothing when it is not such a literal.
  static constexpr std::optional<TSoftExtended> Parse(std::string_view text);

 private:
  // A non-negative whole number of up to Limbs * 32 bits, enough for
  // MaxDigits digits and the powers of 10 and 5 of the format's range.
  class TBig {
   public:
    static constexpr int Limbs = 1280;
    constexpr TBig() = default;
    constexpr explicit TBig(std::uint32_t value) {
      FLimb[0] = value;
      FSize = value != 0 ? 1 : 0;
    }
    constexpr bool Zero() const { return FSize == 0; }
    constexpr int BitLength() const {
      if (FSize == 0) return 0;
      return (FSize - 1) * 32 + 32 - std::countl_zero(FLimb[FSize - 1]);
    }
    constexpr bool Bit(int index) const {
      const int limb = index / 32;
      return limb < FSize && ((FLimb[limb] >> (index % 32)) & 1) != 0;
    }
    // True when any bit below `index` is set.
    constexpr bool AnyBelow(int index) const {
      for (int i = 0; i < FSize && i * 32 < index; ++i) {
        const int bits = index - i * 32;
        const std::uint32_t mask = bits >= 32 ? ~0u : (1u << bits) - 1;
        if ((FLimb[i] & mask) != 0) return true;
      }
      return false;
    }
    constexpr void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
      std::uint64_t carry = addend;
      for (int i = 0; i < FSize; ++i) {
        const std::uint64_t t = std::uint64_t{FLimb[i]} * factor + carry;
        FLimb[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      if (carry != 0) FLimb[FSize++] = static_cast<std::uint32_t>(carry);
    }
    constexpr void ShiftLeft(int bits) {
      if (FSize == 0 || bits == 0) return;
      const int limbs = bits / 32;
      const int rest = bits % 32;
      const int size = FSize + limbs + 1;
      for (int i = size - 1; i >= 0; --i) {
        const int from = i - limbs;
        const std::uint32_t high = from >= 0 && from < FSize ? FLimb[from] : 0;
        const std::uint32_t low = from - 1 >= 0 && from - 1 < FSize ? FLimb[from - 1] : 0;
        FLimb[i] = rest == 0 ? high : (high << rest) | (low >> (32 - rest));
      }
      FSize = size;
      Trim();
    }
    constexpr void ShiftRightOne() {
      for (int i = 0; i < FSize; ++i) {
        const std::uint32_t next = i + 1 < FSize ? FLimb[i + 1] : 0;
        FLimb[i] = (FLimb[i] >> 1) | (next << 31);
      }
      Trim();
    }
    // -1, 0 or 1 as *this is below, equal to or above `other`.
    constexpr int CompareWith(const TBig& other) const {
      if (FSize != other.FSize) return FSize < other.FSize ? -1 : 1;
      for (int i = FSize - 1; i >= 0; --i) {
        if (FLimb[i] != other.FLimb[i]) return FLimb[i] < other.FLimb[i] ? -1 : 1;
      }
      return 0;
    }
    // *this -= other, with other not above *this.
    constexpr void Subtract(const TBig& other) {
      std::int64_t borrow = 0;
      for (int i = 0; i < FSize; ++i) {
        std::int64_t t = std::int64_t{FLimb[i]} - (i < other.FSize ? other.FLimb[i] : 0) - borrow;
        borrow = t < 0 ? 1 : 0;
        if (t < 0) t += std::int64_t{1} << 32;
        FLimb[i] = static_cast<std::uint32_t>(t);
      }
      Trim();
    }
    // The bits from `low` up, at most 128 of them.
    constexpr TSoftExtended::TWide BitsFrom(int low) const {
      TSoftExtended::TWide r = 0;
      for (int i = 127; i >= 0; --i) r = (r << 1) | (Bit(low + i) ? 1 : 0);
      return r;
    }

   private:
    constexpr void Trim() {
      while (FSize > 0 && FLimb[FSize - 1] == 0) --FSize;
    }
    std::uint32_t FLimb[Limbs] = {};
    int FSize = 0;
  };

  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr std::uint32_t Power(std::uint32_t base, long exponent) {
    std::uint32_t r = 1;
    for (long i = 0; i < exponent; ++i) r *= base;
    return r;
  }
  static constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // Reads [+-]digits at `text` into `exponent` (saturated far beyond the
  // format's range); false when there is no digit.
  static constexpr bool ReadExponent(std::string_view text, long& exponent);
  static constexpr std::optional<TSoftExtended> ParseDecimal(std::string_view text);
  static constexpr std::optional<TSoftExtended> ParseHex(std::string_view text);
};

constexpr bool TExtendedLiteral::ReadExponent(std::string_view text, long& exponent) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] == '\'') continue;
    if (!IsDigit(text[i])) return false;
    if (value < 100000000) value = value * 10 + (text[i] - '0');
  }
  exponent = negative ? -value : value;
  return true;
}

constexpr std::optional<TSoftExtended> TExtendedLiteral::Parse(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHex(text.substr(2));
  }
  return ParseDecimal(text);
}

constexpr std::optional<TSoftExtended> TExtendedLiteral::ParseDecimal(std::string_view text) {
  // The significant digits as a whole number D, the value D * 10^scale.
  TBig digits;
  int kept = 0;
  std::uint32_t pending = 0;  // digits not yet in `digits`, up to 9 of them
  std::uint32_t pendingScale = 1;
  bool beyond = false;  // a non-zero digit past the kept ones
  long scale = 0;
  bool point = false;
  bool anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') continue;
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    anyDigit = true;
    if (kept == 0 && c == '0') {
      if (point) --scale;
      continue;
    }
    if (kept < MaxDigits) {
      pending = pending * 10 + static_cast<std::uint32_t>(c - '0');
      pendingScale *= 10;
      if (pendingScale == 1000000000) {
        digits.MultiplyAdd(pendingScale, pending);
        pending = 0;
        pendingScale = 1;
      }
      ++kept;
      if (point) --scale;
    } else {
      beyond = beyond || c != '0';
      if (!point) ++scale;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (pendingScale > 1) digits.MultiplyAdd(pendingScale, pending);
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
    long exponent = 0;
    if (!ReadExponent(text.substr(i + 1), exponent)) return std::nullopt;
    scale += exponent;
  }
  if (kept == 0) return TSoftExtended();
  // 10^(scale + kept - 1) <= value < 10^(scale + kept).
  if (scale + kept - 1 > 4933) return TSoftExtended::Infinity(false);
  if (scale + kept <= -4951) return TSoftExtended();  // below half the smallest subnormal

  if (scale >= 0) {
    for (long n = 0; n < scale; n += 9)
      digits.MultiplyAdd(scale - n >= 9 ? 1000000000 : Power(10, scale - n), 0);
    const int length = digits.BitLength();
    const int low = length > 128 ? length - 128 : 0;
    return TSoftExtended::Rounded(false, digits.BitsFrom(low), low, digits.AnyBelow(low) || beyond);
  }
  // D / 5^n * 2^-n: a quotient of 127 or 128 bits by binary long division.
  TBig five(1);
  for (long n = 0; n < -scale; n += 13)
    five.MultiplyAdd(Power(5, -scale - n >= 13 ? 13 : -scale - n), 0);
  const int shift = 127 + five.BitLength() - digits.BitLength();
  TBig& remainder = digits;
  TBig divisor = five;
  if (shift >= 0) {
    remainder.ShiftLeft(shift);
  } else {
    divisor.ShiftLeft(-shift);
  }
  divisor.ShiftLeft(127);
  TSoftExtended::TWide quotient = 0;
  for (int bit = 127; bit >= 0; --bit) {
    quotient <<= 1;
    if (remainder.CompareWith(divisor) >= 0) {
      remainder.Subtract(divisor);
      quotient |= 1;
    }
    divisor.ShiftRightOne();
  }
  return TSoftExtended::Rounded(false, quotient, static_cast<int>(scale) - shift,
                                !remainder.Zero() || beyond);
}

constexpr std::optional<TSoftExtended> TExtendedLiteral::ParseHex(std::string_view text) {
  // Up to 32 significant hexadecimal digits (128 bits) exactly; the value
  // sig * 2^scale.
  TSoftExtended::TWide sig = 0;
  int kept = 0;
  bool beyond = false;
  long scale = 0;
  bool point = false;
  bool anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\'') continue;
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    const int d = HexDigit(c);
    if (d < 0) break;
    anyDigit = true;
    if (kept == 0 && d == 0) {
      if (point) scale -= 4;
      continue;
    }
    if (kept < 32) {
      sig = (sig << 4) | static_cast<unsigned>(d);
      ++kept;
      if (point) scale -= 4;
    } else {
      beyond = beyond || d != 0;
      if (!point) scale += 4;
    }
  }
  if (!anyDigit || i == text.size() || (text[i] != 'p' && text[i] != 'P')) return std::nullopt;
  long exponent = 0;
  if (!ReadExponent(text.substr(i + 1), exponent)) return std::nullopt;
  scale += exponent;
  if (sig == 0) return TSoftExtended();
  if (scale > 20000) return TSoftExtended::Infinity(false);
  if (scale < -20000) return TSoftExtended();
  return TSoftExtended::Rounded(false, sig, static_cast<int>(scale), beyond);
}

// The literal suffix of the software type: 9.81_extended is 9.81L's value,
// worked out by the compiler from the literal's characters.
consteval TSoftExtended operator""_extended(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  const std::optional<TSoftExtended> value = TExtendedLiteral::Parse({text, length});
  if (!value) throw "not a floating literal";
  return *value;
}
