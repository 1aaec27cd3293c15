// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The application's one error box: a stop icon, the caption "Wavorin" and the
// error's message. Every handler that catches an error hands it here.
class TErrorBox {
 public:
  using TReporter = std::function<void(const QString& message)>;

  // Shows the box for `message` and returns at once. The box is not modal
  // and is shown without activating it, so the keyboard stays where the user
  // is typing; it stays open until the user closes it.
  static void Show(const QString& message);

  // Shows the box for `message` (modal) and returns when the user closes it;
  // for errors that end the program, when no window is left to go on with.
  static void ShowAndWait(const QString& message);

  // Shows the box for `message` modal, one box at a time, and returns at
  // once: while a box of this kind is open, the next message waits until it
  // is closed. Enter and Escape close the box. For reports that may come in
  // numbers, such as the bad files of one command.
  static void ShowInTurn(const QString& message);

  // The messages of ShowInTurn still waiting behind the open box.
  static int WaitingInTurn();

  // Replaces what Show and ShowAndWait do, for tests; an empty reporter
  // restores the box. Returns the previous reporter.
  static TReporter SetReporter(TReporter reporter);

  // The message of the exception being handled: its what() text, or
  // "Unknown error" for an exception of another kind. Call it only inside a
  // catch block.
  static QString CurrentErrorMessage();

  // The caption of the box.
  static QString Caption();

 private:
  static TReporter& Reporter();
  // Shows the first waiting message of ShowInTurn, if any.
  static void ShowNextInTurn();
};
