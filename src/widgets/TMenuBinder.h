// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QWidget;

// The menus of a window's menu bar, set up from the properties that the
// designed form gives them:
// - "action" on an item names the window's command (a QAction among its
//   children) that the item stands for: the item shows the command's
//   caption, picture and enabled state and invokes it;
// - "helpContext" on an item or a menu is its help section; F1 on the
//   highlighted item, or in an open menu with nothing highlighted on the
//   menu itself (a menu without one has 0, the contents), asks for it;
// - every menu is drawn in the menu style (TMenuStyle) and its captions
//   take their access keys by the program's rule (AccessKeys.h).
// Items added to a menu later (built from a list) carry their own
// "helpContext" and take their keys with the next ShowCaptions.
class TMenuBinder : public QObject {
  Q_OBJECT

 public:
  // Sets up every menu of `bar` and their submenus, as they are now; the
  // commands are looked up among `window`'s children. Owned by `window`.
  explicit TMenuBinder(QMenuBar& bar, QWidget& window);

  // The captions in the current language: each item bound to a command
  // shows the command's caption, then the bar and every menu take their
  // access keys. Call it after the texts change.
  void ShowCaptions();

 signals:
  // F1 on a menu or its item: the help at `context`.
  void HelpRequested(int context);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetUpMenu(QMenu& menu);
  void BindItem(QAction& item, QAction& command);
  void ShowCommandCaptions(QMenu& menu);
  QAction* Command(const QAction& item) const;

  QMenuBar& FBar;
  QWidget& FWindow;
};
