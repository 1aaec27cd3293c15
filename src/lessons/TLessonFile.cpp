// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <variant>

#include "FileFailureReason.h"
#include "ShippedLessons.h"
#include "TFileWriter.h"
#include "TLessonError.h"
#include "TLessonReader.h"
#include "TLessonWriter.h"

namespace {

// Reads and writes lesson files and turns failures into a TLessonError whose text names the file.
// Read takes resource paths through QFile and other paths through ReadRegularFile, and both give
// their bytes to Parse, where TLessonReader returns either a lesson or a problem that Message puts
// into words. Both sources hand over at most MaxSize + 1 bytes, so the reader can see that a file
// is over the limit. Write builds the bytes before it calls TFileWriter. FileDigest shares
// ReadRegularFile but answers a failed read with an empty result.
[[noreturn]] void Fail(const QString& fileName, const QString& problem) {
  throw TLessonError(
      QCoreApplication::translate("TLessonFile", "Nie można otworzyć lekcji „%1”: %2")
          .arg(fileName, problem));
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// The JSON parser's own words for what a text is not.
QString SyntaxText(TLessonProblem::TSyntax syntax) {
  using TSyntax = TLessonProblem::TSyntax;
  // Only the error code is filled in, because errorString() picks its words by the code and does
  // not use the offset.
  QJsonParseError error{};
  switch (syntax) {
    case TSyntax::IllegalValue:
      error.error = QJsonParseError::IllegalValue;
      break;
    case TSyntax::UnterminatedObject:
      error.error = QJsonParseError::UnterminatedObject;
      break;
    case TSyntax::MissingNameSeparator:
      error.error = QJsonParseError::MissingNameSeparator;
      break;
    case TSyntax::UnterminatedArray:
      error.error = QJsonParseError::UnterminatedArray;
      break;
    case TSyntax::MissingValueSeparator:
      error.error = QJsonParseError::MissingValueSeparator;
      break;
    case TSyntax::IllegalNumber:
      error.error = QJsonParseError::IllegalNumber;
      break;
    case TSyntax::TerminationByNumber:
      error.error = QJsonParseError::TerminationByNumber;
      break;
    case TSyntax::IllegalEscapeSequence:
      error.error = QJsonParseError::IllegalEscapeSequence;
      break;
    case TSyntax::IllegalUtf8String:
      error.error = QJsonParseError::IllegalUTF8String;
      break;
    case TSyntax::UnterminatedString:
      error.error = QJsonParseError::UnterminatedString;
      break;
    case TSyntax::MissingObject:
      error.error = QJsonParseError::MissingObject;
      break;
    case TSyntax::DeepNesting:
      error.error = QJsonParseError::DeepNesting;
      break;
    case TSyntax::GarbageAtEnd:
      error.error = QJsonParseError::GarbageAtEnd;
      break;
  }
  return error.errorString();
}

// What is wrong with a lesson file's contents, after "Nie można otworzyć
// lekcji „…”: ".
QString ProblemText(const TLessonProblem& problem) {
  using TKind = TLessonProblem::TKind;
  const QString key = Utf8(problem.Key);
  switch (problem.Kind) {
    case TKind::TooLarge:
      return QCoreApplication::translate("TLessonFile",
                                         "plik jest większy niż 1 MB, a tak dużej lekcji nie ma");
    case TKind::NotJson:
      // Each arg() fills the lowest-numbered marker left, so the calls must stay in the order
      // syntax, line, column.
      return QCoreApplication::translate("TLessonFile",
                                         "to nie jest poprawny JSON (%1, wiersz %2, kolumna %3)")
          .arg(SyntaxText(problem.Syntax))
          .arg(problem.Line)
          .arg(problem.Column);
    case TKind::NotLesson:
      return QCoreApplication::translate("TLessonFile", "to nie jest plik lekcji programu Wavorin");
    case TKind::BadVersion:
      return QCoreApplication::translate("TLessonFile",
                                         "wersja formatu nie jest liczbą całkowitą od 1 w górę");
    case TKind::NewerVersion:
      // Version is a double, which arg() writes in its short general form: 2.0 appears as "2".
      return QCoreApplication::translate(
                 "TLessonFile",
                 "plik ma wersję %1 formatu, a ten program czyta wersje do %2; "
                 "potrzebny jest nowszy program")
          .arg(problem.Version)
          .arg(TLessonReader::Version);
    case TKind::NotText:
      return QCoreApplication::translate("TLessonFile", "wartość klucza „%1” nie jest tekstem")
          .arg(key);
    case TKind::NoParameters:
      return QCoreApplication::translate("TLessonFile", "brak obiektu „parameters”");
    case TKind::UnknownParameter:
      return QCoreApplication::translate(
                 "TLessonFile", "nieznany parametr „%1” (znane to m, k, f, u, x0, v0, F, w)")
          .arg(key);
    case TKind::MissingParameter:
      return QCoreApplication::translate("TLessonFile", "brak parametru „%1”").arg(key);
    case TKind::NumberNotAccepted:
      return QCoreApplication::translate("TLessonFile",
                                         "parametr „%1” nie jest liczbą, którą przyjmuje pole")
          .arg(key);
    case TKind::NeitherTextNorNumber:
      return QCoreApplication::translate("TLessonFile",
                                         "parametr „%1” nie jest ani tekstem, ani liczbą")
          .arg(key);
    case TKind::TextNotAccepted:
      // Both texts go in by one arg() call, which fills the markers in a single pass. With two
      // calls, a value written as "%2" in the file would itself be taken for a marker.
      return QCoreApplication::translate(
                 "TLessonFile",
                 "wartość „%1” parametru „%2” nie jest liczbą, którą przyjmuje pole "
                 "(zapis dziesiętny z kropką, bez wykładnika)")
          .arg(Utf8(problem.Text), key);
    case TKind::OutOfRange:
      break;  // a message of its own (Message)
    case TKind::WindowWithoutOpen:
      return QCoreApplication::translate(
                 "TLessonFile", "okno „%1” nie mówi, czy jest otwarte (\"open\": true lub false)")
          .arg(key);
    case TKind::WindowsNotObject:
      return QCoreApplication::translate("TLessonFile",
                                         "wartość klucza „windows” nie jest obiektem");
    case TKind::TranslationsNotObject:
      return QCoreApplication::translate("TLessonFile",
                                         "wartość klucza „translations” nie jest obiektem");
    case TKind::TranslationNotObject:
      return QCoreApplication::translate("TLessonFile", "tłumaczenie „%1” nie jest obiektem")
          .arg(key);
  }
  // Reached for OutOfRange, which Message() words itself without calling this function.
  return {};
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What the file at `status` is, when it is not an ordinary file.
QString NotRegularReason(const struct stat& status) {
  // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them as they
  // are; the translate() call at the end looks up the one chosen.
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
  // Goes through ProblemText so that a file refused by its size on disk gets the same words as one
  // refused by the reader.
  TLessonProblem problem;
  problem.Kind = TLessonProblem::TKind::TooLarge;
  Fail(fileName, ProblemText(problem));
}

// The descriptor of an open file, closed when it goes.
class TDescriptor {
 public:
  explicit TDescriptor(int descriptor) : FDescriptor(descriptor) {}
  // A copy would close the same descriptor twice, and the second close could hit a file opened
  // since under the same number.
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    // A failed open leaves a negative number here, and there is nothing to close.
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
  // The flags matter if the path has come to name something else since stat(). O_NONBLOCK lets a
  // named pipe open without waiting for a writer, and O_NOCTTY keeps a terminal from becoming the
  // process's controlling one. O_CLOEXEC keeps the descriptor out of programs the process
  // executes.
  const TDescriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.Get() < 0) Fail(fileName, SystemReason(errno));
  // Overwrites the status taken by path with that of the file really opened; the checks below must
  // use this one.
  if (::fstat(file.Get(), &status) != 0) Fail(fileName, SystemReason(errno));
  if (!S_ISREG(status.st_mode)) Fail(fileName, NotRegularReason(status));
  // Refuses a large file before the buffer is allocated. The size can still grow after this, so
  // the loop below has a limit of its own.
  if (status.st_size > TLessonFile::MaxSize) FailTooLarge(fileName);
  // The one byte over MaxSize tells a file that is too large from one of exactly MaxSize bytes.
  // The buffer may start uninitialized because truncate() below cuts off what read() did not fill.
  QByteArray bytes(TLessonFile::MaxSize + 1, Qt::Uninitialized);
  qsizetype size = 0;
  // One read() may return fewer bytes than asked for, so reading goes on from `size` until the end
  // of the file or a full buffer.
  while (size < bytes.size()) {
    const ssize_t got =
        ::read(file.Get(), bytes.data() + size, static_cast<std::size_t>(bytes.size() - size));
    if (got == 0) break;
    if (got < 0) {
      // A signal came before any byte was read, which is no failure of the file: the same read is
      // tried again.
      if (errno == EINTR) continue;
      Fail(fileName, SystemReason(errno));
    }
    size += got;
  }
  bytes.truncate(size);
  return bytes;
}

}  // namespace

TLesson TLessonFile::Read(const QString& path) {
  // Messages show the name without its folders.
  const QString fileName = QFileInfo(path).fileName();
  // The shipped lessons are compiled in: only Qt's resources hold them.
  if (IsShippedLesson(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail(fileName, file.errorString());
    // Reads one byte over the limit, as ReadRegularFile does, so the reader's size check works for
    // resources too.
    return Parse(file.read(MaxSize + 1), fileName);
  }
  return Parse(ReadRegularFile(path, fileName), fileName);
}

QString TLessonFile::Message(const TLessonProblem& problem, const QString& fileName) {
  // This kind needs five texts in a sentence of its own, so it is handled before the general
  // wording. The markers are matched by number: the value is %2 and the parameter's key %3.
  if (problem.Kind == TLessonProblem::TKind::OutOfRange)
    return QCoreApplication::translate(
               "TLessonFile",
               "Nie można otworzyć lekcji „%1”: wartość %2 parametru „%3” leży poza zakresem "
               "pola, od %4 do %5")
        .arg(fileName, Utf8(problem.Text), Utf8(problem.Key), Utf8(problem.Low),
             Utf8(problem.High));
  return QCoreApplication::translate("TLessonFile", "Nie można otworzyć lekcji „%1”: %2")
      .arg(fileName, ProblemText(problem));
}

TLesson TLessonFile::Parse(const QByteArray& bytes, const QString& fileName) {
  // The view borrows from `bytes`, which outlives the call. The length is passed along, so a zero
  // byte in the file does not cut the text short.
  auto read = TLessonReader::Read(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (auto* problem = std::get_if<TLessonProblem>(&read))
    throw TLessonError(Message(*problem, fileName));
  // Moved out of the variant to spare a copy of the lesson with its whole JSON object.
  return std::get<TLesson>(std::move(read));
}

QByteArray TLessonFile::Bytes(const TLesson& lesson) {
  return QByteArray::fromStdString(TLessonWriter::Bytes(lesson));
}

void TLessonFile::Write(const QString& path, const TLesson& lesson) {
  // The bytes are complete before the file is touched, and this local keeps them alive for the
  // view passed to the writer.
  const QByteArray bytes = Bytes(lesson);
  const int error = TFileWriter::Write(
      QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  // The writer reports failure by a nonzero code, not by an exception; the code and the path
  // together give the reason shown.
  if (error != 0)
    throw TLessonError(
        QCoreApplication::translate("TLessonFile", "Nie można zapisać lekcji w pliku „%1”: %2")
            .arg(QFileInfo(path).fileName(), FileFailureReason(path, error)));
}

QByteArray TLessonFile::Digest(const QByteArray& bytes) {
  // The result is 32 raw bytes, not hexadecimal text. Even an empty file has such a digest, so it
  // cannot be confused with the empty result FileDigest gives on failure.
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray TLessonFile::FileDigest(const QString& path) {
  try {
    const QByteArray bytes = ReadRegularFile(path, QFileInfo(path).fileName());
    // Reached with MaxSize + 1 bytes when the file grew after its size was checked. A digest of
    // that cut-off part would not stand for the whole file.
    if (bytes.size() > MaxSize) return {};
    return Digest(bytes);
  } catch (const TLessonError&) {
    // The message is dropped, so a caller sees only that there is no digest, not why.
    return {};
  }
}
