// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command line. It has three options of its own: --help (-h)
// and --version (-v) print and end the program without a window; --language
// pl|en chooses the language of this run (not remembered). The
// window system's standard options (-platform, -display, -style, ...) pass
// on to the application object. One argument besides options is a lesson
// file that the window opens. Anything else is refused.
//
// Parsing needs no application object and no display, so it runs before
// the window system is touched.
class TCommandLine {
 public:
  // What the entry does after parsing.
  enum class TAction {
    Run,      // open the window
    Help,     // print Output to standard output, end with Status 0
    Version,  // print Output to standard output, end with Status 0
    Refused,  // print Output to standard error, end with Status 2
  };

  // Exit status for a refused command line.
  static constexpr int kUsageStatus = 2;

  // Parses the arguments; the first one is the program's own name.
  explicit TCommandLine(const QStringList& arguments);

  // The arguments of main() as text, in the locale's encoding.
  static QStringList Arguments(int argc, const char* const* argv);

  TAction Action() const { return FAction; }

  // The lesson file to open (for Run), as given; empty for none.
  const QString& LessonFile() const { return FLessonFile; }

  // The text to print (empty for Run), ending with a new line.
  const QString& Output() const { return FOutput; }

  // The language of this run (TLanguage::Choose), in which Output is written.
  const QString& Language() const { return FLanguage; }

  // The program's exit status for Help, Version and Refused.
  int Status() const { return FAction == TAction::Refused ? kUsageStatus : 0; }

  // Exit status when Output could not be written (a full disk, a closed pipe).
  static constexpr int kWriteFailedStatus = 1;
  // The message for standard error when Output could not be written, for
  // the system's `reason`; ends with a new line.
  QString WriteFailedMessage(const QString& reason) const;

 private:
  // A text of the command line in the run's language.
  QString Text(const char* source) const;

  TAction FAction = TAction::Run;
  QString FProgram;
  QString FOutput;
  QString FLanguage;
  QString FLessonFile;
};
