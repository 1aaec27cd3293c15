// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "TDescriptionViewer.h"

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QToolButton;

// The window "Opis lekcji – title": the open lesson's description, Markdown shown
// formatted (TDescriptionViewer: it loads nothing, links to web pages open in
// the browser) or, in the edit mode, as plain text to edit. A description
// too large to be formatted is shown as plain text, with a note saying so.
// F1 asks for the lessons' help, Esc closes the window.
class TLessonDescriptionForm : public QWidget {
  Q_OBJECT

 public:
  explicit TLessonDescriptionForm(QWidget* owner);

  // The description as Markdown.
  QString Markdown() const;

  // Shows `markdown` formatted, leaving the edit mode; no Changed.
  void SetMarkdown(const QString& markdown);

  // The lesson's title in the window's title ("Opis lekcji – Rezonans");
  // empty: "Opis lekcji" alone.
  void SetLessonTitle(const QString& title);

  // Whether the plain Markdown is being edited.
  bool Editing() const;
  void SetEditing(bool editing);

  TDescriptionViewer* Viewer = nullptr;  // the description formatted
  QPlainTextEdit* Editor = nullptr;      // the Markdown, in the edit mode
  QToolButton* EditButton = nullptr;     // "Edytuj", checked in the edit mode
  QLabel* PlainNote = nullptr;           // shown when the viewer shows plain text
  // Beside "Edytuj": which mode the window is in, "Tryb: podgląd" or "Tryb:
  // edycja Markdown".
  QLabel* ModeLabel = nullptr;

 signals:
  // The user changed the text.
  void Changed();
  // F1 in the window: the help at `context`.
  void HelpRequested(int context);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowTexts();
  void ShowEditing(bool editing);
  void ShowMode();

  QStackedWidget* FPages = nullptr;
  // The description while the editor does not hold it: the editor gets the
  // text when the edit mode first starts (a large text costs it as much as
  // the viewer), and holds it from then on, or from the first change made
  // in it.
  QString FMarkdown;
  bool FEditorFilled = false;
  bool FSetting = false;  // the program writes the text: no Changed
  QString FLessonTitle;
};
