// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the lesson file reader on arbitrary bytes.
//
// Every input is either refused with a TLessonError (any other exception or
// crash is a finding) or read as a lesson whose eight texts the fields'
// grammar accepts. A lesson read is written out and read again: the second
// reading must give the same texts, title, description and windows, and its
// parameters the same bits.
// Any failed check aborts, so libFuzzer keeps the input.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "NumberGrammar.h"
#include "TLessonError.h"
#include "TLessonFile.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "FINDING: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TLesson lesson;
  try {
    lesson = TLessonFile::Parse(bytes, QStringLiteral("fuzz.wavorin"));
  } catch (const TLessonError& error) {
    if (!error.Message().contains(QStringLiteral("„fuzz.wavorin”"))) Fail("message without file");
    return 0;
  }
  for (const QString& text : lesson.Texts) {
    const QByteArray utf8 = text.toUtf8();
    if (!ParseNumIOText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
      Fail("a text the grammar refuses was read");
  }
  TLesson again;
  try {
    again = TLessonFile::Parse(TLessonFile::Bytes(lesson), QStringLiteral("fuzz.wavorin"));
  } catch (const TLessonError&) {
    Fail("a lesson written out is refused");
  }
  if (again.Texts != lesson.Texts) Fail("texts changed");
  if (again.Title != lesson.Title || again.Description != lesson.Description)
    Fail("title or description changed");
  if (again.Translations != lesson.Translations) Fail("translations changed");
  if (again.Graphs != lesson.Graphs || again.Resonance != lesson.Resonance ||
      again.GraphsTab != lesson.GraphsTab)
    Fail("windows changed");
  if (!again.Parameters().SameAs(lesson.Parameters())) Fail("parameters changed");
  return 0;
}
