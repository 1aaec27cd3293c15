// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include "TLanguage.h"

#include "WavorinVersion.h"

namespace {

// Options that the window system reads from the command line itself; they
// are accepted here and left for the application object.
const char* const kWindowSystemOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "display",
    "style",           "stylesheet",         "session",       "geometry"};
// These take no value, so an argument that follows one of them is still read on its own, for
// example as the lesson file.
const char* const kWindowSystemFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The macro only marks the text for the translators; the translation happens in Text, once the
// language of the run is known.
const char* const kHelpText = QT_TRANSLATE_NOOP(
    "TCommandLine",
    "Użycie: %1 [opcje] [PLIK]\n"
    "Wavorin: symulacja i animacja oscylatora mechanicznego (klocek na sprężynie\n"
    "z tarciem, siłą lepkości i harmoniczną siłą wymuszającą).\n"
    "Bez opcji otwiera okno programu; z PLIKIEM (lekcja .wavorin) otwiera\n"
    "w nim tę lekcję.\n"
    "\n"
    "Opcje:\n"
    "  -h, --help     wyświetla tę pomoc i kończy działanie\n"
    "  -v, --version  wyświetla wersję programu i kończy działanie\n"
    "  --language <pl|en>\n"
    "                 język programu w tym uruchomieniu (polski, angielski)\n"
    "\n"
    "Przyjmuje też standardowe opcje systemu okien Qt (np. -platform, -style).\n");

}  // namespace

// Works in a fixed order: declare the options, parse, choose the language, then decide the action.
// Each refusal returns at once, before FLessonFile is set, so a refused command line names no
// lesson.
TCommandLine::TCommandLine(const QStringList& arguments) {
  // Only the file name is kept for messages: "/usr/bin/wavorin" becomes "wavorin". An empty list,
  // possible when argc is 0, falls back to a fixed name.
  FProgram =
      arguments.isEmpty() ? QStringLiteral("wavorin") : QFileInfo(arguments.first()).fileName();
  const QString& program = FProgram;

  QCommandLineParser parser;
  // Without this mode "-platform" would be taken as a cluster of one-letter options, starting with
  // "p", instead of one long name.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption language(QStringLiteral("language"), QString(),
                                    QStringLiteral("language"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(language);
  // Declaring these with a value makes the parser consume the next argument too; otherwise "xcb"
  // in "-platform xcb" would count as a lesson file.
  for (const char* name : kWindowSystemOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kWindowSystemFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // Unlike process(), parse() reports a failure by its result and does not end the program. It
  // skips the first element as the program's name, so an empty list is replaced by one holding
  // that name.
  const bool parsed = parser.parse(arguments.isEmpty() ? QStringList{program} : arguments);
  // The language of this run, also of what the command line prints; the
  // command line's choice wins over the remembered and the system's.
  const QString chosenLanguage = parsed ? parser.value(language) : QString();
  // Set before any message is built, because Text reads FLanguage; refusals are thus translated
  // too.
  FLanguage =
      TLanguage::Choose(chosenLanguage, TLanguage::Remembered(), QLocale::system().uiLanguages());

  const QString tryHelp =
      Text(QT_TRANSLATE_NOOP("TCommandLine", "Pomoc: %1 --help\n")).arg(program);
  if (!parsed) {
    FAction = TAction::Refused;
    // The list is empty when parsing failed for another reason, such as a missing value; the
    // parser's own error text is used then.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      // The parser gives the name without dashes, so they are put back by length: "x" is shown as
      // "-x" and "colour" as "--colour", even if it was typed with one dash.
      const QString& name = unknown.first();
      FOutput =
          Text(QT_TRANSLATE_NOOP("TCommandLine", "%1: nieznana opcja „%2%3”\n"))
              .arg(program, name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    } else {
      // A window-system option without its value.
      FOutput = QStringLiteral("%1: %2\n").arg(program, parser.errorText());
    }
    FOutput += tryHelp;
    return;
  }
  // Index 1 is the first file too many, which the message names.
  if (parser.positionalArguments().size() > 1) {
    FAction = TAction::Refused;
    FOutput = Text(QT_TRANSLATE_NOOP(
                       "TCommandLine",
                       "%1: program otwiera najwyżej jeden plik lekcji (podano też „%2”)\n"))
                  .arg(program, parser.positionalArguments().at(1)) +
              tryHelp;
    return;
  }
  // isSet separates a language that was given from an absent one, whose value is merely empty and
  // must not be refused.
  if (parser.isSet(language) && !TLanguage::Known(chosenLanguage)) {
    FAction = TAction::Refused;
    FOutput = Text(QT_TRANSLATE_NOOP("TCommandLine", "%1: nieznany język „%2” (do wyboru: %3)\n"))
                  .arg(program, chosenLanguage, TLanguage::Codes().join(QStringLiteral(", "))) +
              tryHelp;
    return;
  }
  if (!parser.positionalArguments().isEmpty()) FLessonFile = parser.positionalArguments().first();
  // Help is tested first, so it wins when both options are given. With neither, the action stays
  // Run and the output empty.
  if (parser.isSet(help)) {
    FAction = TAction::Help;
    FOutput = Text(kHelpText).arg(program);
  } else if (parser.isSet(version)) {
    FAction = TAction::Version;
    FOutput = QStringLiteral("Wavorin %1\n").arg(QStringLiteral(WAVORIN_VERSION));
  }
}

QString TCommandLine::Text(const char* source) const {
  return TLanguage::Translate(FLanguage, "TCommandLine", source);
}

QString TCommandLine::WriteFailedMessage(const QString& reason) const {
  return Text(QT_TRANSLATE_NOOP("TCommandLine", "%1: nie można zapisać wyniku: %2\n"))
      .arg(FProgram, reason);
}

QStringList TCommandLine::Arguments(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  return arguments;
}
