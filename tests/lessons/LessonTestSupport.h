// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A lesson file's text with the parameters given, and the rest as small as
// the format allows.
inline QByteArray LessonText(const char* parameters = R"("m": "0.5", "k": "8", "f": "0.1",
    "u": "0", "x0": "0", "v0": "0", "F": "1", "w": "4")",
                             const char* rest = R"("title": "Rezonans")") {
  return QByteArray(R"({"format": "wavorin-lesson", "version": 1, )") + rest +
         R"(, "parameters": {)" + parameters + "}}";
}

// Writes `bytes` to `path`; whether it worked.
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
