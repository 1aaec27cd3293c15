// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "TLesson.h"
#include "TLessonProblem.h"
#include "TLessonReader.h"

// Lesson files (.wavorin) on disk and in the resources: their bytes read
// and written whole, handed to the Qt-free reader and writer
// (TLessonReader, TLessonWriter), and their problems in the window's
// language, each naming the file.
class TLessonFile {
 public:
  // The largest file read, in bytes.
  static constexpr qint64 MaxSize = static_cast<qint64>(TLessonReader::MaxSize);
  static constexpr const char* Extension = ".wavorin";

  // Reads the lesson at `path`: a shipped lesson (a resource) or an ordinary
  // file; anything else (a folder, a named pipe, a device, a socket) is
  // refused at once, without reading from it. The lesson holds its own
  // title and description and those of every translation; a value outside
  // its field's range is refused with the whole file (TLessonReader).
  // Throws TLessonError naming the file and the problem.
  static TLesson Read(const QString& path);

  // The lesson in `bytes` of the file `fileName` (used in the messages).
  static TLesson Parse(const QByteArray& bytes, const QString& fileName);

  // `problem` of the file `fileName` in words, in the window's language.
  static QString Message(const TLessonProblem& problem, const QString& fileName);

  // The file's bytes for `lesson` (TLessonWriter).
  static QByteArray Bytes(const TLesson& lesson);

  // Writes `lesson` to `path` whole or not at all (TFileWriter): after a
  // failure any earlier file of that name is as it was. Throws TLessonError
  // naming the file and the reason.
  static void Write(const QString& path, const TLesson& lesson);

  // SHA-256 of a lesson file's bytes: what the file held when it was opened
  // or saved, to tell later whether the file on disk is still that one.
  static QByteArray Digest(const QByteArray& bytes);

  // The Digest of the ordinary file at `path` as it is now, read as Read
  // reads it; empty when there is none there or it cannot be read (not an
  // ordinary file, over MaxSize, no permission).
  static QByteArray FileDigest(const QString& path);
};
