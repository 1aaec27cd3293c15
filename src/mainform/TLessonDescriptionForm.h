// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QStackedWidget;
class QTextBrowser;
class QToolButton;

// The window "Opis lekcji": the open lesson's description, Markdown shown
// rendered (Qt's own Markdown) or, in the edit mode, as plain text to edit.
// F1 asks for the lessons' help, Esc closes the window.
class TLessonDescriptionForm : public QWidget {
  Q_OBJECT

 public:
  explicit TLessonDescriptionForm(QWidget* owner);

  // The description as Markdown.
  QString Markdown() const;

  // Shows `markdown` rendered, leaving the edit mode; no Changed.
  void SetMarkdown(const QString& markdown);

  // Whether the plain Markdown is being edited.
  bool Editing() const;
  void SetEditing(bool editing);

  QTextBrowser* Viewer = nullptr;     // the description rendered
  QPlainTextEdit* Editor = nullptr;   // the Markdown, in the edit mode
  QToolButton* EditButton = nullptr;  // "Edytuj", checked in the edit mode

 signals:
  // The user changed the text.
  void Changed();
  // F1 in the window: the help at `context`.
  void HelpRequested(int context);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QStackedWidget* FPages = nullptr;
  bool FSetting = false;  // the program writes the text: no Changed
};
