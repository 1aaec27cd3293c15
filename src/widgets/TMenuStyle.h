// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The style of the window's menus: a disabled item can still be highlighted
// (it stays greyed and cannot be invoked), so that F1 on it opens its help.
// A highlighted disabled item is drawn as desktop menus draw it: the greyed
// caption and picture on the highlight bar.
class TMenuStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit TMenuStyle(QStyle* base = nullptr);

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};
