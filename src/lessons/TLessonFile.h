// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "TLesson.h"

// The lesson file (.wavorin): UTF-8 JSON, one object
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
// shortest text). "title", "description", "windows" and "translations" may
// be left out. Keys the program does not know are kept in TLesson::Json
// and written back; an unknown parameter is an error.
class TLessonFile {
 public:
  static constexpr const char* Format = "wavorin-lesson";
  static constexpr int Version = 1;
  // The largest file read, in bytes.
  static constexpr qint64 MaxSize = 1024 * 1024;
  static constexpr const char* Extension = ".wavorin";

  // Reads the lesson at `path`: a shipped lesson (a resource) or an ordinary
  // file; anything else (a folder, a named pipe, a device, a socket) is
  // refused at once, without reading from it. The lesson holds its own
  // title and description and those of every translation.
  // Throws TLessonError naming the file and the problem.
  static TLesson Read(const QString& path);

  // The lesson in `bytes` of the file `fileName` (used in the messages).
  static TLesson Parse(const QByteArray& bytes, const QString& fileName);

  // The file's bytes for `lesson`: its Json with the lesson's own keys
  // written over, indented. The own title and description go to "title"
  // and "description", each translation's into "translations".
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
