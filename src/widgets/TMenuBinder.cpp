// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMenuBinder.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "AccessKeys.h"
#include "Guarded.h"
#include "TMenuStyle.h"

// Walks the bar's menus once, ties each item that names a command to that command, and installs
// itself as event filter to turn F1 into HelpRequested. Later changes of a command reach its item
// through signals, except for the caption, which ShowCaptions renews.
TMenuBinder::TMenuBinder(QMenuBar& bar, QWidget& window)
    : QObject(&window), FBar(bar), FWindow(window) {
  setObjectName(QStringLiteral("MenuBinder"));
  auto* menuStyle = new TMenuStyle();
  // QWidget::setStyle does not take ownership, so the binder keeps the style that all the menus
  // share.
  menuStyle->setParent(this);
  for (QAction* entry : bar.actions()) {
    if (entry->menu() == nullptr) continue;
    entry->menu()->setStyle(menuStyle);
    SetUpMenu(*entry->menu());
  }
  bar.installEventFilter(this);
}

QAction* TMenuBinder::Command(const QAction& item) const {
  const QString command = item.property("action").toString();
  return command.isEmpty() ? nullptr : FWindow.findChild<QAction*>(command);
}

void TMenuBinder::SetUpMenu(QMenu& menu) {
  // Copied to the menu's action because eventFilter reads contexts from actions only; a menu
  // without the property gets 0.
  menu.menuAction()->setProperty("helpContext", menu.property("helpContext").toInt());
  menu.installEventFilter(this);
  for (QAction* item : menu.actions()) {
    if (QAction* command = Command(*item)) BindItem(*item, *command);
    if (item->menu() != nullptr) {
      // A style set on a widget does not pass to its children, so each submenu is given it
      // explicitly.
      item->menu()->setStyle(menu.style());
      SetUpMenu(*item->menu());
    }
  }
}

// The item shows the command's picture and enabled state, and invokes the
// command; its caption is the menu's own (with the menu's access key).
void TMenuBinder::BindItem(QAction& item, QAction& command) {
  item.setText(command.text());
  const auto follow = [&item, &command] {
    item.setEnabled(command.isEnabled());
    item.setIcon(command.icon());
  };
  follow();
  // With the item as context object, the connection ends when either action is destroyed, so the
  // captured references are not used afterwards.
  connect(&command, &QAction::changed, &item, follow);
  connect(&item, &QAction::triggered, &command, [&command] { command.trigger(); });
}

void TMenuBinder::ShowCaptions() {
  for (QAction* entry : FBar.actions())
    if (entry->menu() != nullptr) ShowCommandCaptions(*entry->menu());
  // Comes after the captions, since setting a text again would wipe out an access key already
  // placed in it.
  AssignAccessKeys(FBar);
}

void TMenuBinder::ShowCommandCaptions(QMenu& menu) {
  for (QAction* item : menu.actions()) {
    if (QAction* command = Command(*item)) item->setText(command->text());
    if (item->menu() != nullptr) ShowCommandCaptions(*item->menu());
  }
}

bool TMenuBinder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    // The highlighted item's context; in an open menu with nothing
    // highlighted, the menu's own.
    QAction* active = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      active = menu->activeAction() != nullptr ? menu->activeAction() : menu->menuAction();
    }
    if (auto* bar = qobject_cast<QMenuBar*>(watched)) active = bar->activeAction();
    // With nothing highlighted on the bar, F1 is not consumed and goes on to its normal handling.
    if (active != nullptr) {
      const int context = active->property("helpContext").toInt();
      Guarded([this, context] { emit HelpRequested(context); });
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}
