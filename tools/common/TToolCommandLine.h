// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// What a tool's command line asks for once its options are read.
enum class TToolAction {
  Run,      // go on with Values() and the options
  Help,     // --help or -h
  Version,  // --version or -v
  Refused   // misuse
};

// A tool's command line: --help/-h, --version/-v, the tool's own options
// with a value ("--threads 4" or "--threads=4") and its values, in any order.
// An argument starting with "--", or "-" and a letter ("-inf" and "-nan"
// aside, which are numbers), is an option; an unknown option, an option given
// twice and an option without its value are refused. "--" ends the options:
// every argument after it is a value, even "-x", "-e5" or "--help".
class TToolCommandLine {
 public:
  // `usage` is the usage line without its new line; `help` the text that
  // follows it in --help; `valueOptions` the names of the tool's options
  // that take a value ("--threads").
  TToolCommandLine(std::string program, std::string usage, std::string help,
                   const std::vector<std::string>& valueOptions, int argc, char** argv);

  TToolAction Action() const { return FAction; }
  const std::vector<const char*>& Values() const { return FValues; }
  // The value given to an option, or nullptr when the option was not given.
  const char* Option(const std::string& name) const;

  // For Help and Version: prints the text on standard output and returns 0,
  // or 1 when it could not be written. For Refused: prints the message and
  // the usage on standard error and returns 2.
  int Finish() const;
  // Prints "<program>: <message>" and the usage on standard error; returns 2.
  int Refuse(const std::string& message) const;

 private:
  std::string FProgram;
  std::string FUsage;
  std::string FHelp;
  std::string FRefusal;
  TToolAction FAction = TToolAction::Run;
  std::vector<const char*> FValues;
  std::vector<std::pair<std::string, const char*>> FOptions;
};
