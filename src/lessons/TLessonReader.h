// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>

#include "TLesson.h"
#include "TLessonProblem.h"

// Reads the lesson file format (.wavorin): UTF-8 JSON, one object
//
//   {"format": "wavorin-lesson", "version": 1, "title": "Rezonans",
//    "description": "Markdown", "parameters": {"m": "0.5", "k": "8", "f": "0.1",
//    "u": "0", "x0": "0", "v0": "0", "F": "1", "w": "4"},
//    "windows": {"graphs": {"open": true, "tab": "x(t)"},
//                "resonance": {"open": false}},
//    "translations": {"en": {"title": "Resonance", "description": "…"}}}
//
// "format", "version" and all eight "parameters" are required; a parameter
// is a text of the entry fields' grammar or a JSON number (read as its
// shortest text), and its value lies in the panel field's range
// (TParameterTable). "title", "description", "windows" and "translations"
// may be left out. Keys the program does not know are kept in TLesson::Json
// and written back (TLessonWriter); an unknown parameter is a problem.
class TLessonReader {
 public:
  static constexpr const char* Format = "wavorin-lesson";
  static constexpr int Version = 1;
  // The largest file read, in bytes.
  static constexpr std::size_t MaxSize = 1024 * 1024;
  // Objects and arrays nested deeper than this are no lesson file.
  static constexpr int MaxDepth = 1024;

  // The lesson in `bytes`, with its own title and description and those of
  // every translation; or the first problem found, with what it concerns.
  static std::variant<TLesson, TLessonProblem> Read(std::string_view bytes);
};
