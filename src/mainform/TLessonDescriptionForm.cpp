// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonDescriptionForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Guarded.h"
#include "HelpContexts.h"
#include "TDescriptionViewer.h"

// Builds the description window and switches between its two stacked pages, the formatted view and
// the Markdown editor. The text stays in FMarkdown until the editor first holds it; from then on
// the editor is the source, and FEditorFilled tells Markdown() which one to read. A click on the
// button reaches ShowEditing through its toggled signal, while SetEditing sets the button silently
// and calls ShowEditing itself. The editor's changes go out as Changed, except while FSetting
// marks a write made by the program.
TLessonDescriptionForm::TLessonDescriptionForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("DescriptionForm"));
  resize(420, 360);
  setMinimumSize(240, 160);

  Viewer = new TDescriptionViewer(this);
  Viewer->setObjectName(QStringLiteral("DescriptionViewer"));
  Editor = new QPlainTextEdit(this);
  Editor->setObjectName(QStringLiteral("DescriptionEditor"));
  FPages = new QStackedWidget(this);
  FPages->addWidget(Viewer);
  FPages->addWidget(Editor);

  EditButton = new QToolButton(this);
  EditButton->setObjectName(QStringLiteral("DescriptionEdit"));
  EditButton->setCheckable(true);
  PlainNote = new QLabel(this);
  PlainNote->setObjectName(QStringLiteral("DescriptionPlainNote"));
  PlainNote->setWordWrap(true);
  PlainNote->hide();

  ModeLabel = new QLabel(this);
  ModeLabel->setObjectName(QStringLiteral("DescriptionMode"));

  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout();
  bar->addWidget(EditButton);
  bar->addWidget(ModeLabel, 1);
  layout->addLayout(bar);
  layout->addWidget(PlainNote);
  layout->addWidget(FPages, 1);
  // Called only once the widgets above exist, because it writes to both pages, the button and both
  // labels.
  ShowTexts();

  connect(EditButton, &QToolButton::toggled, this,
          [this](bool editing) { Guarded([this, editing] { ShowEditing(editing); }); });
  connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
    if (FSetting) return;
    // Changed, the editor holds the description from now on.
    FEditorFilled = true;
    // Sent after the flag is set, since a slot may call Markdown() at once, as the controller's
    // does, and must get the edited text rather than FMarkdown.
    emit Changed();
  });
}

void TLessonDescriptionForm::ShowTexts() {
  // "[*]" in a title is text, not the mark of a change.
  QString title = FLessonTitle;
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title.isEmpty() ? tr("Opis lekcji") : tr("Opis lekcji – %1").arg(title));
  Viewer->setAccessibleName(tr("opis lekcji"));
  Editor->setAccessibleName(tr("opis lekcji w Markdown"));
  EditButton->setText(tr("&Edytuj"));
  EditButton->setToolTip(tr("Przełącza między opisem a jego tekstem w Markdown"));
  ShowMode();
  PlainNote->setText(tr(
      "Opis jest zbyt obszerny, by pokazać go sformatowanym; widać jego tekst bez formatowania."));
}

void TLessonDescriptionForm::SetLessonTitle(const QString& title) {
  FLessonTitle = title;
  ShowTexts();
}

QString TLessonDescriptionForm::Markdown() const {
  return FEditorFilled ? Editor->toPlainText() : FMarkdown;
}

void TLessonDescriptionForm::SetMarkdown(const QString& markdown) {
  FMarkdown = markdown;
  FSetting = true;
  Editor->clear();
  FSetting = false;
  // Reset before SetEditing, which shows Markdown(): left true, it would show the editor just
  // emptied instead of the new text.
  FEditorFilled = false;
  SetEditing(false);
}

bool TLessonDescriptionForm::Editing() const { return FPages->currentWidget() == Editor; }

void TLessonDescriptionForm::SetEditing(bool editing) {
  {
    // The button's own signal would show the page a second time.
    const QSignalBlocker quiet(EditButton);
    EditButton->setChecked(editing);
  }
  // Called even when the button already had this state, so SetMarkdown refreshes a viewer that is
  // already in front.
  ShowEditing(editing);
}

void TLessonDescriptionForm::ShowEditing(bool editing) {
  if (editing) {
    if (!FEditorFilled) {
      FSetting = true;
      // Chosen before the text goes in, so that very long words are not first laid out at word
      // boundaries.
      Editor->setWordWrapMode(TDescriptionViewer::WrapModeFor(FMarkdown));
      Editor->setPlainText(FMarkdown);
      FSetting = false;
      FEditorFilled = true;
    }
    PlainNote->hide();
    FPages->setCurrentWidget(Editor);
    Editor->setFocus();
  } else {
    // Markdown() brings in the edits just made, and Plain() below is asked afterwards because it
    // describes the text shown last.
    Viewer->ShowMarkdown(Markdown());
    PlainNote->setVisible(Viewer->Plain());
    FPages->setCurrentWidget(Viewer);
  }
  // Last, because the label's text depends on the page now current.
  ShowMode();
}

void TLessonDescriptionForm::ShowMode() {
  ModeLabel->setText(Editing() ? tr("Tryb: edycja Markdown") : tr("Tryb: podgląd"));
}

void TLessonDescriptionForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) Guarded([this] { ShowTexts(); });
  QWidget::changeEvent(event);
}

void TLessonDescriptionForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    emit HelpRequested(help::Lessons);
    return;
  }
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
