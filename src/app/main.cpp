// SPDX-License-Identifier: GPL-3.0-or-later
// Wavorin: a block on a floor, tied to a wall by a spring, with viscous force,
// dry friction and a harmonic driving force, simulated and animated.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "TApplication.h"
#include "TCommandLine.h"
#include "TErrorBox.h"
#include "TLanguage.h"
#include "TShapesForm.h"

int main(int argc, char** argv) {
  // The command line is read before the window system is touched, so --help
  // and --version work without a display.
  const TCommandLine command(TCommandLine::Arguments(argc, argv));
  if (command.Action() != TCommandLine::TAction::Run) {
    const QByteArray text = command.Output().toLocal8Bit();
    std::FILE* stream = command.Action() == TCommandLine::TAction::Refused ? stderr : stdout;
    errno = 0;
    if ((std::fputs(text.constData(), stream) == EOF || std::fflush(stream) != 0) &&
        stream == stdout) {
      const QString reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
      std::fputs(command.WriteFailedMessage(reason).toLocal8Bit().constData(), stderr);
      return TCommandLine::kWriteFailedStatus;
    }
    return command.Status();
  }

  TApplication app(argc, argv);
  // The program's and Qt's texts in the run's language, before any window.
  TLanguage::Apply(command.Language());
  try {
    // The help file is compiled into the program; the title is the
    // application's name, set by the application object.
    TShapesForm form;
    form.show();
    // A lesson named on the command line (a double-click on a lesson file);
    // a bad one is reported and the window stays as it starts.
    if (!command.LessonFile().isEmpty()) form.OpenLesson(command.LessonFile());
    return app.exec();
  } catch (...) {
    TErrorBox::ShowAndWait(TErrorBox::CurrentErrorMessage());
    return 1;
  }
}
