// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// Index of the character that `&` marks in `caption`, or -1.
qsizetype MarkedIndex(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return i + 1;
  }
  return -1;
}

// The caption without its access-key marker ("&&" stays).
QString WithoutMarker(const QString& caption) {
  const qsizetype marked = MarkedIndex(caption);
  if (marked < 0) return caption;
  QString plain = caption;
  plain.remove(marked - 1, 1);
  return plain;
}

// Gives the items' captions their keys, as one list, and those of their
// submenus, each a list of its own.
void AssignItemKeys(const QList<QAction*>& actions) {
  QList<QAction*> items;
  QStringList captions;
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) AssignAccessKeys(*action->menu());
    items.append(action);
    captions.append(action->text());
  }
  const QStringList shown = AssignAccessKeys(captions);
  for (qsizetype i = 0; i < items.size(); ++i) items[i]->setText(shown[i]);
}

}  // namespace

QStringList AssignAccessKeys(const QStringList& captions) {
  QSet<QChar> taken;
  QStringList shown;
  shown.reserve(captions.size());
  for (const QString& caption : captions) {
    const qsizetype marked = MarkedIndex(caption);
    if (marked >= 0 && !taken.contains(caption[marked].toLower())) {
      taken.insert(caption[marked].toLower());
      shown.append(caption);
      continue;
    }
    QString plain = WithoutMarker(caption);
    for (qsizetype i = 0; i < plain.size(); ++i) {
      if (plain[i] == u'&') {
        ++i;  // skip a literal ampersand
        continue;
      }
      if (plain[i].isLetterOrNumber() && !taken.contains(plain[i].toLower())) {
        taken.insert(plain[i].toLower());
        plain.insert(i, u'&');
        break;
      }
    }
    shown.append(plain);
  }
  return shown;
}

void AssignAccessKeys(QMenuBar& bar) { AssignItemKeys(bar.actions()); }

void AssignAccessKeys(QMenu& menu) { AssignItemKeys(menu.actions()); }
