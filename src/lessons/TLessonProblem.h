// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Why a lesson file's bytes are not a lesson this program can open, as a
// value: what is wrong and the parts of the file it concerns. The window
// words it in its language and adds the file's name.
struct TLessonProblem {
  enum class TKind {
    TooLarge,               // over the largest lesson file
    NotJson,                // Syntax at Line and Column
    NotLesson,              // no object with "format": "wavorin-lesson"
    BadVersion,             // "version" is no whole number from 1 up
    NewerVersion,           // Version, newer than the program reads
    NotText,                // the value of Key is no text
    NoParameters,           // no "parameters" object
    UnknownParameter,       // Key
    MissingParameter,       // Key
    NumberNotAccepted,      // parameter Key is a number the fields take not
    NeitherTextNorNumber,   // parameter Key
    TextNotAccepted,        // Text of parameter Key is not in the fields' grammar
    OutOfRange,             // Text of parameter Key lies outside Low to High
    WindowWithoutOpen,      // window Key does not say whether it is open
    WindowsNotObject,       // "windows" is no object
    TranslationsNotObject,  // "translations" is no object
    TranslationNotObject,   // translation Key is no object
  };

  // What a text is not as JSON; the parser's own wording of each.
  enum class TSyntax {
    IllegalValue,
    UnterminatedObject,
    MissingNameSeparator,
    UnterminatedArray,
    MissingValueSeparator,
    IllegalNumber,
    TerminationByNumber,
    IllegalEscapeSequence,
    IllegalUtf8String,
    UnterminatedString,
    MissingObject,
    DeepNesting,
    GarbageAtEnd,
  };

  TKind Kind = TKind::NotLesson;
  std::string Key;   // a parameter's, a window's, a key's or a language's name
  std::string Text;  // a parameter's value as the file has it
  std::string Low;   // a field's range, as the shortest texts of its ends
  std::string High;
  double Version = 0;  // the file's format version
  TSyntax Syntax = TSyntax::IllegalValue;
  int Line = 0;    // from 1
  int Column = 0;  // from 1, in characters

  friend bool operator==(const TLessonProblem&, const TLessonProblem&) = default;
};
