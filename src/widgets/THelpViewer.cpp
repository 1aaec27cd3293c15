// SPDX-License-Identifier: GPL-3.0-or-later
#include "THelpViewer.h"

#include "HelpContexts.h"
#include "TLanguage.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QString>

namespace {

const QString kAnchorPrefix = QStringLiteral("ctx-");

bool HasSection(int context) {
  for (const int section : help::Sections) {
    if (section == context) {
      return true;
    }
  }
  return false;
}

}  // namespace

THelpViewer::THelpViewer(QWidget* owner) : QTextBrowser(owner) {
  setWindowFlag(Qt::Window, true);
  setWindowModality(Qt::NonModal);
  setWindowTitle(tr("Wavorin – pomoc"));
  setObjectName(QStringLiteral("HelpViewer"));
  // Esc and Ctrl+W close it, as they close the other windows.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
  }
  setOpenLinks(true);
  setOpenExternalLinks(false);
  resize(640, 520);
  // Narrower, the tables of the help no longer read well.
  setMinimumSize(480, 360);
}

void THelpViewer::ShowContext(int context) {
  // The browser scrolls to the anchor, or to the top for the contents, also
  // when the same address is opened again after the reader scrolled away.
  setSource(UrlForContext(context), QTextDocument::HtmlResource);
  show();
  raise();
  activateWindow();
}

int THelpViewer::CurrentContext() const {
  const QString fragment = source().fragment();
  if (!fragment.startsWith(kAnchorPrefix)) {
    return 0;
  }
  bool ok = false;
  const int context = fragment.mid(kAnchorPrefix.size()).toInt(&ok);
  return ok && HasSection(context) ? context : 0;
}

void THelpViewer::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr("Wavorin – pomoc"));
    // The same section in the other language's page.
    if (!source().isEmpty())
      setSource(UrlForContext(CurrentContext()), QTextDocument::HtmlResource);
  }
  QTextBrowser::changeEvent(event);
}

QUrl THelpViewer::UrlForContext(int context) {
  QUrl url(TLanguage::HelpUrl());
  if (HasSection(context)) {
    url.setFragment(kAnchorPrefix + QString::number(context));
  }
  return url;
}
