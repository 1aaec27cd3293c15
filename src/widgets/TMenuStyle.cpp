#include "TMenuStyle.h"

TMenuStyle::TMenuStyle(QStyle* base) : QProxyStyle(base) {}

int TMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}
