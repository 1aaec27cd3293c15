// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A lesson's title and description in one language of its "translations"
// (the file's {"en": {"title": …, "description": …}}). A text the
// translation leaves out is absent: the lesson's own text shows instead.
struct TLessonTexts {
  std::optional<QString> Title;
  std::optional<QString> Description;

  friend bool operator==(const TLessonTexts&, const TLessonTexts&) = default;
};
