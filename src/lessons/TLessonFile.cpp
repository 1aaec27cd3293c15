// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "FileFailureReason.h"
#include "NumberGrammar.h"
#include "ShippedLessons.h"
#include "TFileWriter.h"
#include "TLessonError.h"

namespace {

[[noreturn]] void Fail(const QString& fileName, const QString& problem) {
  throw TLessonError(
      QCoreApplication::translate("TLessonFile", "Nie można otworzyć lekcji „%1”: %2")
          .arg(fileName, problem));
}

// The line and column (both from 1, the column in characters) of the
// character where the JSON parser stopped: QJsonParseError's offset lies
// just past it.
std::pair<int, int> LineAndColumn(const QByteArray& bytes, qsizetype offset) {
  offset = std::clamp<qsizetype>(offset - 1, 0, bytes.size());
  const QByteArray before = bytes.left(offset);
  const int line = static_cast<int>(before.count('\n')) + 1;
  const qsizetype lineStart = before.lastIndexOf('\n') + 1;
  const int column = static_cast<int>(QString::fromUtf8(before.mid(lineStart)).size()) + 1;
  return {line, column};
}

QString TextOf(const QJsonValue& value, const QString& fileName, const QString& key) {
  if (!value.isString())
    Fail(fileName,
         QCoreApplication::translate("TLessonFile", "wartość klucza „%1” nie jest tekstem")
             .arg(key));
  return value.toString();
}

// The text of a parameter: a text of the grammar, or a JSON number as its
// shortest text.
QString ParameterText(const QJsonValue& value, const QString& fileName, const QString& key) {
  QString text;
  if (value.isDouble()) {
    const double number = value.toDouble();
    if (!std::isfinite(number))
      Fail(fileName, QCoreApplication::translate(
                         "TLessonFile", "parametr „%1” nie jest liczbą, którą przyjmuje pole")
                         .arg(key));
    text = QString::fromStdString(ShortestNumIOText(number));
  } else if (value.isString()) {
    text = value.toString();
  } else {
    Fail(fileName, QCoreApplication::translate("TLessonFile",
                                               "parametr „%1” nie jest ani tekstem, ani liczbą")
                       .arg(key));
  }
  const QByteArray utf8 = text.toUtf8();
  if (!ParseNumIOText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))))
    Fail(fileName, QCoreApplication::translate(
                       "TLessonFile",
                       "wartość „%1” parametru „%2” nie jest liczbą, którą przyjmuje pole "
                       "(zapis dziesiętny z kropką, bez wykładnika)")
                       .arg(text, key));
  return text;
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What the file at `status` is, when it is not an ordinary file.
QString NotRegularReason(const struct stat& status) {
  const char* what = QT_TRANSLATE_NOOP("TLessonFile", "to nie jest zwykły plik");
  if (S_ISDIR(status.st_mode))
    what = QT_TRANSLATE_NOOP("TLessonFile", "to nie jest zwykły plik, lecz folder");
  else if (S_ISFIFO(status.st_mode))
    what = QT_TRANSLATE_NOOP("TLessonFile", "to nie jest zwykły plik, lecz potok nazwany (FIFO)");
  else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    what = QT_TRANSLATE_NOOP("TLessonFile", "to nie jest zwykły plik, lecz urządzenie");
  else if (S_ISSOCK(status.st_mode))
    what = QT_TRANSLATE_NOOP("TLessonFile", "to nie jest zwykły plik, lecz gniazdo");
  return QCoreApplication::translate("TLessonFile", what);
}

[[noreturn]] void FailTooLarge(const QString& fileName) {
  Fail(fileName, QCoreApplication::translate(
                     "TLessonFile", "plik jest większy niż 1 MB, a tak dużej lekcji nie ma"));
}

// The descriptor of an open file, closed when it goes.
class TDescriptor {
 public:
  explicit TDescriptor(int descriptor) : FDescriptor(descriptor) {}
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    if (FDescriptor >= 0) ::close(FDescriptor);
  }
  int Get() const { return FDescriptor; }

 private:
  int FDescriptor;
};

// At most MaxSize + 1 bytes of the ordinary file at `path`. Nothing but an
// ordinary file is read: a folder, a named pipe, a device or a socket is
// refused at once, without waiting for anything to be written to it (the
// file is opened without blocking and checked on its descriptor, so that
// it cannot be swapped between the check and the reading).
QByteArray ReadRegularFile(const QString& path, const QString& fileName) {
  const QByteArray native = QFile::encodeName(path);
  struct stat status {};
  // Looked at before it is opened: opening a device may already do something.
  if (::stat(native.constData(), &status) != 0) Fail(fileName, SystemReason(errno));
  if (!S_ISREG(status.st_mode)) Fail(fileName, NotRegularReason(status));
  const TDescriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Fail(fileName, SystemReason(errno));
  if (::fstat(file.Get(), &status) != 0) Fail(fileName, SystemReason(errno));
  if (!S_ISREG(status.st_mode)) Fail(fileName, NotRegularReason(status));
  if (status.st_size > TLessonFile::MaxSize) FailTooLarge(fileName);
  QByteArray bytes(TLessonFile::MaxSize + 1, Qt::Uninitialized);
  qsizetype size = 0;
  while (size < bytes.size()) {
    const ssize_t got =
        ::read(file.Get(), bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(fileName, SystemReason(errno));
    }
    size += got;
  }
  bytes.truncate(size);
  return bytes;
}

TLesson::TWindowState WindowState(const QJsonObject& windows, const QString& name,
                                  const QString& fileName) {
  if (!windows.contains(name)) return TLesson::TWindowState::Unnamed;
  const QJsonValue window = windows.value(name);
  if (!window.isObject() || !window.toObject().value(QStringLiteral("open")).isBool())
    Fail(fileName,
         QCoreApplication::translate(
             "TLessonFile", "okno „%1” nie mówi, czy jest otwarte (\"open\": true lub false)")
             .arg(name));
  return window.toObject().value(QStringLiteral("open")).toBool() ? TLesson::TWindowState::Open
                                                                  : TLesson::TWindowState::Closed;
}

}  // namespace

TLesson TLessonFile::Read(const QString& path) {
  const QString fileName = QFileInfo(path).fileName();
  // The shipped lessons are compiled in: only Qt's resources hold them.
  if (IsShippedLesson(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(fileName, file.errorString());
    return Parse(file.read(MaxSize + 1), fileName);
  }
  return Parse(ReadRegularFile(path, fileName), fileName);
}

TLesson TLessonFile::Parse(const QByteArray& bytes, const QString& fileName) {
  if (bytes.size() > MaxSize) FailTooLarge(fileName);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    const auto [line, column] = LineAndColumn(bytes, error.offset);
    Fail(fileName, QCoreApplication::translate(
                       "TLessonFile", "to nie jest poprawny JSON (%1, wiersz %2, kolumna %3)")
                       .arg(error.errorString())
                       .arg(line)
                       .arg(column));
  }
  const QString otherFormat =
      QCoreApplication::translate("TLessonFile", "to nie jest plik lekcji programu Wavorin");
  if (!document.isObject()) Fail(fileName, otherFormat);
  const QJsonObject root = document.object();
  if (root.value(QStringLiteral("format")).toString() != QLatin1String(Format))
    Fail(fileName, otherFormat);
  const QJsonValue version = root.value(QStringLiteral("version"));
  if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
      version.toDouble() < 1)
    Fail(fileName, QCoreApplication::translate(
                       "TLessonFile", "wersja formatu nie jest liczbą całkowitą od 1 w górę"));
  if (version.toDouble() > Version)
    Fail(fileName,
         QCoreApplication::translate("TLessonFile",
                                     "plik ma wersję %1 formatu, a ten program czyta wersje do %2; "
                                     "potrzebny jest nowszy program")
             .arg(version.toDouble())
             .arg(Version));

  TLesson lesson;
  lesson.Json = root;
  if (root.contains(QStringLiteral("title")))
    lesson.Title = TextOf(root.value(QStringLiteral("title")), fileName, QStringLiteral("title"));
  if (root.contains(QStringLiteral("description")))
    lesson.Description =
        TextOf(root.value(QStringLiteral("description")), fileName, QStringLiteral("description"));

  const QJsonValue parametersValue = root.value(QStringLiteral("parameters"));
  if (!parametersValue.isObject())
    Fail(fileName, QCoreApplication::translate("TLessonFile", "brak obiektu „parameters”"));
  const QJsonObject parameters = parametersValue.toObject();
  for (const QString& key : parameters.keys()) {
    if (std::find(TLesson::ParameterKeys.begin(), TLesson::ParameterKeys.end(), key) ==
        TLesson::ParameterKeys.end())
      Fail(fileName,
           QCoreApplication::translate("TLessonFile",
                                       "nieznany parametr „%1” (znane to m, k, f, u, x0, v0, F, w)")
               .arg(key));
  }
  for (std::size_t i = 0; i < TLesson::ParameterKeys.size(); ++i) {
    const QString key = QString::fromLatin1(TLesson::ParameterKeys[i]);
    if (!parameters.contains(key))
      Fail(fileName, QCoreApplication::translate("TLessonFile", "brak parametru „%1”").arg(key));
    lesson.Texts[i] = ParameterText(parameters.value(key), fileName, key);
  }

  if (root.contains(QStringLiteral("windows"))) {
    if (!root.value(QStringLiteral("windows")).isObject())
      Fail(fileName, QCoreApplication::translate("TLessonFile",
                                                 "wartość klucza „windows” nie jest obiektem"));
    const QJsonObject windows = root.value(QStringLiteral("windows")).toObject();
    lesson.Graphs = WindowState(windows, QStringLiteral("graphs"), fileName);
    lesson.Resonance = WindowState(windows, QStringLiteral("resonance"), fileName);
    const QJsonValue tab = windows.value(QStringLiteral("graphs")).toObject().value("tab");
    if (!tab.isUndefined()) lesson.GraphsTab = TextOf(tab, fileName, QStringLiteral("tab"));
  }

  if (root.contains(QStringLiteral("translations"))) {
    const QJsonValue translations = root.value(QStringLiteral("translations"));
    if (!translations.isObject())
      Fail(fileName, QCoreApplication::translate(
                         "TLessonFile", "wartość klucza „translations” nie jest obiektem"));
    // Every language's texts are read, whichever the window shows: the
    // window switches between them, and a save writes all of them back.
    const QJsonObject all = translations.toObject();
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
      if (!entry.value().isObject())
        Fail(fileName,
             QCoreApplication::translate("TLessonFile", "tłumaczenie „%1” nie jest obiektem")
                 .arg(entry.key()));
      const QJsonObject texts = entry.value().toObject();
      TLessonTexts& translation = lesson.Translations[entry.key()];
      if (texts.contains(QStringLiteral("title")))
        translation.Title = TextOf(texts.value(QStringLiteral("title")), fileName, "title");
      if (texts.contains(QStringLiteral("description")))
        translation.Description =
            TextOf(texts.value(QStringLiteral("description")), fileName, "description");
    }
  }
  return lesson;
}

QByteArray TLessonFile::Bytes(const TLesson& lesson) {
  QJsonObject root = lesson.Json;
  root.insert(QStringLiteral("format"), QLatin1String(Format));
  root.insert(QStringLiteral("version"), Version);
  // The file's own texts, and each translation's where it came from (with
  // the keys the program does not know that a translation holds).
  root.insert(QStringLiteral("title"), lesson.Title);
  root.insert(QStringLiteral("description"), lesson.Description);
  if (!lesson.Translations.empty()) {
    QJsonObject translations = root.value(QStringLiteral("translations")).toObject();
    for (const auto& [language, texts] : lesson.Translations) {
      QJsonObject entry = translations.value(language).toObject();
      if (texts.Title) entry.insert(QStringLiteral("title"), *texts.Title);
      if (texts.Description) entry.insert(QStringLiteral("description"), *texts.Description);
      translations.insert(language, entry);
    }
    root.insert(QStringLiteral("translations"), translations);
  }
  QJsonObject parameters;
  for (std::size_t i = 0; i < TLesson::ParameterKeys.size(); ++i)
    parameters.insert(QString::fromLatin1(TLesson::ParameterKeys[i]), lesson.Texts[i]);
  root.insert(QStringLiteral("parameters"), parameters);

  QJsonObject windows = root.value(QStringLiteral("windows")).toObject();
  const auto put = [&windows](const QString& name, TLesson::TWindowState state,
                              const QString& tab) {
    if (state == TLesson::TWindowState::Unnamed) return;
    QJsonObject window = windows.value(name).toObject();
    window.insert(QStringLiteral("open"), state == TLesson::TWindowState::Open);
    if (!tab.isEmpty()) window.insert(QStringLiteral("tab"), tab);
    windows.insert(name, window);
  };
  put(QStringLiteral("graphs"), lesson.Graphs, lesson.GraphsTab);
  put(QStringLiteral("resonance"), lesson.Resonance, QString());
  if (!windows.isEmpty()) root.insert(QStringLiteral("windows"), windows);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void TLessonFile::Write(const QString& path, const TLesson& lesson) {
  const QByteArray bytes = Bytes(lesson);
  const int error = TFileWriter::Write(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (error != 0)
    throw TLessonError(
        QCoreApplication::translate("TLessonFile", "Nie można zapisać lekcji w pliku „%1”: %2")
            .arg(QFileInfo(path).fileName(), FileFailureReason(path, error)));
}

QByteArray TLessonFile::Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray TLessonFile::FileDigest(const QString& path) {
  try {
    const QByteArray bytes = ReadRegularFile(path, QFileInfo(path).fileName());
    if (bytes.size() > MaxSize) return {};
    return Digest(bytes);
  } catch (const TLessonError&) {
    return {};
  }
}
