// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonDescriptionForm.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "HelpContexts.h"

TLessonDescriptionForm::TLessonDescriptionForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("DescriptionForm"));
  setWindowTitle(tr("Opis lekcji"));
  resize(420, 360);
  setMinimumSize(240, 160);

  Viewer = new QTextBrowser(this);
  Viewer->setObjectName(QStringLiteral("DescriptionViewer"));
  Viewer->setOpenExternalLinks(true);
  Viewer->setAccessibleName(tr("opis lekcji"));
  Editor = new QPlainTextEdit(this);
  Editor->setObjectName(QStringLiteral("DescriptionEditor"));
  Editor->setAccessibleName(tr("opis lekcji w Markdown"));
  FPages = new QStackedWidget(this);
  FPages->addWidget(Viewer);
  FPages->addWidget(Editor);

  EditButton = new QToolButton(this);
  EditButton->setObjectName(QStringLiteral("DescriptionEdit"));
  EditButton->setText(tr("&Edytuj"));
  EditButton->setToolTip(tr("Przełącza między opisem a jego tekstem w Markdown"));
  EditButton->setCheckable(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(EditButton, 0, Qt::AlignLeft);
  layout->addWidget(FPages, 1);

  connect(EditButton, &QToolButton::toggled, this, &TLessonDescriptionForm::SetEditing);
  connect(Editor, &QPlainTextEdit::textChanged, this, [this] {
    if (!FSetting) emit Changed();
  });
}

QString TLessonDescriptionForm::Markdown() const { return Editor->toPlainText(); }

void TLessonDescriptionForm::SetMarkdown(const QString& markdown) {
  FSetting = true;
  Editor->setPlainText(markdown);
  FSetting = false;
  SetEditing(false);
}

bool TLessonDescriptionForm::Editing() const { return FPages->currentWidget() == Editor; }

void TLessonDescriptionForm::SetEditing(bool editing) {
  EditButton->setChecked(editing);
  if (editing) {
    FPages->setCurrentWidget(Editor);
    Editor->setFocus();
  } else {
    Viewer->setMarkdown(Editor->toPlainText());
    FPages->setCurrentWidget(Viewer);
  }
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
