// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

// Lets menus highlight disabled items and paints that state itself. The style hint makes QMenu
// accept a disabled item as the active one, and drawControl then catches exactly that combination,
// selected but not enabled, passing all other drawing to the base style.
TMenuStyle::TMenuStyle(QStyle* base) : QProxyStyle(base) {}

int TMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  const bool highlightedDisabled = element == CE_MenuItem && item != nullptr &&
                                   item->menuItemType != QStyleOptionMenuItem::Separator &&
                                   (item->state & State_Selected) && !(item->state & State_Enabled);
  if (!highlightedDisabled) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The bar in the active highlight colour, then the item as a greyed one on
  // top of it.
  painter->fillRect(item->rect, item->palette.brush(QPalette::Active, QPalette::Highlight));
  QStyleOptionMenuItem greyed(*item);
  // Cleared on a copy, as the option is const; the base style then draws a plain disabled item
  // without a highlight of its own over the bar.
  greyed.state &= ~State_Selected;
  QProxyStyle::drawControl(element, &greyed, painter, widget);
}
