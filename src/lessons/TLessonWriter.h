// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "TLesson.h"

// Writes the lesson file format that TLessonReader reads.
class TLessonWriter {
 public:
  // The file's bytes for `lesson`: its Json with the lesson's own keys
  // written over, indented (IndentedJson). The own title and description go
  // to "title" and "description", each translation's into "translations",
  // each beside the keys the program does not know.
  static std::string Bytes(const TLesson& lesson);
};
