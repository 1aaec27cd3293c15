// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvNumber.h"

#include <charconv>
#include <system_error>

// std::to_chars ignores the locale.
void AppendCsvNumber(std::string& out, double value) {
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  if (error == std::errc()) out.append(buffer, end);
}
