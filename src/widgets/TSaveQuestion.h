// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The question before unsaved changes of a lesson are lost: "Zapisz", "Nie
// zapisuj" or "Anuluj", in a modal box over `parent`.
class TSaveQuestion {
 public:
  enum class TAnswer { Save, Discard, Cancel };
  using TAsker = std::function<TAnswer(QWidget* parent, const QString& lessonTitle)>;

  // Asks whether to save the changes of the lesson `lessonTitle`; closing
  // the box answers Cancel.
  static TAnswer Ask(QWidget* parent, const QString& lessonTitle);

  // Replaces the box, for tests; an empty asker restores it. Returns the
  // previous asker.
  static TAsker SetAsker(TAsker asker);

 private:
  static TAsker& Asker();
};
