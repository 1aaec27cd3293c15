// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The question before a lesson is saved over its file when the file changed
// on disk since it was opened or saved (another window or program wrote
// it): "Zapisz mimo to" or "Anuluj", in a modal box over `parent`.
class TOverwriteQuestion {
 public:
  using TAsker = std::function<bool(QWidget* parent, const QString& fileName)>;

  // Whether to write over the changed file `fileName`; Anuluj, Escape and
  // closing the box answer false. Anuluj is the default button.
  static bool Ask(QWidget* parent, const QString& fileName);

  // Replaces the box, for tests; an empty asker restores it. Returns the
  // previous asker.
  static TAsker SetAsker(TAsker asker);

 private:
  static TAsker& Asker();
};
