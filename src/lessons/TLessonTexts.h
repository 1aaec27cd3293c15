// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// A lesson's title and description in one language of its "translations"
// (the file's {"en": {"title": …, "description": …}}), UTF-8. A text the
// translation leaves out is absent: the lesson's own text shows instead.
struct TLessonTexts {
  std::optional<std::string> Title;
  std::optional<std::string> Description;

  friend bool operator==(const TLessonTexts&, const TLessonTexts&) = default;
};
