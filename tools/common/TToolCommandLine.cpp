// SPDX-License-Identifier: GPL-3.0-or-later
#include "TToolCommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "ToolArguments.h"
#include "ToolOutput.h"
#include "WavorinVersion.h"

namespace {

// "-inf", "-nan", "-Infinity", ...: numbers, which the tools refuse as not
// finite rather than as unknown options.
bool NonFiniteNumber(const char* text) {
  // The caller has already seen the leading '-', so reading starts after it. Only the beginning is
  // compared, in lower case: "-Infinity" matches through "inf".
  std::string lower;
  for (const char* c = text + 1; *c != '\0'; ++c)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return lower.rfind("inf", 0) == 0 || lower.rfind("nan", 0) == 0;
}

// "--" (the end of the options) counts as an option too.
bool IsOption(const char* text) {
  // An empty argument leaves here as a value. So, further down, do "-", "-5" and "-.5", where no
  // letter follows the dash.
  if (text[0] != '-') return false;
  if (text[1] == '-') return true;
  return std::isalpha(static_cast<unsigned char>(text[1])) != 0 && !NonFiniteNumber(text);
}

}  // namespace

// Reads everything in one pass and goes on after a misuse, so that a later --help is still seen;
// FRefusal keeps the first reason only. FValues and FOptions hold pointers into argv, which must
// outlive this object.
TToolCommandLine::TToolCommandLine(std::string program, std::string usage, std::string help,
                                   const std::vector<std::string>& valueOptions, int argc,
                                   char** argv)
    : FProgram(std::move(program)), FUsage(std::move(usage)), FHelp(std::move(help)) {
  bool wantsHelp = false;
  bool version = false;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (optionsEnded || !IsOption(arg)) {
      FValues.push_back(arg);
      continue;
    }
    // Only the first "--" is dropped; a second one is caught by the test above and becomes a
    // value.
    if (std::strcmp(arg, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      wantsHelp = true;
      continue;
    }
    if (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0) {
      version = true;
      continue;
    }
    // "--threads=4" splits into "--threads" and "4", while "--threads=" gives an empty value, not
    // a missing one. "--help=x" fails the exact comparisons above and is refused here as unknown.
    const char* equals = std::strchr(arg, '=');
    const std::string name = equals != nullptr ? std::string(arg, equals) : std::string(arg);
    if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end()) {
      if (FRefusal.empty()) FRefusal = "unknown option " + Quoted(name.c_str());
      continue;
    }
    const char* value = equals != nullptr ? equals + 1 : nullptr;
    // The next argument is taken whatever it looks like: in "--threads --help" the value is
    // "--help" and no help is shown.
    if (value == nullptr && i + 1 < argc) value = argv[++i];
    if (value == nullptr) {
      if (FRefusal.empty()) FRefusal = name + " needs a value";
      continue;
    }
    // Checked after the value is consumed, so the second value does not end up among the plain
    // ones.
    if (Option(name) != nullptr) {
      if (FRefusal.empty()) FRefusal = name + " is given twice";
      continue;
    }
    FOptions.emplace_back(name, value);
  }
  // Help wins over everything, as it explains what went wrong.
  if (wantsHelp)
    FAction = TToolAction::Help;
  else if (!FRefusal.empty())
    FAction = TToolAction::Refused;
  else if (version)
    FAction = TToolAction::Version;
}

const char* TToolCommandLine::Option(const std::string& name) const {
  for (const auto& [optionName, value] : FOptions)
    if (optionName == name) return value;
  return nullptr;
}

int TToolCommandLine::Finish() const {
  switch (FAction) {
    case TToolAction::Help:
      std::printf("%s\n%s", FUsage.c_str(), FHelp.c_str());
      break;
    case TToolAction::Version:
      std::printf("%s (Wavorin) %s\n", FProgram.c_str(), WAVORIN_VERSION);
      break;
    case TToolAction::Refused:
      // Leaves at once with 2; the other actions share the output check below.
      return Refuse(FRefusal);
    case TToolAction::Run:
      break;
  }
  return OutputWritten(FProgram.c_str()) ? 0 : 1;
}

int TToolCommandLine::Refuse(const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n%s\nTry '%s --help' for more information.\n", FProgram.c_str(),
               message.c_str(), FUsage.c_str(), FProgram.c_str());
  return 2;
}
